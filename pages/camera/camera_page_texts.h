#pragma once

#include <cstdint>
#include <span>

#include "pages/texts.h"
#include "pages/camera/camera_line.h"

// Every text of the camera setup page, in both languages.
namespace camera_texts {

inline constexpr TextPair kCaption{"相机设置", "Camera Setup"};
inline constexpr TextPair kGenerateSuccess{"成功生成配置文件!", "Generate Success!"};
inline constexpr TextPair kDefaultSuccess{"出厂设置完成，成功生成配置文件!", "Default setting and generate success!"};
inline constexpr TextPair kVideoLengthAuto{"自动", "Auto"};

// Labels of both templates, set on every population (ids a template lacks are skipped).
std::span<const LabelEntry> CommonLabels();
// The coordinate group of template 113.
std::span<const LabelEntry> CoordinateLabels();
// Screen-reader names of the controls that no single label beside them names: the clock
// edits, the timer and time-lapse lists, the serial characters, the coordinates.
std::span<const LabelEntry> ControlNames();

const TextPair& TvSystemLabel(CameraLine line);
const TextPair& ZoneOrSoundLabel(CameraLine line);
const TextPair& SoundOrExposureLabel(CameraLine line);

const OptionList& ModeList(CameraLine line);
const OptionList& PhotoSizeList(CameraLine line);
// TC-570-4G and TC-570-WIFI film 1080P where the TC-590 and TC-580 models film 2K.
const OptionList& VideoSizeList(std::uint16_t modelCode);
const OptionList& PictureNumberList();
const OptionList& TimeStampList(CameraLine line);
const OptionList& SenseLevelList();
const OptionList& IntervalUnitList();
const OptionList& DateFormatList();
const OptionList& LanguageList(CameraLine line);
const OptionList& SetClockList();
// TV System on NANO-B, LED brightness on the LED models; empty for the others.
const OptionList& TvSystemList(CameraLine line);
const OptionList& OffOnList();
const OptionList& TimeLapseList(CameraLine line);
// 40127 on NANO-B (Video Sound); family 2 shows time zones there instead.
const OptionList& NanoBVideoSoundList();
const OptionList& SoundOrExposureList(CameraLine line);
const OptionList& LongitudeDirectionList();
const OptionList& LatitudeDirectionList();

}  // namespace camera_texts
