#pragma once

#include "pages/camera/camera_page_context.h"
#include "platform/dialog.h"
#include "platform/host.h"

// The Set Clock row: the PC's time shown in six edits, and the checks of typed dates.

// Days in a month, with 29 for February in a leap year; month 1-12.
int MonthLength(int year, int month);

// Writes the PC's local date and time into the six clock edits ("%04d", then "%02d").
void ShowPcClock(platform::Dialog& dialog, platform::Host& host);

bool IsClockEdit(int id);
// On each text change: drops the first character that is not a digit.
void OnClockEditChanged(platform::Dialog& dialog, int id);
// On focus loss: forces the edit into its range, selecting a replaced value so that the
// next key typed replaces it; after the year or month, also the day into the month's length.
void OnClockEditLeft(platform::Dialog& dialog, platform::Host& host, int id, int uiLanguage);

// The user picked Auto, Input or Off: stored at once, the edits follow.
void OnSetClockPicked(platform::Dialog& dialog, CameraPageContext& context);
