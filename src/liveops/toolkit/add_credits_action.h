#pragma once

#include "frame/base/singleton.h"
#include "frame/prelude.h"
#include "liveops/toolkit/credit_canvas.h"

namespace brisvane {

// Names the template of the coin flight, for the whole run.
class MonoController : public MonoSingleton<MonoController> {
 public:
  std::string addCreditsActionTemplate;

 private:
  void Configure(const Json& settings) override {
    addCreditsActionTemplate = settings["addCreditsAction"].AsString();
  }
};

// What every coin flight may be given.
struct CreditsOptions {
  // Where the coins are made, if not in the effect itself.
  Handle<Node> parent;
  // Runs when the flight has ended; with `force`, also when it is cut short.
  Action callback;
  bool force = false;
  // The debt (see Debts) that the coins pay; without one the flight owes them while it flies.
  std::string debt;
};

// Coins that pop up, scatter and fly to a counter. What they carry is credited exactly once: when
// the first one lands, or else when the effect goes. Places are in world units.
class AddCreditsAction : public Component {
 public:
  // To the newest counter, under a rising "+100". With `showCredits` the effect brings its own.
  static void AddCredits(int credits, bool showCredits, CreditsOptions options = {});
  static void AddCredits(int credits, Vec2 startPos, CreditsOptions options = {});
  // The coins scatter up or down by the sign of `shiftDirectionY`, and first appear at `initScale`.
  static void AddCredits(int credits, Vec2 startPos, int shiftDirectionY, float initScale,
                         CreditsOptions options = {});
  static void AddCreditsFrom(int credits, std::string source, CreditsOptions options = {});
  // From two sides to one place, crediting nothing.
  static void AddCredits(Vec2 targetPos, Vec2 leftPos, Vec2 rightPos, bool isPlayApperSound,
                         CreditsOptions options = {});
  // From one place to another.
  static Handle<AddCreditsAction> AddCredits(int credits, Vec2 targetPos, Vec2 starPos,
                                             CreditsOptions options = {});

  // How many coins stand for an amount.
  static int GetAnimAcountByMoney(int count);
  // In canvas units.
  static Vec2 GetShiftingPos(int shiftDirectionY);

  void HideNavBarGroup() { navBarGroup->SetActive(false); }
  void Dispose();

 private:
  struct Flight {
    int coins;
    // The coins take turns.
    std::vector<Vec2> starts;
    Vec2 target;
    Handle<CreditCanvas> poppedCounter;
    float scatterTime;
    float flyTime;
    int shiftDirectionY = 0;
    float initScale = 1;
  };

  static AddCreditsAction& Make(int credits, CreditsOptions options);
  void Configure(const Json& settings) override;
  void Created() override;
  void Destroyed() override;

  void DoCreditFlight(std::optional<Vec2> startPos, int shiftDirectionY = 0, float initScale = 1);
  void DoPointFlight(Vec2 targetPos, std::vector<Vec2> starts, bool playsSound, bool popsCounter);
  void ShowLabel(std::string text, bool playsSound);
  void Launch(const Flight& flight);
  void AddCoin(const Flight& flight, int index);
  Node& Container() const { return options.parent ? *options.parent : *defaultParent; }
  void Pay();

  std::string coinTemplate;
  Handle<Node> defaultParent;
  Handle<Text> coinsText;
  Handle<Node> navBarGroup;
  std::vector<Handle<Node>> coins;
  int willAddCredits = 0;
  // What the coins pay, until they land.
  std::string owed;
  CreditsOptions options;
  bool isShowCredits = false;
  std::string source;
  Tween tweener;
};

}  // namespace brisvane
