// The tools and items that are drawn in a set.
#pragma once

#include "engine/graphics/picture.h"
#include "frame/prelude.h"

namespace brisvane {

// Shows an escape object in the Image of its node.
class ObjectView : public Component {
 public:
  int Id = 0;

  // At its native size.
  void ChangeSprite(PictureRef sprite);

 protected:
  void Configure(const Json& settings) override;
};

class Tool : public ObjectView {
 private:
  void Configure(const Json& settings) override;
  void Created() override;

  PictureRef defaultSprite;
};

class Item : public ObjectView {
 private:
  void Configure(const Json& settings) override;
  void Created() override;
  int ShownId() const;

  // The item that takes the poster's place.
  int maxId = 0;
  bool useDropAsset = false;
};

// Of the views below `set`, shows this one tool and the items that the player has earned.
void ShowEscapeObjects(Node& set, int toolId);
void HideEscapeTools(Node& set);
// Shows the hole as large as it has grown, or hides it.
void ShowHole(Image& holeImage);

}  // namespace brisvane
