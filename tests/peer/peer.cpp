/*
 * Runs a separate program under its runtime and returns its exit code with everything it wrote to
 * standard output and standard error. Find gives a Peer only in builds that define PEER_PROGRAM.
 */
#include "peer/peer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <system_error>

#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace engine {

std::optional<Peer> Peer::Find() {
#ifdef PEER_PROGRAM
  return Peer(PEER_RUNTIME, PEER_PROGRAM);
#else
  return std::nullopt;
#endif
}

Peer::Answer Peer::Run(const std::vector<std::string>& arguments) const {
  const TempFolder folder;
  // Both streams go to files, so the child cannot block on a full pipe while the parent waits for
  // it.
  const std::string out = folder.Path() + "/out";
  const std::string error = folder.Path() + "/error";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, error.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);

  std::vector<std::string> words = {runtime, program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of words, so words must not change from here until the
  // child is started.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_t child = 0;
  const int failed = posix_spawn(&child, runtime.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself and does not report it through errno.
  if (failed) throw std::system_error(failed, std::generic_category(), "Cannot start " + runtime);
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal has no exit code and gives -1. The files are read before the
  // temporary folder goes out of scope.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::Read(out).value_or(""),
          Files::Read(error).value_or("")};
}

}  // namespace engine
