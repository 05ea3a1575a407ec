#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvex {

// The one reading of UTF-8 in the program. Well-formed means: the shortest form of a code point
// up to U+10FFFF that is not a surrogate, with all its continuation bytes present.

// The code point that starts at `at`, which moves past it. When the bytes there are not
// well-formed, nothing, and `at` moves one byte on (so every stray byte is one fault).
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& at);

// True when every byte of `text` belongs to a well-formed sequence.
bool IsValidUtf8(std::string_view text);

// Appends the UTF-8 form of `codePoint` (at most U+10FFFF, not a surrogate).
void AppendUtf8(std::string& out, char32_t codePoint);

} // namespace orvex
