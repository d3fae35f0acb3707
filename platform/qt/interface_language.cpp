#include "platform/qt/interface_language.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QWidget>
#include <array>

#include "platform/host.h"

namespace platform::qt {

namespace {

// The Simplified Chinese faces of Debian's CJK font packages, best first.
constexpr std::array kSimplifiedChineseFaces{"Noto Sans CJK SC", "Source Han Sans SC", "Source Han Sans CN",
                                             "WenQuanYi Micro Hei", "WenQuanYi Zen Hei"};

// The font's own families, then `face` (none when empty). After the font's own face, so
// that Latin text and the page's measures stay as they are.
QFont WithChineseFace(QFont font, const QString& face)
{
    QStringList families = font.families();
    if (families.isEmpty()) families.append(font.family());
    for (const char* known : kSimplifiedChineseFaces) families.removeAll(known);
    if (!face.isEmpty()) families.append(face);
    font.setFamilies(families);
    return font;
}

}  // namespace

QString SimplifiedChineseFamily()
{
    for (const char* face : kSimplifiedChineseFaces) {
        if (QFontDatabase::hasFamily(face)) return face;
    }
    return {};
}

InterfaceLanguage::~InterfaceLanguage()
{
    // Leaves Qt as it was found, for whatever runs in the application after this host.
    Use(kLanguageIdEnglishUs);
}

void InterfaceLanguage::Use(std::uint16_t languageId)
{
    const bool chinese = languageId == kLanguageIdChineseSimplified;
    if (chinese && !translatorInstalled_) {
        // Without the translation Qt's texts stay English; the pages' own are unaffected.
        translatorInstalled_ =
            qtTranslator_.load(QLocale(QLocale::Chinese, QLocale::China), "qtbase", "_",
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(&qtTranslator_);
    } else if (!chinese && translatorInstalled_) {
        QCoreApplication::removeTranslator(&qtTranslator_);
        translatorInstalled_ = false;
    }

    const QString face = chinese ? SimplifiedChineseFamily() : QString();
    const QFont applicationFont = WithChineseFace(QApplication::font(), face);
    if (applicationFont.families() == QApplication::font().families()) return;
    QApplication::setFont(applicationFont);
    // Widgets with a font of their own (every page has its template's) do not follow the
    // application font.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            if (widget->testAttribute(Qt::WA_SetFont)) widget->setFont(WithChineseFace(widget->font(), face));
        }
    }
}

}  // namespace platform::qt
