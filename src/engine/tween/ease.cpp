/*
 * Computes how far a value has gone at a given moment, from a named ease or a hand-made curve. An
 * Ease is split by arithmetic into a family, which supplies the "in" function, and a form, which
 * tells how Eased mirrors it. The orders of the enumeration, of kFamilies and of Form must
 * therefore agree. Curve works apart from these: it finds the keys around a time and joins them by
 * a cubic with slopes from SlopeAt.
 */
#include "engine/tween/ease.h"

#include <numbers>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// A fall followed by three hops, each half as long as the one before, played backwards.
float BounceIn(float t) {
  constexpr float kWholeLength = 2.75f;
  const float sinceDrop = (1 - t) * kWholeLength;
  // At t = 0.5 sinceDrop is 1.375. That is past the end of the fall at 1, so the apex moves to 1.5
  // with a halfHop of 0.5, and the height is 0.25 - 0.015625, about 0.234.
  float apex = 0, halfHop = 1;
  while (sinceDrop > apex + halfHop) {
    apex += halfHop * 1.5f;
    halfHop /= 2;
  }
  return halfHop * halfHop - (sinceDrop - apex) * (sinceDrop - apex);
}

// Below the jump itself a swing could not start from rest, so it is taken as the jump.
float ElasticIn(float t, float amplitude) {
  const float swing = std::max(amplitude, 1.f);
  // The phase brings the value to 1 at t = 1: with a swing of 2 the sine there is 0.5.
  const float phase = std::asin(1 / swing);
  return -swing * std::exp2(10 * (t - 1)) * std::sin((t - 1) * 2 * kPi / kElasticPeriod - phase);
}

// In the order of Ease. The "out" and "in-out" forms are mirrored from the "in" form. Only Back and Elastic
// heed an overshoot.
struct Family {
  std::string_view name;
  float (*in)(float t, float overshoot);
  float overshoot = 0;
};
constexpr Family kFamilies[] = {
    {"Sine", [](float t, float) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t, float) { return t * t; }},
    {"Cubic", [](float t, float) { return t * t * t; }},
    {"Quart", [](float t, float) { return t * t * t * t; }},
    {"Expo", [](float t, float) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t, float) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t, float overshoot) { return t * t * (t + overshoot * (t - 1)); }, kBackOvershoot},
    {"Elastic", ElasticIn, 1},
    {"Bounce", [](float t, float) { return BounceIn(t); }},
};
enum Form { kIn, kOut, kInOut, kFormCount };
constexpr std::string_view kFormNames[] = {"In", "Out", "InOut"};

// OutBack is 20, so 19 / 3 gives family 6, Back, and 19 % 3 gives form 1, kOut. Linear is 0 and
// belongs to no family.
const Family& FamilyOf(Ease ease) { return kFamilies[(static_cast<int>(ease) - 1) / kFormCount]; }
int FormOf(Ease ease) { return (static_cast<int>(ease) - 1) % kFormCount; }

}  // namespace

float Eased(Ease ease, float fraction) {
  return Eased(ease, fraction, ease == Ease::Linear ? 0 : FamilyOf(ease).overshoot);
}

float Eased(Ease ease, float fraction, float overshoot) {
  // The ends are settled here, since some families miss them: Expo gives 2^-10 and not 0 at t = 0.
  if (ease == Ease::Linear || fraction <= 0 || fraction >= 1) return std::clamp(fraction, 0.f, 1.f);
  const auto in = [f = FamilyOf(ease).in, overshoot](float t) { return f(t, overshoot); };
  switch (FormOf(ease)) {
    case kIn: return in(fraction);
    case kOut: return 1 - in(1 - fraction);
    default: return fraction < 0.5f ? in(2 * fraction) / 2 : 1 - in(2 - 2 * fraction) / 2;
  }
}

std::optional<Ease> EaseNamed(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  for (int index = 1; index <= static_cast<int>(Ease::InOutBounce); ++index) {
    const auto ease = static_cast<Ease>(index);
    const std::string_view form = kFormNames[FormOf(ease)];
    // The whole rest must match, so "InOutBack" is not taken for the form In.
    if (name.starts_with(form) && name.substr(form.size()) == FamilyOf(ease).name) return ease;
  }
  return std::nullopt;
}

Ease ReadEase(const Json& json, Ease fallback) {
  if (json.IsNull()) return fallback;
  const std::optional<Ease> ease = EaseNamed(json.AsString());
  if (!ease) Log::Error("There is no ease {}", json.Dump());
  return ease.value_or(fallback);
}

Curve Curve::Read(const Json& json) {
  std::vector<Vec2> points;
  for (const Json& key : json.Items()) points.push_back(ReadVec2(key));
  return Curve(std::move(points));
}

// Flat at the last key and at every peak; elsewhere the harmonic mean, which cannot overshoot.
float Curve::SlopeAt(size_t key) const {
  if (key + 1 == keys.size()) return 0;
  const auto slopeAfter = [this](size_t i) {
    return (keys[i + 1].y - keys[i].y) / (keys[i + 1].x - keys[i].x);
  };
  const float after = slopeAfter(key), before = key == 0 ? after : slopeAfter(key - 1);
  // Slopes of 1 and 3 give 1.5. The test for a common sign also keeps zero slopes out of the
  // divisions.
  return before * after > 0 ? 2 / (1 / before + 1 / after) : 0;
}

float Curve::operator()(float time) const {
  if (keys.size() < 2) return time;
  const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
  if (next == keys.begin()) return keys.front().y;
  if (next == keys.end()) return keys.back().y;
  const auto index = static_cast<size_t>(next - keys.begin());
  const Vec2 from = keys[index - 1], span = *next - from;
  const float t = (time - from.x) / span.x;
  // The bend is zero at t = 0 and t = 1, so the curve meets its keys. With keys (0, 0), (0.6, 1.1)
  // and (1, 1), time 0.3 gives t = 0.5 and 0.55 + 0.1375 = 0.6875.
  const float bend = t * (1 - t) * ((1 - t) * SlopeAt(index - 1) - t * SlopeAt(index));
  return from.y + span.y * t * t * (3 - 2 * t) + span.x * bend;
}

}  // namespace engine
