#pragma once

// The interface languages, as stored in UiLanguage.
inline constexpr int kChinese = 0;
inline constexpr int kEnglish = 1;
