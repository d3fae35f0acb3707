/*
 * Checks the contrast measure and the choice of a readable text colour, first as plain functions
 * on built palettes and then through a live Qt dialog. Palette starts from the application's own
 * palette and replaces only the window, text and link colours; Light and Dark are the two themes
 * tried. The last test swaps the application palette once per theme and puts the earlier palette
 * back at its end, so later tests see the palette they started with.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "platform/qt/readable_colour.h"
#include "qt_test_page.h"

namespace platform::qt::testing {
namespace {

// The same blue as the QColor in the second test, as one 0xRRGGBB number, the form SetTextColour
// takes here.
constexpr std::uint32_t kZoneLabelBlue = 0x2260D9;

QPalette Palette(QColor window, QColor text, QColor link)
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Link, link);
    return palette;
}

QPalette Light() { return Palette(QColor(0xEF, 0xEF, 0xEF), Qt::black, Qt::blue); }
// Its link colour, like the text's fixed blue, reads poorly on its window colour.
QPalette Dark() { return Palette(QColor(0x35, 0x35, 0x35), Qt::white, QColor(0x2A, 0x82, 0xDA)); }

TEST(ReadableColourTest, ContrastRunsFromOneToTwentyOne)
{
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 0.01);
    // Equal colours give the lowest ratio, 1; grey 0x76 on white lands at about 4.54.
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0, 0.001);
    EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

TEST(ReadableColourTest, TheWishWhereItReadsTheLinkColourOrAShadeTowardTheText)
{
    const QColor blue(0x22, 0x60, 0xD9);
    // On the light theme the wished blue already reads, so it comes back unchanged.
    EXPECT_EQ(ReadableTextColour(blue, Light()), blue);

    const QPalette readableLink = Palette(QColor(0x35, 0x35, 0x35), Qt::white, QColor(0x7A, 0xB8, 0xFF));
    // Here the blue does not read on the dark window but the palette's link colour does, so the
    // link colour is returned.
    EXPECT_EQ(ReadableTextColour(blue, readableLink), QColor(0x7A, 0xB8, 0xFF));

    // On Dark neither the blue nor the link reads, so the result is a new shade that reaches
    // kReadableContrast, stops short of plain white and keeps more blue than red.
    const QColor shaded = ReadableTextColour(blue, Dark());
    EXPECT_GE(ContrastRatio(shaded, Dark().color(QPalette::Window)), kReadableContrast);
    EXPECT_NE(shaded, QColor(Qt::white));
    EXPECT_GT(shaded.blue(), shaded.red()) << "still the blue of a label set apart";
}

TEST(ReadableColourTest, ColouredLabelReadsOnADarkAndALightTheme)
{
    const QPalette before = QApplication::palette();
    for (const QPalette& theme : {Dark(), Light()}) {
        QApplication::setPalette(theme);
        QtHost host;
        RecordingPage page;
        QPalette label;
        RunScripted(host, page, [&](QDialog& window, Dialog& dialog) {
            dialog.SetTextColour(kNameLabel, kZoneLabelBlue);
            // The palette is copied out inside the script, while the window still exists; it is
            // checked after RunScripted returns.
            label = window.findChild<QWidget*>(QString::number(kNameLabel))->palette();
        });
        EXPECT_GE(ContrastRatio(label.color(QPalette::WindowText), label.color(QPalette::Window)), kReadableContrast)
            << theme.color(QPalette::Window).name().toStdString();
    }
    QApplication::setPalette(before);
}

}  // namespace
}  // namespace platform::qt::testing
