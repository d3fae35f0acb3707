#pragma once

#include "core/send_record.h"
#include "platform/dialog.h"

// Reading the send page's controls into a record, for Previous Page and Generate.

// szRecp[i] and uwRecpLen[i] from the four recipient edits, enabled or not.
void ReadRecipients(const platform::Dialog& dialog, SendSettings& record);

// sLongitude and sLatitude: direction position, degrees, minutes, seconds, each number
// read as a signed integer and kept in one byte.
void ReadCoordinates(const platform::Dialog& dialog, SendSettings& record);

// szRemotePhoneNum and szRemoteEmail from their edits.
void ReadRemoteFields(const platform::Dialog& dialog, SendSettings& record);
