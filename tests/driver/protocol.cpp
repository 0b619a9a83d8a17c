/*
 * Splits an input line at its first space into a command and an argument, and carries it out on
 * the driver. Queries return their own JSON, while the other commands are looked up in a table and
 * answer with an empty object. Argument parsers throw on bad input, and ExecuteCommand turns
 * exceptions into a reply with "ok" false, so that one bad line does not end the session.
 */
#include "driver/protocol.h"

#include "engine/net/network.h"
#include "frame/helpers/string_util.h"

namespace brisvane {
namespace {

constexpr double kLargestNumber = 1e10;

std::optional<double> TryNumber(const std::string& text) {
  // The limit is also the fallback for text that is no number, so the one comparison below refuses
  // both that and numbers too large. NaN fails it as well.
  const double number = Json(text).AsDouble(kLargestNumber);
  return std::abs(number) < kLargestNumber ? std::optional(number) : std::nullopt;
}

double Duration(const std::string& text) {
  const auto seconds = TryNumber(text);
  if (!seconds || *seconds < 0) throw std::runtime_error("expected a number of seconds");
  return *seconds;
}

std::optional<Vec2> TryPixel(const std::string& text) {
  const size_t space = text.find(' ');
  if (space == text.npos) return std::nullopt;
  const auto x = TryNumber(text.substr(0, space)), y = TryNumber(StringUtil::Trim(text.substr(space)));
  return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

Vec2 Pixel(const std::string& text) {
  if (const auto pixel = TryPixel(text)) return *pixel;
  throw std::runtime_error("expected X and Y");
}

bool OnOrOff(const std::string& text) {
  if (text != "on" && text != "off") throw std::runtime_error("expected on or off");
  return text == "on";
}

using Order = void (*)(Driver&, const std::string& argument);

// "tap" takes two numbers as a pixel and anything else as a node path, so "221 456" is a place and
// "Keys/Key[1]" a node.
const std::map<std::string_view, Order> kOrders = {
    {"wait", [](Driver& driver, const std::string& seconds) { driver.Wait(Duration(seconds)); }},
    {"tap",
     [](Driver& driver, const std::string& at) { TryPixel(at) ? driver.Tap(Pixel(at)) : driver.Tap(at); }},
    {"press", [](Driver& driver, const std::string& at) { driver.Press(Pixel(at)); }},
    {"move", [](Driver& driver, const std::string& to) { driver.Move(Pixel(to)); }},
    {"release", [](Driver& driver, const std::string&) { driver.Release(); }},
    {"back", [](Driver& driver, const std::string&) { driver.Back(); }},
    {"text", [](Driver& driver, const std::string& text) { driver.Type(text); }},
    {"pause", [](Driver& driver, const std::string&) { driver.SetPaused(true); }},
    {"resume", [](Driver& driver, const std::string&) { driver.SetPaused(false); }},
    {"clock", [](Driver& driver, const std::string& seconds) { driver.SkipClock(Duration(seconds)); }},
    {"network", [](Driver&, const std::string& state) { Network::SetReachable(OnOrOff(state)); }},
    {"shot", [](Driver& driver, const std::string& file) { driver.Shot(file); }},
};

Json Answer(Driver& driver, std::string_view command, std::string_view argument) {
  if (command == "look") return driver.Look();
  if (command == "state") return driver.State();
  const auto order = kOrders.find(command);
  if (order == kOrders.end()) throw std::runtime_error(fmt::format("unknown command \"{}\"", command));
  // Only "text" keeps the spaces around its argument, since they are part of what is typed.
  order->second(driver, command == "text" ? std::string(argument) : StringUtil::Trim(argument));
  return Json::Object();
}

}  // namespace

Json ExecuteCommand(Driver& driver, std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  const size_t space = line.find(' ');
  Json reply = Json::Object({{"ok", true}});
  try {
    // Without a space the whole line is the command, as substr accepts npos for a length, and the
    // argument is empty.
    reply.Overlay(Answer(driver, line.substr(0, space), space == line.npos ? "" : line.substr(space + 1)));
  } catch (const std::exception& failure) {
    reply.Set("ok", false).Set("error", failure.what());
  }
  return reply;
}

}  // namespace brisvane
