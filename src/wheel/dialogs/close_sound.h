#pragma once

#include "frame/audio/sound_helper.h"
#include "liveops/toolkit/ope_dialog_base.h"

namespace brisvane::Wheel {

// The wheel's dialogs close with the close sound, which the live-ops stack leaves to each dialog.
inline void CloseWithSound(OpeDialogBase& dialog) {
  if (dialog.IsClosing()) return;
  SoundHelper::Close();
  dialog.Close();
}

}  // namespace brisvane::Wheel
