/*
 * Converts between UTF-8, code points and UTF-16, with UTF-16 always passing through code points.
 * Malformed input does not fail: each bad piece becomes one replacement character and decoding
 * goes on after it.
 */
#include "engine/core/utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastLetter = 0x10ffff;
constexpr int kBitsPerTailByte = 6;
constexpr unsigned kTailMask = 0x3f;
constexpr unsigned kTailMark = 0x80;

// UTF-16 writes the letters from kFirstPaired on as a high and a low surrogate.
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogates = 0xd800;
constexpr char32_t kLowSurrogates = 0xdc00;
constexpr char32_t kSurrogateRange = 0x400;

// A unit below the range wraps round to a huge unsigned number, so one comparison checks both
// ends.
bool IsAmong(char32_t surrogates, char32_t unit) { return unit - surrogates < kSurrogateRange; }

// Counts the bytes after the lead: 0 for 0x41, 1 for 0xe9, 2 for 0x20ac.
int TailLength(char32_t letter) { return (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000); }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string letters;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<uint8_t>(text[at++]);
    // 0 means a single byte, 1 a stray tail byte, and a larger count the length of the sequence.
    const int ones = std::countl_one(lead);
    char32_t letter = lead & (0xff >> ones);
    int tail = 0;
    // A byte that is no tail ends the loop unread and starts the next letter. For e2 82 ac the
    // letter grows from 0x2 to 0x82 to 0x20ac.
    for (; tail < ones - 1 && at < text.size() && (text[at] & 0xc0) == kTailMark; ++tail) {
      letter = letter << kBitsPerTailByte | (text[at++] & kTailMask);
    }
    // Comparing with TailLength rejects letters written longer than needed: c0 80 yields 0 with
    // one tail byte, where 0 needs none.
    const bool sound =
        ones == 0 || (ones > 1 && tail == ones - 1 && tail == TailLength(letter) && letter <= kLastLetter);
    letters += sound ? letter : kReplacement;
  }
  return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
  constexpr unsigned kLeadMarks[] = {0, 0xc0, 0xe0, 0xf0};
  std::string text;
  for (const char32_t letter : letters) {
    int tail = TailLength(letter);
    text += static_cast<char>(kLeadMarks[tail] | letter >> (tail * kBitsPerTailByte));
    // Writes the remaining groups of six bits, highest first.
    while (tail-- > 0)
      text += static_cast<char>(kTailMark | (letter >> (tail * kBitsPerTailByte) & kTailMask));
  }
  return text;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t letter : DecodeUtf8(text)) {
    if (letter < kFirstPaired) {
      units += static_cast<char16_t>(letter);
    } else {
      // 0x1f600 less 0x10000 is 0xf600, which splits into 0x3d and 0x200 and gives d83d de00. The
      // low half needs no subtraction, since 0x10000 is a multiple of 0x400.
      units += static_cast<char16_t>(kHighSurrogates + (letter - kFirstPaired) / kSurrogateRange);
      units += static_cast<char16_t>(kLowSurrogates + letter % kSurrogateRange);
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::u32string letters;
  for (size_t at = 0; at < units.size(); ++at) {
    const char32_t unit = units[at];
    // The length is tested before the next unit is read, so a high surrogate at the very end
    // counts as unpaired and is replaced below.
    if (IsAmong(kHighSurrogates, unit) && at + 1 < units.size() && IsAmong(kLowSurrogates, units[at + 1])) {
      letters += kFirstPaired + (unit - kHighSurrogates) * kSurrogateRange + (units[++at] - kLowSurrogates);
    } else {
      letters += IsAmong(kHighSurrogates, unit) || IsAmong(kLowSurrogates, unit) ? kReplacement : unit;
    }
  }
  return EncodeUtf8(letters);
}

}  // namespace engine
