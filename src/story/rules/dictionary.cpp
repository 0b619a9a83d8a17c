#include "story/rules/dictionary.h"

#include "frame/helpers/string_util.h"

namespace brisvane {

Dictionary Dictionary::Load() {
  Dictionary dictionary;
  for (int length = kShortestWord; length <= kLongestWord; ++length) dictionary.LoadWordList(length);
  dictionary.LoadExtra();
  return dictionary;
}

bool Dictionary::Contains(const std::string& word) const {
  const auto list = wordListDict.find(static_cast<int>(word.size()));
  return (list != wordListDict.end() && list->second.Words.contains(word)) || onlyExtra.contains(word);
}

// One word a line, the length in the list's name: read as it lies, for it is read at every start.
void Dictionary::LoadWordList(int length) {
  const auto text = Content::TryText(fmt::format("Levels/words_{}", length));
  if (!text) return;
  WordListVO& list = wordListDict[length];
  list.Length = length;
  list.Words.reserve(std::ranges::count(*text, '\n') + 1);
  for (std::string_view rest = *text; !rest.empty();) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    if (end > 0) list.Words.emplace(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
}

void Dictionary::LoadExtra() {
  const auto lines = StringUtil::Split(Content::TryText("Levels/extra").value_or(""), '\n');
  onlyExtra.reserve(lines.size());
  for (const std::string& line : lines) {
    if (line.empty() || line == "\r") break;
    onlyExtra.insert(StringUtil::ToUpper(StringUtil::Trim(line)));
  }
}

}  // namespace brisvane
