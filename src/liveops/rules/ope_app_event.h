// The events of the live-ops bus.
#pragma once

#include <span>

#include "frame/events/multi_value.h"
#include "frame/prelude.h"

namespace brisvane {

template <class... Values>
using OpeMultiValueOf = Core::MultiValue<Values...>;

// Deduces the types from arguments taken by value, so a string literal is held as a const char*
// and not as a std::string.
struct OpeMultiValue {
  template <class... Values>
  static OpeMultiValueOf<Values...> Create(Values... values) {
    return OpeMultiValueOf<Values...>(std::move(values)...);
  }
};

// The base of what the bus carries. Its virtual destructor makes it polymorphic, which the
// dynamic_cast in AddEventListener needs in order to tell the kinds of event apart.
struct OpeAppEvent {
  explicit OpeAppEvent(std::string name) : type(std::move(name)) {}
  virtual ~OpeAppEvent() = default;

  // The key under which the dispatcher looks up listeners; const, as one event object passes
  // through them all.
  const std::string type;
};

// Two to five values.
template <class... Items>
struct OpeAppEventOf : OpeAppEvent {
  // The value types are part of the event's type: a balance change from 100 to 120 is an
  // OpeAppEventOf<int, int>, and a listener that names other types is passed over.
  OpeAppEventOf(std::string name, Items... items)
      : OpeAppEvent(std::move(name)), Value(std::move(items)...) {}
  const OpeMultiValueOf<Items...> Value;
};

// A single value is reached through data, without a MultiValue around it.
template <class T>
struct OpeAppEventOf<T> : OpeAppEvent {
  OpeAppEventOf(std::string name, T value) : OpeAppEvent(std::move(name)), data(std::move(value)) {}
  // In a list event T is a const reference, so this is a reference too and nothing is copied. A
  // listener that wants the items later must copy them.
  const T data;
};

// These two lend the poster's own items, for as long as the dispatch lasts.
template <class T>
using OpeAppListEvent = OpeAppEventOf<const std::vector<T>&>;
template <class T>
using OpeAppArrayEvent = OpeAppEventOf<std::span<const T>>;

// The keys are compared by their text, not by the constant's name, so two constants with equal
// text would share their listeners.
struct OpeEventName {
  static constexpr const char* DIALOG_OPENED = "dialogOpened";
  static constexpr const char* DIALOG_CLOSED = "dialogClosed";
  static constexpr const char* DIALOGS_ALL_CLEARED = "dialogsAllCleared";
  // The balance before and after.
  static constexpr const char* COINS_VALUE_CHANGE = "coins_value_change";
  // A balance to show.
  static constexpr const char* UPDATE_COINS = "update_coins";
  static constexpr const char* CREDIT_CANVAS_SHAKE = "credit_canvas_shake";
  static constexpr const char* PAUSE_TIMER_COUNTDOWN = "pause_timer_countdown";
  // Both carry the PayableUnit and the host's message, a std::string.
  static constexpr const char* PAYMENT_SUCCEED = "paymentSucceed";
  static constexpr const char* PAYMENT_FAILED = "paymentFailed";
  static constexpr const char* PIGGYBANK_UPDATED = "piggybank_updated";
  static constexpr const char* ELPBANK_UPDATED = "elpbank_updated";
  static constexpr const char* SHOW_WHEEL_INFO = "show_wheel_info";
  static constexpr const char* WORDDICE_GO_START = "worddice_go_start";
  static constexpr const char* WORDDICE_MATCHED = "worddice_matched";
  static constexpr const char* WORDDICE_START_DRAW = "vrask_game_start_draw";
  static constexpr const char* WORDDICE_DRAW = "vrask_game_draw";
  static constexpr const char* WORDDICE_RESTART = "restart_worddice";
  static constexpr const char* MOLE_ONLINE_ROBOT_FINISH = "moleOnlineRobotFinish";
};

}  // namespace brisvane
