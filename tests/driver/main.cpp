/*
 * Turns command-line options into one Driver and serves it over standard input and output. Each
 * input line gives one line of JSON, and the end of input quits the game. An exception that leaves
 * Serve, such as one from building the driver, is printed to standard error and makes the exit
 * code a failure.
 */
#include <iostream>

#include "app/command_line.h"
#include "driver/protocol.h"
#include "frame/helpers/string_util.h"

namespace brisvane {
namespace {

void AddPref(Json& prefs, const std::string& assignment) {
  // Splits at the first equals sign, so "a=b=c" stores "b=c" under "a".
  const size_t equals = assignment.find('=');
  if (equals == assignment.npos) throw CLI::ValidationError("--pref", "expected KEY=VALUE");
  const std::string value = assignment.substr(equals + 1);
  const auto number = StringUtil::ParseInt(value);
  prefs.Set(assignment.substr(0, equals), number ? Json(*number) : Json(value));
}

void AddDriverOptions(CLI::App& arguments, DriverOptions& options) {
  AddLaunchOptions(arguments, options.launch);
  arguments.get_option("--data-dir")->required();
  arguments.add_option("--seed", options.seed, "Seed of every random choice");
  arguments.add_option("--time", options.time, "The date at start-up, as Unix time");
  const auto addPrefs = [&options](const std::vector<std::string>& assignments) {
    for (const std::string& assignment : assignments) AddPref(options.prefs, assignment);
  };
  arguments.add_option_function<std::vector<std::string>>("--pref", addPrefs,
                                                          "KEY=VALUE, stored before start-up");
}

void Serve(const DriverOptions& options) {
  Driver driver(options);
  // std::endl flushes each reply, so a program that waits for it before sending its next line is
  // not kept waiting by a buffer.
  for (std::string line; std::getline(std::cin, line);)
    std::cout << ExecuteCommand(driver, line).Dump() << std::endl;
  driver.Quit();
}

}  // namespace
}  // namespace brisvane

int main(int count, char** values) {
  CLI::App arguments("Plays Brisvane without a window, one command a line");
  brisvane::DriverOptions options;
  brisvane::AddDriverOptions(arguments, options);
  // Returns from main on a bad option or a request for help, before a game is built.
  CLI11_PARSE(arguments, count, values);
  try {
    brisvane::Serve(options);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "Brisvane cannot start: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
