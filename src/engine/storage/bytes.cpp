/*
 * Reads and writes byte strings from front to back; both sides must agree on the types and their
 * order, since neither is stored.
 */
#include "engine/storage/bytes.h"

namespace engine {
namespace {

constexpr int kGroupBits = 7;
constexpr int kMaxGroups = 5;
constexpr size_t kMoreGroups = 1 << kGroupBits;

}  // namespace

std::string_view ByteReader::Take(size_t count) {
  if (count > rest.size()) throw std::out_of_range("the data ends too soon");
  const std::string_view taken = rest.substr(0, count);
  rest.remove_prefix(count);
  return taken;
}

std::string ByteReader::ReadText() {
  size_t length = 0;
  for (int group = 0; group < kMaxGroups; ++group) {
    const auto byte = Read<uint8_t>();
    length |= (byte % kMoreGroups) << (group * kGroupBits);
    if (byte < kMoreGroups) return std::string(Take(length));
  }
  throw std::out_of_range("a text is too long");
}

void ByteWriter::WriteText(std::string_view text) {
  size_t length = text.size();
  // The top bit says that more groups follow, lowest first: 300 is written as 172 (44 + 128) and
  // then 2, and read back as 44 + (2 << 7).
  for (; length >= kMoreGroups; length >>= kGroupBits) Write(static_cast<uint8_t>(length | kMoreGroups));
  Write(static_cast<uint8_t>(length));
  Append(text);
}

}  // namespace engine
