// What the dialogs of the core stack and of the live-ops stack have in common.
#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The component on a dialog template's root. Its child "Panel", if any, is what pops in.
class DialogView : public Component {
 protected:
  // The handler lasts until the dialog starts to close, so no button works twice.
  template <class Self>
  Handle<Button> OnClick(std::string_view buttonName, void (Self::*handler)()) {
    return OnClick(buttonName, [this, handler] { (static_cast<Self*>(this)->*handler)(); });
  }
  Handle<Button> OnClick(std::string_view buttonName, Action handler);

  // Puts the dialog on the "UI" layer unless its template names one, and finds the panel.
  void SetUpView();
  // Ends this dialog's button handlers and its listeners on the global bus.
  void StopListening();
  // Fades the dialog in and swells its panel, on unscaled time. Not yet played.
  Tween PopIn(float delay = 0);
  // The reverse, and quicker.
  Tween PopOut();

  Handle<Node> panel;
  Vec2 originViewScaleValue{1, 1};
};

// The dialogs on screen, lowest first. Those that were destroyed behind its back drop out.
template <class Dialog>
class DialogStack {
 public:
  const std::vector<Handle<Dialog>>& All() {
    std::erase(dialogs, Handle<Dialog>());
    return dialogs;
  }
  bool IsEmpty() { return All().empty(); }
  Handle<Dialog> Top() { return IsEmpty() ? nullptr : dialogs.back(); }

  void Push(Dialog& dialog) { dialogs.emplace_back(dialog); }
  // False when it was not there.
  bool Remove(Dialog& dialog) { return std::erase(dialogs, Handle<Dialog>(dialog)) > 0; }
  void Clear() { dialogs.clear(); }

 private:
  std::vector<Handle<Dialog>> dialogs;
};

inline std::string DialogTemplatePath(std::string_view name) { return fmt::format("Dialogs/{}", name); }

}  // namespace brisvane
