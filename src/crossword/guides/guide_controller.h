#pragma once

#include "frame/base/singleton.h"
#include "frame/prelude.h"

namespace brisvane::CrossChallenge {

enum class GuideType { SwipeToFormAWord };

struct GuideContext {
  virtual ~GuideContext() = default;
};

// A demonstration that shows in its child "Content". With "autoHideInTime" it ends by itself.
class Guide : public Component {
 public:
  static void SetDone(GuideType type, bool isDone);

  virtual GuideType Type() const = 0;
  virtual void Initialize() {}
  virtual void Deinitialize() {}

  void Show(const GuideContext& context);
  void Done();

 protected:
  void Configure(const Json& settings) override { autoHideInTime = settings["autoHideInTime"].AsFloat(); }
  virtual void AutoHide() { Done(); }
  virtual void OnShow(const GuideContext& context) = 0;
  virtual void OnHide() = 0;

 private:
  float autoHideInTime = 0;
  RoutineHandle autoHide;
};

// Addresses the guides below it by their type.
class GuideController final : public MonoSingleton<GuideController> {
 public:
  void Initialize();
  void Deinitialize();
  void Show(GuideType type, const GuideContext& context);
  void Done(GuideType type);

 private:
  std::vector<Guide*> Guides() const { return GetNode().AllBelow<Guide>(); }
};

}  // namespace brisvane::CrossChallenge
