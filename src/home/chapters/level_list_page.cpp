/*
 * Fills a page with level tiles when it is first opened. Init runs the virtual Build only once, so
 * a chapter's page must get its range from SetLevelIndex before that. Each of its tiles then shows
 * whether its level is locked, passed or current, and starts the level when tapped.
 */
#include "home/chapters/level_list_page.h"

#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

constexpr const char* kItemTemplate = "Prefab/LevelListItem";

class LevelListItem final : public Component {
 public:
  void SetData(int maxPassed, int current, int order) {
    LevelOrder = order;
    // One level beyond the highest passed is open. With maxPassed at 4, level 5 is unlocked
    // without the pass mark and level 6 is locked.
    const bool isUnlocked = order <= maxPassed + 1;
    Find<Image>("")->SetPicture(isUnlocked ? "Art/ui/tile_paper" : "Art/ui/tile_stone");
    Find<Text>("LevelText")->SetText(isUnlocked ? std::to_string(order) : "");
    Find("LockImage")->SetActive(!isUnlocked);
    Find("PassImage")->SetActive(order <= maxPassed);
    Find("HeadImage")->SetActive(order == current);
    const Handle<Button> button = Find<Button>("");
    button->SetInteractable(isUnlocked);
    if (isUnlocked) button->clicked.Add(this, &LevelListItem::OnItemClicked);
  }

 private:
  void OnItemClicked() {
    if (GameData::TryGotoLevel(LevelOrder)) {
      SceneNavigator::GoGame(TransitionType::Blind);
    } else {
      Reg::PlatformAPI->ShowToast(fmt::format("Level {} is not unlocked", LevelOrder));
    }
  }

  int LevelOrder = 0;
};

REGISTER_COMPONENT(LevelListItem);

}  // namespace

REGISTER_COMPONENT(LevelListPage);
REGISTER_COMPONENT(LevelListPageB);

void LevelListPage::Init() {
  if (!std::exchange(isFirstOpen, true)) Build();
}

void LevelListPage::Build() {
  for (int i = 0; i < countPerPage; ++i) Instantiate(kItemTemplate, this);
}

void LevelListPageB::SetLevelIndex(int levelIndex, int startIndex, int endIndex) {
  firstLevel = startIndex + levelIndex * countPerPage;
  // The last page may be short: with 20 levels a page, a first level of 41 and a chapter that ends
  // at 50, it stops at 50 and not 60.
  lastLevel = std::min({firstLevel + countPerPage - 1, endIndex, GameData::GetLevelsCount()});
}

void LevelListPageB::Build() {
  for (int order = firstLevel; order <= lastLevel; ++order) {
    const auto item = Instantiate<LevelListItem>(kItemTemplate, this);
    item->GetNode().SetName(fmt::format("Level{}", order));
    item->SetData(GameData::MaxPassedLevel, GameData::CurrentLevel, order);
  }
}

}  // namespace brisvane
