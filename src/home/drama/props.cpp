// What lets one clip put any picture anywhere on a set.
#include "frame/prelude.h"

namespace brisvane {
namespace {

// Keeps its node at the size of whichever picture it shows.
class NativeSize final : public Component {
  void Arrange() override {
    if (Image* image = GetNode().Get<Image>(); image && image->GetPicture()) image->SetNativeSize();
  }
};

// Keeps its node level however the arm that carries it turns, so that no soup is spilled.
class Upright final : public Component {
  void Arrange() override {
    float inherited = 0;
    for (const Node* above = GetNode().Parent(); above; above = above->Parent())
      inherited += above->Rotation();
    GetNode().SetRotation(-inherited);
  }
};

REGISTER_COMPONENT(NativeSize);
REGISTER_COMPONENT(Upright);

}  // namespace
}  // namespace brisvane
