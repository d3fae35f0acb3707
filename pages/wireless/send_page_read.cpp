#include "pages/wireless/send_page_read.h"

#include <string>

#include "core/fixed_text.h"
#include "pages/checks.h"
#include "pages/wireless/send_page_controls.h"

using namespace send_page;

namespace {

constexpr std::uint8_t kLastDirection = 1;

std::uint8_t ByteOf(long value) { return static_cast<std::uint8_t>(value); }

std::uint8_t NumberIn(const platform::Dialog& dialog, int id) { return ByteOf(ParseLeadingNumber(dialog.Text(id))); }

// A stored direction the list cannot show (a byte past E/W or N/S) is kept until the user
// picks one, which the page puts into the record at once.
Coordinate CoordinateFrom(const platform::Dialog& dialog, std::uint8_t shownDirection, int direction, int degrees,
                          int minutes, int seconds)
{
    const int position = dialog.SelectedEntry(direction);
    const bool kept = shownDirection > kLastDirection || position < 0;
    return {kept ? shownDirection : ByteOf(position), NumberIn(dialog, degrees), NumberIn(dialog, minutes),
            NumberIn(dialog, seconds)};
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

void ReadCoordinates(const platform::Dialog& dialog, const SendSettings& shown, SendSettings& record)
{
    record.sLongitude = CoordinateFrom(dialog, shown.sLongitude.byDirection, kLonDir, kLonDeg, kLonMin, kLonSec);
    record.sLatitude = CoordinateFrom(dialog, shown.sLatitude.byDirection, kLatDir, kLatDeg, kLatMin, kLatSec);
}

int DirectionPosition(std::uint8_t direction) { return direction > kLastDirection ? 0 : direction; }

void ReadRemoteFields(const platform::Dialog& dialog, SendSettings& record)
{
    SetFieldText(record.szRemotePhoneNum, dialog.Text(kRemotePhone), kPhoneLimit);
    SetFieldText(record.szRemoteEmail, dialog.Text(kRemoteEmail), kEmailLimit);
}
