/*
 * Walks the text one UTF-8 sequence at a time, copying each valid non-control sequence and
 * escaping the bytes of the rest.
 */
#include "platform/terminal_text.h"

#include <algorithm>
#include <cstdio>

#include "platform/utf8.h"

namespace platform {

std::string TerminalSafe(std::string_view text)
{
    std::string safe;
    safe.reserve(text.size());
    while (!text.empty()) {
        std::size_t length = Utf8SequenceLength(text);
        const std::string_view sequence = text.substr(0, length);
        const auto lead = static_cast<unsigned char>(text[0]);
        const bool control = lead < 0x20 || lead == 0x7F || IsC1Control(sequence) || IsBidiControl(sequence);
        // For broken UTF-8 (length 0), only its first byte is escaped before the walk resumes. A
        // control has each of its bytes escaped, so ESC becomes the four characters \x1b.
        if (length != 0 && !control) {
            safe += sequence;
        } else {
            length = std::max<std::size_t>(length, 1);
            for (std::size_t i = 0; i < length; ++i) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(text[i]));
                safe += escaped;
            }
        }
        text.remove_prefix(length);
    }
    return safe;
}

std::string TerminalSafeLine(std::string_view line)
{
    const bool broken = line.ends_with('\n');
    // Takes the final line break off first, since TerminalSafe would escape it as \x0a, and puts
    // it back afterwards.
    if (broken) line.remove_suffix(1);
    return TerminalSafe(line) + (broken ? "\n" : "");
}

}  // namespace platform
