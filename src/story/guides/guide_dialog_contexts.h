#pragma once

#include "frame/dialogs/dialog_context.h"
#include "frame/prelude.h"
#include "story/rules/i_guide_object.h"

namespace brisvane {

// Positions are in world units.
struct GuideTutorialDialogContext : DialogContext {
  GuideTutorialDialogContext(Handle<IGuideObject> obj, Vec2 maskPosition, std::optional<Vec2> handPosition,
                             std::optional<Vec2> target, bool mustClick, std::string tip,
                             float maskScaleValue, Breadcrumb from)
      : DialogContext(std::move(from)),
        Object(std::move(obj)),
        MaskPosition(maskPosition),
        MaskScaleValue(maskScaleValue),
        Target(target),
        HandPosition(handPosition),
        Tip(std::move(tip)),
        isMustClick(mustClick) {}

  // The tutorial whose elements are lifted above the dimming.
  Handle<IGuideObject> Object;
  Vec2 MaskPosition;
  float MaskScaleValue;
  // Where the hand moves to; without one it taps in place.
  std::optional<Vec2> Target;
  // Where the hand starts, if not on the spotlight.
  std::optional<Vec2> HandPosition;
  std::string Tip;
  // Only a tap on the lifted target goes on.
  bool isMustClick;
  // The lifted element that the spotlight, hand and tip follow when the screen changes shape.
  Handle<Node> Focus;
};

struct SimpleGuideDialogContext : DialogContext {
  SimpleGuideDialogContext(std::string message, Handle<IGuideObject> target)
      : Message(std::move(message)), Target(std::move(target)) {}

  std::string SortingLayer = "UIGuide";
  int OrderInLayer = 0;
  std::string Message;
  Handle<IGuideObject> Target;
};

struct CaptainSayingItem {
  std::string Message;
  bool IsSecondSpeaker = false;
};

struct CaptainSayingDialogContext : DialogContext {
  CaptainSayingDialogContext(std::vector<CaptainSayingItem> items, Action callback, Breadcrumb from = nullptr)
      : DialogContext(std::move(from)), Items(std::move(items)), Callback(std::move(callback)) {}

  // At least one.
  std::vector<CaptainSayingItem> Items;
  // Runs once when the talk ends, unless the scene changes first.
  Action Callback;
};

struct ColorGuideDialogContext : DialogContext {
  float positionY = 0;
};

}  // namespace brisvane
