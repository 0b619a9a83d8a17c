#pragma once

#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/ui/graphic.h"

namespace engine {

// Throws small pictures from its node's rectangle, in a burst, in a stream, or both. Hiding the node
// removes them; showing it plays the effect again, unless that is switched off.
class Particles : public Graphic {
 public:
  // Starts over in the next update. Particles in flight stay.
  void Play();
  // Ends the stream and lets the particles live out their lives.
  void Stop() { burstDue = streaming = false; }
  void Clear() { particles.clear(); }
  bool IsPlaying() const { return burstDue || streaming || !particles.empty(); }
  int Count() const { return static_cast<int>(particles.size()); }

  void SetLife(float shortest, float longest) { life = {shortest, longest}; }

 protected:
  void Configure(const Json& settings) override;
  void Enabled() override;
  void Disabled() override;
  void Update() override;
  void Draw(Painter& painter) const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float rotation;
    float spin;
    float size;
    float life;
    Color color;
    const Picture* picture;
    float age = 0;
  };

  void ReadLooks(const Json& settings);
  void Move(float seconds);
  void Emit(float seconds);
  void Spawn(const Affine& toSpace);
  Color ColorOf(const Particle& particle) const;

  std::vector<PictureRef> pictures;
  std::vector<Color> colors;
  std::optional<Color> endColor;
  Blend blend = Blend::Normal;
  // Each particle draws its own value between the two.
  Vec2 life{1, 1}, speed{0, 0}, angle{0, 360}, size{32, 32}, rotation{0, 360}, spin{0, 0};
  Vec2 gravity{0, 0};
  float drag = 0;
  float endScale = 1;
  float fadeIn = 0;
  float fadeOut = 0.4f;
  int burst = 0;
  float rate = 0;
  float duration = 0;
  bool inWorld = false;
  bool autoplay = true;
  bool unscaled = false;

  std::vector<Particle> particles;
  bool burstDue = false;
  bool streaming = false;
  float streamed = 0;  // Seconds.
  float owed = 0;      // The fraction of a particle that the stream carries over.
  Vec2 lastOrigin{0, 0};
};

}  // namespace engine
