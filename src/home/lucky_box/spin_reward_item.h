/*
 * Declares the tile's component: SetItemValue fills it and also clears the selection, so
 * SetSelected has to follow it. StartBlinking keeps its endless tween in selectedAnim for
 * StopBlinking to kill.
 */
#pragma once

#include "home/rules/lucky_box.h"

namespace brisvane {

// One tile of the lucky box.
class SpinRewardItem : public Component {
 public:
  void SetItemValue(const SpinRewardItemValue& value);
  void SetSelected(bool isSelected);
  void StartBlinking();
  void StopBlinking();

 private:
  void Created() override;
  void Show(std::string_view picture, std::string text);
  void ShowBackground(bool isSelected);

  Handle<Image> itemBg;
  Handle<Image> itemImage;
  Handle<Text> itemText;
  Handle<Node> topPointer;
  Handle<Node> bottomPointer;
  Tween selectedAnim;
};

}  // namespace brisvane
