#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The game as live events see it. Coins are the wallet's diamonds.
class GameApi {
 public:
  virtual ~GameApi() = default;

  virtual int Coins() const = 0;
  virtual int CurrentLevel() const = 0;
  virtual void AddStars(int count) = 0;
  // A negative count spends; compare Coins with the price first.
  virtual void AddCoins(int count) = 0;
  // The coins fly to the counter, and are credited when the first one lands.
  virtual void AddCoinsWithAnim(int count) = 0;
  // Coins earned but not yet credited, saved at once with whatever else has changed. A game killed
  // before they are paid credits them on its next start.
  virtual void OweCoins(int count) = 0;
  // Credits owed coins once, at once or with the flight, and ends the debt in the same save.
  virtual void PayOwedCoins(int count, bool animated) = 0;
  virtual void GoHome(std::string from, Action onEnterAction = nullptr) = 0;
};

class BrisvaneApi final : public GameApi {
 public:
  // The crediting dialog lies above the rules, so src/app/ hands it in. Without it coins come at once.
  static inline void (*creditWithAnimation)(int count) = nullptr;

  int Coins() const override;
  int CurrentLevel() const override;
  // This game has no stars.
  void AddStars(int /*count*/) override {}
  void AddCoins(int count) override;
  void AddCoinsWithAnim(int count) override;
  void OweCoins(int count) override;
  void PayOwedCoins(int count, bool animated) override;
  void GoHome(std::string from, Action onEnterAction) override;

 private:
  void ChangeCoins(void (*change)(int), int count) const;
};

}  // namespace brisvane
