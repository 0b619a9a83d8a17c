/*
 * Moves a set of short-lived particles and draws each as one quad. Play only arms a burst and a
 * stream; Update then moves the living particles and spawns new ones, and disabling the component
 * removes them all. Positions are kept in the node's own space or, with inWorld, in the canvas's,
 * where particles stay behind when the node moves. Spawn converts into that space and Draw
 * converts back.
 */
#include "engine/animation/particles.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/theme.h"
#include "engine/scene/settings.h"

namespace engine {

REGISTER_COMPONENT(Particles);

namespace {

// At this number Spawn does nothing, so further particles are dropped, not put off.
constexpr size_t kMostParticles = 1000;
// Age is divided by life for colour and size, so a life must not be zero.
constexpr float kShortestLife = 0.01f;

float Within(Vec2 range) { return std::lerp(range.x, range.y, Random::Cosmetic().Value()); }

// The list must not be empty. ReadLooks sees to that for pictures and colours, as a missing
// setting still yields one entry.
template <class Item>
const Item& AnyOf(const std::vector<Item>& items) {
  return items[Random::Cosmetic().Range(0, static_cast<int>(items.size()))];
}

// One text, or a list of them.
std::vector<std::string> ReadChoices(const Json& json, std::string_view fallback) {
  return json.Items().empty() ? std::vector{json.AsString(fallback)} : json.AsStrings();
}

}  // namespace

void Particles::Configure(const Json& settings) {
  ReadLooks(settings);
  life = ReadVec2(settings["life"], life);
  speed = ReadVec2(settings["speed"], speed);
  angle = ReadVec2(settings["angle"], angle);
  size = ReadVec2(settings["size"], size);
  rotation = ReadVec2(settings["rotation"], rotation);
  spin = ReadVec2(settings["spin"], spin);
  const Json& pull = settings["gravity"];
  // A plain number pulls downwards: 300 becomes (0, -300).
  gravity = pull.IsNumber() ? Vec2(0, -pull.AsFloat()) : ReadVec2(pull);
  drag = settings["drag"].AsFloat();
  burst = settings["burst"].AsInt();
  rate = settings["rate"].AsFloat();
  duration = settings["duration"].AsFloat();
  inWorld = ReadChoiceIndex(settings["space"], {"local", "world"}) == 1;
  autoplay = settings["autoplay"].AsBool(true);
  unscaled = settings["unscaled"].AsBool();
}

void Particles::ReadLooks(const Json& settings) {
  for (const std::string& path : ReadChoices(settings["picture"], "")) {
    // An entry without a picture stays in the list as null and is drawn as a plain square, so it
    // can be mixed with real pictures.
    pictures.push_back(path.empty() ? nullptr : Picture::TryLoad(path));
    if (!path.empty() && !pictures.back()) Log::Error("{}: missing picture {}", GetNode().Source(), path);
  }
  for (const std::string& name : ReadChoices(settings["color"], "#fff"))
    colors.push_back(Theme::GetColor(name));
  if (settings.Has("endColor")) endColor = ReadColor(settings["endColor"]);
  blend = ReadChoice<Blend>(settings["blend"], {"normal", "additive"});
  endScale = settings["endScale"].AsFloat(endScale);
  fadeIn = settings["fadeIn"].AsFloat(fadeIn);
  fadeOut = settings["fadeOut"].AsFloat(fadeOut);
}

void Particles::Play() {
  // The burst waits for the next update, and so starts from where the node is by then. Particles
  // already alive are kept.
  burstDue = true;
  streaming = rate > 0;
  streamed = owed = 0;
}

void Particles::Enabled() {
  if (autoplay) Play();
}

void Particles::Disabled() {
  Stop();
  Clear();
}

void Particles::Update() {
  if (!IsPlaying()) return;
  const float seconds = unscaled ? Clock::RealDelta() : Clock::Delta();
  // Moving comes first, so new particles are first drawn at age 0 in the place where they
  // appeared.
  Move(seconds);
  Emit(seconds);
}

void Particles::Move(float seconds) {
  // The exponential makes drag independent of the frame rate: with drag 1, two steps of 0.1
  // seconds keep as much speed as one of 0.2.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Emit(float seconds) {
  Affine toSpace = inWorld ? GetNode().ToCanvas() : Affine();
  const Vec2 origin = toSpace.origin;
  if (std::exchange(burstDue, false)) {
    // The stream begins here too, so its first particles are not spread from a place the node left
    // earlier.
    lastOrigin = origin;
    for (int i = 0; i < burst; ++i) Spawn(toSpace);
  }
  if (!streaming) return;
  owed += rate * seconds;
  // Spread along the way that the node went, so that a fast trail has no gaps.
  for (; owed >= 1; --owed) {
    // At rate 20 and 0.1 seconds, 0.5 carried over makes 2.5 owed: one particle goes 0.75 of the
    // way back to the last origin, one 0.25, and 0.5 is carried on.
    toSpace.origin = glm::mix(origin, lastOrigin, std::min((owed - 1) / (rate * seconds), 1.f));
    Spawn(toSpace);
  }
  lastOrigin = origin;
  streamed += seconds;
  // A duration of zero or less streams until stopped.
  streaming = duration <= 0 || streamed < duration;
}

void Particles::Spawn(const Affine& toSpace) {
  if (particles.size() == kMostParticles) return;
  const Vec2 place = GetNode().LocalRect().At({Within({0, 1}), Within({0, 1})});
  // Angles are in degrees, with 0 along the x axis and 90 along y.
  const float heading = glm::radians(Within(angle));
  const Vec2 velocity = Vec2(std::cos(heading), std::sin(heading)) * Within(speed);
  // The place is moved along with the node, while the velocity is only turned and scaled. The
  // particle holds a bare pointer to its picture, which the pictures list keeps alive.
  particles.push_back({toSpace.Apply(place), toSpace.ApplyToVector(velocity), Within(rotation), Within(spin),
                       Within(size), std::max(Within(life), kShortestLife), AnyOf(colors),
                       AnyOf(pictures).get()});
}

Color Particles::ColorOf(const Particle& particle) const {
  const float lived = particle.age / particle.life;
  Color shown = (endColor ? Color::Mix(particle.color, *endColor, lived) : particle.color) * color;
  // Fades are shares of the lifetime: with fadeIn 0.2, a particle at 0.1 has half its opacity. A
  // fade of 0 never gets as far as the division.
  if (lived < fadeIn) shown.a *= lived / fadeIn;
  if (1 - lived < fadeOut) shown.a *= (1 - lived) / fadeOut;
  return shown;
}

void Particles::Draw(Painter& painter) const {
  if (particles.empty()) return;
  const Affine toLocal = inWorld ? GetNode().ToCanvas().Inverse() : Affine();
  // One texture size for all, so that they share a batch.
  const float largest = std::max(size.x, size.y) * std::max(endScale, 1.f) * glm::length(toLocal.xAxis);
  for (const Particle& particle : particles) {
    const Vec2 shape = particle.picture ? particle.picture->Size() : Vec2(1);
    const float width = particle.size * std::lerp(1.f, endScale, particle.age / particle.life);
    // A particle's size is its width, and the height follows the picture's shape: 200 by 100 at
    // width 50 is drawn 50 by 25.
    const Affine place =
        toLocal * Affine::Of(particle.position, particle.rotation, shape * (width / shape.x));
    const Color shown = ColorOf(particle);
    // Taking off a half centres the quad on the particle's position, so it spins about its middle.
    const auto corner = [&](Vec2 uv) { return Painter::Corner{place.Apply(uv - 0.5f), shown, uv}; };
    painter.Use(particle.picture, largest / shape.x, blend);
    painter.Quad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
  }
}

}  // namespace engine
