// What the player thinks of a level: like or dislike, the form of complaints, and the form for ideas.
#include <regex>

#include "commerce/rules/analytics.h"
#include "frame/audio/button_sounds.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/helpers/string_util.h"
#include "frame/lifecycle/feedback_utils.h"
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"
#include "home/feedback/new_idea_dialog_context.h"
#include "home/feedback/prefer_dialog_context.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

constexpr const char* kThanks = "Thank you for your feedback!";
constexpr const char* kEmailPattern = R"(\w+([-+.']\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*)";
// As they are reported, in the order of the form's toggles.
constexpr const char* kChoices[] = {
    "Need more levels",    "Extra word doesn’t work",     "The level is too hard",
    "Word is uncivilized", "Correct word not recognized", "Game Flashback/ crashing / stopped",
    "Game freezes/ stuck", "Props cannot be used",        "Watching videos without rewards"};

bool IsBlank(std::string_view text) { return StringUtil::Trim(text).empty(); }

struct FeedbackDialogContext : DialogContext {
  FeedbackDialogContext(int levelId, std::string from) : DialogContext(std::move(from)), LevelId(levelId) {}
  // Zero when the rated level was not found; the form then sends nothing.
  int LevelId;
};

// Turns the given order into a level id once, at the start, and both answers use that id. Each
// button closes the dialog and tracks its own click; a dislike goes on to the form of complaints.
class PreferDialog final : public StoryIpadAdaptedOpeDialogBaseOf<PreferDialogContext> {
  DialogType GetDialogType() const override { return DialogType::PreferDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    const int order = Context().LevelOrder;
    // A value above the side-story base is already an id and is looked up as one.
    const LevelVO* levelVo = order > GameData::kSideStoryIdBase ? GameData::GetLevelInfoById(order)
                                                                : GameData::GetLevelInfoByOrder(order);
    // Zero marks an unknown level: the clicks below then send no rating, but otherwise run as
    // usual.
    levelId = levelVo ? levelVo->Id : 0;
    OnClick("LikeButton", &PreferDialog::OnLikeClicked);
    Quiet(OnClick("DislikeButton", &PreferDialog::OnDislikeClicked));
    OnClick("CloseButton", &PreferDialog::OnCloseClicked);
  }

  static void Track(const char* click) {
    UserBehaviorUtil::TrackUserBehavior(PageName::PAGE_FEEDBACK, click, true);
  }

  void OnLikeClicked() {
    if (levelId > 0) FeedbackUtils::Like(std::to_string(levelId));
    Close();
    Reg::PlatformAPI->ShowToast(kThanks);
    Track("like");
  }

  void OnDislikeClicked() {
    // Sent before the form opens, so the dislike stands even if the form is closed unused.
    if (levelId > 0) FeedbackUtils::Dislike(std::to_string(levelId));
    Close();
    DialogManager::ShowDialog(DialogType::FeedbackDialog, FeedbackDialogContext(levelId, "prefer"));
    Track("dislike");
  }

  void OnCloseClicked() {
    Close();
    Track("close");
  }

  int levelId = 0;
};

// A dialog with a "SubmitButton".
template <class T>
class FormDialog : public StoryIpadAdaptedOpeDialogBaseOf<T> {
 protected:
  // Derived forms call this first for the two buttons, then set up their own fields.
  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf<T>::Initialize(context);
    // The base class depends on T, so its members are found only through "this".
    this->OnClick("SubmitButton", [this] {
      if (!Submit()) return;
      this->Close();
      Reg::PlatformAPI->ShowToast(kThanks);
    });
    this->OnClick("CloseButton", [this] { this->Close(); });
  }

  // False keeps the form open.
  virtual bool Submit() = 0;
};

class FeedbackDialog final : public FormDialog<FeedbackDialogContext> {
  DialogType GetDialogType() const override { return DialogType::FeedbackDialog; }

  void Initialize(const DialogContextRef& context) override {
    FormDialog::Initialize(context);
    Find<ScrollView>("ScrollRect")->JumpTo(0);
  }

  // The toggles are numbered like the array: Tip0 is the first choice and Tip8 the last. A choice
  // added to kChoices needs a toggle with the next number.
  std::string CheckedChoices() {
    std::string choices;
    for (size_t index = 0; index < std::size(kChoices); ++index) {
      if (Find<Toggle>(fmt::format("Tip{}", index))->IsOn()) choices += kChoices[index];
    }
    return choices;
  }

  bool Submit() override {
    const std::string message = Find<TextField>("MessageInputField")->GetText();
    // Sending takes a message of more than blanks and a known level; the form closes with thanks
    // either way.
    if (!IsBlank(message) && Context().LevelId > 0)
      FeedbackUtils::Feedback(std::to_string(Context().LevelId), CheckedChoices(), message);
    return true;
  }
};

// Remembers the address between visits, and asks for a valid one even when no idea is typed.
class NewIdeaDialog final : public FormDialog<NewIdeaDialogContext> {
  DialogType GetDialogType() const override { return DialogType::NewIdeaDialog; }

  void Initialize(const DialogContextRef& context) override {
    FormDialog::Initialize(context);
    nameInputField = Find<TextField>("NameInputField");
    nameInputField->SetText(CPlayerPrefs::GetString(PrefKeys::FEEDBACK_INPUT_EMAIL));
  }

  bool Submit() override {
    const std::string email = nameInputField->GetText();
    if (!std::regex_search(email, std::regex(kEmailPattern))) {
      // Only a wholly empty field gets the first hint; one that holds just spaces is not empty and
      // gets the second.
      Reg::PlatformAPI->ShowToast(email.empty() ? "Please input an email address."
                                                : "Email format is incorrect.");
      return false;
    }
    // Stored before the idea is looked at, so the address is kept even when the idea is blank and
    // nothing is sent.
    CPlayerPrefs::SetString(PrefKeys::FEEDBACK_INPUT_EMAIL, email);
    CPlayerPrefs::Save();
    const std::string idea = Find<TextField>("WordInputField")->GetText();
    if (!IsBlank(idea) && Context().LevelId > 0)
      FeedbackUtils::NewIdeaFeedbackj(std::to_string(Context().LevelId), email, idea);
    return true;
  }

  Handle<TextField> nameInputField;
};

REGISTER_COMPONENT(PreferDialog);
REGISTER_COMPONENT(FeedbackDialog);
REGISTER_COMPONENT(NewIdeaDialog);

}  // namespace
}  // namespace brisvane
