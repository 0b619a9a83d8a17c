/*
 * Lists the story's chapters as cards and opens the level grid of the one tapped. The dialog
 * creates a card for each chapter, and the card works out its own lock, frame and caption from
 * GameData. Both use SelectedChapterIndex, so the framed card is also the one scrolled to. A tap
 * stores its index in Reg::chapterIndex, which from then on outranks the level in play.
 */
#include "frame/helpers/string_util.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "home/chapters/chapter_picture.h"
#include "home/chapters/level_list_contexts.h"
#include "home/chapters/list_dialog_base.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

constexpr float kCardStep = 989;
constexpr float kListInset = 10;
constexpr float kUnlockDelay = 1.8f;
constexpr float kLockFadeTime = 1;
constexpr float kFrameFadeTime = 0.5f;

// Without a stored index, the chapter's distance from the start of ChapterInfos is its index. This
// relies on GetChapterByLevel returning an element of that same array. No chapter gives 0.
int SelectedChapterIndex() {
  if (Reg::chapterIndex >= 0) return Reg::chapterIndex;
  const ChapterInfo* chapter = GameData::GetChapterByLevel(GameData::CurrentLevel);
  return chapter ? static_cast<int>(chapter - GameData::ChapterInfos().data()) : 0;
}

class ChapterListItem final : public Component {
 public:
  void Init(int index, bool isEndLevel) {
    const ChapterInfo& chapter = *GameData::GetChapterByIndex(index);
    const bool isSelected = index == SelectedChapterIndex();
    // A chapter opens once the level before its first is passed. With startLevel 11, a
    // MaxPassedLevel of 10 unlocks it and 9 does not. The selected chapter is never locked.
    const bool isLocked = !isSelected && GameData::MaxPassedLevel + 1 < chapter.startLevel;
    Find<Text>("Caption")->SetText(
        isLocked ? std::to_string(chapter.id)
                 : fmt::format("{}. {}", chapter.id, StringUtil::ToUpper(chapter.name)));
    ShowChapterPicture(*Find("SceneImage"), index + 1);
    Find("Frame")->SetActive(isSelected);
    SetLocked(isLocked);
    if (isSelected && isEndLevel) PlayUnlock();
  }

 private:
  void SetLocked(bool isLocked) {
    Find("LockLevel")->SetActive(isLocked);
    Find<Button>("")->SetInteractable(!isLocked);
  }

  // Locks the card that Init has just opened, so its button stays dead until the sequence
  // completes after 1.8 + 1 + 0.5 = 3.3 seconds.
  void PlayUnlock() {
    SetLocked(true);
    Find("Frame")->SetAlpha(0);
    Sequence()
        .Interval(kUnlockDelay)
        .Call([this] { Find<Animator>("LockLevel")->Play("LockAnim"); })
        .Append(FadeTo(Find("LockLevel"), 0, kLockFadeTime).With(Ease::InQuart))
        .Append(FadeTo(Find("Frame"), 1, kFrameFadeTime))
        .OnComplete([this] { SetLocked(false); })
        .Play(this);
  }
};

// One card for each chapter of the story.
class ChapterListDialog final : public ListDialogBase {
  DialogType GetDialogType() const override { return DialogType::ChapterListDialog; }

  void Initialize(const DialogContextRef& context) override {
    ListDialogBase::Initialize(context);
    const auto& request = dynamic_cast<const ChapterListDialogContext&>(*context);
    currentStory = request.story;
    const Handle<ScrollView> scrollRect = Find<ScrollView>("List");
    for (int index = 0; index < GameData::GetChapterCount(); ++index) {
      const auto item = Instantiate<ChapterListItem>("Prefab/ChapterListItem", scrollRect->GetContent());
      item->GetNode().SetName(fmt::format("Chapter{}", index + 1));
      item->Init(index, request.IsEndLevel);
      item->Find<Button>("")->clicked.Add(this, [this, index] { OnChapterClicked(index); });
    }
    GetNode().Layout();
    // Index 2 scrolls to 2 * 989 - 10 = 1968, which leaves an inset of 10 before the card.
    scrollRect->JumpTo(static_cast<float>(SelectedChapterIndex()) * kCardStep - kListInset);
  }

  void OnChapterClicked(int index) {
    Reg::chapterIndex = index;
    SwitchTo(DialogType::LevelListDialogB,
             std::make_shared<LevelListDialogBContext>(currentStory, index, "main"));
  }

  void OnEscapeClose() override {
    Close();
    SceneNavigator::GoHome(false, TransitionType::Blind);
  }

  Story currentStory = Story::stickman;
};

REGISTER_COMPONENT(ChapterListItem);
REGISTER_COMPONENT(ChapterListDialog);

}  // namespace
}  // namespace brisvane
