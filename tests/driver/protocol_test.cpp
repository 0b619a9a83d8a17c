/*
 * Runs protocol lines against a launched game and checks both the JSON replies and what the game
 * did. The fixture launches once per test, after storing a preference, and Ask sends a line just
 * as the command loop would. Small layouts put in place of content files give the tests nodes with
 * known places.
 */
#include "driver/protocol.h"

#include "engine/graphics/bitmap.h"
#include "engine/net/network.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "support/play_test.h"

namespace brisvane {
namespace {

// Hears the back key and the app's pauses.
class LifeCounter : public Component {
 public:
  int backs = 0;
  int pauses = 0;

 private:
  void Update() override { backs += Input::BackPressed(); }
  // Adds one for a pause and nothing for a resume.
  void AppPaused(bool paused) override { pauses += paused; }
};

class ProtocolTest : public PlayTest {
 protected:
  ProtocolTest() {
    // Has to come before Launch, because preferences are stored before start-up.
    options.prefs.Set("stored", 7);
    Launch();
    Wait(1);
  }

  Json Ask(const std::string& line) { return ExecuteCommand(*game, line); }

  Json Seen(std::string_view path) {
    const Json look = Ask("look");
    for (const Json& node : look["nodes"].Items()) {
      if (node["path"] == Json(path)) return node;
    }
    // Null when no node has that path, so the callers' fallback values decide what their checks
    // then see.
    return {};
  }
};

TEST_F(ProtocolTest, LooksAndTapsThroughTheRealInputPath) {
  Content::Override("Keys", R"({"layer": "Host", "children": [
      {"name": "Key", "repeat": 2, "size": [200, 100], "Button": {}, "Text": {"text": "<color=red>{n}</color>"}}]})");
  int clicks = 0;
  Button* top = Instantiate("Keys")->AllBelow<Button>().back();
  top->clicked.Add(top, [&] { ++clicks; });

  // The 200 by 100 key covers 100 by 50 pixels of the 540 by 960 window, centred on (270, 480).
  // The text comes without its colour markup.
  EXPECT_EQ(Seen("Keys/Key[1]").Dump(),
            R"({"path":"Keys/Key[1]","rect":[220,455,100,50],"text":"2","image":"","tappable":true})");
  // The second key lies over the first and takes its taps. The fallback of true makes a missing
  // node fail this check too.
  EXPECT_FALSE(Seen("Keys/Key")["tappable"].AsBool(true));
  for (const char* line :
       {"tap Keys/Key[1]", "tap 221 456", "press 270 480", "move 280 480", "release", "tap 219 456"}) {
    EXPECT_EQ(Ask(line).Dump(), R"({"ok":true})");
  }
  // Three gestures land: the tap by path, the tap just inside the corner at (220, 455), and the
  // press that moves 10 pixels within the key. The tap at x = 219 is one pixel outside.
  EXPECT_EQ(clicks, 3);
}

TEST_F(ProtocolTest, ReportsWhatHappenedSinceTheLastState) {
  // Discards what start-up reported, so the next answer holds only what this test causes.
  Ask("state");
  Reg::PlatformAPI->ReportEvent("a", "b", "c");
  Log::Error("on purpose");
  DialogManager::ShowToast("hello");
  const Json state = Ask("state");
  EXPECT_EQ(state["prefs"]["stored"], Json(7));
  EXPECT_EQ(state["host"].Dump(), R"([["sendEvents","a","b","c"]])");
  EXPECT_EQ(Ask("state")["host"].Size(), 0u);
  EXPECT_THAT(state["errors"].AsStrings(), testing::ElementsAre("on purpose"));
  EXPECT_EQ(Ask("state")["errors"].Size(), 0u);
  EXPECT_THAT(Ask("look")["dialogs"].AsStrings(), testing::Contains("Toast"));

  const double before = Clock::UnixNow();
  Ask("clock 100");
  Ask("wait 0.5");
  // 100 seconds skipped and 0.5 waited make 100.5.
  EXPECT_NEAR(Clock::UnixNow() - before, 100.5, 0.001);
  Ask("network off");
  EXPECT_FALSE(Network::IsReachable());
  // The space in the file name shows that the argument is the rest of the line and not one word.
  Ask("shot " + folder.Path() + "/a b.png");
  EXPECT_EQ(Bitmap::Read(folder.Path() + "/a b.png")->height, 960);
}

TEST_F(ProtocolTest, TypesGoesBackPausesAndQuits) {
  Content::Override("Form",
                    R"({"layer": "Host", "children": [{"name": "Field", "use": "Pieces/TextField"}]})");
  const Handle<Node> form = Instantiate("Form");
  LifeCounter& counter = form->Add<LifeCounter>();
  Ask("tap Form/Field");
  // The first space ends the command; the second belongs to the text, as does the one at the end.
  Ask("text  two words ");
  EXPECT_EQ(form->Find<TextField>("Field")->GetText(), " two words ");
  Ask("back");
  EXPECT_EQ(counter.backs, 1);

  Ask("pause");
  EXPECT_TRUE(App::IsPaused());
  Ask("resume");
  EXPECT_FALSE(App::IsPaused());

  EXPECT_EQ(counter.pauses, 1);

  EXPECT_FALSE(Ask("state")["quit"].AsBool(true));
  game->Quit();
  // Quitting pauses the app first, hence the second pause.
  EXPECT_EQ(counter.pauses, 2);
  EXPECT_TRUE(Ask("state")["quit"].AsBool());
}

TEST_F(ProtocolTest, RefusesWhatItCannotDo) {
  for (const char* line :
       {"", "dance", "wait", "wait -1", "wait nan", "tap Nobody", "press 1", "network maybe", "shot /"}) {
    const Json reply = Ask(line);
    // The fallback of true makes a reply without "ok" fail as well.
    EXPECT_FALSE(reply["ok"].AsBool(true)) << line;
    EXPECT_NE(reply["error"].AsString(), "") << line;
  }
}

}  // namespace
}  // namespace brisvane
