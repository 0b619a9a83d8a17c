/*
 * Parses the command line, sets how much log is printed, and plays one run from the data folder to
 * App::EndRun. An exception on the way becomes one line on stderr and a failing exit code.
 */
#include "app/command_line.h"
#include "app/game.h"
#include "engine/app/window.h"

namespace brisvane {
namespace {

void Play(const LaunchOptions& options) {
  // This precedes the window, so a refused folder ends the run before one opens.
  OpenDataFolder(options);
  Window window("Brisvane", "Art/brand/icon", options.size);
  StartGame(options);
  window.Run();
  App::EndRun();
}

}  // namespace
}  // namespace brisvane

int main(int count, char** values) {
  CLI::App arguments("Brisvane: spell your way out");
  brisvane::LaunchOptions options;
  brisvane::AddLaunchOptions(arguments, options);
  bool verbose = false;
  arguments.add_flag("--verbose", verbose, "Print the whole log, not only its errors");
  // On a bad argument or --help this macro returns from main.
  CLI11_PARSE(arguments, count, values);
  engine::Log::PrintFrom(verbose ? engine::Log::Level::Info : engine::Log::Level::Error);
  try {
    brisvane::Play(options);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "Brisvane cannot start: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
