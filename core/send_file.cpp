/*
 * Writes and reads CFG.BIN, the scrambled send-settings record, and fills in its defaults. The
 * selected model sets the layout: RecordSizeFor picks 1320 or 1500 bytes, and ExpectedStructFlag
 * picks the flag the file must carry. Writing builds a plain image from a copy of the state,
 * scrambles it, and replaces the file. Reading takes the bytes aside, unscrambles them and checks
 * the flag. Only after that check are the bytes copied into AppState and normalised by
 * ApplyReadRules. Each path reports its steps through TraceLine.
 */
#include "core/send_file.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "core/core_dumps.h"
#include "core/file_read.h"
#include "core/fixed_text.h"
#include "core/scramble.h"
#include "core/send_trace.h"
#include "core/wireless_capability.h"

namespace {

constexpr std::string_view kSendFileName = "CFG.BIN";

// Values written into uwStructFlag. The read-back compares the stored value with
// ExpectedStructFlag to tell one model's file from another's.
constexpr std::uint16_t kWifiStructFlag = 8192;
constexpr std::uint16_t kExtendedStructFlag = 23;
constexpr std::uint16_t kCellularStructFlag = 22;

// Read-rule limits: a bySendFileNum above 4 is reset to 0, and 24 is the last remote interval that
// counts as switched on.
constexpr std::uint8_t kMaxSendFileNum = 4;
constexpr std::uint8_t kLastRemoteHour = 24;

constexpr std::size_t kBaseSize = sizeof(SendSettings);
constexpr std::size_t kExtendedSize = sizeof(SendSettings580);

bool IsExtended(const AppState& state) { return catalogue::IsExtendedRecordModel(GetModelCode(state)); }

std::size_t RecordSizeFor(const AppState& state) { return IsExtended(state) ? kExtendedSize : kBaseSize; }

// The plain bytes the file carries for the selected model, the send flag set.
std::vector<std::uint8_t> PlainImage(const AppState& state, std::uint16_t structFlag)
{
    // Zero-initialised, and the full 1500-byte record is always built. It is then cut to the
    // model's size, so a base model's file drops the trailing 180-byte GPS mailbox.
    SendSettings580 image{};
    image.sBase = state.sSendSet;
    image.sBase.uwStructFlag = structFlag;
    // Bit 7 is set only in this copy; bySendBy in the state keeps its value.
    image.sBase.bySendBy |= send_by::kAppSetFlag;
    image.sGpsMail = state.sGpsMail;
    const auto* first = reinterpret_cast<const std::uint8_t*>(&image);
    return {first, first + RecordSizeFor(state)};
}

// Normalises a record just read. It clears the app flag from bySendBy, zeroes bySendMode and
// uwMaxSendImgNum, and derives byRemoteSwitch from byRemoteInterval.
void ApplyReadRules(SendSettings& record, const TraceFn& trace)
{
    TraceLine(trace, "IF_SEND_BY_APP_SET_FLG=%d\n", (record.bySendBy & send_by::kAppSetFlag) != 0 ? 1 : 0);
    record.bySendBy &= static_cast<std::uint8_t>(~send_by::kAppSetFlag);
    if (record.bySendFileNum > kMaxSendFileNum) record.bySendFileNum = 0;
    record.bySendMode = 0;
    record.uwMaxSendImgNum = 0;
    // An interval above 25 becomes 0 with the switch on. Otherwise the switch is on for 0..24 and
    // off for exactly 25. For example, 30 gives interval 0 and switch 1; 12 keeps 12 with switch
    // 1; 25 keeps 25 with switch 0.
    if (record.byRemoteInterval > kRemoteIntervalOff) {
        record.byRemoteInterval = 0;
        record.byRemoteSwitch = 1;
    } else {
        record.byRemoteSwitch = record.byRemoteInterval <= kLastRemoteHour ? 1 : 0;
    }
}

bool SameTime(const SendTime& a, const SendTime& b)
{
    return a.byYear == b.byYear && a.byMonth == b.byMonth && a.byDay == b.byDay && a.byHour == b.byHour &&
           a.byMinute == b.byMinute && a.bySecond == b.bySecond;
}

}  // namespace

std::string SendFilePath(std::string_view folder)
{
    std::string path(folder);
    path += '/';
    path += kSendFileName;
    return path;
}

std::uint16_t ExpectedStructFlag(const AppState& state, const TraceFn& trace)
{
    // Capability decides first. Wi-Fi gives 8192 even for an extended model. 3G or 4G gives 23
    // only for an extended model. Every other case gives 22, including an extended model with no
    // 3G, 4G or Wi-Fi capability.
    const std::uint8_t capability = GetCamWirelessFunc(state, trace);
    if (capability == kCamWirelessWifi) return kWifiStructFlag;
    if ((capability == kCamWireless3g || capability == kCamWireless4g) && IsExtended(state)) return kExtendedStructFlag;
    return kCellularStructFlag;
}

WriteResult WriteSendSettingsFile(const AppState& state, const TraceFn& trace)
{
    const std::string path = SendFilePath(state.SaveFolder);
    const bool extended = IsExtended(state);
    // Stamped from the model selected now: the record may still hold the flag of a
    // model chosen earlier in the run, which the read-back would reject.
    const std::uint16_t structFlag = extended ? kExtendedStructFlag : ExpectedStructFlag(state, trace);
    std::vector<std::uint8_t> image = PlainImage(state, structFlag);
    ScrambleBytes(image.data(), static_cast<int>(image.size()));

    // No folder chosen is no reason to write into the root of the file system.
    const WriteResult result = state.SaveFolder.empty() ? WriteResult{WriteFailure::NoFolder}
                                                        : WriteFileReplacing(path, image, NewFileAccess::OwnerOnly);
    // A failed open and a failed write are traced apart; result.opened tells which one happened.
    // Either way the result is returned unchanged.
    if (!result.opened) {
        TraceLine(trace, "Open file - \"%s\" err!\n", path.c_str());
        return result;
    }
    TraceLine(trace, "Open file - \"%s\" success!\n", path.c_str());
    if (!result.Ok()) {
        TraceLine(trace, "Write file - \"%s\" err!\n", path.c_str());
        return result;
    }
    // The separator line is traced only for base-record models.
    if (!extended) TraceLine(trace, "________________________________________________\n");
    return result;
}

ReadResult ReadSendSettingsFile(AppState& state, bool verify, const TraceFn& trace)
{
    StopCoreDumps();
    // The expected size comes from the selected model. It is passed to ReadFileOfSize, whose
    // WrongSize failure is handled below.
    const std::size_t recordSize = RecordSizeFor(state);
    TraceLine(trace, "sizeof = %d\n", static_cast<int>(recordSize));

    // No folder chosen is no reason to read the root of the file system.
    if (state.SaveFolder.empty()) return {ReadFailure::Missing};

    // Read aside, so that a file that fails halfway leaves the records alone.
    const std::string path = SendFilePath(state.SaveFolder);
    // When state.Files is set, it supplies the file access; otherwise the default overload reads
    // the disk.
    FileContent file = state.Files ? ReadFileOfSize(path, recordSize, *state.Files) : ReadFileOfSize(path, recordSize);
    TraceLine(trace, "iGetFileSize = %lld\n", file.result.size);
    // Missing and WrongSize share one trace line. Every other failure is traced as an open error.
    if (file.result.failure == ReadFailure::Missing || file.result.failure == ReadFailure::WrongSize) {
        TraceLine(trace, "File szie != struct size!\n");
        return file.result;
    }
    if (!file.result) {
        TraceLine(trace, "Open file - \"%s\" err!\n", path.c_str());
        return file.result;
    }
    TraceLine(trace, "Open file - \"%s\" success!\n", path.c_str());
    std::vector<std::uint8_t>& image = file.bytes;
    UnscrambleBytes(image.data(), static_cast<int>(image.size()));

    // Zero-initialised: a 1320-byte file fills only sBase, and its zero sGpsMail is never copied
    // out.
    SendSettings580 loaded{};
    std::memcpy(&loaded, image.data(), image.size());
    const std::uint16_t expectedFlag = ExpectedStructFlag(state, trace);
    // On a flag mismatch sSendSet is reset, but sGpsMail keeps its old contents. The returned size
    // is the file's size.
    if (loaded.sBase.uwStructFlag != expectedFlag) {
        TraceLine(trace, "StructFlag is different!\n");
        state.sSendSet = SendSettings{};
        state.sSendSet.uwStructFlag = expectedFlag;
        return {ReadFailure::Rejected, 0, file.result.size};
    }

    state.sSendSet = loaded.sBase;
    if (recordSize == kExtendedSize) state.sGpsMail = loaded.sGpsMail;
    // The rules run on state.sSendSet itself, before the record is traced and before the time
    // check.
    ApplyReadRules(state.sSendSet, trace);
    TraceSendSettings(state.sSendSet, recordSize == kExtendedSize ? &state.sGpsMail : nullptr, trace);

    // The stamp is compared after the read rules, which do not touch sTime.
    if (verify && !SameTime(state.sSendSet.sTime, state.GenerationStamp)) {
        return {ReadFailure::Rejected, 0, file.result.size};
    }
    return file.result;
}

void LoadSendDefaults(AppState& state, const TraceFn& trace)
{
    constexpr std::int32_t kFtpPort = 21;
    constexpr std::uint8_t kLatitudeHemisphere = 1;

    // Fields not set below keep the zeros of SendSettings{}. sGpsMail is reset only for extended
    // models, so a base model keeps whatever mailbox it holds.
    state.sSendSet = SendSettings{};
    state.sSendSet.uwStructFlag = ExpectedStructFlag(state, trace);
    state.sSendSet.bySendBy = send_by::kEmail;
    state.sSendSet.byRemoteSwitch = 0;
    state.sSendSet.byRemoteInterval = kRemoteIntervalOff;
    SetFieldText(state.sSendSet.sFtpSet.szFtpDir, "/");
    state.sSendSet.uwMaxSendImgNum = 0;
    state.sSendSet.sLatitude.byDirection = kLatitudeHemisphere;
    state.sSendSet.sFtpSet.iPort = kFtpPort;
    if (IsExtended(state)) state.sGpsMail = GpsMailSettings{};
}
