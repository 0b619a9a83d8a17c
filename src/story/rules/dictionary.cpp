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

void Dictionary::LoadWordList(int length) {
  const std::string path = fmt::format("Levels/words_{}", length);
  if (!Content::Has(path)) return;
  const Json json = Content::Tree(path);
  WordListVO& list = wordListDict[length];
  list.Length = json["Length"].AsInt();
  list.Words.reserve(json["Words"].Size());
  for (const Json& word : json["Words"].Items()) list.Words.insert(word.AsString());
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
