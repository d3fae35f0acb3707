#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_host.h"
#include "tests/platform/test_page.h"

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace platform::qt::testing {

using namespace platform::testing;

// Runs the test page and plays `script` as soon as it is on screen; a page the
// script leaves open is ended with kScriptDone.
inline int RunScripted(QtHost& host, Page& page,
                       std::function<void(QDialog&, Dialog&)> script)
{
    host.onShown = [&script](QDialog& window, Dialog& dialog) {
        script(window, dialog);
        if (!static_cast<QtDialog&>(window).HasEnded()) dialog.End(kScriptDone);
    };
    return host.RunPage(kTestTemplate, page);
}

template <class Widget>
Widget& ControlOf(QDialog& window, int id)
{
    auto* widget = window.findChild<Widget*>(QString::number(id));
    if (!widget) throw std::runtime_error("no control " + std::to_string(id));
    return *widget;
}

}  // namespace platform::qt::testing
