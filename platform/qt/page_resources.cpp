/*
 * Builds each page font and window icon once, then hands back the cached result on later requests.
 * Fonts are found by a linear search of a vector; icons are looked up in a map by group id.
 */
#include "platform/qt/page_resources.h"

#include <QApplication>
#include <QFile>
#include <array>

namespace platform::qt {

PageResources::PageFont PageResources::FontOf(const DialogTemplate& dialogTemplate)
{
    const QFont applicationFont = QApplication::font();
    // The key includes the application font, so after that font changes, earlier entries no longer
    // match.
    for (const auto& [key, pageFont] : fonts_) {
        if (key.family == dialogTemplate.font && key.pointSize == dialogTemplate.pointSize &&
            key.applicationFont == applicationFont)
            return pageFont;
    }
    QFont font = DialogFont(dialogTemplate);
    const DialogUnits units = MeasureDialogUnits(font);
    fonts_.push_back({{applicationFont, dialogTemplate.font, dialogTemplate.pointSize}, {font, units}});
    return fonts_.back().second;
}

const QIcon& PageResources::Icon(int iconGroupId)
{
    const auto found = icons_.find(iconGroupId);
    if (found != icons_.end()) return found->second;
    QIcon icon;
    // A group with no image file yields a null icon, which is cached like any other.
    for (const int size : std::array{16, 24, 32, 48}) {
        const QString path = QStringLiteral(":/images/icon_%1_%2.png").arg(iconGroupId).arg(size);
        if (QFile::exists(path)) icon.addFile(path, QSize(size, size));
    }
    return icons_.emplace(iconGroupId, icon).first->second;
}

}  // namespace platform::qt
