#include "pages/wireless/generate.h"

#include "core/fixed_text.h"
#include "core/send_file.h"
#include "core/wireless_capability.h"
#include "pages/checks.h"
#include "pages/host_trace.h"
#include "pages/message_box.h"
#include "pages/wireless/generate_texts.h"
#include "pages/wireless/remote_interval.h"
#include "pages/wireless/send_option.h"
#include "pages/wireless/send_page_read.h"
#include "pages/write_failure_text.h"
#include "resources/templates/send_page_template.h"

using namespace send_page;
using namespace generate_texts;

namespace {

constexpr std::string_view kSendFileName = "CFG.BIN";
// The camera expects a file name here even though no file entry counts as valid.
constexpr std::string_view kSampleFileName = "DCIM\\100IMA3G\\IMAG0001.JPG";
constexpr std::uint8_t kNoDailySendHour = 24;
constexpr std::size_t kShortestRemotePhone = 5;
constexpr int kEmailShapeOk = 3;
constexpr std::int32_t kHighestPort = 65535;

bool PortInRange(std::int32_t port) { return port > 0 && port <= kHighestPort; }

bool EmailShapeOk(std::string_view text) { return CheckEmailShape(text, static_cast<int>(text.size())) == kEmailShapeOk; }

void StampTime(SendSettings& record, const platform::LocalDateTime& now, const TraceFn& trace)
{
    TraceLine(trace, "Sytem time: %d-%d-%d, %d:%d:%d\n", now.year, now.month, now.day, now.hour, now.minute,
                  now.second);
    const int twoDigitYear = now.year >= 2000 ? now.year - 2000 : now.year - 1900;
    record.sTime = {static_cast<std::uint8_t>(twoDigitYear), static_cast<std::uint8_t>(now.month),
                    static_cast<std::uint8_t>(now.day),      static_cast<std::uint8_t>(now.hour),
                    static_cast<std::uint8_t>(now.minute),   static_cast<std::uint8_t>(now.second)};
    record.bSet = 0;
}

const TextPair* CheckEmailRecipients(const SendSettings& record)
{
    const std::string_view first = FieldText(record.szRecp[2]);
    const std::string_view second = FieldText(record.szRecp[3]);
    if (first.empty() && second.empty()) return &kNoEmailRecipient;
    if (!first.empty() && !EmailShapeOk(first)) return &kEmail1Malformed;
    if (!second.empty() && !EmailShapeOk(second)) return &kEmail2Malformed;
    return nullptr;
}

const TextPair* TakeRemoteControl(const platform::Dialog& dialog, SendSettings& record, std::uint16_t modelCode)
{
    record.byRemoteInterval = RemoteIntervalAt(dialog.SelectedEntry(kRemoteInterval), modelCode);
    if (record.byRemoteInterval == kRemoteIntervalOff) {
        record.byRemoteSwitch = 0;
        return nullptr;
    }
    record.byRemoteSwitch = 1;
    if (FieldText(record.szRemotePhoneNum).size() < kShortestRemotePhone) return &kRemotePhoneTooShort;
    if (!dialog.IsTicked(kNoCommand22) && !EmailShapeOk(FieldText(record.szRemoteEmail))) return &kRemoteEmailMalformed;
    return nullptr;
}

const TextPair* CheckMms(const SendSettings& record)
{
    if (record.sMmsSet.szUrl[0] == '\0') return &kMmsUrlEmpty;
    if (record.sMmsSet.szApn[0] == '\0') return &kMmsApnEmpty;
    if (record.sMmsSet.szGateway[0] == '\0') return &kMmsGatewayEmpty;
    return nullptr;
}

// The Wi-Fi model reaches the network without an APN.
bool MissesApn(const SendSettings& record, std::uint8_t capability)
{
    return capability != kCamWirelessWifi && record.sSmtpSet.szWLNetApN[0] == '\0';
}

const TextPair* CheckOutbox(const SendSettings& record, std::uint8_t capability, const TraceFn& trace)
{
    const SmtpSettings& smtp = record.sSmtpSet;
    TraceLine(trace, ":: g_sSendSet.sSmtpSet.szServer[0]=%d\n", static_cast<unsigned char>(smtp.szServer[0]));
    if (MissesApn(record, capability)) return &kNetworkApnEmpty;
    if (smtp.szServer[0] == '\0') return &kOutboxServerEmpty;
    if (smtp.iPort == 0) return &kOutboxPortZero;
    if (!PortInRange(smtp.iPort)) return &kOutboxPortRange;
    if (!EmailShapeOk(FieldText(smtp.szAddr))) return &kOutboxAddressMalformed;
    if (smtp.szPassword[0] == '\0') return &kOutboxPasswordEmpty;
    return nullptr;
}

const TextPair* CheckFtp(const SendSettings& record, std::uint8_t capability)
{
    const FtpSettings& ftp = record.sFtpSet;
    if (MissesApn(record, capability)) return &kNetworkApnEmpty;
    if (ftp.szServer[0] == '\0') return &kFtpServerEmpty;
    if (ftp.iPort == 0) return &kFtpPortZero;
    if (!PortInRange(ftp.iPort)) return &kFtpPortRange;
    if (ftp.szUserName[0] == '\0') return &kFtpUserNameEmpty;
    if (ftp.szPassword[0] == '\0') return &kFtpPasswordEmpty;
    return nullptr;
}

const TextPair* CheckCloud(const SendSettings& record, std::uint8_t capability)
{
    if (MissesApn(record, capability)) return &kNetworkApnEmpty;
    if (record.sOruCloudSet.szAppKey[0] == '\0') return &kCloudMailEmpty;
    if (record.sOruCloudSet.szSimCardNum[0] == '\0') return &kCloudSimEmpty;
    return nullptr;
}

// With remote control on and command 22 in use the camera mails through the outbox, so
// the outbox is what must be complete, whatever the method. The camera cloud takes the
// page's coordinates in either case, as the page shows them for editing.
const TextPair* CheckSendMethod(const platform::Dialog& dialog, SendSettings& record, std::uint8_t capability,
                                const TraceFn& trace)
{
    const bool outbox = record.bySendBy == send_by::kEmail ||
                        (record.byRemoteSwitch == 1 && !dialog.IsTicked(kNoCommand22));
    if (outbox) {
        if (const TextPair* refusal = CheckOutbox(record, capability, trace)) return refusal;
    } else if (record.bySendBy == send_by::kFtp) {
        return CheckFtp(record, capability);
    } else if (record.bySendBy == send_by::kCloud) {
        if (const TextPair* refusal = CheckCloud(record, capability)) return refusal;
    }
    if (record.bySendBy == send_by::kCloud) ReadCoordinates(dialog, record, record);
    return nullptr;
}

// Fills the record from the page and runs the checks; the first refusal, if any.
const TextPair* CompleteAndCheck(const platform::Dialog& dialog, AppState& state, platform::Host& host,
                                 const TraceFn& trace)
{
    SendSettings& record = state.sSendSet;
    StampTime(record, host.Now(), trace);
    state.GenerationStamp = record.sTime;

    ReadRemoteFields(dialog, record);
    record.uwMaxSendImgNum = 0;
    TraceLine(trace, "EDIT_MAX_SEND_IMG_NUM val=%d\n", 0);

    // The wireless page left its send-method choice in the record before handing over.
    const std::uint8_t capability = GetCamWirelessFunc(state, trace);
    const int position = SendOptionFromSendBy(record.bySendBy, capability);
    record.bySendBy = SendByFromSendOption(position, capability);
    TraceLine(trace, "## lIndex = %d,  bySendBy=%d\n", position, record.bySendBy);

    ReadRecipients(dialog, record);
    if (record.bySendBy == send_by::kEmail) {
        if (const TextPair* refusal = CheckEmailRecipients(record)) return refusal;
    }
    if (record.bySendBy != send_by::kOff) {
        if (const TextPair* refusal = TakeRemoteControl(dialog, record, GetModelCode(state))) return refusal;
    } else {
        // The page shows "Remote Off" under Off; an interval left behind would read as on.
        record.byRemoteInterval = kRemoteIntervalOff;
        record.byRemoteSwitch = 0;
    }

    record.bySendFileNum = 0;
    SetFieldText(record.szFileFullName[0], kSampleFileName);
    TraceLine(trace, "** **\n");

    if (record.byOperatorCountry == kManualOperatorCountry && record.byRemoteSwitch == 1) {
        if (const TextPair* refusal = CheckMms(record)) return refusal;
    }
    if (const TextPair* refusal = CheckSendMethod(dialog, record, capability, trace)) return refusal;

    // Pictures always go at once, so there is no hour of a daily send.
    record.bySendMode = 0;
    TraceLine(trace, ":: Get SendMode=%d\n", 0);
    record.byDailySendTime = kNoDailySendHour;
    const int imageSize = dialog.SelectedEntry(kImageSize);
    record.bySendImgSize = static_cast<std::uint8_t>(imageSize < 0 ? 0 : imageSize);
    TraceLine(trace, ":: Get SendImgSize=%d\n", record.bySendImgSize);
    return nullptr;
}

}  // namespace

void GenerateSendSettings(platform::Dialog& dialog, AppState& state, platform::Host& host)
{
    const TraceFn trace = HostTrace(host);
    const int language = state.UiLanguage;
    if (const TextPair* refusal = CompleteAndCheck(dialog, state, host, trace)) {
        ShowWarning(host, dialog, *refusal, language);
        return;
    }

    // A failed write is not followed by a read-back, which could find an older file of the
    // same second and report it as this one.
    const WriteResult written = WriteSendSettingsFile(state, trace);
    if (!written) {
        TraceLine(trace, "Generate fail!\n");
        ShowWarningText(host, dialog, WriteFailureMessage(written, kSendFileName, language), language);
        return;
    }
    // The read-back reloads the records; if it fails, what the user entered stays in memory
    // rather than whatever the read left there.
    const SendSettings generated = state.sSendSet;
    const GpsMailSettings generatedMail = state.sGpsMail;
    if (!ReadSendSettingsFile(state, true, trace)) {
        TraceLine(trace, "Generate fail!\n");
        state.sSendSet = generated;
        state.sGpsMail = generatedMail;
        ShowWarningText(host, dialog, UnverifiedWriteMessage(kSendFileName, language), language);
        return;
    }
    ShowWrittenNotice(host, dialog, kSuccess, state.SaveFolder, language);
}
