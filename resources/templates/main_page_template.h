/*
 * Gives the main page's template id, control ids, banner image id and icon id, and declares
 * Template.
 */
#pragma once

#include "platform/dialog_template.h"

// Template 100, the main page.
namespace main_page {

inline constexpr int kTemplateId = 100;

// Ids follow no screen order: the version text is 40000 while its own group is 40005.
inline constexpr int kVersionText = 40000;
inline constexpr int kLanguageGroup = 40001;
inline constexpr int kGroup0ModelList = 40002;
inline constexpr int kCameraSetupButton = 40003;
inline constexpr int kVersionGroup = 40005;
inline constexpr int kModelGroup = 40006;
inline constexpr int kGroup1Marker = 40007;
inline constexpr int kWirelessSetupButton = 40008;
inline constexpr int kGroup0Marker = 40009;
inline constexpr int kGroup2Marker = 40010;
inline constexpr int kGroup1ModelList = 40011;
inline constexpr int kGroup2ModelList = 40012;
inline constexpr int kPictureFrame = 40013;
inline constexpr int kLanguageList = 40014;
// Our own picture areas: the banner and the model picture.
inline constexpr int kBannerArea = 1;
// Ids 1 and 2 lie far below the 40000 range, so they cannot clash with any other control id on
// this page.
inline constexpr int kModelPictureArea = 2;

// The Win32 host loads this as bitmap resource 101.
inline constexpr int kBannerImage = 101;
inline constexpr int kPageIcon = 103;

const platform::DialogTemplate& Template();

}  // namespace main_page
