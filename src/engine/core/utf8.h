#pragma once

#include <string>
#include <string_view>

namespace engine {

// Broken sequences become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view letters);

// Lone surrogates become the replacement character.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

}  // namespace engine
