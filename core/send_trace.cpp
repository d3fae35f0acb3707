/*
 * Writes a loaded send-settings record to a trace callback, one line per field. Small printers
 * handle the line shapes: numbers, quoted texts read only up to their field's width, secrets shown
 * as a byte count, and coordinates. TraceSendSettings checks the callback once and then walks the
 * record in a fixed order. The FTP and cloud blocks print only for their matching send method, and
 * the GPS mail block only when a pointer is passed.
 */
#include "core/send_trace.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "core/fixed_text.h"

namespace {

// "%.*s" takes its precision as an int, so the view's size is narrowed here. The printer then
// stops at that precision, so the view needs no terminating NUL.
int Width(std::string_view text) { return static_cast<int>(text.size()); }

// Bytes, 16-bit counts and ints are all widened to long long, so one "%lld" format serves every
// numeric field.
void Number(const TraceFn& trace, const char* name, long long value)
{
    TraceLine(trace, "%s = %lld\n", name, value);
}

void Text(const TraceFn& trace, const char* name, std::string_view text)
{
    // A field filled to its full width without a terminator still prints no byte beyond the view.
    TraceLine(trace, "%s = \"%.*s\"\n", name, Width(text), text.data());
}

// The trace may end up in a terminal or a log: a password's length is all it needs.
void Secret(const TraceFn& trace, const char* name, std::string_view text)
{
    TraceLine(trace, "%s = <hidden, %zu bytes>\n", name, text.size());
}

void Position(const TraceFn& trace, const char* name, const Coordinate& value)
{
    // The direction comes first in parentheses, then degrees, minutes and seconds: fields 1, 12,
    // 30, 5 print as "(1) 12, 30, 5".
    TraceLine(trace, "%s = (%d) %d, %d, %d\n", name, value.byDirection, value.byDegree, value.byMinute,
                  value.bySecond);
}

void Recipients(const SendSettings& record, const TraceFn& trace)
{
    // All four recipient slots print, used or not, each with its stored length beside its text so
    // the two can be compared.
    for (int i = 0; i < 4; ++i) {
        TraceLine(trace, "g_sSendSet.uwRecpLen[%d] = %d\n", i, record.uwRecpLen[i]);
        const std::string_view recipient = FieldText(record.szRecp[i]);
        TraceLine(trace, "g_sSendSet.szRecp[%d] = \"%.*s\"\n", i, Width(recipient), recipient.data());
    }
}

void FileNames(const SendSettings& record, const TraceFn& trace)
{
    Number(trace, "g_sSendSet.bySendFileNum", record.bySendFileNum);
    // The stored count is capped at the four name slots. A count of 7 prints the count line and
    // four names; a count of 0 prints only the count line.
    for (int i = 0; i < record.bySendFileNum && i < 4; ++i) {
        const std::string_view name = FieldText(record.szFileFullName[i]);
        TraceLine(trace, "g_sSendSet.szFileFullName[%d] = \"%.*s\"\n", i, Width(name), name.data());
    }
}

void Mms(const MmsSettings& mms, const TraceFn& trace)
{
    // The MMS block uses a "Label:"text"" shape rather than the "name = value" shape of the other
    // blocks.
    const auto line = [&trace](const char* label, std::string_view text) {
        TraceLine(trace, "%s:\"%.*s\"\n", label, Width(text), text.data());
    };
    line("Url", FieldText(mms.szUrl));
    line("Apn", FieldText(mms.szApn));
    line("Gateway", FieldText(mms.szGateway));
    line("Port", FieldText(mms.szPort));
    line("Account", FieldText(mms.szAccount));
    // Only the password's byte count is printed, as Secret does, but in this block's label shape.
    TraceLine(trace, "Password:<hidden, %zu bytes>\n", FieldText(mms.szPassword).size());
}

void Smtp(const SmtpSettings& smtp, const TraceFn& trace)
{
    Number(trace, "g_sSendSet.sSmtpSet.iPort", smtp.iPort);
    Text(trace, "g_sSendSet.sSmtpSet.szWLNetApN", FieldText(smtp.szWLNetApN));
    Text(trace, "g_sSendSet.sSmtpSet.szWLNetAccount", FieldText(smtp.szWLNetAccount));
    Secret(trace, "g_sSendSet.sSmtpSet.szWLNetPassword", FieldText(smtp.szWLNetPassword));
    Text(trace, "g_sSendSet.sSmtpSet.szServer", FieldText(smtp.szServer));
    Text(trace, "g_sSendSet.sSmtpSet.szAddr", FieldText(smtp.szAddr));
    Text(trace, "g_sSendSet.sSmtpSet.szUserName", FieldText(smtp.szUserName));
    Secret(trace, "g_sSendSet.sSmtpSet.szPassword", FieldText(smtp.szPassword));
}

void Ftp(const FtpSettings& ftp, const TraceFn& trace)
{
    Text(trace, "g_sSendSet.sFtpSet.szFtpDir", FieldText(ftp.szFtpDir));
    Text(trace, "g_sSendSet.sFtpSet.szServer", FieldText(ftp.szServer));
    Text(trace, "g_sSendSet.sFtpSet.szUserName", FieldText(ftp.szUserName));
    Secret(trace, "g_sSendSet.sFtpSet.szPassword", FieldText(ftp.szPassword));
    Number(trace, "g_sSendSet.sFtpSet.iPort", ftp.iPort);
    Number(trace, "g_sSendSet.sFtpSet.iFtpDirType", ftp.iFtpDirType);
}

void Cloud(const CloudSettings& cloud, const TraceFn& trace)
{
    Text(trace, "g_sSendSet.sOruCloudSet.szAppKey", FieldText(cloud.szAppKey));
    Secret(trace, "g_sSendSet.sOruCloudSet.szAppSecret", FieldText(cloud.szAppSecret));
    Text(trace, "g_sSendSet.sOruCloudSet.szSimCardNum", FieldText(cloud.szSimCardNum));
}

void GpsMail(const GpsMailSettings& mail, const TraceFn& trace)
{
    Number(trace, "g_sSendSet580.sGpsMail.iPort", mail.iPort);
    Text(trace, "g_sSendSet580.sGpsMail.szGpsSmtpAccount", FieldText(mail.szGpsSmtpAccount));
    Secret(trace, "g_sSendSet580.sGpsMail.szGpsSmtpPassword", FieldText(mail.szGpsSmtpPassword));
    Text(trace, "g_sSendSet580.sGpsMail.szGpsServer", FieldText(mail.szGpsServer));
    Text(trace, "g_sSendSet580.sGpsMail.szGpsAddr", FieldText(mail.szGpsAddr));
}

}  // namespace

void TraceSendSettings(const SendSettings& record, const GpsMailSettings* gpsMail, const TraceFn& trace)
{
    // One check skips all formatting when no trace is wanted; without it, every TraceLine would
    // still return early on its own.
    if (!trace) return;
    Number(trace, "g_sSendSet.bySendBy", record.bySendBy);
    Recipients(record, trace);
    FileNames(record, trace);
    Number(trace, "g_sSendSet.byOperatorCountry", record.byOperatorCountry);
    Mms(record.sMmsSet, trace);
    Smtp(record.sSmtpSet, trace);
    const SendTime& time = record.sTime;
    // Date, time and bSet share one line; the fields are unpadded, so 2024-3-5 prints as
    // "2024-3-5".
    TraceLine(trace, "Time(%d-%d-%d, %d:%d:%d), bSet=%d\n", time.byYear, time.byMonth, time.byDay, time.byHour,
                  time.byMinute, time.bySecond, record.bSet);
    Number(trace, "g_sSendSet.bySendMode", record.bySendMode);
    Number(trace, "g_sSendSet.bySendImgSize", record.bySendImgSize);
    Number(trace, "g_sSendSet.uwMaxSendImgNum", record.uwMaxSendImgNum);
    Text(trace, "g_sSendSet.szRemotePhoneNum", FieldText(record.szRemotePhoneNum));
    Number(trace, "g_sSendSet.byRemoteInterval", record.byRemoteInterval);
    Number(trace, "g_sSendSet.byRemoteSwitch", record.byRemoteSwitch);
    Number(trace, "g_sSendSet.byOperatorCountry", record.byOperatorCountry);
    Number(trace, "g_sSendSet.byOperator", record.byOperator);
    Number(trace, "g_sSendSet.byDailySendTime", record.byDailySendTime);
    // Each of these two blocks prints only when the record's send method matches it; otherwise it
    // is skipped, whatever it holds.
    if (record.bySendBy == send_by::kFtp) Ftp(record.sFtpSet, trace);
    if (record.bySendBy == send_by::kCloud) Cloud(record.sOruCloudSet, trace);
    Position(trace, "g_sSendSet.sLongitude", record.sLongitude);
    Position(trace, "g_sSendSet.sLatitude", record.sLatitude);
    // The GPS mail block is optional, and a null pointer leaves it out.
    if (gpsMail != nullptr) GpsMail(*gpsMail, trace);
}
