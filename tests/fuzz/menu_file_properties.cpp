// menu.dat from outside: the real read, the headless camera page opened on the file,
// and Generate twice.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/app_state.h"
#include "core/catalogue.h"
#include "core/menu_file.h"
#include "core/scramble.h"
#include "pages/camera/camera_page.h"
#include "platform/headless/headless_host.h"
#include "resources/templates/camera_page_template.h"
#include "tests/fuzz/properties.h"
#include "tests/fuzz/scratch_folder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The named models of the active group and the first unnamed slot after them: every
// family and both layouts.
constexpr int kSlotsTried = 13;
// Filler written over every record before a read, so any byte the read touches stands out against
// a second store filled the same way.
constexpr std::uint8_t kUntouched = 0x5A;
// In a family-2 record the read keeps only the bits of kSetClockMask in this byte: an unscrambled
// 0xFF is expected as 0x03.
constexpr std::size_t kClockByteOffset = 13;
constexpr std::uint8_t kSetClockMask = 0x03;

// Copies the record's whole object representation, padding included, so records compare byte for
// byte.
template <typename Record>
Bytes BytesOf(const Record& record)
{
    const auto* begin = reinterpret_cast<const std::uint8_t*>(&record);
    return Bytes(begin, begin + sizeof record);
}

// Fills all three family records with kUntouched; two calls give identical stores, which CheckRead
// uses as its reference.
MenuStore StoreOfUntouchedBytes()
{
    MenuStore store;
    std::memset(&store.F0, kUntouched, sizeof store.F0);
    std::memset(&store.F1, kUntouched, sizeof store.F1);
    std::memset(&store.F2, kUntouched, sizeof store.F2);
    return store;
}

Bytes FamilyBytes(const MenuStore& store, int family)
{
    switch (family) {
    case 0: return BytesOf(store.F0);
    case 1: return BytesOf(store.F1);
    default: return BytesOf(store.F2);
    }
}

// Truncates, so a shorter input fully replaces a longer file left by the previous one.
void WriteFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A rejected file leaves every record as it was; an accepted one is exactly its own
// bytes unscrambled, the family-2 clock byte reduced to the clock mode.
std::string CheckRead(std::span<const std::uint8_t> file, int family, std::uint16_t modelCode)
{
    MenuStore store = StoreOfUntouchedBytes();
    // Reads the file MenuFileProperties just wrote into the scratch folder, for the selected
    // family and model code.
    const bool accepted = ReadMenuFile(store, {ScratchFolder(), family, modelCode, 0, {}}).Ok();
    const bool rightSize = file.size() == static_cast<std::size_t>(MenuRecordSize(family));
    // Acceptance must follow the size alone: one byte too many or too few is refused, and every
    // right-size file is read.
    if (accepted != rightSize) return accepted ? "a file of the wrong size was read" : "a file of the right size was refused";

    const MenuStore untouched = StoreOfUntouchedBytes();
    for (int other = 0; other < 3; ++other) {
        // The read family is exempt only when the read succeeded; a refused read must leave all
        // three records at the filler.
        if (other == family && accepted) continue;
        if (FamilyBytes(store, other) != FamilyBytes(untouched, other)) return "a record the read did not fill changed";
    }
    if (!accepted) return {};
    Bytes expected(file.begin(), file.end());
    // The expected record is the file's bytes after UnscrambleBytes, plus the family-2 clock mask.
    UnscrambleBytes(expected.data(), static_cast<int>(expected.size()));
    if (family == 2) expected[kClockByteOffset] &= kSetClockMask;
    if (FamilyBytes(store, family) != expected) return "the record is not the file's bytes";
    return {};
}

// Presses Generate and says what the user was shown: exactly one message is right.
std::string PressGenerate(platform::HeadlessHost& host, platform::HeadlessDialog& dialog,
                          platform::MessageKind& shown)
{
    // Cleared first so the count below holds only what this press showed.
    host.ClearMessages();
    if (!dialog.Click(camera_page::kGenerate)) return "Generate could not be pressed";
    if (host.Messages().size() != 1) {
        return "Generate showed " + std::to_string(host.Messages().size()) + " messages instead of one";
    }
    shown = host.Messages()[0].kind;
    return {};
}

std::string CheckGenerate(int slot, int language, int family)
{
    AppState state;
    state.SaveFolder = ScratchFolder();
    state.UiLanguage = language;
    SelectModel(state, slot);
    platform::HeadlessHost host;
    // A fixed clock, so both presses see the same time and can write the same bytes.
    host.SetNow({2024, 5, 6, 7, 8, 9});
    DlgCamSetup page(state, host);
    const auto dialog = host.Open(camera_page::Template(state.CameraLayoutId), page);

    const std::string path = MenuFilePath(ScratchFolder());
    platform::MessageKind first{};
    if (std::string broken = PressGenerate(host, *dialog, first); !broken.empty()) return broken;
    const Bytes firstBytes = ReadFile(path);
    platform::MessageKind second{};
    if (std::string broken = PressGenerate(host, *dialog, second); !broken.empty()) return "second " + broken;
    // A first press that did not end in a notice is judged only on its single message; the file
    // checks need a success.
    if (first != platform::MessageKind::Notice) return {};

    if (firstBytes.size() != static_cast<std::size_t>(MenuRecordSize(family))) return "Generate wrote a file of the wrong size";
    if (second != platform::MessageKind::Notice) return "a second Generate failed where the first succeeded";
    // Nothing changed between the presses, so the second file must equal the first.
    if (ReadFile(path) != firstBytes) return "a second Generate with no change wrote other bytes";
    return {};
}

}  // namespace

std::string MenuFileProperties(std::span<const std::uint8_t> input)
{
    if (input.size() < 2) return {};
    // input[0] % 13, so a selector of 200 tries slot 5.
    const int slot = input[0] % kSlotsTried;
    // Only bit 0 chooses the language, giving 0 or 1.
    const int language = input[1] & 1;
    const std::span<const std::uint8_t> file = input.subspan(2);
    const std::uint16_t modelCode = catalogue::CodeOf(catalogue::kActiveGroup, slot);
    // The family comes from the model code together with the slot's camera layout.
    const int family = catalogue::MenuFamily(modelCode, catalogue::Lookup(catalogue::kActiveGroup, slot).cameraLayoutId);

    const std::string path = MenuFilePath(ScratchFolder());
    WriteFile(path, file);
    std::string broken = CheckRead(file, family, modelCode);
    // Generate runs only when the read held, and writes over the fuzzed file at the same path.
    if (broken.empty()) broken = CheckGenerate(slot, language, family);
    std::error_code ignored;
    // Removed so the next input starts without this file; a failed removal is ignored.
    std::filesystem::remove(path, ignored);
    return broken;
}
