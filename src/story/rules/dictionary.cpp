/*
 * Fills the word sets from text content, one list for each length and one of extras, and answers
 * lookups from memory. A list that is missing just leaves its set empty.
 */
#include "story/rules/dictionary.h"

#include "frame/helpers/string_util.h"

namespace brisvane {
namespace {

// One word a line, up to the first empty line. Read as it lies, for the lists are read at every start.
void ReadWords(std::string_view path, std::unordered_set<std::string>& words,
               std::string (*spell)(std::string_view line)) {
  const auto text = Content::TryText(path);
  if (!text) return;
  words.reserve(std::ranges::count(*text, '\n') + 1);
  for (std::string_view rest = *text; !rest.empty();) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    // A lone carriage return is an empty line in a file with Windows line ends.
    if (line.empty() || line == "\r") return;
    words.insert(spell(line));
    // A last line without a newline ends at rest.size(), and removing one character more than that
    // would be undefined behaviour.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
}

}  // namespace

Dictionary Dictionary::Load() {
  Dictionary dictionary;
  for (int length = kShortestWord; length <= kLongestWord; ++length) dictionary.LoadWordList(length);
  dictionary.LoadExtra();
  return dictionary;
}

bool Dictionary::Contains(const std::string& word) const {
  // The size picks a single list to search. The extras are searched whatever the length, so they
  // may hold words outside 3 to 10 letters.
  const auto list = wordListDict.find(static_cast<int>(word.size()));
  return (list != wordListDict.end() && list->second.Words.contains(word)) || onlyExtra.contains(word);
}

void Dictionary::LoadWordList(int length) {
  WordListVO& list = wordListDict[length];
  list.Length = length;
  ReadWords(fmt::format("Levels/words_{}", length), list.Words,
            [](std::string_view word) { return std::string(word); });
}

void Dictionary::LoadExtra() {
  ReadWords("Levels/extra", onlyExtra,
            [](std::string_view word) { return StringUtil::ToUpper(StringUtil::Trim(word)); });
}

}  // namespace brisvane
