/*
 * Reads and writes one property of a node as a Pose, so that numbers, pictures and texts can be
 * animated through the same calls. Exists tells whether the node has the component that the
 * property needs; Read and Write use that component unchecked, so Exists must hold before they are
 * called. The comparisons in Exists depend on the order of the Property values.
 */
#include "engine/animation/channel.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using Property = Channel::Property;

// Gives a reference into the caller's colour, so Write can change one part in place. Whatever is
// not red, green or blue is taken as opacity.
float& PartOf(Color& color, Property property) {
  return property == Property::Red     ? color.r
         : property == Property::Green ? color.g
         : property == Property::Blue  ? color.b
                                       : color.a;
}

}  // namespace

bool Channel::Exists() const {
  if (!node) return false;
  // Text has to be tested first, because it also lies above Fill in the order. What is left from
  // Fill on needs an image, and what lies below Red belongs to the node itself.
  if (property == Property::Text) return node->Get<Text>() != nullptr;
  if (property >= Property::Fill) return node->Get<Image>() != nullptr;
  return property < Property::Red || node->Get<Graphic>() != nullptr;
}

Pose Channel::Read() const {
  switch (property) {
    case Property::X: return {node->Position().x};
    case Property::Y: return {node->Position().y};
    case Property::Width: return {node->Size().x};
    case Property::Height: return {node->Size().y};
    case Property::ScaleX: return {node->Scale().x};
    case Property::ScaleY: return {node->Scale().y};
    case Property::TurnX: return {node->Turn().x};
    case Property::TurnY: return {node->Turn().y};
    case Property::Rotation: return {node->Rotation()};
    case Property::Alpha: return {node->Alpha()};
    // A flag travels as 1 or 0, and Write takes every number but 0 as true.
    case Property::Active: return {node->IsActive() ? 1.f : 0.f};
    case Property::Fill: return {node->Get<Image>()->FillAmount()};
    case Property::Picture: return {0, node->Get<Image>()->GetPicture()};
    case Property::Text: return {0, nullptr, node->Get<Text>()->GetText()};
    // Red, Green, Blue and Opacity end up here.
    default: {
      Color color = node->Get<Graphic>()->GetColor();
      return {PartOf(color, property)};
    }
  }
}

void Channel::Write(const Pose& pose) const {
  // A node that is gone takes no more writes.
  if (!node) return;
  const float value = pose.number;
  switch (property) {
    case Property::X: return node->SetX(value);
    case Property::Y: return node->SetY(value);
    case Property::Width: return node->SetWidth(value);
    case Property::Height: return node->SetHeight(value);
    // The setter takes both axes, so the other one is read back and kept. That lets ScaleX and
    // ScaleY be driven by separate channels; the turn works alike.
    case Property::ScaleX: return node->SetScale({value, node->Scale().y});
    case Property::ScaleY: return node->SetScale({node->Scale().x, value});
    case Property::TurnX: return node->SetTurn({value, node->Turn().y});
    case Property::TurnY: return node->SetTurn({node->Turn().x, value});
    case Property::Rotation: return node->SetRotation(value);
    case Property::Alpha: return node->SetAlpha(value);
    case Property::Active: return node->SetActive(value != 0);
    case Property::Fill: return node->Get<Image>()->SetFillAmount(value);
    case Property::Picture: return node->Get<Image>()->SetPicture(pose.picture);
    case Property::Text: return node->Get<Text>()->SetText(pose.text);
    default: {
      Graphic& graphic = *node->Get<Graphic>();
      // Starts from the present colour, so channels for different parts of it do not undo each
      // other.
      Color color = graphic.GetColor();
      PartOf(color, property) = value;
      graphic.SetColor(color);
    }
  }
}

}  // namespace engine
