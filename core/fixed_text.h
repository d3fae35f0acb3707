#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// Text fields of the settings records: fixed-width, NUL-terminated byte arrays holding
// UTF-8 text. A field is read only up to its width, so a file without a terminator never
// makes the program read past it, and written cut at a character boundary, so a field
// never ends in a broken multi-byte sequence.

template <std::size_t N>
std::string_view FieldText(const char (&field)[N])
{
    const void* end = std::memchr(field, '\0', N);
    return {field, end ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : N};
}

// The longest prefix of `text` of at most `maxBytes` bytes that ends on a character boundary.
inline std::string_view CutAtCharacter(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes) return text;
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

// Stores at most `maxBytes` bytes of `text` (never more than the field holds with its
// terminator) and zeroes the rest of the field.
template <std::size_t N>
void SetFieldText(char (&field)[N], std::string_view text, std::size_t maxBytes = N - 1)
{
    const std::string_view kept = CutAtCharacter(text, maxBytes < N - 1 ? maxBytes : N - 1);
    std::memset(field, 0, N);
    std::memcpy(field, kept.data(), kept.size());
}
