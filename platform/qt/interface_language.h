#pragma once

#include <QString>
#include <QTranslator>
#include <cstdint>

namespace platform::qt {

// Qt's side of the interface language: its own texts (standard buttons, the folder picker)
// from Qt's Chinese translation, and Chinese text in the Simplified Chinese face, which an
// English desktop's font fallback would not pick (it draws Han characters in the Japanese
// one). Needs a QApplication.
class InterfaceLanguage {
public:
    InterfaceLanguage() = default;
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;
    ~InterfaceLanguage();

    // Applies to the application font and to the windows already open.
    void Use(std::uint16_t languageId);

private:
    QTranslator qtTranslator_;
    bool translatorInstalled_ = false;
};

// The installed Simplified Chinese face the Chinese interface names, empty when none is.
QString SimplifiedChineseFamily();

}  // namespace platform::qt
