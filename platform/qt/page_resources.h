#pragma once

#include <QFont>
#include <QIcon>
#include <map>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/qt/dialog_units.h"

namespace platform::qt {

// What every page of a run asks for again and again, worked out once: the dialog font of a
// template (finding a family is a search of the machine's fonts) with its dialog units,
// and the window icons (each decoded from several images).
class PageResources {
public:
    struct PageFont {
        QFont font;
        DialogUnits units;
    };

    PageFont FontOf(const DialogTemplate& dialogTemplate);
    // An empty icon when the group has no image.
    const QIcon& Icon(int iconGroupId);

private:
    struct FontKey {
        QFont applicationFont;  // a page's font follows the application's where the template is silent
        std::string_view family;
        int pointSize = 0;
    };
    std::vector<std::pair<FontKey, PageFont>> fonts_;
    std::map<int, QIcon> icons_;
};

}  // namespace platform::qt
