/*
 * Fixes the byte layouts of the three menu.dat record families and the store that holds them
 * during a run. Each record is a packed struct whose size and field offsets are all checked at
 * compile time, so a changed field breaks the build rather than the file. The records are handled
 * as raw bytes: menu_file.cpp views a record through a byte span, copies unscrambled file bytes
 * straight into it and scrambles a copy taken from it, which is why they must stay trivially
 * copyable and standard-layout. MenuRecordSize maps a family number to the record size that both
 * the read and the write check first.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// The three layouts of menu.dat. The camera reads these bytes as they are, so
// every width and offset is pinned below; multi-byte values are little-endian,
// which holds only because the host is little-endian too.
static_assert(std::endian::native == std::endian::little, "menu.dat records are stored in host byte order");

#pragma pack(push, 1)

// Family 0: the layout-108 cameras and unnamed catalogue slots.
struct alignas(2) MenuRecordF0 {
    // Offsets 0-43 match family 2 field for field (Flag here, Flag1 there), and family 2 then
    // carries 24 more bytes.
    std::uint8_t CapMode;
    std::uint8_t ImgSize;
    std::uint8_t VideoSize;
    std::uint8_t PicNum;
    std::uint8_t TimeStamp;
    std::uint8_t SenseLevel;
    std::uint8_t SidePir;
    std::uint8_t VideoLen;
    std::uint8_t PirInterval;
    std::uint8_t DateFormat;
    std::uint8_t BeepSound;
    std::uint8_t SdCycle;
    std::uint8_t Language;
    std::uint8_t SetClock;
    // This is a little-endian 16-bit value at offsets 14-15: 0x1234 is stored as 0x34 then 0x12.
    // The even offset keeps it aligned under alignas(2).
    std::uint16_t ClockYear;
    std::uint8_t ClockMonth;
    std::uint8_t ClockDay;
    std::uint8_t ClockHour;
    std::uint8_t ClockMinute;
    std::uint8_t ClockSecond;
    std::uint8_t Timer1;
    std::uint8_t Timer1StartHour;
    std::uint8_t Timer1StartMin;
    std::uint8_t Timer1EndHour;
    std::uint8_t Timer1EndMin;
    std::uint8_t Timer2;
    std::uint8_t Timer2StartHour;
    std::uint8_t Timer2StartMin;
    std::uint8_t Timer2EndHour;
    std::uint8_t Timer2EndMin;
    std::uint8_t SerialNum;
    std::uint8_t SerialChar1;
    std::uint8_t SerialChar2;
    std::uint8_t SerialChar3;
    std::uint8_t SerialChar4;
    std::uint8_t TimeLapse;
    std::uint8_t TimeLapseHour;
    std::uint8_t TimeLapseMin;
    std::uint8_t TimeLapseSec;
    // Default records set this byte to kConstantByte; nothing in menu_file.cpp reads or changes
    // it.
    std::uint8_t Constant;
    // This unnamed byte keeps Flag at the even offset 42.
    std::uint8_t Reserved41;
    // WriteMenuFile sets it to 0x8080 in the written copy on every write, and the default record
    // holds 0x8080 as well.
    std::uint16_t Flag;
};

// Family 1: NANO-B. Its field order differs from the other two families.
struct alignas(2) MenuRecordF1 {
    // The first four bytes match the other families, but from offset 4 the order differs. A
    // family-1 file therefore cannot be read into the family-0 or family-2 layout.
    std::uint8_t CapMode;
    std::uint8_t ImgSize;
    std::uint8_t VideoSize;
    std::uint8_t PicNum;
    std::uint8_t VideoLen;
    std::uint8_t PirInterval;
    std::uint8_t SenseLevel;
    std::uint8_t TimeStamp;
    std::uint8_t SidePir;
    std::uint8_t SdCycle;
    std::uint8_t TvSystem;
    std::uint8_t Language;
    std::uint8_t DateFormat;
    std::uint8_t BeepSound;
    // Unlike family 2, this byte holds SetClock alone on disk too: neither the read nor the write
    // packs a time zone into it.
    std::uint8_t SetClock;
    // This byte keeps ClockYear at the even offset 16.
    std::uint8_t Reserved15;
    std::uint16_t ClockYear;
    std::uint8_t ClockMonth;
    std::uint8_t ClockDay;
    std::uint8_t ClockHour;
    std::uint8_t ClockMinute;
    std::uint8_t ClockSecond;
    std::uint8_t Timer1;
    std::uint8_t Timer1StartHour;
    std::uint8_t Timer1StartMin;
    std::uint8_t Timer1EndHour;
    std::uint8_t Timer1EndMin;
    std::uint8_t Timer2;
    std::uint8_t Timer2StartHour;
    std::uint8_t Timer2StartMin;
    std::uint8_t Timer2EndHour;
    std::uint8_t Timer2EndMin;
    std::uint8_t Reserved33[5];  // a third timer group the camera has room for
    std::uint8_t SerialNum;
    std::uint8_t SerialChar1;
    std::uint8_t SerialChar2;
    std::uint8_t SerialChar3;
    std::uint8_t SerialChar4;
    std::uint8_t TimeLapse;
    std::uint8_t TimeLapseHour;
    std::uint8_t TimeLapseMin;
    std::uint8_t TimeLapseSec;
    std::uint8_t VideoSound;
    std::uint8_t BwPhotoEv;
    std::uint8_t Reserved49;
    // Family 1's flag sits at 50, not 42. WriteMenuFile writes it as it stands, so it keeps the
    // 0x8082 of a default record or whatever a read loaded.
    std::uint16_t Flag;
    // Longitude then latitude take four bytes each, at 52-59. Family 2 has the same eight fields
    // at 51-58, one byte earlier, so the offsets do not match across families.
    std::uint8_t LonDir;
    std::uint8_t LonDeg;
    std::uint8_t LonMin;
    std::uint8_t LonSec;
    std::uint8_t LatDir;
    std::uint8_t LatDeg;
    std::uint8_t LatMin;
    std::uint8_t LatSec;
};

// Family 2: NANO-A, NANO-A-WIFI and TC-460 through TC-570-WIFI. On disk the
// SetClock byte also carries the time zone; in memory it holds SetClock alone.
struct alignas(2) S_SET_MENU_DATA1 {
    // Offsets 0-43 follow family 0 exactly; everything from Reserved44 on exists only in family 2.
    std::uint8_t CapMode;
    std::uint8_t ImgSize;
    std::uint8_t VideoSize;
    std::uint8_t PicNum;
    std::uint8_t TimeStamp;
    std::uint8_t SenseLevel;
    std::uint8_t SidePir;
    std::uint8_t VideoLen;
    std::uint8_t PirInterval;
    std::uint8_t DateFormat;
    std::uint8_t BeepSound;
    std::uint8_t SdCycle;
    std::uint8_t Language;
    // kClockByteOffset in menu_file.cpp is this field's offset, 13. ScrambledImage writes the
    // packed byte there, and UnpackClockByte splits it after a read.
    std::uint8_t SetClock;
    std::uint16_t ClockYear;
    std::uint8_t ClockMonth;
    std::uint8_t ClockDay;
    std::uint8_t ClockHour;
    std::uint8_t ClockMinute;
    std::uint8_t ClockSecond;
    std::uint8_t Timer1;
    std::uint8_t Timer1StartHour;
    std::uint8_t Timer1StartMin;
    std::uint8_t Timer1EndHour;
    std::uint8_t Timer1EndMin;
    std::uint8_t Timer2;
    std::uint8_t Timer2StartHour;
    std::uint8_t Timer2StartMin;
    std::uint8_t Timer2EndHour;
    std::uint8_t Timer2EndMin;
    std::uint8_t SerialNum;
    std::uint8_t SerialChar1;
    std::uint8_t SerialChar2;
    std::uint8_t SerialChar3;
    std::uint8_t SerialChar4;
    std::uint8_t TimeLapse;
    std::uint8_t TimeLapseHour;
    std::uint8_t TimeLapseMin;
    std::uint8_t TimeLapseSec;
    std::uint8_t Constant;
    std::uint8_t Reserved41;
    // This is replaced by 0x8083 in the written copy on every write. Defaults set 0x8080, so after
    // a write that replaced the file the store holds 0x8083.
    std::uint16_t Flag1;
    std::uint8_t Reserved44[2];
    std::uint8_t Reset;
    std::uint8_t VideoSound;
    std::uint8_t Reserved48;
    std::uint8_t TvSystem;
    std::uint8_t Exposure;
    std::uint8_t LonDir;
    std::uint8_t LonDeg;
    std::uint8_t LonMin;
    std::uint8_t LonSec;
    std::uint8_t LatDir;
    std::uint8_t LatDeg;
    std::uint8_t LatMin;
    std::uint8_t LatSec;
    // Nine unnamed bytes bring the record to 68 bytes, the size that WriteMenuFile writes and
    // ReadMenuFile expects for family 2.
    std::uint8_t Reserved59[9];
};

#pragma pack(pop)

// These traits are required because records are viewed through byte spans, copied byte by byte to
// and from files, and copied whole as part of MenuStore.
static_assert(std::is_trivially_copyable_v<MenuRecordF0> && std::is_standard_layout_v<MenuRecordF0>);
static_assert(std::is_trivially_copyable_v<MenuRecordF1> && std::is_standard_layout_v<MenuRecordF1>);
static_assert(std::is_trivially_copyable_v<S_SET_MENU_DATA1> && std::is_standard_layout_v<S_SET_MENU_DATA1>);

// Byte-packed, yet every 16-bit field sits at an even offset: aligning the records
// to two bytes keeps those fields aligned wherever a record is placed.
static_assert(alignof(MenuRecordF0) == 2 && alignof(MenuRecordF1) == 2 && alignof(S_SET_MENU_DATA1) == 2);
// 40 one-byte fields and two 16-bit fields (ClockYear, Flag) give 40 + 2 × 2 = 44.
static_assert(sizeof(MenuRecordF0) == 44);
// Each offset assert pins one field, so reordering, inserting or resizing a field fails one of
// them at compile time.
static_assert(offsetof(MenuRecordF0, CapMode) == 0);
static_assert(offsetof(MenuRecordF0, ImgSize) == 1);
static_assert(offsetof(MenuRecordF0, VideoSize) == 2);
static_assert(offsetof(MenuRecordF0, PicNum) == 3);
static_assert(offsetof(MenuRecordF0, TimeStamp) == 4);
static_assert(offsetof(MenuRecordF0, SenseLevel) == 5);
static_assert(offsetof(MenuRecordF0, SidePir) == 6);
static_assert(offsetof(MenuRecordF0, VideoLen) == 7);
static_assert(offsetof(MenuRecordF0, PirInterval) == 8);
static_assert(offsetof(MenuRecordF0, DateFormat) == 9);
static_assert(offsetof(MenuRecordF0, BeepSound) == 10);
static_assert(offsetof(MenuRecordF0, SdCycle) == 11);
static_assert(offsetof(MenuRecordF0, Language) == 12);
static_assert(offsetof(MenuRecordF0, SetClock) == 13);
static_assert(offsetof(MenuRecordF0, ClockYear) == 14);
static_assert(offsetof(MenuRecordF0, ClockMonth) == 16);
static_assert(offsetof(MenuRecordF0, ClockDay) == 17);
static_assert(offsetof(MenuRecordF0, ClockHour) == 18);
static_assert(offsetof(MenuRecordF0, ClockMinute) == 19);
static_assert(offsetof(MenuRecordF0, ClockSecond) == 20);
static_assert(offsetof(MenuRecordF0, Timer1) == 21);
static_assert(offsetof(MenuRecordF0, Timer1StartHour) == 22);
static_assert(offsetof(MenuRecordF0, Timer1StartMin) == 23);
static_assert(offsetof(MenuRecordF0, Timer1EndHour) == 24);
static_assert(offsetof(MenuRecordF0, Timer1EndMin) == 25);
static_assert(offsetof(MenuRecordF0, Timer2) == 26);
static_assert(offsetof(MenuRecordF0, Timer2StartHour) == 27);
static_assert(offsetof(MenuRecordF0, Timer2StartMin) == 28);
static_assert(offsetof(MenuRecordF0, Timer2EndHour) == 29);
static_assert(offsetof(MenuRecordF0, Timer2EndMin) == 30);
static_assert(offsetof(MenuRecordF0, SerialNum) == 31);
static_assert(offsetof(MenuRecordF0, SerialChar1) == 32);
static_assert(offsetof(MenuRecordF0, SerialChar2) == 33);
static_assert(offsetof(MenuRecordF0, SerialChar3) == 34);
static_assert(offsetof(MenuRecordF0, SerialChar4) == 35);
static_assert(offsetof(MenuRecordF0, TimeLapse) == 36);
static_assert(offsetof(MenuRecordF0, TimeLapseHour) == 37);
static_assert(offsetof(MenuRecordF0, TimeLapseMin) == 38);
static_assert(offsetof(MenuRecordF0, TimeLapseSec) == 39);
static_assert(offsetof(MenuRecordF0, Constant) == 40);
static_assert(offsetof(MenuRecordF0, Reserved41) == 41);
// Flag occupies 42-43 and is the last field, so the size is exactly 44 with no tail padding.
static_assert(offsetof(MenuRecordF0, Flag) == 42);

// 60 = 16 bytes before ClockYear, 2 for ClockYear, 32 for offsets 18-49, 2 for Flag and 8 for the
// position fields.
static_assert(sizeof(MenuRecordF1) == 60);
static_assert(offsetof(MenuRecordF1, CapMode) == 0);
static_assert(offsetof(MenuRecordF1, ImgSize) == 1);
static_assert(offsetof(MenuRecordF1, VideoSize) == 2);
static_assert(offsetof(MenuRecordF1, PicNum) == 3);
static_assert(offsetof(MenuRecordF1, VideoLen) == 4);
static_assert(offsetof(MenuRecordF1, PirInterval) == 5);
static_assert(offsetof(MenuRecordF1, SenseLevel) == 6);
static_assert(offsetof(MenuRecordF1, TimeStamp) == 7);
static_assert(offsetof(MenuRecordF1, SidePir) == 8);
static_assert(offsetof(MenuRecordF1, SdCycle) == 9);
static_assert(offsetof(MenuRecordF1, TvSystem) == 10);
static_assert(offsetof(MenuRecordF1, Language) == 11);
static_assert(offsetof(MenuRecordF1, DateFormat) == 12);
static_assert(offsetof(MenuRecordF1, BeepSound) == 13);
static_assert(offsetof(MenuRecordF1, SetClock) == 14);
static_assert(offsetof(MenuRecordF1, Reserved15) == 15);
static_assert(offsetof(MenuRecordF1, ClockYear) == 16);
static_assert(offsetof(MenuRecordF1, ClockMonth) == 18);
static_assert(offsetof(MenuRecordF1, ClockDay) == 19);
static_assert(offsetof(MenuRecordF1, ClockHour) == 20);
static_assert(offsetof(MenuRecordF1, ClockMinute) == 21);
static_assert(offsetof(MenuRecordF1, ClockSecond) == 22);
static_assert(offsetof(MenuRecordF1, Timer1) == 23);
static_assert(offsetof(MenuRecordF1, Timer1StartHour) == 24);
static_assert(offsetof(MenuRecordF1, Timer1StartMin) == 25);
static_assert(offsetof(MenuRecordF1, Timer1EndHour) == 26);
static_assert(offsetof(MenuRecordF1, Timer1EndMin) == 27);
static_assert(offsetof(MenuRecordF1, Timer2) == 28);
static_assert(offsetof(MenuRecordF1, Timer2StartHour) == 29);
static_assert(offsetof(MenuRecordF1, Timer2StartMin) == 30);
static_assert(offsetof(MenuRecordF1, Timer2EndHour) == 31);
static_assert(offsetof(MenuRecordF1, Timer2EndMin) == 32);
// This is a five-byte array, so SerialNum starts at 33 + 5 = 38.
static_assert(offsetof(MenuRecordF1, Reserved33) == 33);
static_assert(offsetof(MenuRecordF1, SerialNum) == 38);
static_assert(offsetof(MenuRecordF1, SerialChar1) == 39);
static_assert(offsetof(MenuRecordF1, SerialChar2) == 40);
static_assert(offsetof(MenuRecordF1, SerialChar3) == 41);
static_assert(offsetof(MenuRecordF1, SerialChar4) == 42);
static_assert(offsetof(MenuRecordF1, TimeLapse) == 43);
static_assert(offsetof(MenuRecordF1, TimeLapseHour) == 44);
static_assert(offsetof(MenuRecordF1, TimeLapseMin) == 45);
static_assert(offsetof(MenuRecordF1, TimeLapseSec) == 46);
static_assert(offsetof(MenuRecordF1, VideoSound) == 47);
static_assert(offsetof(MenuRecordF1, BwPhotoEv) == 48);
static_assert(offsetof(MenuRecordF1, Reserved49) == 49);
static_assert(offsetof(MenuRecordF1, Flag) == 50);
static_assert(offsetof(MenuRecordF1, LonDir) == 52);
static_assert(offsetof(MenuRecordF1, LonDeg) == 53);
static_assert(offsetof(MenuRecordF1, LonMin) == 54);
static_assert(offsetof(MenuRecordF1, LonSec) == 55);
static_assert(offsetof(MenuRecordF1, LatDir) == 56);
static_assert(offsetof(MenuRecordF1, LatDeg) == 57);
static_assert(offsetof(MenuRecordF1, LatMin) == 58);
static_assert(offsetof(MenuRecordF1, LatSec) == 59);

// 68 = the 44 bytes shared with family 0 plus 24 bytes from offset 44 on, the last nine of them
// reserved.
static_assert(sizeof(S_SET_MENU_DATA1) == 68);
static_assert(offsetof(S_SET_MENU_DATA1, CapMode) == 0);
static_assert(offsetof(S_SET_MENU_DATA1, ImgSize) == 1);
static_assert(offsetof(S_SET_MENU_DATA1, VideoSize) == 2);
static_assert(offsetof(S_SET_MENU_DATA1, PicNum) == 3);
static_assert(offsetof(S_SET_MENU_DATA1, TimeStamp) == 4);
static_assert(offsetof(S_SET_MENU_DATA1, SenseLevel) == 5);
static_assert(offsetof(S_SET_MENU_DATA1, SidePir) == 6);
static_assert(offsetof(S_SET_MENU_DATA1, VideoLen) == 7);
static_assert(offsetof(S_SET_MENU_DATA1, PirInterval) == 8);
static_assert(offsetof(S_SET_MENU_DATA1, DateFormat) == 9);
static_assert(offsetof(S_SET_MENU_DATA1, BeepSound) == 10);
static_assert(offsetof(S_SET_MENU_DATA1, SdCycle) == 11);
static_assert(offsetof(S_SET_MENU_DATA1, Language) == 12);
static_assert(offsetof(S_SET_MENU_DATA1, SetClock) == 13);
static_assert(offsetof(S_SET_MENU_DATA1, ClockYear) == 14);
static_assert(offsetof(S_SET_MENU_DATA1, ClockMonth) == 16);
static_assert(offsetof(S_SET_MENU_DATA1, ClockDay) == 17);
static_assert(offsetof(S_SET_MENU_DATA1, ClockHour) == 18);
static_assert(offsetof(S_SET_MENU_DATA1, ClockMinute) == 19);
static_assert(offsetof(S_SET_MENU_DATA1, ClockSecond) == 20);
static_assert(offsetof(S_SET_MENU_DATA1, Timer1) == 21);
static_assert(offsetof(S_SET_MENU_DATA1, Timer1StartHour) == 22);
static_assert(offsetof(S_SET_MENU_DATA1, Timer1StartMin) == 23);
static_assert(offsetof(S_SET_MENU_DATA1, Timer1EndHour) == 24);
static_assert(offsetof(S_SET_MENU_DATA1, Timer1EndMin) == 25);
static_assert(offsetof(S_SET_MENU_DATA1, Timer2) == 26);
static_assert(offsetof(S_SET_MENU_DATA1, Timer2StartHour) == 27);
static_assert(offsetof(S_SET_MENU_DATA1, Timer2StartMin) == 28);
static_assert(offsetof(S_SET_MENU_DATA1, Timer2EndHour) == 29);
static_assert(offsetof(S_SET_MENU_DATA1, Timer2EndMin) == 30);
static_assert(offsetof(S_SET_MENU_DATA1, SerialNum) == 31);
static_assert(offsetof(S_SET_MENU_DATA1, SerialChar1) == 32);
static_assert(offsetof(S_SET_MENU_DATA1, SerialChar2) == 33);
static_assert(offsetof(S_SET_MENU_DATA1, SerialChar3) == 34);
static_assert(offsetof(S_SET_MENU_DATA1, SerialChar4) == 35);
static_assert(offsetof(S_SET_MENU_DATA1, TimeLapse) == 36);
static_assert(offsetof(S_SET_MENU_DATA1, TimeLapseHour) == 37);
static_assert(offsetof(S_SET_MENU_DATA1, TimeLapseMin) == 38);
static_assert(offsetof(S_SET_MENU_DATA1, TimeLapseSec) == 39);
static_assert(offsetof(S_SET_MENU_DATA1, Constant) == 40);
static_assert(offsetof(S_SET_MENU_DATA1, Reserved41) == 41);
static_assert(offsetof(S_SET_MENU_DATA1, Flag1) == 42);
// Reserved44 is two bytes, so Reset sits at 46.
static_assert(offsetof(S_SET_MENU_DATA1, Reserved44) == 44);
static_assert(offsetof(S_SET_MENU_DATA1, Reset) == 46);
static_assert(offsetof(S_SET_MENU_DATA1, VideoSound) == 47);
static_assert(offsetof(S_SET_MENU_DATA1, Reserved48) == 48);
static_assert(offsetof(S_SET_MENU_DATA1, TvSystem) == 49);
static_assert(offsetof(S_SET_MENU_DATA1, Exposure) == 50);
// The position fields start at the odd offset 51, which is allowed because they are single bytes;
// only 16-bit fields need even offsets.
static_assert(offsetof(S_SET_MENU_DATA1, LonDir) == 51);
static_assert(offsetof(S_SET_MENU_DATA1, LonDeg) == 52);
static_assert(offsetof(S_SET_MENU_DATA1, LonMin) == 53);
static_assert(offsetof(S_SET_MENU_DATA1, LonSec) == 54);
static_assert(offsetof(S_SET_MENU_DATA1, LatDir) == 55);
static_assert(offsetof(S_SET_MENU_DATA1, LatDeg) == 56);
static_assert(offsetof(S_SET_MENU_DATA1, LatMin) == 57);
static_assert(offsetof(S_SET_MENU_DATA1, LatSec) == 58);
static_assert(offsetof(S_SET_MENU_DATA1, Reserved59) == 59);

// The menu state of the whole run: all three records side by side (only the
// current family's one is used at a time) and the time zone that the family-2
// clock byte carries.
struct MenuStore {
    // These are value-initialized, so a record that was never read and given no defaults is all
    // zero bytes.
    MenuRecordF0 F0{};
    MenuRecordF1 F1{};
    S_SET_MENU_DATA1 F2{};
    // Starts at 12 and stays there until a family-2 read replaces it; PackClockByte masks it to 5
    // bits (0-31).
    std::uint8_t TimeZoneIndex = 12;
};

// Size of the record of a menu family (0, 1 or 2); 0 for any other number.
constexpr int MenuRecordSize(int family)
{
    // This is constexpr so that menu_file.cpp can size its RecordImage from it at compile time. A
    // family such as 3 or -1 gives 0, which ReadMenuFile rejects and WriteMenuFile reports as
    // WriteFailure::Other.
    switch (family) {
    case 0:
        return static_cast<int>(sizeof(MenuRecordF0));
    case 1:
        return static_cast<int>(sizeof(MenuRecordF1));
    case 2:
        return static_cast<int>(sizeof(S_SET_MENU_DATA1));
    default:
        return 0;
    }
}
