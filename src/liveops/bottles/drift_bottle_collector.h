#pragma once

#include "frame/prelude.h"
#include "liveops/rules/activity_detail.h"

namespace brisvane {

// The drift bottles' entry, with the stars collected so far: Evt/DriftBottleEntry.
class DriftBottleCollector : public Component {
 public:
  // Shows the widget while the event runs. With "isAutoSetting" it also calls Setup.
  void Init();
  // Unless forced, it leaves out the stars last added, for DoubleSetup to fill in.
  void Setup(bool isForce);
  void DoubleSetup();

  // Slides to the mirrored x, and to 0.
  void ComeOver(Action onComplete);
  void Gone();
  void ShowProgressParticle();
  void StopProgressParticle();

 private:
  void Configure(const Json& settings) override;
  void Created() override;
  bool IsOnGoing() const { return eventDetail && eventDetail->IsOnGoing(); }
  void SetProgress(bool isForce, float duration);
  void OnDriftBottleClick();
  void EnterEvent();

  bool isAutoSetting = false;
  std::string clickLable;
  // Collecting, and full.
  std::vector<std::string> bottleSprites;
  ActivityRef eventDetail;
  Tween progressTween;
};

}  // namespace brisvane
