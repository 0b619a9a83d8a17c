/*
 * Gives the board tutorials their shared moves: limit taps to one letter and spotlight it, let the
 * captain talk, or hold the board for a while. Say goes on to the next step by itself, while the
 * others leave that to the caller.
 */
#include "story/guides/board_guide.h"

#include "frame/dialogs/block_layer.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/time/timer.h"
#include "story/tiles/operating_zone.h"

namespace brisvane {

void BoardGuide::PointAtLetter(char letter, const std::string& tip) {
  for (const Handle<LetterBox>& tile : OperatingZone::Instance->letterBoxes) {
    const bool matches = tile->GetLetterInfo()->Letter == letter;
    tile->SetClickable(matches);
    if (matches) Highlight(tile, tip);
  }
}

void BoardGuide::Highlight(NodeRef target, std::string tip) {
  SetElements({target});
  Show(target->WorldPosition(), std::move(tip), kSpotlightScale);
}

void BoardGuide::Say(std::vector<CaptainSayingItem> items) {
  DialogManager::ShowDialog(DialogType::CaptainSayingDialog,
                            CaptainSayingDialogContext(std::move(items), Guard([this] { MoveNext(); })));
}

void BoardGuide::BlockFor(float seconds, Action then) {
  BlockLayer::Instance->Show();
  // The layer is hidden before `then` runs, so `then` may call BlockFor again without its block
  // being lifted at once.
  const auto unblock = [then] {
    BlockLayer::Instance->Hide();
    if (then) then();
  };
  Timer::Schedule(seconds, unblock, this);
}

}  // namespace brisvane
