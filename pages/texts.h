#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "core/ui_language.h"

// Every text the program shows exists in Chinese (0) and English (1), side by side, so
// that a missing translation fails to compile instead of showing a blank label.

struct TextPair {
    consteval TextPair(const char* chinese, const char* english) : text{chinese, english}
    {
        if (chinese == nullptr || english == nullptr) throw "a text needs both languages";
    }
    constexpr std::string_view In(int uiLanguage) const { return text[uiLanguage == kChinese ? 0 : 1]; }

    std::array<const char*, 2> text;
};

// A drop-down's entries in both languages, held language-major: entry j means the same
// option in either language.
class OptionList {
public:
    template <std::size_t K>
    consteval OptionList(const std::array<const char*, K>& chinese, const std::array<const char*, K>& english)
        : chinese_(chinese), english_(english)
    {
        for (std::size_t i = 0; i < K; ++i) {
            if (chinese[i] == nullptr || english[i] == nullptr) throw "every entry needs both languages";
        }
    }
    constexpr std::size_t Size() const { return chinese_.size(); }
    constexpr std::string_view At(int uiLanguage, std::size_t entry) const
    {
        return (uiLanguage == kChinese ? chinese_ : english_)[entry];
    }

private:
    std::span<const char* const> chinese_;
    std::span<const char* const> english_;
};

// One control's label, applied with the others of its page.
struct LabelEntry {
    int controlId;
    TextPair text;
};

namespace texts {

inline constexpr TextPair kWarningCaption{"警告", "Warning"};
inline constexpr TextPair kNoticeCaption{"通知", "Notice"};
inline constexpr TextPair kOutOfRange{"输入内容超出范围！", "The input is out of range!"};

}  // namespace texts
