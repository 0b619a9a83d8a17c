#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace engine {

class Performance;
class RestPose;

// Plays the named states of a controller on its node and those below; see docs/motion.md.
// While disabled it holds still. When its node is shown again, the default state starts afresh.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  // A clip's event, by name and with its number.
  Signal<const std::string&, int> raised;
  // A state that does not loop has reached its end.
  Signal<const std::string&> finished;
  // Listens for the events of one name.
  void On(std::string event, const Mortal* owner, std::function<void(int)> listener);

  // Who plays the sounds that clips name, until the run ends.
  static void SetSoundPlayer(std::function<void(const std::string& name)> player);

  static bool HasController(std::string_view path);
  // Ends the running state and starts the new controller's default one, if it has any.
  void SetController(std::string_view path);
  bool HasState(std::string_view name) const;

  // Shows the state's first pose at once, even if it was running. Its events come in later updates.
  void Play(std::string name);
  // A looping state puts its nodes back; any other leaves them as they are.
  void Stop();
  bool IsPlaying() const { return performance != nullptr; }
  // The state last started, and its length in seconds.
  const std::string& State() const { return state; }
  float Length() const { return length; }

  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = std::max(value, 0.f); }

  // For checking content: the nodes, pictures, sounds and states that are named but missing.
  std::vector<std::string> Problems() const { return Problems(GetNode(), controller); }
  static std::vector<std::string> Problems(Node& root, const Json& controller);

 protected:
  void Configure(const Json& settings) override;
  void Enabled() override;
  void Disabled() override;
  void Update() override;

 private:
  bool RaiseCuesUpTo(float limit, const Performance& current);
  bool HoldsStill(const Performance& current);
  void Finish();

  Json controller;
  std::string controllerName;
  std::string state;
  std::shared_ptr<Performance> performance;
  std::unique_ptr<RestPose> restPose;
  double time = 0;
  float length = 0;
  float speed = 1;
  size_t nextCue = 0;
  bool unscaled = false;
  // A decoration: while the game rests it settles, then holds still until woken.
  bool rests = false;
  std::optional<double> settlesAt;
  bool startsAfresh = true;
};

}  // namespace engine
