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
#include "pages/wireless/operator_names.h"
#include "pages/wireless/wireless_page_texts.h"
#include "resources/templates/wireless_page_template.h"

namespace {

template <std::size_t K>
using Entries = std::array<const char*, K>;
using namespace wireless_page;
namespace wt = wireless_texts;

// The send settings page's labels and lists, and the GPS mailbox page's inbox label.
constexpr TextPair kDestinationGroup{"发往目的地", "To Destination"};
constexpr TextPair kInboxAddress{"收件箱地址", "Inbox address"};
constexpr TextPair kLongitude{"经度", "Longitude"};
constexpr TextPair kLatitude{"纬度", "Latitude"};
constexpr TextPair kSendImageSize{"发送图片大小", "Send Image Size"};
constexpr TextPair kMaxSentNum{"最大发送数量", "Max Sent Num"};
constexpr TextPair kSendMode{"发送方式", "Send Mode"};
constexpr TextPair kDailySendTime{"集中发送时间", "Daily Send Time"};
constexpr TextPair kRemoteInterval{"遥控间隔时间", "Remote Interval"};
constexpr TextPair kRemotePhone{"遥控手机号码", "Remote Phone Number"};
constexpr TextPair kRemoteEmail{"遥控接收邮箱", "Remote Receiver Email"};
constexpr TextPair kRemoteOff{"关闭遥控", "Remote Off"};
constexpr std::array<TextPair, 4> kRecipients{{{"手机号码1", "Phone Number 1"},
                                               {"手机号码2", "Phone Number 2"},
                                               {"邮件地址1", "Email Address1"},
                                               {"邮件地址2", "Email Address2"}}};

constexpr Entries<2> kLongitudeZh{"东", "西"};
constexpr Entries<2> kLongitudeEn{"E", "W"};
constexpr Entries<2> kLatitudeZh{"北", "南"};
constexpr Entries<2> kLatitudeEn{"N", "S"};
constexpr OptionList kLongitudeDirection{kLongitudeZh, kLongitudeEn};
constexpr OptionList kLatitudeDirection{kLatitudeZh, kLatitudeEn};
constexpr Entries<2> kImageSizeZh{"大图", "小图"};
constexpr Entries<2> kImageSizeEn{"Full Image", "Thumbnail"};
constexpr OptionList kImageSize{kImageSizeZh, kImageSizeEn};
constexpr Entries<2> kSendModeZh{"立即发送", "每天集中发送"};
constexpr Entries<2> kSendModeEn{"Send Immediately", "Daily Send"};
constexpr OptionList kSendModes{kSendModeZh, kSendModeEn};

constexpr std::uint16_t kWifiStructFlag = 8192;
constexpr int kLastHour = 23;
constexpr int kNoDailySendHour = 24;
constexpr int kLastRemoteHour = 24;

// The wireless parameter page's label of a control.
std::string_view Label(int controlId, int language)
{
    for (std::span<const LabelEntry> table : {wt::OperatorLabels(), wt::MmsLabels(), wt::MailLabels()}) {
        for (const LabelEntry& entry : table) {
            if (entry.controlId == controlId) return entry.text.In(language);
        }
    }
    return {};
}

std::string Joined(std::string_view group, std::string_view label)
{
    return std::string(group) + " - " + std::string(label);
}

class SendRowBuilder {
public:
    SendRowBuilder(const CameraModel& model, int language)
        : wifi_(model.structFlag == kWifiStructFlag), extended_(catalogue::IsExtendedRecordModel(model.code)),
          camWirelessFunc_(model.camWirelessFunc), language_(language)
    {
    }

    SettingRows Build(const SendSettings580& file)
    {
        const SendSettings& record = file.sBase;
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
        Add(std::move(key), name, port == 0 ? std::string() : std::to_string(port));
    }

    void Operator(const SendSettings& record)
    {
        const bool manual = record.byOperatorCountry == kManualOperatorCountry;
        Add("byOperatorCountry.manual", wt::kParameterOptionLabel.In(language_),
            std::string(operator_names::ParameterOptionEntry(manual ? 1 : 0, camWirelessFunc_).In(language_)));
        if (manual) return;
        Add("byOperatorCountry", Label(kCountryLabel, language_),
            Named(operator_names::CountryName(record.byOperatorCountry), record.byOperatorCountry));
        Add("byOperator", Label(kOperatorLabel, language_),
            Named(operator_names::OperatorName(record.byOperatorCountry, record.byOperator), record.byOperator));
    }

    // A name the lists have, or the stored index with a note.
    std::string Named(const TextPair& name, int index) const
    {
        const std::string_view text = name.In(language_);
        return text.empty() ? NotInList(index, language_) : std::string(text);
    }

    void Network(const SmtpSettings& smtp)
    {
        const std::string_view group = Label(kNetworkGroup, language_);
        Text("sSmtpSet.szWLNetApN", Joined(group, wifi_ ? wt::kWifi : wt::kApn), smtp.szWLNetApN);
        Text("sSmtpSet.szWLNetAccount", Joined(group, (wifi_ ? wt::kWifiName : wt::kNetAccount).In(language_)),
             smtp.szWLNetAccount);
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
        for (std::size_t i = 0; i < kRecipients.size(); ++i) {
            const std::string text = record.uwRecpLen[i] == 0 ? std::string() : std::string(FieldText(record.szRecp[i]));
            Add("szRecp[" + std::to_string(i) + "]",
                Joined(kDestinationGroup.In(language_), kRecipients[i].In(language_)), text);
        }
    }

    void Position(const SendSettings& record)
    {
        const Coordinate& lon = record.sLongitude;
        const Coordinate& lat = record.sLatitude;
        Add("sLongitude", kLongitude.In(language_),
            CoordinateText(ListText(kLongitudeDirection, lon.byDirection, language_), lon.byDegree, lon.byMinute, lon.bySecond));
        Add("sLatitude", kLatitude.In(language_),
            CoordinateText(ListText(kLatitudeDirection, lat.byDirection, language_), lat.byDegree, lat.byMinute, lat.bySecond));
    }

    void SendOptions(const SendSettings& record)
    {
        Add("bySendImgSize", kSendImageSize.In(language_), ListText(kImageSize, record.bySendImgSize, language_));
        Add("uwMaxSendImgNum", kMaxSentNum.In(language_), std::to_string(record.uwMaxSendImgNum));
        Add("bySendMode", kSendMode.In(language_), ListText(kSendModes, record.bySendMode, language_));
        std::string dailyTime;
        if (record.byDailySendTime <= kLastHour) {
            char hour[24];
            std::snprintf(hour, sizeof hour, language_ == kChinese ? "%02d点钟" : "%02d o'clock", record.byDailySendTime);
            dailyTime = hour;
        } else {
            dailyTime = record.byDailySendTime == kNoDailySendHour ? std::string(cli_texts::kNone.In(language_))
                                                                   : NotInList(record.byDailySendTime, language_);
        }
        Add("byDailySendTime", kDailySendTime.In(language_), dailyTime);
    }

    void Remote(const SendSettings& record)
    {
        const int interval = record.byRemoteInterval;
        std::string shown;
        if (interval == kRemoteIntervalOff) {
            shown = kRemoteOff.In(language_);
        } else if (interval <= kLastRemoteHour) {
            char hours[24];
            std::snprintf(hours, sizeof hours, interval == 0 ? "%d" : "%02d", interval);
            shown = std::string(hours) + (language_ == kChinese ? "小时" : " Hours");
        } else {
            shown = NotInList(interval, language_);
        }
        Add("byRemoteInterval", kRemoteInterval.In(language_), shown);
        Text("szRemotePhoneNum", std::string(kRemotePhone.In(language_)), record.szRemotePhoneNum);
        Text("szRemoteEmail", std::string(kRemoteEmail.In(language_)), record.szRemoteEmail);
    }

    // The GPS mailbox page repeats the outbox labels of the wireless page.
    void GpsMail(const GpsMailSettings& mail)
    {
        const std::string_view group = Label(kGpsMailbox, language_);
        Text("sGpsMail.szGpsServer", Joined(group, Label(kOutboxServerLabel, language_)), mail.szGpsServer);
        Port("sGpsMail.iPort", Joined(group, Label(kOutboxPortLabel, language_)), mail.iPort);
        Text("sGpsMail.szGpsSmtpAccount", Joined(group, Label(kOutboxAddressLabel, language_)), mail.szGpsSmtpAccount);
        Text("sGpsMail.szGpsSmtpPassword", Joined(group, Label(kOutboxPasswordLabel, language_)), mail.szGpsSmtpPassword,
             true);
        Text("sGpsMail.szGpsAddr", Joined(group, kInboxAddress.In(language_)), mail.szGpsAddr);
    }

    // Generate stamps the time it wrote the file; the year is stored as two digits. A
    // month of 0 is no date: the file was not written by Generate.
    void Generated(const SendSettings& record)
    {
        const SendTime& time = record.sTime;
        std::string shown(cli_texts::kNotStored.In(language_));
        if (time.byMonth != 0) {
            char stamp[48];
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
    SendSettings580 file{};
    std::memcpy(&file, plain.data(), std::min(plain.size(), sizeof file));
    return SendRowBuilder(model, language).Build(file);
}
