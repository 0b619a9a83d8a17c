#pragma once

#include <string>

namespace engine {

// The bytes of a file below tests/fixtures: "saves/lvlpgr.dat".
std::string ReadFixture(const std::string& file);

}  // namespace engine
