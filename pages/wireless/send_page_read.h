#pragma once

#include <cstdint>

#include "core/send_record.h"
#include "platform/dialog.h"

// Reading the send page's controls into a record, for Previous Page and Generate.

// szRecp[i] and uwRecpLen[i] from the four recipient edits, enabled or not.
void ReadRecipients(const platform::Dialog& dialog, SendSettings& record);

// sLongitude and sLatitude of `record`: direction position, degrees, minutes, seconds, each
// number read as a signed integer and kept in one byte. A direction byte of `shown` (the
// record the page opened on) that the list cannot show is kept as it is.
void ReadCoordinates(const platform::Dialog& dialog, const SendSettings& shown, SendSettings& record);

// The list position that shows a stored direction: the byte itself, or the first entry for
// a byte the list has no entry for, so that the list always holds a selection.
int DirectionPosition(std::uint8_t direction);

// szRemotePhoneNum and szRemoteEmail from their edits.
void ReadRemoteFields(const platform::Dialog& dialog, SendSettings& record);
