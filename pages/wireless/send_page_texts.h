#pragma once

#include <span>

#include "pages/texts.h"

// Every text of the send settings page, in both languages.
namespace send_texts {

inline constexpr TextPair kCaption{"发送设置", "Send Settings"};

// The labels, group boxes, the box and the buttons.
std::span<const LabelEntry> Labels();
// What a screen reader announces for the coordinate fields.
std::span<const LabelEntry> ControlNames();

const OptionList& LongitudeDirectionList();
const OptionList& LatitudeDirectionList();
const OptionList& ImageSizeList();
const OptionList& SendModeList();
const OptionList& DailySendTimeList();
// Remote Off, 0 Hours, 01 … 24 Hours.
const OptionList& RemoteIntervalList();
// The same without 0 Hours, for TC-580-4G and TC-580-5G.
const OptionList& RemoteIntervalListWithoutZero();

}  // namespace send_texts
