#pragma once

#include "engine/core/date_time.h"
#include "frame/dialogs/dialog_context.h"
#include "frame/prelude.h"

namespace brisvane {

struct LandingRewardDialogContext : DialogContext {
  LandingRewardDialogContext(DateTime currentTime, int landingCount, Breadcrumb from = nullptr)
      : DialogContext(std::move(from)), CurrentTime(currentTime), LandingCount(landingCount) {}

  DateTime CurrentTime;
  // Today's day of the cycle, from 1.
  int LandingCount;
};

// Opens the login reward, once a calendar day.
void ShowLandRewardDialog();

}  // namespace brisvane
