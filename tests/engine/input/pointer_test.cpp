/*
 * Feeds presses, drags and taps to nodes built from JSON and checks who hears of them. Finger and
 * Dragger append the events they receive to a string, so a test compares their whole order at
 * once. Clicked reports a tap by the name of the button that took it.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

class Finger : public Component, public PointerListener {
 public:
  std::string heard;

 private:
  void PointerDown(const Pointer&) override { heard += "down "; }
  void PointerUp(const Pointer&) override { heard += "up "; }
  void PointerClick(const Pointer&) override { heard += "click "; }
  void PointerEnter(const Pointer&) override { heard += "enter "; }
  void PointerExit(const Pointer&) override { heard += "exit "; }
};

class Dragger : public Component, public DragListener {
 public:
  std::string heard;

 private:
  void DragBegan(const Pointer&) override { heard += "began "; }
  void DragEnded(const Pointer&) override { heard += "ended "; }
};

class PointerTest : public EngineTest {
 protected:
  // The name of the button that a tap there clicks.
  std::string Clicked(Node& root, Vec2 place) {
    std::string name;
    // The handlers refer to the local name, which ends with this call. Clearing first removes
    // those of the call before, so that none writes to a name that is gone.
    for (Button* button : root.AllBelow<Button>()) {
      button->clicked.Clear();
      button->clicked.Add(button, [&name, button] { name = button->GetNode().Name(); });
    }
    Tap(place);
    return name;
  }
};

TEST_F(PointerTest, ATapGoesToTheTopmostTaker) {
  Node& root = *Build(R"({"anchor": "fill", "children": [
      {"name": "Low", "size": 200, "Button": {}},
      {"name": "Window", "pos": [0, 400], "size": 100, "clip": true, "children": [{"name": "Clipped", "size": 300, "Button": {}}]},
      {"name": "Cover", "anchor": "fill", "blocks": true, "active": false}]})");
  EXPECT_EQ(Clicked(root, {90, 90}), "Low");
  // The window reaches from y 350 to 450, so 440 hits and 470 misses, although the button itself
  // goes up to 550.
  EXPECT_EQ(Clicked(root, {0, 440}), "Clipped");
  EXPECT_EQ(Clicked(root, {0, 470}), "");

  root.Find("Cover")->SetActive(true);
  EXPECT_EQ(Clicked(root, {0, 0}), "");
  root.Find("Low")->SetLayer("UIGuide");
  Screen::Resize({768, 1024});
  EXPECT_EQ(Clicked(root, {90, -90}), "Low");
  root.Find<Button>("Low")->SetInteractable(false);
  EXPECT_EQ(Clicked(root, {0, 0}), "");
}

TEST_F(PointerTest, LeavingCancelsAClickAndSoDoesADrag) {
  Node& root = *Build(R"({"children": [{"name": "Key", "size": 200, "blocks": true}]})");
  Finger& finger = root.Find("Key")->Add<Finger>();
  Press({0, 0});
  DragTo({300, 0});
  Release();
  EXPECT_EQ(std::exchange(finger.heard, ""), "enter down exit up ");

  // The dragger sits on the parent of Key. A move of 10 is still a click; 60 is a drag, which
  // takes the click away though the pointer stays within the key.
  const Dragger& dragger = root.Add<Dragger>();
  Press({0, 0});
  DragTo({10, 0});
  Release();
  EXPECT_EQ(std::exchange(finger.heard, ""), "enter down up click exit ");
  Press({0, 0});
  DragTo({60, 0});
  Release();
  EXPECT_EQ(finger.heard, "enter down up exit ");
  EXPECT_EQ(dragger.heard, "began ended ");
}

TEST_F(PointerTest, TheQuickestTapIsDownForAFrameAndMayDestroyItsButton) {
  const Handle<Node> node = Build(R"({"size": 200, "Button": {}})");
  node->Get<Button>()->clicked.Add(node.Get(), [node] { node->Destroy(); });
  // Press and release come before a frame has seen the press, yet it must still last one frame;
  // the click, and with it the destruction, follows on the next.
  Input::Press(Screen::Viewport().Center());
  Input::Release();
  Frames();
  EXPECT_TRUE(Input::IsPointerDown());
  Frames();
  EXPECT_FALSE(node);
  Tap({0, 0});
}

}  // namespace
}  // namespace engine
