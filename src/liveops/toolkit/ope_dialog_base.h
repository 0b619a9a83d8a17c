#pragma once

#include "frame/dialogs/dialog_view.h"
#include "frame/prelude.h"
#include "frame/scenes/scene_base_controller.h"

namespace brisvane {

// Base of a live-ops dialog's arguments.
struct OpeDialogContext {
  virtual ~OpeDialogContext() = default;
  // Runs when its dialog is disposed.
  virtual void Dispose() {}

  bool playOpenSound = true;
};

template <class T>
struct OpeDialogContextOf : OpeDialogContext {
  explicit OpeDialogContextOf(T data) : AttachedData(std::move(data)) {}
  T AttachedData;
};

using OpeDialogContextRef = std::shared_ptr<OpeDialogContext>;

// A dialog of the live-ops stack; it binds its children in SetContext. Its OnClick handlers end when
// it starts to close, and so do its listeners on both buses.
class OpeDialogBase : public DialogView {
 public:
  // The name of its template under Dialogs/.
  const std::string& DialogName() const { return dialogName; }
  // Closing itself plays no sound. A second call does nothing.
  void Close(bool animated = true, bool playSound = true);
  bool IsClosing() const { return closing; }

  // An override calls this first.
  virtual void SetContext(const OpeDialogContextRef& /*context*/) {}
  // Either of these makes the back key leave the dialog open.
  virtual bool IgnoreEscape() const { return false; }
  virtual bool Closable() const { return true; }
  virtual void OnHide() { SetActive(false); }
  virtual void OnRestore() { SetActive(true); }

 protected:
  // The show animation has ended.
  virtual void OpenComplete() {}
  // Runs once, whichever way the dialog goes.
  virtual void Dispose() {}
  // Not yet played. The base plays them, and takes their OnComplete.
  virtual std::optional<Tween> GetShowAnimation() { return PopIn(SetShowDelay()); }
  virtual std::optional<Tween> GetHideAnimation() { return std::nullopt; }
  virtual float SetShowDelay() const { return 0; }

  // An override calls this one's.
  void Destroyed() override { DisposeOnce(); }

 private:
  friend class OpeDialogController;
  void InitWith(std::string name);
  void OnOpen();
  void StartClosing();
  void DisposeOnce();
  void DidClose();

  std::string dialogName;
  Tween showAnimation;
  bool closing = false;
  bool disposed = false;
};

// A dialog that takes arguments of type T.
template <class T>
class OpeDialogBaseOf : public OpeDialogBase {
 public:
  void SetContext(const OpeDialogContextRef& context) override {
    selfContext = std::dynamic_pointer_cast<T>(context);
  }

 protected:
  void Dispose() override {
    if (selfContext) selfContext->Dispose();
  }

  // Null when the dialog was given no T.
  std::shared_ptr<T> selfContext;
};

// The canvas adapts every screen to tablets, which leaves these nothing to add.
using IpadAdaptedOpeDialogBase = OpeDialogBase;
template <class T>
using IpadAdaptedOpeDialogBaseOf = OpeDialogBaseOf<T>;
using OpeIpadAdaptedControllerBase = SceneBaseController;
template <class T>
using OpeIpadAdaptedControllerBaseOf = SceneBaseControllerOf<T>;

}  // namespace brisvane
