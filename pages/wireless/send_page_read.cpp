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
        // Read whole: the edits' limits bound what is typed, but a stored phone number
        // the record held longer goes back as it came, up to the field's width.
        SetFieldText(record.szRecp[i], dialog.Text(kRecipientEdits[i]));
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
