// Little-endian numbers, and texts that begin with their length in 7-bit groups.
#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {

static_assert(std::endian::native == std::endian::little);

// Throws std::out_of_range rather than read past the end.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest(bytes) {}

  template <class T>
  T Read() {
    T value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }
  std::string ReadText();
  std::string_view Take(size_t count);
  std::string_view Rest() const { return rest; }

 private:
  std::string_view rest;
};

class ByteWriter {
 public:
  template <class T>
  void Write(T value) {
    Append({reinterpret_cast<const char*>(&value), sizeof value});
  }
  void WriteText(std::string_view text);
  void Append(std::string_view more) { bytes += more; }
  const std::string& Bytes() const { return bytes; }

 private:
  std::string bytes;
};

}  // namespace engine
