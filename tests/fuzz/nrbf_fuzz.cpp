// The object graph of a stored file, from hostile bytes.
#include "engine/storage/nrbf/graph.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    engine::nrbf::ReadGraph({reinterpret_cast<const char*>(data), size});
  } catch (const engine::nrbf::Unreadable&) {
  }
  return 0;
}
