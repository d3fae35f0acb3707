/*
 * Turns the unscrambled bytes of a send-settings file into display rows that follow the wireless,
 * send and GPS mailbox pages. SendRows copies the bytes into a zero-initialized SendSettings580.
 * SendRowBuilder then adds rows group by group in a fixed order, labelling most rows as "group -
 * label". Password and app-secret rows are flagged as secret. The model's structure flag,
 * extended-record status and wireless function choose between label sets and whether the GPS
 * mailbox rows appear.
 */
#include "cli/send_rows.h"

#include <algorithm>
#include <array>
#include <span>
#include <cstdio>
#include <cstring>

#include "cli/cli_texts.h"
#include "cli/value_text.h"
#include "core/catalogue.h"
#include "core/fixed_text.h"
#include "core/send_record.h"
#include "pages/wireless/gps_mailbox_texts.h"
#include "pages/wireless/operator_names.h"
#include "pages/wireless/send_page_texts.h"
#include "pages/wireless/wireless_page_texts.h"
#include "resources/templates/gps_mailbox_template.h"
#include "resources/templates/send_page_template.h"
#include "resources/templates/wireless_page_template.h"

namespace {

using namespace wireless_page;
namespace wt = wireless_texts;

// A model with this structure flag shows Wi-Fi labels in place of the APN and network-account
// labels.
constexpr std::uint16_t kWifiStructFlag = 8192;
// Daily send hours 0-23 are list positions, 24 means no daily send, and remote intervals run up to
// 24 hours.
constexpr int kLastHour = 23;
constexpr int kNoDailySendHour = 24;
constexpr int kLastRemoteHour = 24;
// The full remote-interval list starts with Remote Off, then 0 Hours.
constexpr int kRemoteOffPosition = 0;
// A stored interval of h hours is shown at list position h + 1, so 6 hours is position 7.
constexpr int kFirstHourPosition = 1;
constexpr std::array<int, 4> kRecipientLabels{send_page::kPhone1Label, send_page::kPhone2Label,
                                              send_page::kEmail1Label, send_page::kEmail2Label};

// Returns the first entry with this id, or an empty view when the table has none.
std::string_view LabelIn(std::span<const LabelEntry> table, int controlId, int language)
{
    for (const LabelEntry& entry : table) {
        if (entry.controlId == controlId) return entry.text.In(language);
    }
    return {};
}

// The wireless parameter page's label of a control.
std::string_view Label(int controlId, int language)
{
    // The operator, MMS and mail tables are tried in that order; a label whose text is empty
    // counts as absent, and the search moves on.
    for (std::span<const LabelEntry> table : {wt::OperatorLabels(), wt::MmsLabels(), wt::MailLabels()}) {
        const std::string_view text = LabelIn(table, controlId, language);
        if (!text.empty()) return text;
    }
    return {};
}

std::string_view SendLabel(int controlId, int language) { return LabelIn(send_texts::Labels(), controlId, language); }

std::string Joined(std::string_view group, std::string_view label)
{
    // A group "G" and label "L" give "G - L".
    return std::string(group) + " - " + std::string(label);
}

class SendRowBuilder {
public:
    // Extended-record models also get the GPS mailbox rows; wifi_ switches the network labels.
    SendRowBuilder(const CameraModel& model, int language)
        : wifi_(model.structFlag == kWifiStructFlag), extended_(catalogue::IsExtendedRecordModel(model.code)),
          camWirelessFunc_(model.camWirelessFunc), language_(language)
    {
    }

    SettingRows Build(const SendSettings580& file)
    {
        const SendSettings& record = file.sBase;
        // The app-set bit is cleared so that it does not change which send method is shown.
        Add("bySendBy", wt::kSendMethodLabel.In(language_), ListText(wt::SendMethodList(), record.bySendBy & ~send_by::kAppSetFlag, language_));
        Operator(record);
        Network(record.sSmtpSet);
        Sender(record.sSmtpSet);
        Mms(record.sMmsSet);
        Ftp(record.sFtpSet);
        Cloud(record.sOruCloudSet);
        Destination(record);
        Position(record);
        SendOptions(record);
        Remote(record);
        // The GPS mailbox part of the file is always copied but shown only for extended-record
        // models.
        if (extended_) GpsMail(file.sGpsMail);
        Generated(record);
        return std::move(rows_);
    }

private:
    void Add(std::string key, std::string_view name, std::string value, bool secret = false)
    {
        rows_.push_back({std::move(key), std::string(name), std::move(value), secret});
    }

    template <std::size_t N>
    void Text(std::string key, const std::string& name, const char (&field)[N], bool secret = false)
    {
        Add(std::move(key), name, std::string(FieldText(field)), secret);
    }

    // Ports are shown as decimal text, or as an empty field when 0.
    void Port(std::string key, const std::string& name, std::int32_t port)
    {
        // Any nonzero value, negative ones included, is printed in decimal.
        Add(std::move(key), name, port == 0 ? std::string() : std::to_string(port));
    }

    void Operator(const SendSettings& record)
    {
        // The parameter option row shows entry 1 for manual input and entry 0 otherwise, as worded
        // for this camera's wireless function.
        const bool manual = record.byOperatorCountry == kManualOperatorCountry;
        Add("byOperatorCountry.manual", wt::kParameterOptionLabel.In(language_),
            std::string(operator_names::ParameterOptionEntry(manual ? 1 : 0, camWirelessFunc_).In(language_)));
        // Manual input leaves both lists holding only "Others".
        const std::string others(operator_names::kOthers.In(language_));
        Add("byOperatorCountry", Label(kCountryLabel, language_),
            manual ? others : Named(operator_names::CountryName(record.byOperatorCountry), record.byOperatorCountry));
        Add("byOperator", Label(kOperatorLabel, language_),
            manual ? others
                   : Named(operator_names::OperatorName(record.byOperatorCountry, record.byOperator), record.byOperator));
    }

    // A name the lists have, or the stored index with a note.
    std::string Named(const TextPair& name, int index) const
    {
        const std::string_view text = name.In(language_);
        // An empty name means the lists have no entry for the index, so the raw number is shown
        // instead.
        return text.empty() ? NotInList(index, language_) : std::string(text);
    }

    void Network(const SmtpSettings& smtp)
    {
        const std::string_view group = Label(kNetworkGroup, language_);
        Text("sSmtpSet.szWLNetApN", Joined(group, wifi_ ? wt::kWifi : wt::kApn), smtp.szWLNetApN);
        Text("sSmtpSet.szWLNetAccount", Joined(group, (wifi_ ? wt::kWifiName : wt::kNetAccount).In(language_)),
             smtp.szWLNetAccount);
        // The network password row is flagged secret, as are the other password and secret rows.
        Text("sSmtpSet.szWLNetPassword", Joined(group, Label(kNetPasswordLabel, language_)), smtp.szWLNetPassword, true);
    }

    void Sender(const SmtpSettings& smtp)
    {
        const std::string_view group = Label(kOutboxGroup, language_);
        Text("sSmtpSet.szServer", Joined(group, Label(kOutboxServerLabel, language_)), smtp.szServer);
        Port("sSmtpSet.iPort", Joined(group, Label(kOutboxPortLabel, language_)), smtp.iPort);
        Text("sSmtpSet.szAddr", Joined(group, Label(kOutboxAddressLabel, language_)), smtp.szAddr);
        Text("sSmtpSet.szUserName", Joined(group, Label(kOutboxAccountLabel, language_)), smtp.szUserName);
        Text("sSmtpSet.szPassword", Joined(group, Label(kOutboxPasswordLabel, language_)), smtp.szPassword, true);
    }

    void Mms(const MmsSettings& mms)
    {
        const std::string_view group = Label(kMmsGroup, language_);
        Text("sMmsSet.szUrl", Joined(group, Label(kMmsUrlLabel, language_)), mms.szUrl);
        Text("sMmsSet.szApn", Joined(group, wt::kApn), mms.szApn);
        Text("sMmsSet.szGateway", Joined(group, Label(kMmsGatewayLabel, language_)), mms.szGateway);
        Text("sMmsSet.szPort", Joined(group, Label(kMmsPortLabel, language_)), mms.szPort);
        Text("sMmsSet.szAccount", Joined(group, Label(kMmsAccountLabel, language_)), mms.szAccount);
        Text("sMmsSet.szPassword", Joined(group, Label(kMmsPasswordLabel, language_)), mms.szPassword, true);
    }

    void Ftp(const FtpSettings& ftp)
    {
        const std::string_view group = wt::kFtpTexts.group.In(language_);
        Text("sFtpSet.szServer", Joined(group, wt::kFtpTexts.first.In(language_)), ftp.szServer);
        Port("sFtpSet.iPort", Joined(group, wt::kFtpTexts.second.In(language_)), ftp.iPort);
        Text("sFtpSet.szUserName", Joined(group, wt::kFtpTexts.third.In(language_)), ftp.szUserName);
        Text("sFtpSet.szPassword", Joined(group, wt::kPassword.In(language_)), ftp.szPassword, true);
        // The page shows the directory type and the directory side by side under one caption.
        Add("sFtpSet.szFtpDir", wt::kFtpDirGroup.In(language_),
            ListText(wt::FtpDirTypeList(), ftp.iFtpDirType, language_) + ", " + std::string(FieldText(ftp.szFtpDir)));
    }

    void Cloud(const CloudSettings& cloud)
    {
        const std::string_view group = wt::kCloudTexts.group.In(language_);
        Text("sOruCloudSet.szAppKey", Joined(group, wt::kCloudTexts.first.In(language_)), cloud.szAppKey);
        Text("sOruCloudSet.szAppSecret", Joined(group, wt::kCloudTexts.second.In(language_)), cloud.szAppSecret, true);
        Text("sOruCloudSet.szSimCardNum", Joined(group, wt::kCloudTexts.third.In(language_)), cloud.szSimCardNum);
    }

    // A recipient whose length is 0 shows empty, whatever stale text its field holds.
    void Destination(const SendSettings& record)
    {
        const std::string_view group = SendLabel(send_page::kDestinationGroup, language_);
        for (std::size_t i = 0; i < kRecipientLabels.size(); ++i) {
            // Four recipients are read, matching the four labels, and keyed szRecp[0] to
            // szRecp[3].
            const std::string text = record.uwRecpLen[i] == 0 ? std::string() : std::string(FieldText(record.szRecp[i]));
            Add("szRecp[" + std::to_string(i) + "]", Joined(group, SendLabel(kRecipientLabels[i], language_)), text);
        }
    }

    void Position(const SendSettings& record)
    {
        const Coordinate& lon = record.sLongitude;
        const Coordinate& lat = record.sLatitude;
        Add("sLongitude", SendLabel(send_page::kLongitudeLabel, language_),
            CoordinateText(ListText(send_texts::LongitudeDirectionList(), lon.byDirection, language_), lon.byDegree, lon.byMinute, lon.bySecond));
        Add("sLatitude", SendLabel(send_page::kLatitudeLabel, language_),
            CoordinateText(ListText(send_texts::LatitudeDirectionList(), lat.byDirection, language_), lat.byDegree, lat.byMinute, lat.bySecond));
    }

    void SendOptions(const SendSettings& record)
    {
        Add("bySendImgSize", SendLabel(send_page::kImageSizeLabel, language_),
            ListText(send_texts::ImageSizeList(), record.bySendImgSize, language_));
        // Generate stores 0, which the page shows as an empty field.
        Add("uwMaxSendImgNum", SendLabel(send_page::kMaxSendLabel, language_),
            record.uwMaxSendImgNum == 0 ? std::string() : std::to_string(record.uwMaxSendImgNum));
        Add("bySendMode", SendLabel(send_page::kSendModeLabel, language_),
            ListText(send_texts::SendModeList(), record.bySendMode, language_));
        std::string dailyTime;
        // Hours 0-23 index the list, 24 shows the none text, and 25 or more is shown as not in the
        // list.
        if (record.byDailySendTime <= kLastHour) {
            dailyTime = ListText(send_texts::DailySendTimeList(), record.byDailySendTime, language_);
        } else {
            dailyTime = record.byDailySendTime == kNoDailySendHour ? std::string(cli_texts::kNone.In(language_))
                                                                   : NotInList(record.byDailySendTime, language_);
        }
        Add("byDailySendTime", SendLabel(send_page::kDailySendTimeLabel, language_), dailyTime);
    }

    void Remote(const SendSettings& record)
    {
        const int interval = record.byRemoteInterval;
        // Every model's stored hours are shown, 0 Hours too, as the file holds them.
        const OptionList& intervals = send_texts::RemoteIntervalList();
        std::string shown;
        // The off value is checked first; any other value up to 24 hours is shifted past the
        // Remote Off entry, and anything higher is shown as not in the list.
        if (interval == kRemoteIntervalOff) {
            shown = ListText(intervals, kRemoteOffPosition, language_);
        } else if (interval <= kLastRemoteHour) {
            shown = ListText(intervals, interval + kFirstHourPosition, language_);
        } else {
            shown = NotInList(interval, language_);
        }
        Add("byRemoteInterval", SendLabel(send_page::kRemoteIntervalLabel, language_), shown);
        Text("szRemotePhoneNum", std::string(SendLabel(send_page::kRemotePhoneLabel, language_)), record.szRemotePhoneNum);
        Text("szRemoteEmail", std::string(SendLabel(send_page::kRemoteEmailLabel, language_)), record.szRemoteEmail);
    }

    // The GPS mailbox page repeats the outbox labels of the wireless page.
    void GpsMail(const GpsMailSettings& mail)
    {
        const std::string_view group = Label(kGpsMailbox, language_);
        Text("sGpsMail.szGpsServer", Joined(group, Label(kOutboxServerLabel, language_)), mail.szGpsServer);
        Port("sGpsMail.iPort", Joined(group, Label(kOutboxPortLabel, language_)), mail.iPort);
        // The GPS mailbox address reuses the wireless page's outbox address label, while the inbox
        // address label comes from the GPS mailbox page's own table.
        Text("sGpsMail.szGpsSmtpAccount", Joined(group, Label(kOutboxAddressLabel, language_)), mail.szGpsSmtpAccount);
        Text("sGpsMail.szGpsSmtpPassword", Joined(group, Label(kOutboxPasswordLabel, language_)), mail.szGpsSmtpPassword,
             true);
        Text("sGpsMail.szGpsAddr", Joined(group, LabelIn(gps_mailbox_texts::Labels(), gps_mailbox_page::kInboxAddressLabel, language_)), mail.szGpsAddr);
    }

    // Generate stamps the time it wrote the file; the year is stored as two digits. A
    // month of 0 is no date: the file was not written by Generate.
    void Generated(const SendSettings& record)
    {
        const SendTime& time = record.sTime;
        std::string shown(cli_texts::kNotStored.In(language_));
        if (time.byMonth != 0) {
            char stamp[48];
            // The two-digit year is added to 2000 and printed with four digits.
            std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d", 2000 + time.byYear, time.byMonth,
                          time.byDay, time.byHour, time.byMinute, time.bySecond);
            shown = stamp;
        }
        Add("sTime", cli_texts::kGeneratedAt.In(language_), shown);
    }

    const bool wifi_;
    const bool extended_;
    const std::uint8_t camWirelessFunc_;
    const int language_;
    SettingRows rows_;
};

}  // namespace

SettingRows SendRows(const CameraModel& model, std::span<const std::uint8_t> plain, int language)
{
    // Zero-initialized, so a shorter input leaves the remaining fields 0 (a month of 0 shows as
    // not stored); a longer input is cut to the struct's size.
    SendSettings580 file{};
    std::memcpy(&file, plain.data(), std::min(plain.size(), sizeof file));
    return SendRowBuilder(model, language).Build(file);
}
