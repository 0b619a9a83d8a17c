#pragma once

#include "frame/dialogs/dialog_context.h"
#include "frame/dialogs/dialog_type.h"
#include "frame/dialogs/dialog_view.h"
#include "frame/prelude.h"

namespace brisvane {

// A dialog of the core stack; docs/architecture.md shows how to add one. Its OnClick handlers and
// its listeners on the global bus end by themselves just after WillClose.
class DialogBase : public DialogView {
 public:
  virtual DialogType GetDialogType() const = 0;

  // An override calls this first.
  virtual void Initialize(const DialogContextRef& context);
  virtual void OnOpen();
  // False passes the back key on to the live-ops stack and the scene.
  virtual bool ShouldCloseOnEscape() const { return true; }
  // False swallows the back key.
  virtual bool Closable() const { return true; }
  // The dialog is the top one again, or another was stacked over it.
  virtual void OnRestore() {}
  virtual void OnHide() {}

  // The ways out.
  void Close();
  virtual void OnClose() { Close(); }
  virtual void OnEscapeClose() { OnClose(); }
  virtual void CloseImmediate();
  virtual void OnReplace();
  // The scene is changing, and takes the dialog's node with it.
  virtual void Dispose();

  void DestroySelf() { GetNode().Destroy(); }

 protected:
  // Runs before every way out.
  virtual void WillClose() {}
  virtual void DidClose();
  virtual void DoOpenAction();
  // Ends in DidClose.
  virtual void DoCloseAction();

  Tween tweener;

 private:
  friend class DialogManager;
  void Leave(void (*tellManager)(DialogBase&));

  // Whether the manager is told of its opening and closing.
  bool managed = false;
};

// A dialog that takes arguments of type T.
template <class T>
class DialogBaseOf : public DialogBase {
 public:
  void Initialize(const DialogContextRef& context) override {
    dialogContext = std::dynamic_pointer_cast<T>(context);
    DialogBase::Initialize(context);
  }

 protected:
  void DidClose() override {
    DialogBase::DidClose();
    dialogContext = nullptr;
  }

  // Throws when the dialog was given no T, or has closed.
  T& Context() const {
    if (!dialogContext) throw std::logic_error(fmt::format("{} has no context", NameOf(GetDialogType())));
    return *dialogContext;
  }

  std::shared_ptr<T> dialogContext;
};

// The canvas adapts every screen to tablets, which leaves these nothing to add.
using StoryIpadAdaptedOpeDialogBase = DialogBase;
template <class T>
using StoryIpadAdaptedOpeDialogBaseOf = DialogBaseOf<T>;

}  // namespace brisvane
