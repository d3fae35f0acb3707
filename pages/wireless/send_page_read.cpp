#include "pages/wireless/send_page_read.h"

#include <string>

#include "core/fixed_text.h"
#include "pages/checks.h"
#include "pages/wireless/send_page_controls.h"

using namespace send_page;

namespace {

std::uint8_t ByteOf(long value) { return static_cast<std::uint8_t>(value); }

std::uint8_t NumberIn(const platform::Dialog& dialog, int id) { return ByteOf(ParseLeadingNumber(dialog.Text(id))); }

// A direction the list cannot show (a stored byte past E/W or N/S) selects nothing and is
// kept as stored rather than turned into 0xFF.
Coordinate CoordinateFrom(const platform::Dialog& dialog, const Coordinate& stored, int direction, int degrees,
                          int minutes, int seconds)
{
    const int position = dialog.SelectedEntry(direction);
    return {position < 0 ? stored.byDirection : ByteOf(position), NumberIn(dialog, degrees),
            NumberIn(dialog, minutes), NumberIn(dialog, seconds)};
}

}  // namespace

void ReadRecipients(const platform::Dialog& dialog, SendSettings& record)
{
    for (std::size_t i = 0; i < kRecipientEdits.size(); ++i) {
        const std::string text = dialog.Text(kRecipientEdits[i]);
        // A phone number keeps at most 15 characters and an address 48, as the edits allow.
        const std::size_t limit = i < 2 ? kPhoneLimit : kEmailLimit;
        SetFieldText(record.szRecp[i], text, limit);
        record.uwRecpLen[i] = static_cast<std::uint16_t>(FieldText(record.szRecp[i]).size());
    }
}

void ReadCoordinates(const platform::Dialog& dialog, SendSettings& record)
{
    record.sLongitude = CoordinateFrom(dialog, record.sLongitude, kLonDir, kLonDeg, kLonMin, kLonSec);
    record.sLatitude = CoordinateFrom(dialog, record.sLatitude, kLatDir, kLatDeg, kLatMin, kLatSec);
}

void ReadRemoteFields(const platform::Dialog& dialog, SendSettings& record)
{
    SetFieldText(record.szRemotePhoneNum, dialog.Text(kRemotePhone), kPhoneLimit);
    SetFieldText(record.szRemoteEmail, dialog.Text(kRemoteEmail), kEmailLimit);
}
