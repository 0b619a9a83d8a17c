#pragma once

#include "frame/prelude.h"
#include "story/rules/letter_info.h"
#include "story/tiles/letter_face.h"

namespace brisvane {

enum class LetterBgKinds { Stone_1, Stone_2, Stone_3, Stone_4 };

// One kind of stone: its plain look, and its grey one.
struct LetterBgSpritesKinds {
  std::vector<ButtonStateSprites> stateBgSprites;
};

// One tile.
class LetterBox final : public LetterFace {
 public:
  void Initialize(bool isChallenge);
  void Dispose() { clickable = false; }
  void TransInit(Vec2 anchoredPosition, Node& parent);

  const LetterRef& GetLetterInfo() const { return letterInfo; }
  void SetLetter(LetterRef info);
  // Redraws the tile by its state; a grey one blows up.
  void UpdateUI(bool isClickBomb);
  void BombAnim(float waifTime = kExplosionDelay);
  void ShowBombFlag() { bombFlag->SetActive(true); }
  // Nothing of it is left to see or to tap.
  bool IsBlownUp() const { return !body->IsActive(); }

  void Hide() { SetActive(false); }
  void Display() { SetActive(true); }
  // For tutorials: the tile looks the same, and ignores taps.
  void SetClickable(bool enable) { clickable = enable; }
  // Locks and dims the tile, or frees it.
  void CloseButtonClicked() { clickButton->SetInteractable(false); }
  void OpenButtonClicked() { clickButton->SetInteractable(true); }

  void OnClicked();
  void OnCellClicked();
  void OnCellDragged(int slot);
  void RequestSwap(const LetterBox& to);

  void PlayRotateAnim();
  void OnRotateAnimComplete() { rotateAnim->SetEnabled(false); }
  void SetUseless();

  LetterBgKinds BgKinds = LetterBgKinds::Stone_1;

 private:
  static constexpr float kExplosionDelay = 0.3f;

  void Configure(const Json& settings) override;
  void Created() override;
  void ShowLetter(char letter) override;
  void UpdateUIChallenge();
  void Explode();

  Handle<Node> body;
  Handle<Node> bombFlag;
  Handle<Button> clickButton;
  Handle<Animator> rotateAnim;
  std::vector<LetterBgSpritesKinds> letterBgSpritesKinds;
  LetterRef letterInfo;
  bool clickable = false;
  bool challengeMode = false;
};

}  // namespace brisvane
