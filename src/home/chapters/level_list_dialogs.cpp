/*
 * Lays pages of levels side by side and slides the strip to turn them. A subclass adds its pages
 * first and then calls OpenAt, which places the strip at once and connects the arrows. Arrows and
 * swipes both go through MoveToNext to SelectPage, which keeps the index, the arrows and the title
 * in step. One dialog covers a single chapter, the other the whole story.
 */
#include "frame/dialogs/dialog_manager.h"
#include "frame/helpers/string_util.h"
#include "frame/scenes/scene_navigator.h"
#include "home/chapters/level_list_contexts.h"
#include "home/chapters/level_list_page.h"
#include "home/chapters/list_dialog_base.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

constexpr float kPageStep = 1080;
constexpr float kTurnTime = 0.5f;
constexpr float kSwipeLength = 1000;

// Division rounded up: if a page held 20 levels, 20 would need one page and 21 would need two.
int PagesFor(int levels) { return (levels + LevelListPage::countPerPage - 1) / LevelListPage::countPerPage; }

// A swipe is measured on the pointer's pixel projected once more, as if it were a place in the
// world. That makes the threshold a short flick.
float SwipeX(Vec2 world) { return Screen::WorldToPixel(Screen::WorldToPixel(world)).x; }

// A strip of pages, turned by two arrows or by a swipe that may start on a level's button.
class LevelGridDialog : public ListDialogBase, public DragListener {
 protected:
  template <class Page>
  Handle<Page> AddPage(std::string_view path) {
    const Handle<Page> page = Instantiate<Page>(path, Find("Content"));
    // The list's size before the page is added is its index, so the first page sits at 0 and the
    // second at 1080.
    page->GetNode().SetX(static_cast<float>(levelLists.size()) * kPageStep);
    levelLists.emplace_back(*page);
    return page;
  }

  void OpenAt(int page) {
    SelectPage(page);
    Find("Content")->SetX(StripX());
    OnClick("LeftButton", [this] { OnArrowClicked(-1); });
    OnClick("RightButton", [this] { OnArrowClicked(1); });
  }

  // Ignores the arrows and swipes.
  bool freeze = false;

 private:
  // Page 1 gives 0 and page 3 gives 1080 - 3240 = -2160, which cancels that page's own offset of
  // 2160.
  float StripX() const { return kPageStep - static_cast<float>(CurIndex) * kPageStep; }

  void SelectPage(int page) {
    const int paginalCount = static_cast<int>(levelLists.size());
    // Needs at least one page, since the upper bound must not fall below 1. A request for page 0
    // opens page 1.
    CurIndex = std::clamp(page, 1, paginalCount);
    // Init builds a page's items just once, so pages are filled when first visited and may be
    // selected again.
    levelLists[CurIndex - 1]->Init();
    Find("LeftButton")->SetActive(CurIndex > 1);
    Find("RightButton")->SetActive(CurIndex < paginalCount);
    Find<Text>("Ribbon/Title")->SetText(fmt::format("Chapter {}", CurIndex));
  }

  void MoveToNext(int pages) {
    if (freeze) return;
    SelectPage(CurIndex + pages);
    // The new move starts from wherever the strip is now, so quick taps do not leave two tweens
    // pulling at it.
    turning.Kill();
    turning = MoveXTo(Find("Content"), StripX(), kTurnTime).Play(this);
  }

  void OnArrowClicked(int pages) { MoveToNext(pages); }

  void DragEnded(const Pointer& pointer) override {
    const float swipe = SwipeX(pointer.position) - SwipeX(pointer.pressPosition);
    // A swipe to the left is negative and turns forward. Exactly 1000 is still too short.
    if (std::abs(swipe) > kSwipeLength) MoveToNext(swipe < 0 ? 1 : -1);
  }

  std::vector<Handle<LevelListPage>> levelLists;
  // From 1.
  int CurIndex = 1;
  Tween turning;
};

// The levels of one chapter.
class LevelListDialogB final : public LevelGridDialog {
  DialogType GetDialogType() const override { return DialogType::LevelListDialogB; }

  void Initialize(const DialogContextRef& context) override {
    ListDialogBase::Initialize(context);
    const auto& request = dynamic_cast<const LevelListDialogBContext&>(*context);
    const ChapterInfo& chapter = GameData::ChapterInfos().at(request.ChapterIndex);
    Find<Text>("ChapterName")->SetText(StringUtil::ToUpper(chapter.name));
    int reachedPages = 0;
    for (int index = 0; index < PagesFor(chapter.LevelCount()); ++index) {
      const auto page = AddPage<LevelListPageB>("Prefab/LevelListPageB");
      page->SetLevelIndex(index, chapter.startLevel, chapter.endLevel);
      // With pages that start at 21 and 41 and a current level of 30, the count is 1, so page 1
      // opens.
      if (page->FirstLevel() <= GameData::CurrentLevel) ++reachedPages;
    }
    OpenAt(reachedPages);
  }

  void OnEscapeClose() override {
    // Passing false keeps the unlock animation from playing on the way back.
    SwitchTo(DialogType::ChapterListDialog,
             std::make_shared<ChapterListDialogContext>(Story::stickman, false));
  }
};

// The whole story in one strip, which ends in a promise of more.
class LevelListDialog final : public LevelGridDialog {
  DialogType GetDialogType() const override { return DialogType::LevelListDialog; }

  void Initialize(const DialogContextRef& context) override {
    ListDialogBase::Initialize(context);
    freeze = true;
    const int pages = PagesFor(GameData::GetLevelsCount());
    for (int index = 0; index < pages; ++index) AddPage<LevelListPage>("Prefab/LevelListPage");
    // It stands one step past the last page but is not in levelLists, so neither arrows nor swipes
    // can select it.
    Find("ComingSoon")->SetX(static_cast<float>(pages) * kPageStep);
    const auto request = std::dynamic_pointer_cast<LevelListDialogContext>(context);
    // A context of another type leaves `request` null, and the strip opens at the current level's
    // page.
    OpenAt(request && request->IsFinalLevel ? pages : PagesFor(GameData::CurrentLevel));
    freeze = false;
  }
};

REGISTER_COMPONENT(LevelListDialogB);
REGISTER_COMPONENT(LevelListDialog);

}  // namespace

}  // namespace brisvane
