#include "platform/utf8.h"

namespace platform {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

int Utf8Length(std::string_view text)
{
    int length = 0;
    for (char c : text) length += IsContinuation(c) ? 0 : 1;
    return length;
}

std::string Utf8Truncate(std::string_view text, int characters)
{
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuation(text[i]) && seen++ == characters) return std::string(text.substr(0, i));
    }
    return std::string(text);
}

}  // namespace platform
