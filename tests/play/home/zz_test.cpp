/*
 * Lays chapters 1 to 24 out in one picture, then opens a mission transition and a level-clear
 * dialog and takes shots of both. The results are pictures to look at, with no expectations on
 * them.
 */
#include "support/play_test.h"
#include "home/chapters/transition_util.h"
#include "home/level_clear/level_clear_dialog_context.h"
#include "frame/dialogs/dialog_manager.h"
#include "story/rules/game_data.h"
namespace brisvane {
using Zz = PlayTest;
TEST_F(Zz, Pics) {
  LaunchAtLevel(21);
  Screen::Resize({1440,1920});
  auto& root = Stage::Root();
  std::vector<Handle<Node>> v;
  // Four columns by six rows around the centre: i = 0 lands at (-525, 790), i = 23 at (525, -790).
  for (int i=0;i<24;++i){ auto n=Instantiate(fmt::format("Chapters/{}",i+1)); n->SetScale(0.44f); n->SetPosition({(i%4-1.5f)*350, (2.5f-i/4)*316}); v.push_back(n);}
  Wait(0.1); game->Shot("/tmp/shots/home/pics.png"); (void)root;
  for (auto n: v) n->Destroy();
  Screen::Resize({540,960});
  TransitionUtil::OpenNewMission(41,false,*GameData::GetChapterByLevel(41),GameData::GetChapterByLevel(40),nullptr);
  Wait(2); Shot("t1"); Tap("SubmitButton"); Wait(3); Shot("t2"); Back(); Wait(2);
  DialogManager::ShowDialog(DialogType::LevelClearDialog, LevelClearDialogContext(20,false,nullptr));
  Wait(5); Shot("t3");
}
}
