/*
 * Plays gift codes through the running game, by typing in the dialog, by launch links and by an
 * emitted app action, and judges the outcome by the coin balance and the dialogs left open. Redeem
 * and ExpectToast work as a pair: the second waits until the toast has gone, so the first can tap
 * the field again. The last test answers in the host's place to cover silence and malformed
 * replies.
 */
#include "engine/net/network.h"
#include "frame/lifecycle/application_start.h"
#include "support/commerce_test.h"
#include "support/fake_host.h"

namespace brisvane {
namespace {

class GiftCodePlayTest : public CommerceTest {
 protected:
  void OpenDialog() {
    DialogManager::ShowDialog(DialogType::GiftCodeDialog);
    Wait(2);
  }

  void Redeem(std::string_view code) {
    Tap("CodeField");
    // Clears the text of an earlier attempt. The longest code here has seven characters, so twenty
    // backspaces are plenty.
    game->Type(std::string(20, Input::kBackspace));
    game->Type(code);
    Tap("CheckButton");
  }

  void ExpectToast(std::string_view words) {
    WaitForText(words);
    WaitUntil([] { return !IsOpen("Toast"); }, "the toast to go");
    EXPECT_THAT(OpenDialogs(), testing::ElementsAre("GiftCodeDialog"));
  }
};

TEST_F(GiftCodePlayTest, ATypedCodePaysOnceAndEachRefusalSaysWhy) {
  Start();
  OpenDialog();
  Shot("gift_code");
  Redeem(" spoon ");
  WaitForNoDialog();
  EXPECT_EQ(Coins(), kCoins + 100);

  // The game is launched again before SPOON is retried, so the refusal shows that the used code
  // was stored. It also shows that " spoon " and "SPOON" count as one code.
  LaunchAtLevel(3);
  OpenDialog();
  const std::pair<const char*, const char*> refusals[] = {
      {"  ", "Please enter correct gift code."},
      {"SPOON", "already been used"},
      {"FORK", "no such gift code"},
      {"../x", "only letters and digits"},
      {"RUSTY", "has expired"},
      {"JAMMED", "cannot be redeemed"},
  };
  for (const auto& [code, words] : refusals) {
    Redeem(code);
    ExpectToast(words);
  }
  Network::SetReachable(false);
  Redeem("FREEDOM");
  ExpectToast("Network error.");
  Tap("GiftCodeDialog/CloseButton");
  WaitForNoDialog();
  EXPECT_EQ(Coins(), kCoins + 100);
}

TEST_F(GiftCodePlayTest, OnlyALinkWithTheCommandAndACodePays) {
  // The first three links fail on one point each: the key, the command, and the command's
  // capitals.
  const std::pair<const char*, int> links[] = {{"giftcode?gift=FREEDOM", 0},
                                               {"other?code=FREEDOM", 0},
                                               {"GiftCode?code=FREEDOM", 0},
                                               {"giftcode?code=FREEDOM", 500}};
  for (const auto& [link, paid] : links) {
    ConfigureHost(fmt::format(R"({{"launchLink": "brisvane://{}"}})", link));
    Start();
    Settle();
    EXPECT_EQ(Coins(), kCoins + paid) << link;
  }
}

TEST_F(GiftCodePlayTest, ALinkThatPaysWhileTheDialogIsOpenClosesIt) {
  Start();
  OpenDialog();
  ApplicationStart::Instance->InterAppAction.Emit("giftcode", ApplicationStart::Pairs{{"code", "SPOON"}});
  WaitForNoDialog();
  Settle();
  EXPECT_EQ(Coins(), kCoins + 100);
}

TEST_F(GiftCodePlayTest, ASilentOrGarbledHostCostsOnlyTime) {
  Start();
  FakeHost::Connect();
  OpenDialog();
  Redeem("SPOON");
  // The loading dialog must still be up after 14.5 s without an answer, and the toast follows
  // later.
  Wait(14.5);
  EXPECT_TRUE(IsOpen("LoadingDialog"));
  ExpectToast("Network error.");

  // The third answer offers diamonds but has no result code, and the fourth has a code that is not
  // a number. Neither may pay.
  for (const char* answer : {"", "[]", R"({"data": {"params": {"diamond": 9}}})", R"({"code": "ok"})"}) {
    Redeem("SPOON");
    Host::Send("GiftCodeManager", "OnGiftCodeVerificationCallback", answer);
    ExpectToast("Unknown error.");
  }
  EXPECT_EQ(Coins(), kCoins);
}

}  // namespace
}  // namespace brisvane
