/*
 * Lists the event types by which CrossEventDispatcher files its listeners.
 */
#pragma once

namespace brisvane::Core::Events {

enum class CrossAppEventType {
  EnterLevel,
  Collect_Extra_Word,
  CHECK_ANSWER,
  RECOGNIZE_STATE_CHANGED,
  REQUEST_CANCEL_OPERATION,
  CLEAR_LETTER_SELECTION_STATE,
  WIPE_OPERATION_BEGAN,
  WIPE_OPERATION_CANCELED,
  WIPE_OPERATION_ENDED,
  WIPE_OPERATION_TRUE,
  WIPE_OPERATION_WRONG,
  LETTER_MOVE_OVER,
  CHANGE_LETTER_STATE,
  CHANGE_WORDPREVIEW_INDEXES,
  GAME_WILL_FINISH,
  CHECK_ANSWER_FAILED,
  GAME_IS_READY,
  GAME_DID_FINISH,
  REQUEST_SHUFFLE,
  SHOW_HINT,
  CLEAR_DIALOG_CLOSED,
  CurrencyCountChanged,
  ExtraRewardCollected,
  ClickGroupEntry,
  ClickLevelEntry,
  PlayHidePanAnim,
  DialogOpened,
  DialogCleared,
  GUIDE_PROGRESS,
  // Equals the number of events above it, 29, as long as it stays last and no member is given a
  // value of its own.
  MaxCount,
};

}  // namespace brisvane::Core::Events
