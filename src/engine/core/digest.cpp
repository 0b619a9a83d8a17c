/*
 * Wraps OpenSSL's MD5 and Base64 block functions, sizing the result strings beforehand and
 * refusing malformed Base64 with an empty optional.
 */
#include "engine/core/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

namespace engine {
namespace {

constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupLetters = 4;

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string EncodeBase64(std::string_view bytes) {
  // Rounds up to whole groups: 4 bytes take 8 letters. The closing zero that EVP_EncodeBlock
  // writes lands on the string's own terminator.
  std::string text((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupLetters, '\0');
  EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size()));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  std::string letters(text);
  std::erase_if(letters, [](unsigned char letter) { return std::isspace(letter); });
  const size_t padding = letters.size() - (letters.find_last_not_of('=') + 1);
  if (letters.size() % kGroupLetters != 0 || padding >= kGroupBytes) return std::nullopt;
  // EVP_DecodeBlock takes '=' for zero bits, so one before the padding has to be refused here.
  if (letters.find('=') < letters.size() - padding) return std::nullopt;

  std::string bytes(letters.size() / kGroupLetters * kGroupBytes, '\0');
  if (EVP_DecodeBlock(Out(bytes), In(letters), static_cast<int>(letters.size())) != std::ssize(bytes)) {
    return std::nullopt;
  }
  // Padding was decoded as zero bytes: "TQ==" gives 3 bytes, and cutting 2 leaves "M".
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace engine
