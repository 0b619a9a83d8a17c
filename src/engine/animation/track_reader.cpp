/*
 * Turns the JSON that describes one node's animation into tracks of timed keys. Read looks a
 * property name up in a table and makes a track for each of its parts; ReadKeys sorts out the
 * notation, and ReadPose converts a single value to suit the channel. Mistakes go to the problem
 * list and reading carries on with a fallback, so one pass can report several. A caller must
 * therefore look at the problems, not just at the tracks.
 */
#include "engine/animation/track_reader.h"

#include "engine/graphics/theme.h"

namespace engine {
namespace {

using Property = Channel::Property;

// A name stands for `parts` properties that follow one another.
struct NamedProperty {
  std::string_view name;
  Property first;
  int parts = 1;
};

// Names with several parts rely on the order of the Property enum: Read counts upwards from the
// first one.
constexpr NamedProperty kProperties[] = {
    {"pos", Property::X, 2},
    {"x", Property::X},
    {"y", Property::Y},
    {"size", Property::Width, 2},
    {"width", Property::Width},
    {"height", Property::Height},
    {"scale", Property::ScaleX, 2},
    {"scaleX", Property::ScaleX},
    {"scaleY", Property::ScaleY},
    {"turn", Property::TurnX, 2},
    {"rotation", Property::Rotation},
    {"alpha", Property::Alpha},
    {"active", Property::Active},
    {"color", Property::Red, 4},
    {"fill", Property::Fill},
    {"picture", Property::Picture},
    {"text", Property::Text},
};

bool IsPair(const Json& json) {
  return json.Items().size() == 2 && json.At(0).IsNumber() && json.At(1).IsNumber();
}

}  // namespace

// Text that is not a number falls back to -1 and so ends up, like a negative time, as no time at
// all.
std::optional<float> TimeOfKey(std::string_view key) {
  const float time = Json(key.substr(0, key.find(' '))).AsFloat(-1);
  return time >= 0 ? std::optional(time) : std::nullopt;
}

void TrackReader::Read(const Json& properties, std::vector<Clip::Track>& tracks) const {
  if (!properties.IsObject()) problems.Add("expected an object of properties");
  for (const auto& [key, json] : properties.Members()) {
    const bool isRelative = key.ends_with('+');
    // A trailing plus marks a relative track and is not part of the name: "rotation+" looks up
    // "rotation".
    const std::string name = key.substr(0, key.size() - (isRelative ? 1 : 0));
    const auto named = std::ranges::find(kProperties, name, &NamedProperty::name);
    // The end check comes first, since the other tests dereference the result. Properties that
    // jump cannot be relative, as there is nothing to add to.
    if (named == std::end(kProperties) || !Channel{node, named->first}.Exists() ||
        (isRelative && Channel{node, named->first}.Jumps())) {
      problems.Add("no property " + key);
      continue;
    }
    // "pos": [3, 4] becomes two tracks, X with the value 3 and Y with the value 4.
    for (int part = 0; part < named->parts; ++part) {
      const Channel channel{node, static_cast<Property>(static_cast<int>(named->first) + part)};
      std::vector<Clip::Key> keys = ReadKeys(json, channel, part, named->parts == 2);
      // An empty list or object gives no track, so tracks made here have a first key, which
      // sampling relies on.
      if (keys.empty()) continue;
      const float start = keys.front().time;
      tracks.push_back({channel, isRelative, std::move(keys), {}, start});
    }
  }
}

// Keys by time, a list spread evenly over the clip, or one value.
std::vector<Clip::Key> TrackReader::ReadKeys(const Json& json, const Channel& channel, int part,
                                             bool isPair) const {
  // Two numbers are ambiguous: for a property of two parts such as "pos" they are one value, for
  // one such as "x" they are a list of two keys. A list of pairs is still read as keys.
  std::vector<Clip::Key> keys;
  if (json.IsObject()) {
    for (const auto& [key, value] : json.Members()) {
      keys.emplace_back(ReadTimedKey(key)).pose = ReadPose(value, channel, part);
    }
    // Sampling searches the keys by time. A stable sort keeps keys of equal time in the order the
    // members came in.
    std::ranges::stable_sort(keys, {}, &Clip::Key::time);
  } else if (json.IsArray() && !(isPair && IsPair(json))) {
    if (clipLength <= 0) problems.Add("a list of values needs the clip's length");
    // Values that jump get an equal share each; the others run from the first moment to the last.
    const size_t steps = std::max<size_t>(channel.Jumps() ? json.Size() : json.Size() - 1, 1);
    for (const Json& value : json.Items()) {
      // The number of keys so far serves as the index. Three values over 2 seconds land at 0, 1
      // and 2, or, if they jump, at 0, 0.67 and 1.33.
      const float time = clipLength * static_cast<float>(keys.size()) / static_cast<float>(steps);
      keys.push_back({time, ReadPose(value, channel, part), ease});
    }
  } else {
    keys.push_back({0, ReadPose(json, channel, part), ease});
  }
  return keys;
}

// A key without an ease name takes the reader's own ease. "Jump" is accepted without naming an
// ease, and a key that has none is reached in one step rather than gradually.
Clip::Key TrackReader::ReadTimedKey(std::string_view key) const {
  const std::optional<float> time = TimeOfKey(key);
  const size_t space = key.find(' ');
  const std::string_view easeName = space == key.npos ? "" : key.substr(space + 1);
  const std::optional<Ease> named = easeName.empty() ? ease : EaseNamed(easeName);
  if (!time || (!named && easeName != "Jump")) problems.Add(fmt::format("\"{}\" is no time and ease", key));
  // An unreadable time becomes 0, so that the rest of the clip can still be checked.
  return {time.value_or(0), std::nullopt, named};
}

std::optional<Pose> TrackReader::ReadPose(const Json& json, const Channel& channel, int part) const {
  // Null means no pose of its own: the key takes what lies beneath the track when it is sampled.
  if (json.IsNull()) return std::nullopt;
  if (channel.property == Property::Picture) return Pose{0, ReadPicture(json.AsString(), channel)};
  if (channel.property == Property::Text) return Pose{0, nullptr, json.AsString()};
  if (channel.property == Property::Active) return Pose{json.AsBool() ? 1.f : 0.f};
  if (channel.property >= Property::Red && channel.property <= Property::Opacity) {
    const Color color = ReadColor(json);
    // The part picks the component, so part 2 takes blue.
    return Pose{std::array{color.r, color.g, color.b, color.a}[part]};
  }
  if (!json.IsNumber() && !IsPair(json)) problems.Add(json.Dump() + " is no number");
  return Pose{ReadVec2(json)[part]};
}

// A bare name lies beside the picture now shown, which lets one clip change anybody's face.
PictureRef TrackReader::ReadPicture(std::string path, const Channel& channel) const {
  // An empty path asks for no picture, which is not a problem.
  if (path.empty()) return nullptr;
  // While "Faces/Anna/Smile" is shown, "Sad" becomes "Faces/Anna/Sad". The picture is looked up
  // while the clip is read, not while it plays.
  if (const PictureRef shown = channel.Read().picture; shown && path.find('/') == path.npos) {
    path.insert(0, shown->Name().substr(0, shown->Name().rfind('/') + 1));
  }
  PictureRef picture = Picture::TryLoad(path);
  if (!picture) problems.Add("no picture " + path);
  return picture;
}

}  // namespace engine
