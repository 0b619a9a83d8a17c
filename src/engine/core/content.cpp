/*
 * Looks a path up among the overrides first and then on disk. Text, Tree and CachedTree all read
 * through TryText, so an override reaches each of them, while HasFile and List see the disk alone.
 * Text and Tree answer a failed read with a logged error and an empty value.
 */
#include "engine/core/content.h"

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Loaded {
  // An entry without a value marks its path as missing; no entry at all leaves the path to the
  // disk.
  std::map<std::string, std::optional<std::string>, std::less<>> overrides;
  std::map<std::string, Json, std::less<>> trees;
};
RunState<Loaded> loaded;

const fs::path& Root() {
  // Found from the executable, so the working directory does not matter.
  static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path() / "content";
  return root;
}

std::optional<std::string> TextFileOf(std::string_view path) {
  // If both files exist, the .json one wins.
  for (const char* extension : {".json", ".txt"}) {
    std::string file = std::string(path) + extension;
    if (Content::HasFile(file)) return file;
  }
  return std::nullopt;
}

}  // namespace

std::string Content::FilePath(std::string_view file) { return Root() / file; }

bool Content::HasFile(std::string_view file) {
  std::error_code ignored;
  return fs::is_regular_file(FilePath(file), ignored);
}

bool Content::Has(std::string_view path) {
  const auto found = loaded->overrides.find(path);
  return found != loaded->overrides.end() ? found->second.has_value() : TextFileOf(path).has_value();
}

std::optional<std::string> Content::TryText(std::string_view path) {
  if (const auto found = loaded->overrides.find(path); found != loaded->overrides.end()) return found->second;
  const auto file = TextFileOf(path);
  if (!file) return std::nullopt;
  // Opened at its end, so that tellg gives the size.
  std::ifstream stream(FilePath(*file), std::ios::binary | std::ios::ate);
  if (!stream) return std::nullopt;
  std::string text(static_cast<size_t>(stream.tellg()), '\0');
  stream.seekg(0).read(text.data(), std::ssize(text));
  return text;
}

std::string Content::Text(std::string_view path) {
  auto text = TryText(path);
  if (!text) Log::Error("Missing content file {}", path);
  return std::move(text).value_or("");
}

Json Content::Tree(std::string_view path) {
  const auto text = TryText(path);
  auto tree = text ? Json::Parse(*text) : std::nullopt;
  if (!tree) Log::Error("Content file {} is {}", path, text ? "not JSON" : "missing");
  return std::move(tree).value_or(Json());
}

const Json& Content::CachedTree(std::string_view path) {
  if (const auto found = loaded->trees.find(path); found != loaded->trees.end()) return found->second;
  // A failed tree is kept too, so asking again does not log again. Map nodes do not move: the
  // reference outlasts further loads, but not an Override of its path.
  return loaded->trees.emplace(path, Tree(path)).first->second;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
  std::vector<std::string> paths;
  std::error_code ignored;
  // With the error code, a missing folder gives an empty list instead of an exception.
  for (const auto& entry : fs::recursive_directory_iterator(Root() / folder, ignored)) {
    if (entry.path().extension() != extension) continue;
    // "Levels/extra.json" below the root becomes "Levels/extra", the form that Text and Tree take.
    paths.push_back(entry.path().lexically_relative(Root()).replace_extension());
  }
  std::ranges::sort(paths);
  return paths;
}

void Content::Override(std::string_view path, std::optional<std::string> text) {
  loaded->overrides[std::string(path)] = std::move(text);
  // Otherwise CachedTree would go on returning the tree of the old text.
  loaded->trees.erase(std::string(path));
}

}  // namespace engine
