/*
 * Builds the factory-default record for one menu family and puts it into the store, replacing that
 * family's whole record. Each builder starts from a value-initialized record, so every field it
 * does not set, reserved bytes included, is zero. Only family 2 depends on the model code, through
 * the model:: tests. A family other than 0, 1 or 2 leaves the store untouched.
 */
#include "core/model_codes.h"
#include "core/menu_file.h"

namespace {

constexpr std::uint8_t kConstantByte = 0x8F;
constexpr std::uint16_t kFlagF0 = 0x8080;
constexpr std::uint16_t kFlagF1Default = 0x8082;
constexpr std::uint16_t kFlagF2 = 0x8080;
// Bit 7 set with 10 in the low bits; only the kTc570Wifi default PirInterval uses it, and every
// other model code gets 0.
constexpr std::uint8_t kTenSecondInterval = 0x80 | 10;

MenuRecordF0 DefaultsF0()
{
    MenuRecordF0 record{};
    record.ImgSize = 2;
    record.SenseLevel = 1;
    record.SidePir = 1;
    record.VideoLen = 9;
    record.BeepSound = 1;
    record.Language = 2;
    record.TimeLapse = 1;
    record.Constant = kConstantByte;
    record.Flag = kFlagF0;
    return record;
}

// NANO-B lists Time Lapse as Off, On where the others list On, Off.
MenuRecordF1 DefaultsF1()
{
    MenuRecordF1 record{};
    record.ImgSize = 1;
    record.VideoSize = 1;
    record.SenseLevel = 1;
    record.TimeStamp = 1;
    record.SidePir = 1;
    record.VideoLen = 9;
    record.DateFormat = 2;
    record.BeepSound = 1;
    record.TvSystem = 1;
    record.VideoSound = 1;
    record.LatDir = 1;
    // 0x8082 differs from the 0x8080 that the F0 and F2 defaults carry. WriteMenuFile writes
    // family 1's Flag as it stands rather than stamping it, so this value reaches the file.
    record.Flag = kFlagF1Default;
    return record;
}

std::uint8_t DefaultCapModeF2(std::uint16_t modelCode)
{
    // The codes are tested in this order: the TC-580 line gives 2, then a code exactly equal to
    // kTc570Wifi gives 1, and any other code gives 0.
    if (model::IsTc580Line(modelCode)) {
        return 2;  // Video+Snapshot
    }
    if (modelCode == model::kTc570Wifi) {
        return 1;  // Video
    }
    return 0;  // Camera
}

// The TC-580 video-length list starts at 1 second, the others' at 2, so 10
// seconds sits at a different position.
S_SET_MENU_DATA1 DefaultsF2(std::uint16_t modelCode)
{
    const bool newerCamera = model::IsTc580Onwards(modelCode);
    S_SET_MENU_DATA1 record{};
    record.CapMode = DefaultCapModeF2(modelCode);
    record.ImgSize = newerCamera ? 1 : 2;
    record.SenseLevel = 1;
    record.SidePir = newerCamera ? 0 : 1;
    record.VideoLen = model::IsTc580Line(modelCode) ? 10 : 9;
    record.PirInterval = modelCode == model::kTc570Wifi ? kTenSecondInterval : 0;
    record.BeepSound = 1;
    record.Language = 2;
    record.TimeLapse = 1;
    record.Exposure = 2;
    record.LatDir = 1;
    record.Constant = kConstantByte;
    record.Flag1 = kFlagF2;
    return record;
}

}  // namespace

void LoadMenuDefaults(MenuStore& store, int family, std::uint16_t modelCode)
{
    switch (family) {
    case 0:
        store.F0 = DefaultsF0();
        break;
    case 1:
        store.F1 = DefaultsF1();
        break;
    case 2:
        store.F2 = DefaultsF2(modelCode);
        break;
    default:
        break;
    }
}
