/*
 * Exercises the input checks on a headless dialog. FilterChars strips disallowed characters from
 * an edit box, CheckRange pulls its number into a RangeCheck and may warn, and CheckEmailShape
 * scores a text. A FilteringPage calls FilterChars on every text-change notification, so the
 * filter's own write-back arrives as a second notification; the tests count those passes and how
 * deeply they nest. ChecksTest opens one dialog with a single edit box, and Check clears the trace
 * before each range check so trace counts cover only that check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "pages/checks.h"
#include "pages/texts.h"
#include "platform/headless/headless_host.h"

namespace {

// Control id of the only edit box; every test addresses it through this constant.
constexpr int kBox = 50;
constexpr std::array<platform::ControlTemplate, 1> kControls{{{kBox, platform::ControlKind::Edit, {0, 0, 40, 12}}}};
// Template holding only that box; the page under test is bound to it when the host opens the
// dialog.
constexpr platform::DialogTemplate kTemplate{901, 60, 20, "Ms Shell Dlg", 8, kControls};

// Filters on every text change, as the pages do; checks the range when told to.
class FilteringPage final : public platform::Page {
public:
    // A std::string_view keeps no copy of the allowed set, so the string passed in must outlive
    // the page.
    explicit FilteringPage(std::string_view allowed) : allowed_(allowed) {}
    void OnInit(platform::Dialog&) override {}
    void OnCommand(platform::Dialog& dialog, int id, platform::Notify notify) override
    {
        if (notify == platform::Notify::TextChanged) {
            ++passes;
            // depth_ rises before FilterChars and falls after it, so a write-back that notifies
            // from inside the filter counts one level deeper; deepest keeps the highest level
            // seen.
            ++depth_;
            deepest = std::max(deepest, depth_);
            FilterChars(dialog, id, allowed_);
            --depth_;
        }
    }
    void OnClose(platform::Dialog& dialog) override { dialog.End(0); }
    int passes = 0;
    int deepest = 0;  // notifications running inside one another at most

private:
    std::string_view allowed_;
    int depth_ = 0;
};

class ChecksTest : public ::testing::Test {
protected:
    platform::HeadlessHost host;
    // Declared before dialog because members are initialised in declaration order and Open binds
    // the dialog to this page.
    FilteringPage page{kDigits};
    std::unique_ptr<platform::HeadlessDialog> dialog = host.Open(kTemplate, page);

    void Check(const char* text, RangeCheck range)
    {
        dialog->SetText(kBox, text);
        // Clearing after SetText keeps any trace from setting the text out of the check's count.
        host.ClearTrace();
        CheckRange(*dialog, host, kBox, range, kEnglish);
    }
};

TEST_F(ChecksTest, FilterCleansTheWholeTextInOnePass)
{
    struct Case {
        const char* typed;
        const char* kept;
        int caret;  // characters before the first removed one
    };
    // caret counts the characters before the first removed one: in "12a34b5" the 'a' sits after
    // two digits, so the caret ends at 2; when the first character is removed it is 0.
    for (const Case& c : {Case{"12a34b5", "12345", 2}, Case{"2年0", "20", 1}, Case{"年年1", "1", 0},
                          Case{"9\xC3", "9", 1}, Case{"\x80\x80" "7", "7", 0}, Case{"abc", "", 0}}) {
        SCOPED_TRACE(c.typed);
        dialog->SetText(kBox, "");
        // Reset after the clearing SetText so only the typing's passes are counted.
        page.passes = 0;
        dialog->TypeText(kBox, c.typed);
        EXPECT_EQ(dialog->Text(kBox), c.kept);
        EXPECT_EQ(page.passes, 2);  // the typing, then the one write-back
        EXPECT_EQ(dialog->ControlState(kBox).caret, c.caret);
    }
}

TEST_F(ChecksTest, FilterTakesALongPasteWithoutNesting)
{
    // A 20,002-character paste of which only the last two characters survive; deepest of 2 shows
    // the write-back nested once inside the typing's notification and no further.
    std::string pasted(20'000, 'x');
    pasted += "42";
    dialog->TypeText(kBox, pasted);
    EXPECT_EQ(dialog->Text(kBox), "42");
    EXPECT_EQ(page.deepest, 2);
}

TEST_F(ChecksTest, FilterWithAnEmptySetKeepsTheText)
{
    // An empty allowed set leaves the text as typed rather than clearing it.
    FilteringPage open{""};
    auto other = host.Open(kTemplate, open);
    other->TypeText(kBox, "a1");
    EXPECT_EQ(other->Text(kBox), "a1");
}

TEST_F(ChecksTest, RangeCorrectsIntoTheLimits)
{
    struct Case {
        const char* before;
        const char* after;
        bool traced;
    };
    // Range 2016 to 2099 without the warning flag, so no message box is expected in any case.
    const RangeCheck year{2016, 2099, false};
    // Empty text becomes the minimum without a trace line; 5 and 3000 are pulled to 2016 and 2099
    // with one trace line each; in-range values, including the maximum itself, stay and trace
    // nothing.
    for (const Case& c : {Case{"", "2016", false}, Case{"5", "2016", true}, Case{"3000", "2099", true},
                          Case{"2050", "2050", false}, Case{"2099", "2099", false}}) {
        Check(c.before, year);
        EXPECT_EQ(dialog->Text(kBox), c.after) << c.before;
        EXPECT_EQ(host.TraceLines().size(), c.traced ? 1u : 0u) << c.before;
    }
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(ChecksTest, RangeDropsATrailingLetterAndAcceptsTheNumber)
{
    FilteringPage silent{""};  // no filtering on text change: the check's own pass must do it
    auto box = host.Open(kTemplate, silent);
    box->SetText(kBox, "12x");
    // Range 1 to 12: once the x is dropped, 12 is within range and is kept.
    CheckRange(*box, host, kBox, {1, 12, false}, kEnglish);
    EXPECT_EQ(box->Text(kBox), "12");
}

TEST_F(ChecksTest, RangeWarnsAboveTheMaximumOnlyWhenAsked)
{
    // With the warning flag, 180 over a maximum of 179 is set to 179, shows one English warning
    // and traces one line.
    Check("180", {0, 179, true});
    EXPECT_EQ(dialog->Text(kBox), "179");
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].kind, platform::MessageKind::Warning);
    EXPECT_EQ(host.Messages()[0].caption, "Warning");
    EXPECT_EQ(host.Messages()[0].text, "The input is out of range!");
    EXPECT_EQ(host.TraceLines(), std::vector<std::string>{"Input value error!\n"});

    // Messages must be cleared by hand; Check clears only the trace.
    host.ClearMessages();
    Check("", {0, 59, true});  // empty: minimum, no warning
    // Without the flag, 70 is still pulled to 59 but no message is shown.
    Check("70", {0, 59, false});
    EXPECT_EQ(dialog->Text(kBox), "59");
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(ChecksTest, RangeWarningSpeaksTheInterfaceLanguage)
{
    dialog->SetText(kBox, "95");
    // The language argument alone decides the warning's caption and text.
    CheckRange(*dialog, host, kBox, {0, 90, true}, kChinese);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].caption, "警告");
    EXPECT_EQ(host.Messages()[0].text, "输入内容超出范围！");
}

TEST(CheckEmailShapeTest, AcceptsExactlyAFullStopAfterAnAtSign)
{
    struct Case {
        const char* text;
        int result;
    };
    // As the cases show, an @ scores 1 and a full stop after it adds 2, while a full stop with no
    // @ scores 2 alone; a full stop before the @ is not counted, so "first.last@host" scores 1.
    for (const Case& c : {Case{"name@host.org", 3}, Case{"first.last@host", 1}, Case{"name@host", 1},
                          Case{"host.org", 2}, Case{"", 0}, Case{"@.", 3}, Case{"a@b@c.d", 3}, Case{"plain", 0}}) {
        EXPECT_EQ(CheckEmailShape(c.text, static_cast<int>(std::string_view(c.text).size())), c.result) << c.text;
    }
}

TEST(CheckEmailShapeTest, LooksNoFurtherThanTheLengthOrATerminator)
{
    // Length 3 covers only "a@b", so the full stop is never reached and the result is 1; length 0
    // reads nothing.
    EXPECT_EQ(CheckEmailShape("a@b.c", 3), 1);
    EXPECT_EQ(CheckEmailShape("a@b.c", 0), 0);
    // The embedded NUL ends the scan before the full stop even though the length reaches past it.
    EXPECT_EQ(CheckEmailShape(std::string_view("a@b\0.c", 6), 6), 1);
}

}  // namespace
