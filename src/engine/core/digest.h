#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// 32 lower-case hexadecimal digits. For naming cached files, not for security.
std::string Md5Hex(std::string_view bytes);

// The standard alphabet, padded. Decoding passes over white space.
std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace engine
