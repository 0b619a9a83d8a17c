// Preloaded into the game: a file system on which whole-file locks are not supported.
#include <cerrno>

extern "C" int flock(int, int) {
  errno = ENOLCK;
  return -1;
}
