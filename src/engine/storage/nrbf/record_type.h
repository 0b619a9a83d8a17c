/*
 * Names the numbers that mark records and array shapes in a stream. The record values are spelled
 * out because they are the bytes themselves, and leaving out 2 and 3 must not shift the later
 * ones.
 */
#pragma once

#include <cstdint>

namespace engine::nrbf {

// The byte that begins each record of a stream.
enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class ArrayShape : uint8_t { Single, Jagged, Rectangular };

constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;

}  // namespace engine::nrbf
