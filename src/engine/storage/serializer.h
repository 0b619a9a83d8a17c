// Records as MS-NRBF streams. A record names itself and lists its members once, for both ways:
//
//   enum class Verdict { Wrong, Right };
//   constexpr const char* StoredName(Verdict) { return "Verdict"; }
//
//   struct Guess {
//     std::string word;
//     Verdict verdict = Verdict::Wrong;
//
//     static constexpr const char* kStoredName = "Guess";
//     void StoredMembers(auto& member) {
//       member("Word", word);
//       member("Verdict", verdict);
//     }
//   };
//
// A member is a bool, char, char16_t, int, int64_t, float, double, string, enumeration or record; a
// std::vector, StoredArray, StoredGrid or std::map of them; a std::optional of what may be null; or a
// std::shared_ptr to a record, which stays shared. A member that the stream lacks keeps its default.
#pragma once

#include "engine/storage/nrbf/codec.h"

namespace engine {

// Throws std::runtime_error for records that hold each other.
template <nrbf::Record T>
std::string Serialize(const T& record) {
  nrbf::Packer out;
  return out.Finish(nrbf::Codec<T>::Pack(out, record));
}

// Throws nrbf::Unreadable, a std::runtime_error, for anything but a stream that holds a T.
template <nrbf::Record T>
T Deserialize(std::string_view bytes) {
  nrbf::Unpacker in(bytes);
  return nrbf::Codec<T>::Unpack(in, in.Root());
}

}  // namespace engine
