/*
 * These tests drive the bottle messages through their stored history, the parsing of answers, the
 * daily free picks, the two server requests and the dialogs. Where a request is made, Reg::Domain
 * points at a LoopbackServer, Frames or Wait lets the traffic run, and TakeRequests hands over
 * what arrived and empties the list. The manager is a single shared instance that keeps its
 * history in a file, so a test that needs given history writes that file before the history is
 * loaded.
 */
#include "commerce/rules/login_helper.h"
#include "engine/storage/files.h"
#include "engine/ui/text_field.h"
#include "liveops/bottles/drift_bottle_info_dialog.h"
#include "liveops/bottles/message_dialogs.h"
#include "liveops/bottles/my_bottle_dialog.h"
#include "liveops/live_ops_test.h"
#include "liveops/rules/drift_bottle_api.h"
#include "liveops/rules/drift_bottle_manager.h"
#include "liveops/toolkit/ope_dialog_controller.h"
#include "story/rules/currency_manager.h"
#include "support/loopback_server.h"

namespace brisvane {
namespace {

using Bottles = DriftBottleManager;
using DriftBottleTest = LiveOpsTest;

DriftBottleMessage Note(int id) {
  DriftBottleMessage note;
  note.id = id;
  note.message = fmt::format("Note {}", id);
  return note;
}

TEST_F(DriftBottleTest, TheHistoryStartsWithTheShippedMessagesAndADamagedOneIsSetAside) {
  const size_t shipped = Bottles::Instance().HistoryMessages().size();
  EXPECT_GT(shipped, 0u);
  // RestartToolkit makes the manager load its history again, so the extra entry and the known id 7
  // can only come from what RecordNewMessage stored.
  Bottles::Instance().RecordNewMessage(Note(7));
  RestartToolkit();
  EXPECT_EQ(Bottles::Instance().HistoryMessages().size(), shipped + 1);
  EXPECT_FALSE(Bottles::Instance().IsNewMessage(Note(7)));

  // This text does not parse as JSON. The history then comes up empty, without falling back on the
  // shipped messages, and the bad file is kept under the added ending ".damaged".
  Files::Save(Bottles::HistoryPath(), "[{soggy");
  RestartToolkit();
  EXPECT_THAT(Bottles::Instance().HistoryMessages(), testing::IsEmpty());
  EXPECT_TRUE(Files::Exists(Bottles::HistoryPath() + ".damaged"));
}

TEST_F(DriftBottleTest, AnEmptyAnswerIsMadeUpFromTextsThatRepeatOnlyWhenAllAreUsed) {
  Content::Override("Config/drift_bottle_context", R"({"content": ["a", "b", "c", "d"]})");
  std::map<std::string, int> ids;
  for (int i = 0; i < 4; ++i) {
    const auto made = DriftBottleMessage::ParseAnswer(R"({"code": 0, "data": {}})");
    // The map is keyed by text, so a text repeated within the four rounds would leave fewer than
    // four entries and fail the comparison below.
    ids[made->message] = made->id;
    // The made-up time lies between one day (86400 seconds, included) and five days (432000,
    // excluded) before the start time.
    EXPECT_THAT(kStartTime - made->timeStamp, testing::AllOf(testing::Ge(86400), testing::Lt(432000)));
  }
  EXPECT_EQ(ids, (std::map<std::string, int>{{"a", 1}, {"b", 0}, {"c", -1}, {"d", -2}}));
  // All four texts are used by now, so a fifth made-up message has to repeat one of them. Text
  // that is not JSON gives no message at all.
  EXPECT_TRUE(ids.contains(DriftBottleMessage::Parse({}).message));
  EXPECT_FALSE(DriftBottleMessage::ParseAnswer("<html>"));
}

TEST_F(DriftBottleTest, LastMonthsPicksDoNotCount) {
  const int day = Bottles::Today();
  for (int i = 0; i < 3; ++i) Bottles::RecordFreePickChance(day);
  EXPECT_FALSE(Bottles::IsHasFreePickChance(day));
  // The same day number is used again 30 days later. Three picks had used that day up, yet one new
  // pick leaves 3 - 1 = 2, so the old three no longer count.
  Clock::Skip(30 * 86400);
  Bottles::RecordFreePickChance(day);
  EXPECT_EQ(Bottles::GetFreePickOfDayResidue(day), 2);
}

TEST_F(DriftBottleTest, TheLastMessagesIdIsSentOnceThereIsOne) {
  LoopbackServer server;
  Reg::Domain = server.Url();
  LoginUserInfo user;
  user.Id = "u1";
  for (const char* query : {"?userId=u1", "?userId=u1&id=7"}) {
    ApiReceiveDriftBottle(Stage::Root()).Request(user);
    Frames(2);
    EXPECT_THAT(server.TakeRequests().at(0).target,
                testing::EndsWith(std::string("level/getMessage") + query));
    // Saving at the end of the first round makes the difference: round one finds no stored id and
    // sends the user alone, round two adds id=7.
    Bottles::SaveLastMessageId(Note(7));
  }
}

// The sender's id opens their cloud save, so the log names only the body's size.
TEST_F(DriftBottleTest, ASentBottleIsSealedAndItsSenderIsNeverLogged) {
  LoopbackServer server;
  Reg::Domain = server.Url();
  host->handlers["EUDD"] = [](const HostArguments& text) { return "sealed " + text[0].AsString(); };
  LoginUserInfo user;
  user.Id = "u-417";
  // Lines logged before the request are dropped here, so the checks below look only at what
  // sending writes.
  Log::TakeLines();
  ApiSendDriftBottle(Stage::Root()).Request(user, "Ahoy");
  Frames(2);
  EXPECT_EQ(server.TakeRequests().at(0).body, R"(sealed {"userId":"u-417","message":"Ahoy"})");
  const std::vector<std::string> lines = Log::TakeLines();
  // Each also holds for an empty list, so this check is needed to show that something was logged
  // at all.
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("Upload body:")));
  EXPECT_THAT(lines, testing::Each(testing::Not(testing::HasSubstr("u-417"))));
}

TEST_F(DriftBottleTest, AMessageFoundBeforeIsNothingNewButAReplyIsKeptAnyway) {
  LoopbackServer server;
  Reg::Domain = server.Url();
  LoginUserInfo user;
  user.Id = "u1";
  LoginHelper::SaveUserInfo(user);
  CurrencyManager::AddDiamond(1000);
  const DriftBottleMessage known = Bottles::Instance().HistoryMessages().front();
  const size_t found = Bottles::Instance().HistoryMessages().size();
  // The server answers with a message that is already in the history. No other answer is set
  // later, so the pick and the reply both bring this one.
  server.Answer(Json::Object({{"code", 0}, {"data", known.ConvertToJson()}}).Dump());
  host->answers["EUDD"] = "sealed";
  const auto top = [] { return Handle<Node>(OpeDialogController::GetTopMostDialog()->GetNode()); };

  DriftBottleInfoOpeDialog::ShowDialog(nullptr);
  // The pick button's dialog is held by handle because top() is asked anew each time and gives
  // whichever dialog has opened above it.
  const Handle<Node> shore = top();
  // Some picks come up empty without asking the server.
  for (int pick = 0; server.TakeRequests().empty(); ++pick) {
    ASSERT_LT(pick, 10);
    shore->Find<Button>("PickButton")->clicked.Emit();
    Wait(5);
  }
  EXPECT_TRUE(top()->Find("NothingTitle")->IsActive());
  EXPECT_EQ(Bottles::Instance().HistoryMessages().size(), found);

  SendDriftBottleOpeDialog::ShowDialog();
  top()->Find<TextField>("Input")->SetText("Hello from the cell");
  top()->Find<Button>("SendButton")->clicked.Emit();
  Wait(1);
  EXPECT_TRUE(top()->Find("ReplyTitle")->IsActive());
  // A reply is added even though the same message is already there, so the count grows by one and
  // the last entry equals the known message.
  EXPECT_EQ(Bottles::Instance().HistoryMessages().size(), found + 1);
  EXPECT_EQ(Bottles::Instance().HistoryMessages().back().message, known.message);
}

TEST_F(DriftBottleTest, AListOfTenThousandKeepsOnlyTheVisibleCells) {
  constexpr int kCount = 10'000;
  Json history = Json::Array();
  // The notes are stored with rising ids and listed from the last to the first: cell 0 shows Note
  // 10000 and cell 5000 shows Note 10000 - 5000 = 5000.
  for (int id = 1; id <= kCount; ++id) history.Add(Note(id).ConvertToJson());
  Files::Save(Bottles::HistoryPath(), history.Dump());
  MyBottleOpeDialog::ShowDialog();
  Node& dialog = OpeDialogController::GetTopMostDialog()->GetNode();
  const auto shown = [&] {
    Frames(2);
    EXPECT_LE(dialog.AllBelow<MyBottleCell>().size(), 8u);
    std::vector<std::string> texts;
    for (MyBottleCell* cell : dialog.AllBelow<MyBottleCell>()) {
      const bool isNew = cell->Find("NewMark")->IsActive();
      // Cells that exist but are inactive are counted against the limit of eight, but their text
      // is left out.
      if (cell->IsActive()) texts.push_back(cell->Find<Text>("Message")->GetText() + (isNew ? " new" : ""));
    }
    return texts;
  };
  EXPECT_EQ(shown().front(), "Note 10000 new");
  dialog.Get<MyBottleListLeader>()->ScrollToCell(5000);
  EXPECT_THAT(shown(), testing::Contains("Note 5000 new"));
  // The last cell has index 9999, so this asks for one past the end and must still come to rest on
  // Note 1.
  dialog.Get<MyBottleListLeader>()->ScrollToCell(kCount);
  EXPECT_EQ(shown().back(), "Note 1 new");
  dialog.Get<MyBottleListLeader>()->ScrollToCell(0);
  // The first cell was marked new when it was first shown. Coming back to it finds the mark gone.
  EXPECT_EQ(shown().front(), "Note 10000");
}

}  // namespace
}  // namespace brisvane
