/*
 * Handles the camera page's six clock edits. It fills them from the host's local time, filters
 * typing to digits, forces each edit into its range on focus loss, and stores the picked Set Clock
 * mode in the menu record. The day's range depends on the year and month currently shown, so a
 * change to either pulls the day back within the month's length.
 */
#include "pages/camera/camera_clock.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "pages/checks.h"
#include "pages/camera/camera_page_groups.h"

using namespace camera_page;

namespace {

constexpr int kFirstYear = 2016;
constexpr int kLastYear = 2099;
constexpr int kFebruary = 2;
// February is listed with 28 days; MonthLength adds the leap day.
constexpr std::array<int, 12> kDaysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Within 2016-2099 the century terms never decide anything, so every year divisible by 4 is a leap
// year there.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The value of an edit for the day computations; an edit without a number counts as `absent`.
int NumberIn(const platform::Dialog& dialog, int id, int absent)
{
    const std::string text = dialog.Text(id);
    const std::size_t start = text.find_first_not_of(" \t");
    // Only a digit after leading blanks counts as a number, so an empty edit or "-3" yields
    // `absent`.
    const bool holdsNumber = start != std::string::npos && text[start] >= '0' && text[start] <= '9';
    return holdsNumber ? static_cast<int>(ParseLeadingNumber(text)) : absent;
}

int DaysOfShownMonth(const platform::Dialog& dialog)
{
    // A month not yet corrected is read as the nearest real month.
    const int month = std::clamp(NumberIn(dialog, kMonth, 1), 1, 12);
    // An empty year reads as 2016, a leap year, so an empty year with month 02 gives 29 days.
    return MonthLength(NumberIn(dialog, kYear, kFirstYear), month);
}

std::string TwoDigits(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

int MonthLength(int year, int month)
{
    if (month == kFebruary && IsLeapYear(year)) return 29;
    // The clamp keeps the index inside the table: month 0 reads as January and month 13 as
    // December.
    return kDaysInMonth[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)];
}

void ShowPcClock(platform::Dialog& dialog, platform::Host& host)
{
    const platform::LocalDateTime now = host.Now();
    char year[16];
    // The year is padded to four digits and the other fields to two, so 9 becomes "09".
    std::snprintf(year, sizeof year, "%04d", now.year);
    dialog.SetText(kYear, year);
    dialog.SetText(kMonth, TwoDigits(now.month));
    dialog.SetText(kDay, TwoDigits(now.day));
    dialog.SetText(kHour, TwoDigits(now.hour));
    dialog.SetText(kMinute, TwoDigits(now.minute));
    dialog.SetText(kSecond, TwoDigits(now.second));
}

bool IsClockEdit(int id) { return std::ranges::find(kClockEdits, id) != kClockEdits.end(); }

void OnClockEditChanged(platform::Dialog& dialog, int id) { FilterChars(dialog, id, kDigits); }

void OnClockEditLeft(platform::Dialog& dialog, platform::Host& host, int id, int uiLanguage)
{
    RangeCheck range;
    switch (id) {
    case kYear: range = {kFirstYear, kLastYear}; break;
    case kMonth: range = {1, 12}; break;
    // The day's upper bound comes from the year and month now shown: 29 for 2024 and 02.
    case kDay: range = {1, static_cast<std::uint16_t>(DaysOfShownMonth(dialog))}; break;
    case kHour: range = {0, 23}; break;
    default: range = {0, 59}; break;
    }
    const std::string typed = dialog.Text(id);
    // The text is captured before the check so that a value the check replaced can be detected and
    // selected.
    CheckRange(dialog, host, id, range, uiLanguage);
    if (dialog.Text(id) != typed) dialog.SelectText(id);

    if (id == kYear || id == kMonth) {
        const int days = DaysOfShownMonth(dialog);
        // After a year or month change, a day of 31 with the month set to 04 becomes 30. A day of
        // 29 in February becomes 28 when the year changes from 2024 to 2023.
        if (NumberIn(dialog, kDay, 1) > days) dialog.SetText(kDay, std::to_string(days));
    }
}

void OnSetClockPicked(platform::Dialog& dialog, CameraPageContext& context)
{
    const int mode = dialog.SelectedEntry(kSetClock);
    // A negative selection means no entry is picked, and nothing changes.
    if (mode < 0) return;
    VisitMenuRecord(context, [mode](auto& record) { record.SetClock = static_cast<std::uint8_t>(mode); });
    // Only Input lets the user type; Auto and Off leave the edits disabled.
    EnableAll(dialog, kClockEdits, mode == kSetClockInput);
    if (mode == kSetClockOff) {
        for (int id : kClockEdits) dialog.SetText(id, "");
    } else {
        ShowPcClock(dialog, context.host);
    }
}
