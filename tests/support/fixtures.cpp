/*
 * Reads a test's sample file whole; value() throws if there is none.
 */
#include "support/fixtures.h"

#include "engine/storage/files.h"

namespace engine {

std::string ReadFixture(const std::string& file) { return Files::Read(FIXTURES_FOLDER "/" + file).value(); }

}  // namespace engine
