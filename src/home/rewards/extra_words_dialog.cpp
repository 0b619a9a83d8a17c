/*
 * Fills a dialog with one row for each extra word, taken from the story level or the crossword as
 * the context says. The list is built once, in Initialize, so words found later need a new dialog.
 */
#include "crossword/rules/level_progress_manager.h"
#include "frame/dialogs/dialog_base.h"
#include "frame/reg.h"
#include "home/rewards/extra_words_dialog_context.h"
#include "story/hud/extra_word_box.h"
#include "story/rules/extra_words_manager.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

std::vector<std::string> FoundWords(bool isCrossChallenge) {
  if (!isCrossChallenge) return ExtraWordsManager::GetUnleashedExtraWords(GameData::CurrentLevel);
  const auto progress = CrossChallenge::LevelProgressManager::GetProgressInfo();
  // No progress, or progress that has no word list yet, counts as an empty list, which makes the
  // dialog show its "None" node.
  return progress && progress->extraWords ? *progress->extraWords : std::vector<std::string>();
}

// Lists the extra words found in the current level.
class ExtraWordsDialog final : public StoryIpadAdaptedOpeDialogBaseOf<ExtraWordialogContext> {
  DialogType GetDialogType() const override { return DialogType::ExtraWordsDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    OnClick("CollectButton", &ExtraWordsDialog::OnCollectCliked);
    OnClick("CloseButton", &ExtraWordsDialog::OnCloseClick);
    const auto wordsContinaer = Find<Node>("Words/Content");
    const std::vector<std::string> words = FoundWords(Context().isCrossChallenge);
    for (const std::string& word : words)
      Instantiate<ExtraWordBox>("Rewards/ExtraWordRow", wordsContinaer)->UpdateStr(word);
    // An empty page would look broken.
    Find("None")->SetActive(words.empty());
  }

  // Credits nothing: the words are only listed, and this button differs from the close button just
  // by its report.
  void OnCollectCliked() {
    Reg::PlatformAPI->ReportEvent("extra_panel", "close", "");
    Close();
  }

  void OnCloseClick() { Close(); }
};
REGISTER_COMPONENT(ExtraWordsDialog);

}  // namespace
}  // namespace brisvane
