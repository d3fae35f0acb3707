/*
 * Checks that TerminalSafe rewrites as \xNN escapes the bytes that could steer a terminal, while
 * passing printable UTF-8 through. TerminalSafeLine does the same but keeps one final line break.
 * HeadlessHost's trace stores lines already rewritten this way.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_host.h"
#include "platform/terminal_text.h"

namespace {

TEST(TerminalText, WritesOutWhatWouldSteerTheTerminalAndKeepsText)
{
    struct Case {
        const char* text;
        const char* safe;
    };
    // Expected strings spell each escaped byte as a literal backslash, x and two lower-case hex
    // digits. Every byte of a rejected multi-byte character is escaped, not just the first. In the
    // last bidirectional case, U+2065 and U+206A pass while U+2066 and U+2069 are escaped.
    const Case cases[] = {
        {"plain 相机 °", "plain 相机 °"},
        {"\x1b]52;c;aGk=\x07", "\\x1b]52;c;aGk=\\x07"},  // a clipboard write
        {"a\tb\nc\x7f", "a\\x09b\\x0ac\\x7f"},
        {"\xc2\x9b" "2J", "\\xc2\\x9b2J"},                 // C1 CSI
        {"\xc2\xa0", "\xc2\xa0"},                            // the first character after C1
        {"\xe2\x80\xa9\xe2\x80\xaa", "\xe2\x80\xa9\\xe2\\x80\\xaa"},  // U+2029 is text, U+202A is not
        {"\xe2\x80\xae\xe2\x80\xaf", "\\xe2\\x80\\xae\xe2\x80\xaf"},  // U+202E and U+202F
        {"\xe2\x81\xa5\xe2\x81\xa6\xe2\x81\xa9\xe2\x81\xaa", "\xe2\x81\xa5\\xe2\\x81\\xa6\\xe2\\x81\\xa9\xe2\x81\xaa"},
        {"\xff\xc3", "\\xff\\xc3"},                          // broken UTF-8
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                 // a surrogate
    };
    // Streaming c.safe names the failing case in the message.
    for (const Case& c : cases) EXPECT_EQ(platform::TerminalSafe(c.text), c.safe) << c.safe;
}

TEST(TerminalText, ALineKeepsItsOwnLineBreakOnly)
{
    // The newline inside the text becomes \x0a; only the final one stays a real break.
    EXPECT_EQ(platform::TerminalSafeLine("Open file - \"a\nb\x1b[2J\" err!\n"), "Open file - \"a\\x0ab\\x1b[2J\" err!\n");
    // A line without a closing break gets none added, and its bell byte is escaped.
    EXPECT_EQ(platform::TerminalSafeLine("no break\x07"), "no break\\x07");
}

TEST(TerminalText, TheHeadlessTraceKeepsLinesAsATerminalWouldGetThem)
{
    platform::HeadlessHost host;
    host.Trace("szServer = \"\x1b]0;owned\x07\"\n");
    // The trace holds the escaped text, with the line's own final newline kept.
    EXPECT_EQ(host.TraceLines(), std::vector<std::string>{"szServer = \"\\x1b]0;owned\\x07\"\n"});
}

}  // namespace
