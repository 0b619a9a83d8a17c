/*
 * These tests cover the shared toolkit: the event dispatcher, stored number lists, countdowns,
 * guest login and the dialog stack. An Ear listens in several of them and writes down what it
 * hears, and Take empties that record so that each check sees only what came since. The dialog
 * tests also count disposed contexts, which shows that a dialog's context is let go however the
 * dialog ends.
 */
#include "commerce/rules/login_helper.h"
#include "liveops/live_ops_test.h"
#include "liveops/rules/ope_cplayer_prefs.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/toolkit/auto_guest_login.h"
#include "liveops/toolkit/count_down_center.h"
#include "liveops/toolkit/ope_dialog_controller.h"
#include "liveops/toolkit/ope_toasts.h"
#include "support/loopback_server.h"

namespace brisvane {
namespace {

using testing::ElementsAre;
using enum OpeDialogShowOption;

struct Ear : Mortal {
  void Hear(const OpeAppEvent& event) { heard.push_back(event.type); }
  // Only the address is kept, so a test can tell a lent list from a copied one.
  void HearList(const OpeAppListEvent<int>& event) { lent = &event.data; }
  void HearSeconds(const int& left) { heard.push_back(std::to_string(left)); }
  // One call takes away one registration of Hear, even when several are present.
  void Leave() { OpeReg::EventDispatcher.RemoveEventListener("ping", this, &Ear::Hear); }
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  const std::vector<int>* lent = nullptr;
};

using OpeToolkitTest = LiveOpsTest;

TEST_F(OpeToolkitTest, ADispatchCallsThoseWhoListenedWhenItBegan) {
  OpeAppEventDispatcher& bus = OpeReg::EventDispatcher;
  Ear ear;
  bus.AddEventListener("ping", &ear, &Ear::Leave);
  bus.AddEventListener("ping", &ear, &Ear::Hear);
  bus.AddEventListener("ping", &ear, &Ear::Hear);
  // Leave runs first and removes one Hear each time, but a dispatch still calls everyone
  // registered when it began. Two Hears give 2 calls, the one left gives 1, and then there are 0.
  for (const size_t calls : {2, 1, 0}) {
    bus.DispatchEvent("ping");
    EXPECT_EQ(ear.Take().size(), calls);
  }
}

TEST_F(OpeToolkitTest, AListenerHearsOnlyItsKindOfEventAndIsLentTheList) {
  Ear ear;
  OpeReg::EventDispatcher.AddEventListener("list", &ear, &Ear::HearList);
  // A plain int is not the list event that HearList takes, so the listener is passed over and lent
  // stays null.
  OpeReg::EventDispatcher.DispatchEventWith("list", 7);
  EXPECT_EQ(ear.lent, nullptr);
  std::vector<int> list{1, 2};
  OpeReg::EventDispatcher.DispatchEventWith("list", list);
  EXPECT_EQ(ear.lent, &list);
}

TEST_F(OpeToolkitTest, ListsAreStoredAsJoinedNumbers) {
  OpeCPlayerPrefs::SetIntList("list", {5, -1, 0});
  EXPECT_EQ(OpeCPlayerPrefs::GetString("list"), "5,-1,0");
  EXPECT_EQ(OpeCPlayerPrefs::GetIntList("list"), (std::vector{5, -1, 0}));
  // Storing an empty list removes the key.
  OpeCPlayerPrefs::SetIntList("list", {});
  EXPECT_FALSE(OpeCPlayerPrefs::HasKey("list"));
  // One part that is no number makes the whole list unreadable; the 5 before it is not returned
  // alone.
  OpeCPlayerPrefs::SetString("list", "5,five");
  EXPECT_EQ(OpeCPlayerPrefs::GetIntList("list"), std::nullopt);
}

TEST_F(OpeToolkitTest, ACountDownAnnouncesEachSecondAndThenIsGone) {
  Ear ear;
  CountDownCenter& center = *CountDownCenter::DefaultCenter;
  center.StartCountDown(3, "fuse", {&ear, &Ear::HearSeconds});
  // The same action is added a second time while the countdown runs, yet each second is heard
  // once. Adding returns false once the countdown has ended.
  EXPECT_TRUE(center.AddCountDownAction("fuse", {&ear, &Ear::HearSeconds}));
  Wait(5);
  EXPECT_THAT(ear.Take(), ElementsAre("3", "2", "1", "0"));
  EXPECT_FALSE(center.AddCountDownAction("fuse", {&ear, &Ear::HearSeconds}));
  // A negative start is announced as a single 0.
  center.StartCountDown(-4, "late", {&ear, &Ear::HearSeconds});
  Wait(2);
  EXPECT_THAT(ear.Take(), ElementsAre("0"));
}

TEST_F(OpeToolkitTest, AGuestIsStoredOnlyFromAnAnswerWithAnId) {
  LoopbackServer server;
  Reg::Domain = server.Url();
  const Handle<Button> button = Build(R"({"Button": {}})")->Get<Button>();
  std::string outcomes;
  const auto logIn = [&] {
    AutoGuestLogin(
        button, button, [&] { outcomes += "in "; }, [&] { outcomes += "error "; })
        .Login();
    // While a request is under way the button is off. In the third round the user is already
    // stored, so the button stays on and no request is sent: three logins, two requests. The
    // AutoGuestLogin object is gone by this line, so the answer must be handled without it.
    EXPECT_EQ(button->IsInteractable(), LoginHelper::IsLoggedIn());
    Frames(2);
    EXPECT_TRUE(button->IsInteractable());
  };
  // The code reports success but there is no userId, so this counts as an error and nothing is
  // stored.
  server.Answer(R"({"code": 0, "data": {"name": "Player_abcde", "authType": 3}})");
  logIn();
  EXPECT_FALSE(LoginHelper::IsLoggedIn());
  server.Answer(R"({"code": 0, "data": {"name": "Player_abcde", "authType": 3, "userId": "u7"}})");
  logIn();
  logIn();
  EXPECT_EQ(outcomes, "error in in ");
  EXPECT_EQ(LoginHelper::GetLoginUserInfo()->Id, "u7");
  const auto requests = server.TakeRequests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_THAT(requests[0].body, testing::ContainsRegex(R"("name":"Player_[A-Za-z0-9]{5}")"));
}

class PlainOpeDialog : public OpeDialogBaseOf<OpeDialogContext> {};
REGISTER_COMPONENT(PlainOpeDialog);

class OpeDialogTest : public LiveOpsTest {
 protected:
  // The counter is held by reference, so every context passed to Show adds to the same number in
  // the fixture.
  struct Context : OpeDialogContext {
    explicit Context(int& count) : disposals(count) {}
    void Dispose() override { ++disposals; }
    int& disposals;
  };

  OpeDialogTest() {
    Content::Override("Dialogs/Plain", R"({"PlainOpeDialog": {}, "children": [{"name": "Panel"}]})");
    for (const char* name : {"dialogOpened", "dialogClosed", "dialogsAllCleared"}) {
      OpeReg::EventDispatcher.AddEventListener(name, &ear, &Ear::Hear);
    }
  }
  // The body of the destructor runs before the members are destroyed, so the dialogs go while ear
  // and disposals still exist.
  ~OpeDialogTest() override { OpeDialogController::Clear(); }

  Handle<OpeDialogBase> Show(OpeDialogShowOption option) {
    OpeDialogController::ShowDialog("Plain", Context(disposals), option);
    return OpeDialogController::GetTopMostDialog();
  }

  Ear ear;
  int disposals = 0;
};

TEST_F(OpeDialogTest, EachOptionTreatsTheTopDialogItsOwnWay) {
  const auto first = Show(kStack);
  const auto second = Show(kStack);
  EXPECT_FALSE(first->IsActive());
  const auto third = Show(kReplaceCurrent);
  EXPECT_TRUE(first->IsActive());
  // The refused dialog never shows, so the third stays on top. Its context is disposed all the
  // same, which with the replaced second dialog makes the 2 counted below.
  EXPECT_EQ(Show(kDontShowIfOthersShowing), third);
  const auto toast = Show(kToast);
  // The replaced dialog's handle is checked only after a frame has run, and by then it is empty.
  Frames();
  EXPECT_FALSE(second);
  EXPECT_TRUE(third->IsActive());
  EXPECT_THAT(OpeDialogController::Dialogs(), ElementsAre(first, third, toast));
  EXPECT_EQ(disposals, 2);
}

TEST_F(OpeDialogTest, ClosingRemovesThatVeryDialogAndAnnouncesTheEmptyStackOnce) {
  const auto lower = Show(kStack);
  Show(kStack)->Close();
  EXPECT_THAT(OpeDialogController::Dialogs(), ElementsAre(lower));
  ear.Take();
  // The back key and a direct Close both reach the same last dialog, but its closing and the empty
  // stack are each announced once. With nothing showing, the key is no longer taken.
  EXPECT_TRUE(OpeDialogController::ProcessEscapeRequest());
  lower->Close();
  EXPECT_THAT(ear.Take(), ElementsAre("dialogClosed", "dialogsAllCleared"));
  EXPECT_FALSE(OpeDialogController::ProcessEscapeRequest());
}

TEST_F(OpeDialogTest, ClearingAndMissingTemplatesAnnounceNothing) {
  for (int i = 0; i < 3; ++i) Show(kStack);
  ear.Take();
  // Clear disposes all three contexts without sending an event, and a name without a template
  // opens nothing.
  OpeDialogController::Clear();
  OpeDialogController::ShowDialog("Nowhere");
  Frames();
  EXPECT_EQ(disposals, 3);
  EXPECT_FALSE(OpeDialogController::IsHasDialogShowing());
  EXPECT_THAT(ear.Take(), testing::IsEmpty());
}

TEST_F(OpeDialogTest, ATipSwallowsTheBackKeyAndGoesByItself) {
  TipsOpeDialog::ShowDialog("Mind the step");
  // The key is reported as handled but does not close the tip, which is still there after 1.9
  // seconds and gone by 2.1.
  EXPECT_TRUE(OpeDialogController::ProcessEscapeRequest());
  Wait(1.9);
  EXPECT_TRUE(OpeDialogController::IsDialogShowing("TipsDialog"));
  Wait(0.2);
  EXPECT_FALSE(OpeDialogController::IsHasDialogShowing());
}

}  // namespace
}  // namespace brisvane
