#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "support/engine_test.h"

namespace engine {
namespace {

using WordsTest = EngineTest;

// The words that a screen shows as it stands in its template.
void CollectShown(const Json& tree, std::vector<std::string>& shown) {
  if (tree.IsArray()) {
    for (const Json& item : tree.Items()) CollectShown(item, shown);
  }
  if (!tree.IsObject()) return;
  for (const auto& [key, value] : tree.Members()) {
    const bool words = key == "text" || key == "label" || key == "title" || key == "caption" || key == "hint";
    if (words && value.IsString()) shown.push_back(value.AsString());
    CollectShown(value, shown);
  }
}

// A story level is a day: DAY 12, the DAYS; a puzzle of any mode is a puzzle. Numbers stand without
// separators, as the counters show them.
TEST_F(WordsTest, TheScreensSpeakOfDaysAndPuzzlesInOneStyle) {
  const std::regex level(R"(\blevels?\b)", std::regex::icase);
  const std::regex lowDay(R"(\bDays?\b)");
  const std::regex separated(R"(\d,\d{3})");
  // The feedback form's choices are sent as they stand.
  const std::set<std::string> fixed = {"Need more levels", "The level is too hard"};
  int templates = 0;
  for (const std::string& path : Content::List("", ".json")) {
    const Json tree = Content::Tree(path);
    if (!tree.IsObject() || !(tree.Has("children") || tree.Has("use"))) continue;
    ++templates;
    std::vector<std::string> shown;
    CollectShown(tree, shown);
    for (const std::string& words : shown) {
      if (fixed.contains(words)) continue;
      EXPECT_FALSE(std::regex_search(words, level)) << path << ": " << words;
      EXPECT_FALSE(std::regex_search(words, lowDay)) << path << ": " << words;
      EXPECT_FALSE(std::regex_search(words, separated)) << path << ": " << words;
    }
  }
  EXPECT_GT(templates, 100);
}

}  // namespace
}  // namespace engine
