#pragma once

#include <unistd.h>

#include <utility>

namespace engine {

// Owns a file descriptor; a negative one stands for a failed open.
class Descriptor {
 public:
  explicit Descriptor(int number = -1) : number(number) {}
  Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(number, other.number);
    return *this;
  }
  ~Descriptor() {
    if (IsOpen()) close(number);
  }

  bool IsOpen() const { return number >= 0; }
  int Number() const { return number; }

 private:
  int number;
};

}  // namespace engine
