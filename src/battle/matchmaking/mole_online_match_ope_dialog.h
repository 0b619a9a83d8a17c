#pragma once

#include "battle/matchmaking/match_item.h"
#include "frame/prelude.h"
#include "liveops/toolkit/ope_dialog_base.h"

namespace brisvane {

// Whether the player has the coins to enter a match. If not, tells them, in a dialog opened `from` there.
bool CheckCoinsToBattle(const char* from);
void GoHomeFromBattle(PlayMode mode);

struct MoleOnlineMatchOpeDialogContext : OpeDialogContext {
  MoleOnlineMatchOpeDialogContext(bool isBackHome, brisvane::PlayMode mode)
      : IsBackHome(isBackHome), PlayMode(mode) {}

  // Leaving the dialog leaves the scene too.
  bool IsBackHome;
  brisvane::PlayMode PlayMode;
};

// Borrows three names and faces from the server for the robots, and starts the battle.
class MoleOnlineMatchOpeDialog : public OpeDialogBaseOf<MoleOnlineMatchOpeDialogContext> {
 public:
  static void ShowDialog(bool isBackHome, PlayMode mode);

  void SetContext(const OpeDialogContextRef& context) override;
  bool IgnoreEscape() const override { return true; }
  void OnClickCancel();

 protected:
  virtual void OnMatchAnimFinish();
  virtual void ExitMatch();

 private:
  void Dispose() override;
  std::optional<Tween> GetShowAnimation() override;

  void AnimateSearchText();
  void SignUp();
  void RequestOpponents();
  void OnOpponents(const std::string& reply);
  void FillSeat(size_t seat);
  void OnMatched();
  void Fail();

  std::vector<Handle<MatchItem>> matchItems;
  std::vector<Vec2> matchItemPos;
  std::vector<MatchPlayerInfo> matchPlayerInfos;
  Tween searching;
  Tween versus;
  bool guestLoginCallBacked = false;
  bool isLeaving = false;
};

}  // namespace brisvane
