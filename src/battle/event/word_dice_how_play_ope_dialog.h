#pragma once

#include "frame/prelude.h"
#include "liveops/toolkit/ope_dialog_base.h"

namespace brisvane {

// Slides its child "Strip" between two pages. Setting: "cellSize", a page's width.
class HowPlay_PageTurningAnim : public Component {
 public:
  // Whether the page changes; if so `callBack` runs after the slide.
  bool OnLeftButtonClicked(Action callBack) {
    return CurIndex > 0 && TurnTo(CurIndex - 1, std::move(callBack));
  }
  bool OnRightButtonClicked(Action callBack) {
    return CurIndex <= 0 && TurnTo(CurIndex + 1, std::move(callBack));
  }
  void ChangeDots(int index) { CurIndex = index; }

  int CurIndex = 0;

 private:
  void Configure(const Json& settings) override { cellSize = settings["cellSize"].AsInt(); }
  bool TurnTo(int index, Action callBack);

  int cellSize = 0;
  Tween _sequence;
};

class WordDiceHowPlayOpeDialog : public OpeDialogBase {
 public:
  static void ShowDialog();
  void SetContext(const OpeDialogContextRef& context) override;
};

}  // namespace brisvane
