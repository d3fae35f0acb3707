/*
 * Checks that Generate on a card nobody edited keeps every stored byte except a short list of
 * expected changes. For each offered model, FieldsOf lists the stored fields by byte offset and
 * width, with the values the page offers as told by Offer from model predicates rather than by the
 * page. Prepared fills a MenuStore with one value per field in each of five position patterns. The
 * test writes it, confirms the write, opens the page in a fresh AppState with a fixed PC clock,
 * clicks Generate, closes, and compares each field of the file with its earlier value.
 */
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/model_codes.h"
#include "tests/pages/camera/camera_page_fixture.h"

namespace {

using namespace camera_page;

// One stored field of a model's menu.dat: where it sits in the MenuStore and the values
// the model's page offers for it, in list order.
struct Field {
    std::string name;
    // Byte offset from the start of MenuStore, not of the record.
    std::size_t offset;
    // Bytes the field takes, from sizeof; ValueAt and SetValue copy exactly this many.
    std::size_t width;
    // Values in list order; a case's position function indexes into this.
    std::vector<int> values;
};

// Inclusive on both ends and empty when first exceeds last: Range(1, 3) gives 1, 2, 3.
std::vector<int> Range(int first, int last)
{
    std::vector<int> values;
    for (int value = first; value <= last; ++value) values.push_back(value);
    return values;
}

// Positions(3) gives 0, 1, 2, for lists stored as the picked position.
std::vector<int> Positions(int count) { return Range(0, count - 1); }
std::vector<int> AnyByte() { return Range(0x00, 0xFF); }

// What each list of the page offers, told by model without asking the page.
struct Offer {
    std::uint16_t code;
    // These default member initializers read code, which is declared first, so Offer{code}
    // computes every flag from the code alone.
    bool nanoB = code == model::kNanoB;
    bool led = model::IsLedBrightnessModel(code);
    bool tc580 = model::IsTc580Line(code);
    bool tc590Or570 = model::IsTc590Or570Line(code);

    std::vector<int> ImgSize() const
    {
        // Image sizes: five positions on NANO-B and the TC580 line, one on the TC590 and TC570
        // lines, four elsewhere.
        if (nanoB || tc580) return Positions(5);
        return Positions(tc590Or570 ? 1 : 4);
    }
    std::vector<int> VideoSize() const { return Positions(tc580 || tc590Or570 ? 2 : 3); }
    // The TC580 line's video-length list has one more entry, 61 against 60.
    std::vector<int> VideoLen() const { return Positions(tc580 ? 61 : 60); }
    // Seconds 0-59 with bit 7 set, then minutes 1-60 stored minus one.
    std::vector<int> PirInterval() const
    {
        // 0x80 to 0xBB hold 0 to 59 seconds; then 0 to 59 stand for 1 to 60 minutes, so 5 minutes
        // is stored as 4. The list holds 120 values.
        std::vector<int> values = Range(0x80, 0x80 + 59);
        for (int minutesLessOne = 0; minutesLessOne <= 59; ++minutesLessOne) values.push_back(minutesLessOne);
        return values;
    }
    // Stored language values: 0 to 8 on NANO-B, 1 to 14 on the others.
    std::vector<int> Language() const { return nanoB ? Range(0, 8) : Range(1, 14); }
    // The newer family-2 models list no TV system and keep a fixed exposure.
    std::vector<int> F2TvSystem() const { return led ? Positions(2) : std::vector<int>{0xFF}; }
    std::vector<int> F2Exposure() const { return led ? Positions(3) : std::vector<int>{2}; }
};

// The offset adds the record's place in MenuStore to the field's place in the record's type; the
// variadic tail lets a braced list with commas, such as {0x8081, 0x8082}, pass as the values.
#define MENU_FIELD(family, field, ...)                                                                     \
    Field{#field, offsetof(MenuStore, family) + offsetof(decltype(MenuStore::family), field),              \
          sizeof(MenuStore::family.field), __VA_ARGS__}

// Reserved bytes hold whatever the card held; one field per byte.
template <std::size_t N>
void AddReserved(std::vector<Field>& fields, const std::string& name, std::size_t offset)
{
    // Names each byte like Reserved33[0], one byte wide at offset + i, allowing any byte.
    for (std::size_t i = 0; i < N; ++i) fields.push_back({name + "[" + std::to_string(i) + "]", offset + i, 1, AnyByte()});
}

// Expands inside FieldsOf and reads its local named offer for the model-dependent lists.
#define COMMON_FIELDS(family)                                                                                   \
    MENU_FIELD(family, CapMode, Positions(3)), MENU_FIELD(family, ImgSize, offer.ImgSize()),                    \
        MENU_FIELD(family, VideoSize, offer.VideoSize()), MENU_FIELD(family, PicNum, Positions(3)),             \
        MENU_FIELD(family, TimeStamp, Positions(2)), MENU_FIELD(family, SenseLevel, Positions(4)),              \
        MENU_FIELD(family, SidePir, Positions(2)), MENU_FIELD(family, VideoLen, offer.VideoLen()),              \
        MENU_FIELD(family, PirInterval, offer.PirInterval()), MENU_FIELD(family, DateFormat, Positions(3)),     \
        MENU_FIELD(family, BeepSound, Positions(2)), MENU_FIELD(family, SdCycle, Positions(2)),                 \
        MENU_FIELD(family, Language, offer.Language()), MENU_FIELD(family, SetClock, Positions(3)),             \
        MENU_FIELD(family, ClockYear, Range(2016, 2099)), MENU_FIELD(family, ClockMonth, Range(1, 12)),         \
        MENU_FIELD(family, ClockDay, Range(1, 28)), MENU_FIELD(family, ClockHour, Range(0, 23)),                \
        MENU_FIELD(family, ClockMinute, Range(0, 59)), MENU_FIELD(family, ClockSecond, Range(0, 59)),           \
        MENU_FIELD(family, Timer1, Positions(2)), MENU_FIELD(family, Timer1StartHour, Range(0, 23)),            \
        MENU_FIELD(family, Timer1StartMin, Range(0, 59)), MENU_FIELD(family, Timer1EndHour, Range(0, 23)),      \
        MENU_FIELD(family, Timer1EndMin, Range(0, 59)), MENU_FIELD(family, Timer2, Positions(2)),               \
        MENU_FIELD(family, Timer2StartHour, Range(0, 23)), MENU_FIELD(family, Timer2StartMin, Range(0, 59)),    \
        MENU_FIELD(family, Timer2EndHour, Range(0, 23)), MENU_FIELD(family, Timer2EndMin, Range(0, 59)),        \
        MENU_FIELD(family, SerialNum, Positions(2)), MENU_FIELD(family, SerialChar1, Positions(36)),            \
        MENU_FIELD(family, SerialChar2, Positions(36)), MENU_FIELD(family, SerialChar3, Positions(36)),         \
        MENU_FIELD(family, SerialChar4, Positions(36)), MENU_FIELD(family, TimeLapse, Positions(2)),            \
        MENU_FIELD(family, TimeLapseHour, Range(0, 23)), MENU_FIELD(family, TimeLapseMin, Range(0, 59)),        \
        MENU_FIELD(family, TimeLapseSec, Range(0, 59))

// Degrees reach 180 for longitude and 90 for latitude; KeepCoordinatesInRange keeps the full
// values valid.
#define COORDINATE_FIELDS(family)                                                                           \
    MENU_FIELD(family, LonDir, Positions(2)), MENU_FIELD(family, LonDeg, Range(0, 180)),                    \
        MENU_FIELD(family, LonMin, Range(0, 59)), MENU_FIELD(family, LonSec, Range(0, 59)),                 \
        MENU_FIELD(family, LatDir, Positions(2)), MENU_FIELD(family, LatDeg, Range(0, 90)),                 \
        MENU_FIELD(family, LatMin, Range(0, 59)), MENU_FIELD(family, LatSec, Range(0, 59))

std::vector<Field> FieldsOf(std::uint16_t code, int family)
{
    // Named offer because COMMON_FIELDS refers to it by that name.
    const Offer offer{code};
    std::vector<Field> fields;
    switch (family) {
    // The family-0 list has no coordinates and a single flag value.
    case 0:
        fields = {COMMON_FIELDS(F0), MENU_FIELD(F0, Constant, AnyByte()), MENU_FIELD(F0, Reserved41, AnyByte()),
                  MENU_FIELD(F0, Flag, {0x8080})};
        break;
    case 1:
        fields = {COMMON_FIELDS(F1),
                  COORDINATE_FIELDS(F1),
                  MENU_FIELD(F1, Reserved15, AnyByte()),
                  MENU_FIELD(F1, TvSystem, Positions(2)),
                  MENU_FIELD(F1, VideoSound, Positions(2)),
                  MENU_FIELD(F1, BwPhotoEv, Positions(3)),
                  MENU_FIELD(F1, Reserved49, AnyByte()),
                  MENU_FIELD(F1, Flag, {0x8081, 0x8082})};
        // Five bytes of Reserved33, added one byte per field after the braced list.
        AddReserved<5>(fields, "Reserved33", offsetof(MenuStore, F1) + offsetof(MenuRecordF1, Reserved33));
        break;
    // Every family other than 0 and 1 lands here, family 2 included; TimeZoneIndex sits in
    // MenuStore itself, outside the record, with the 25 values 0 to 24.
    default:
        fields = {COMMON_FIELDS(F2),
                  COORDINATE_FIELDS(F2),
                  MENU_FIELD(F2, Constant, AnyByte()),
                  MENU_FIELD(F2, Reserved41, AnyByte()),
                  MENU_FIELD(F2, Flag1, {0x8083}),
                  MENU_FIELD(F2, Reset, Positions(2)),
                  // Shown on the newer models' On/Off list; the LED models' page never shows it.
                  MENU_FIELD(F2, VideoSound, Positions(2)),
                  MENU_FIELD(F2, Reserved48, AnyByte()),
                  MENU_FIELD(F2, TvSystem, offer.F2TvSystem()),
                  MENU_FIELD(F2, Exposure, offer.F2Exposure()),
                  Field{"TimeZoneIndex", offsetof(MenuStore, TimeZoneIndex), 1, Range(0, 24)}};
        AddReserved<2>(fields, "Reserved44", offsetof(MenuStore, F2) + offsetof(S_SET_MENU_DATA1, Reserved44));
        AddReserved<9>(fields, "Reserved59", offsetof(MenuStore, F2) + offsetof(S_SET_MENU_DATA1, Reserved59));
        break;
    }
    return fields;
}

#undef COORDINATE_FIELDS
#undef COMMON_FIELDS
#undef MENU_FIELD

// The int starts at zero so bytes past the field's width stay zero; the copied bytes land at the
// int's start, its low-order end on a little-endian host, so a one-byte field reads as 0 to 255.
int ValueAt(const MenuStore& store, const Field& field)
{
    int value = 0;
    std::memcpy(&value, reinterpret_cast<const std::uint8_t*>(&store) + field.offset, field.width);
    return value;
}

void SetValue(MenuStore& store, const Field& field, int value)
{
    // Writes the first width bytes of value, the mirror of ValueAt.
    std::memcpy(reinterpret_cast<std::uint8_t*>(&store) + field.offset, &value, field.width);
}

// A full 180 or 90 degrees allows no minutes or seconds: either the degrees step back
// one, or the minutes and seconds give way.
template <typename Record>
void KeepCoordinatesInRange(Record& record, bool fullDegrees)
{
    // Compiles to nothing for a record without LonDeg.
    if constexpr (requires { record.LonDeg; }) {
        const auto fit = [fullDegrees](std::uint8_t& degrees, std::uint8_t& minutes, std::uint8_t& seconds, int full) {
            // Degrees under the full value, or full degrees with no minutes and seconds, are
            // already valid.
            if (degrees < full || (minutes == 0 && seconds == 0)) return;
            // Example: the last case sets LonDeg 180, LonMin 59, LonSec 59; without fullDegrees
            // the degrees become 179, with it the minutes and seconds become 0.
            if (fullDegrees) {
                minutes = seconds = 0;
            } else {
                degrees = static_cast<std::uint8_t>(full - 1);
            }
        };
        fit(record.LonDeg, record.LonMin, record.LonSec, 180);
        fit(record.LatDeg, record.LatMin, record.LatSec, 90);
    }
}

// Which list position each field takes in a case: every field sees its first, last and
// a middle position, and the staggered case keeps neighbouring fields apart, so that a
// value landing in its neighbour's field shows.
struct Case {
    const char* name;
    // Takes the field's index in FieldsOf's list and its value count, and returns a list position
    // from 0 to count - 1.
    int (*position)(std::size_t ordinal, int count);
    bool fullDegrees;
};

// Staggered example for two-value fields: ordinal 0 gives (0*7+3) % 2 = 1 and ordinal 1 gives 10 %
// 2 = 0, so two neighbours take different positions.
constexpr Case kCases[] = {
    {"first", [](std::size_t, int) { return 0; }, false},
    {"last", [](std::size_t, int count) { return count - 1; }, false},
    {"middle", [](std::size_t, int count) { return count / 2; }, false},
    {"staggered", [](std::size_t ordinal, int count) { return static_cast<int>((ordinal * 7 + 3) % count); }, false},
    {"last with full degrees", [](std::size_t, int count) { return count - 1; }, true},
};

MenuStore Prepared(const std::vector<Field>& fields, int family, const Case& c)
{
    MenuStore store;
    for (std::size_t ordinal = 0; ordinal < fields.size(); ++ordinal) {
        const std::vector<int>& values = fields[ordinal].values;
        // Each field takes the value at the case's position within its own list.
        SetValue(store, fields[ordinal], values[c.position(ordinal, static_cast<int>(values.size()))]);
    }
    // The chosen positions can pair full degrees with non-zero minutes; family 0 has no
    // coordinates to fit.
    if (family == 1) KeepCoordinatesInRange(store.F1, c.fullDegrees);
    if (family == 2) KeepCoordinatesInRange(store.F2, c.fullDegrees);
    return store;
}

// The differences Generate may make to a card nobody edited, each for a documented reason.
struct ExpectedChange {
    const char* field;
    std::optional<int> family;  // none: every family
    int value;
    const char* reason;
};

// A fixed PC clock, so the Auto clock values that Generate stores are known in advance.
constexpr platform::LocalDateTime kPcClock{2031, 11, 22, 21, 58, 47};

// Family 1's Flag becomes 0x8081 even when the card held 0x8082; family 2's Reset becomes 0.
constexpr ExpectedChange kExpectedChanges[] = {
    {"SetClock", {}, 0, "the page opens a card's settings with the clock on Auto"},
    {"ClockYear", {}, kPcClock.year, "on Auto the clock edits show the PC's clock, and Generate stores it"},
    {"ClockMonth", {}, kPcClock.month, "on Auto the clock edits show the PC's clock, and Generate stores it"},
    {"ClockDay", {}, kPcClock.day, "on Auto the clock edits show the PC's clock, and Generate stores it"},
    {"ClockHour", {}, kPcClock.hour, "on Auto the clock edits show the PC's clock, and Generate stores it"},
    {"ClockMinute", {}, kPcClock.minute, "on Auto the clock edits show the PC's clock, and Generate stores it"},
    {"ClockSecond", {}, kPcClock.second, "on Auto the clock edits show the PC's clock, and Generate stores it"},
    {"Flag", 1, 0x8081, "NANO-B's Generate marks the file as its own, a factory reset's mark goes"},
    {"Reset", 2, 0, "Generate clears the factory-reset mark of the newer record"},
};

const ExpectedChange* ExpectedChangeOf(const std::string& field, int family)
{
    for (const ExpectedChange& change : kExpectedChanges) {
        // An entry with no family matches every family; no match returns null, meaning the field
        // must come back unchanged.
        if (field == change.field && (!change.family || *change.family == family)) return &change;
    }
    return nullptr;
}

std::string ModelName(std::uint16_t code)
{
    // The catalogue is keyed by the code's low byte; a missing or empty name gives, for 0x020C,
    // "unnamed slot 12".
    const std::string name(catalogue::Lookup(catalogue::kActiveGroup, code & 0xFF).name.value_or(""));
    return name.empty() ? "unnamed slot " + std::to_string(code & 0xFF) : name;
}

// Every model the main page names, and one of its unnamed slots for the older record:
// the unnamed slots all open the same family-0 page.
std::vector<std::uint16_t> OfferedModels()
{
    std::vector<std::uint16_t> codes;
    // Counts every code from kNanoA through kTc570Wifi inclusive.
    for (std::uint16_t code = model::kNanoA; code <= model::kTc570Wifi; ++code) codes.push_back(code);
    codes.push_back(0x020C);
    return codes;
}

// A card prepared elsewhere, opened in a fresh run and generated again untouched, keeps
// every stored value except the documented changes above.
TEST_F(CameraPageTest, GenerateOnAnUnchangedCardKeepsEveryStoredValue)
{
    for (const std::uint16_t code : OfferedModels()) {
        const int family = Family(code);
        const std::vector<Field> fields = FieldsOf(code, family);
        for (const Case& c : kCases) {
            const std::string where = ModelName(code) + ", case " + c.name;
            // A fresh AppState per case, so no value or menu from the previous model or case
            // carries over.
            state = AppState{};
            state.SaveFolder = folder;
            host.ClearMessages();
            host.SetNow(kPcClock);

            const MenuStore prepared = Prepared(fields, family, c);
            WriteFile(code, prepared);
            // Read back before Open, to confirm below that the card held the prepared values
            // before Generate touched it.
            const MenuStore before = ReadFile(code);
            Open(code);
            const bool clicked = dialog->Click(kGenerate);
            Close();
            const auto& said = host.Messages();
            // Success means the click was taken and exactly one Notice was said; otherwise the
            // case is reported and its fields are skipped.
            if (!clicked || said.size() != 1 || said[0].kind != platform::MessageKind::Notice) {
                ADD_FAILURE() << where << ": Generate did not succeed"
                              << (said.empty() ? std::string(", nothing was said") : ": " + said[0].text);
                continue;
            }
            const MenuStore after = ReadFile(code);

            for (const Field& field : fields) {
                const int was = ValueAt(before, field);
                const int now = ValueAt(after, field);
                EXPECT_EQ(was, ValueAt(prepared, field)) << where << ", " << field.name << " as the card was prepared";
                // A listed field must equal the listed value, whatever the card held; every other
                // field must equal what the card held.
                if (const ExpectedChange* change = ExpectedChangeOf(field.name, family)) {
                    EXPECT_EQ(now, change->value) << where << ", " << field.name << " (" << change->reason << ")";
                } else {
                    EXPECT_EQ(now, was) << where << ", " << field.name << " changed from " << was << " to " << now;
                }
            }
        }
    }
}

}  // namespace
