#pragma once

#include <string>
#include <string_view>

// A JSON string literal of `text`: quoted and escaped, and always valid UTF-8, since a
// damaged card can hold any bytes in a text field (each invalid byte becomes U+FFFD).
std::string JsonString(std::string_view text);
