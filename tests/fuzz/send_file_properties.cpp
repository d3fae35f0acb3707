// CFG.BIN from outside: the real read for any selected model, then the write that
// Generate makes, twice, with its read-back.

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/app_state.h"
#include "core/scramble.h"
#include "core/send_file.h"
#include "tests/fuzz/properties.h"
#include "tests/fuzz/scratch_folder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kSlotsTried = 13;  // the named models of the active group and one unnamed slot
// Filler for both records before a read, so a byte the read leaves alone still reads as 0x5A
// afterwards.
constexpr std::uint8_t kUntouched = 0x5A;

template <typename Record>
Bytes BytesOf(const Record& record)
{
    const auto* begin = reinterpret_cast<const std::uint8_t*>(&record);
    return Bytes(begin, begin + sizeof record);
}

// Sets every byte of the record, padding included, to the given value.
void Fill(auto& record, std::uint8_t byte) { std::memset(&record, byte, sizeof record); }

// The fields the read rules set whatever the file holds; zeroed in both images before
// the rest is compared byte for byte.
constexpr std::size_t kRuledFields[] = {
    offsetof(SendSettings, bySendBy),         offsetof(SendSettings, bySendMode),
    offsetof(SendSettings, byRemoteSwitch),   offsetof(SendSettings, byRemoteInterval),
    offsetof(SendSettings, bySendFileNum),    offsetof(SendSettings, uwMaxSendImgNum),
    offsetof(SendSettings, uwMaxSendImgNum) + 1,
};

// The read's rules: the send method keeps its low seven bits (0xC3 becomes 0x43), send mode and
// picture count become zero, a file count above 4 may become any value up to 4, and an interval
// above kRemoteIntervalOff becomes one not above it, the switch on exactly when the interval is
// below off.
std::string CheckRuledFields(const SendSettings& loaded, const SendSettings& file)
{
    if (loaded.bySendBy != (file.bySendBy & 0x7F)) return "the send method is not the file's";
    if (loaded.bySendMode != 0 || loaded.uwMaxSendImgNum != 0) return "send mode or picture count survived the read";
    if (loaded.bySendFileNum > 4 || (file.bySendFileNum <= 4 && loaded.bySendFileNum != file.bySendFileNum)) {
        return "the file count is wrong";
    }
    if (loaded.byRemoteInterval > kRemoteIntervalOff ||
        loaded.byRemoteSwitch != (loaded.byRemoteInterval < kRemoteIntervalOff ? 1 : 0) ||
        (file.byRemoteInterval <= kRemoteIntervalOff && loaded.byRemoteInterval != file.byRemoteInterval)) {
        return "the remote control does not follow the file";
    }
    return {};
}

std::string CheckRead(AppState& state, std::span<const std::uint8_t> file)
{
    // Both records start as filler so a refused read can be shown to have changed nothing.
    Fill(state.sSendSet, kUntouched);
    Fill(state.sGpsMail, kUntouched);
    const Bytes untouchedBase = BytesOf(state.sSendSet);
    const Bytes untouchedMail = BytesOf(state.sGpsMail);
    // Extended models expect the larger SendSettings580, which also carries the GPS mailbox.
    const bool extended = catalogue::IsExtendedRecordModel(state.ModelCode);
    const std::size_t recordSize = extended ? sizeof(SendSettings580) : sizeof(SendSettings);

    // With a trace sink, so that the dump of whatever the file holds runs too.
    std::size_t traced = 0;
    // The sink only counts characters; passing it makes the read run its trace of the file's
    // contents.
    const bool accepted =
        ReadSendSettingsFile(state, false, [&traced](std::string_view line) { traced += line.size(); }).Ok();

    // A file of the wrong size must be refused with both records still the filler.
    if (file.size() != recordSize) {
        if (accepted) return "a file of the wrong size was read";
        if (BytesOf(state.sSendSet) != untouchedBase || BytesOf(state.sGpsMail) != untouchedMail) {
            return "a file of the wrong size changed memory";
        }
        return {};
    }
    SendSettings580 plain{};
    // file.size() equals recordSize here, at most sizeof(SendSettings580); the rest of plain stays
    // zero for a smaller record.
    std::memcpy(&plain, file.data(), file.size());
    UnscrambleBytes(reinterpret_cast<std::uint8_t*>(&plain), static_cast<int>(file.size()));
    const std::uint16_t expectedFlag = ExpectedStructFlag(state, {});
    // A right-size file with another flag is refused, and the base record is reset to zeros
    // carrying the expected flag, while the mailbox stays the filler.
    if (plain.sBase.uwStructFlag != expectedFlag) {
        SendSettings reset{};
        reset.uwStructFlag = expectedFlag;
        if (accepted) return "a file of another model's flag was read";
        if (BytesOf(state.sSendSet) != BytesOf(reset)) return "a file of another model's flag did not reset the record";
        if (BytesOf(state.sGpsMail) != untouchedMail) return "a file of another model's flag changed the GPS mailbox";
        return {};
    }
    if (!accepted) return "a file of the right size and flag was refused";
    if (std::string broken = CheckRuledFields(state.sSendSet, plain.sBase); !broken.empty()) return broken;
    Bytes loaded = BytesOf(state.sSendSet);
    Bytes expected = BytesOf(plain.sBase);
    // The ruled fields are blanked in both images, uwMaxSendImgNum by both its bytes, so the rest
    // must match the file exactly.
    for (const std::size_t offset : kRuledFields) loaded[offset] = expected[offset] = 0;
    if (loaded != expected) return "the record is not the file's bytes";
    // Only an extended file fills the mailbox; otherwise it must still be the filler.
    if (BytesOf(state.sGpsMail) != (extended ? BytesOf(plain.sGpsMail) : untouchedMail)) {
        return "the GPS mailbox is not the file's bytes";
    }
    return {};
}

Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whatever memory holds after the read, the write succeeds, leaves memory alone, reads
// back, and a second write with no change writes the same bytes.
std::string CheckWrite(AppState& state)
{
    // Snapshots taken before the write, which must leave memory as it found it.
    const Bytes base = BytesOf(state.sSendSet);
    const Bytes mail = BytesOf(state.sGpsMail);
    const std::string path = SendFilePath(state.SaveFolder);
    if (!WriteSendSettingsFile(state, {}).Ok()) return "the write failed";
    if (BytesOf(state.sSendSet) != base || BytesOf(state.sGpsMail) != mail) return "the write changed memory";
    const Bytes first = ReadFile(path);
    if (!WriteSendSettingsFile(state, {}).Ok()) return "the second write failed";
    // Memory did not change between the writes, so the file bytes must not either.
    if (ReadFile(path) != first) return "a second write with no change wrote other bytes";
    // Read back into a copy, so the check cannot alter the state the caller holds.
    AppState readBack = state;
    if (!ReadSendSettingsFile(readBack, false, {})) return "the written file did not read back";
    return {};
}

void WriteFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    // Truncates, so a shorter input fully replaces the file of the previous one.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

std::string SendFileProperties(std::span<const std::uint8_t> input)
{
    if (input.empty()) return {};
    AppState state;
    state.SaveFolder = ScratchFolder();
    // input[0] % 13, so selector 13 tries slot 0.
    SelectModel(state, input[0] % kSlotsTried);
    const std::span<const std::uint8_t> file = input.subspan(1);
    const std::string path = SendFilePath(state.SaveFolder);
    WriteFile(path, file);

    std::string broken = CheckRead(state, file);
    // The write is checked only when the read held, on whatever memory that read left, filler or
    // reset record included.
    if (broken.empty()) broken = CheckWrite(state);
    std::error_code ignored;
    // Removed so the next input starts without a file; a failed removal is ignored.
    std::filesystem::remove(path, ignored);
    return broken;
}
