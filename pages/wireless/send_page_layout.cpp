#include "pages/wireless/send_page_layout.h"

#include <array>
#include <cmath>

#include "resources/templates/send_page_template.h"

using namespace send_page;

namespace {

struct Move {
    int id;
    int down;    // pixels at the reference font, negative upwards
    int growth;  // extra height, same pixels
};

// The moves were measured on the page in its 8-point dialog font, whose characters are
// 13 pixels high; other fonts and screens scale them by their own height.
constexpr int kReferenceCharHeight = 13;

constexpr std::array<Move, 33> kMoves{{
    {kDestinationGroup, 15, 10},
    {kPhoneGroup, 15, 0},
    {kPhone1Label, 15, 0},
    {kPhone2Label, 15, 0},
    {kPhone1, 15, 0},
    {kPhone2, 15, 0},
    {kEmailGroup, 20, 0},
    {kEmail1Label, 20, 0},
    {kEmail2Label, 20, 0},
    {kEmail1, 20, 0},
    {kEmail2, 20, 0},
    {kImageSizeGroup, -55, 0},
    {kImageSizeLabel, -55, 0},
    {kImageSize, -55, 0},
    {kMaxSendGroup, -45, 10},
    {kMaxSendLabel, -40, 0},
    {kPerDayLabel, -40, 0},
    {kMaxSend, -40, 0},
    {kSendModeGroup, -20, 0},
    {kSendModeLabel, -20, 0},
    {kDailySendTimeLabel, -20, 0},
    {kSendMode, -20, 0},
    {kDailySendTime, -20, 0},
    {kRemoteGroup, -10, 0},
    {kRemoteIntervalLabel, -10, 0},
    {kRemotePhoneLabel, -10, 0},
    {kRemoteEmailLabel, -10, 0},
    {kRemotePhoneNote, -10, 0},
    {kRemoteEmailNote, -10, 0},
    {kRemoteInterval, -10, 0},
    {kNoCommand22, -10, 0},
    {kRemotePhone, -10, 0},
    {kRemoteEmail, -10, 0},
}};

int Scaled(int pixels, int charHeight)
{
    return static_cast<int>(std::lround(static_cast<double>(pixels) * charHeight / kReferenceCharHeight));
}

void Place(platform::Dialog& dialog, const Move& move, int charHeight)
{
    platform::Rect rect = dialog.Geometry(move.id);
    rect.y += Scaled(move.down, charHeight);
    rect.height += Scaled(move.growth, charHeight);
    dialog.SetGeometry(move.id, rect);
}

}  // namespace

void ApplyCompactLayout(platform::Dialog& dialog)
{
    const int charHeight = dialog.DialogFontMeasures().charHeight;
    for (const Move& move : kMoves) Place(dialog, move, charHeight);
}
