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
  // Pays a debt (see Debts) at once, or by coins that fly to the counter and pay it as they land.
  virtual void PayDebt(std::string debt, bool animated) = 0;
  virtual void GoHome(std::string from, Action onEnterAction = nullptr) = 0;
};

class BrisvaneApi final : public GameApi {
 public:
  // The crediting dialog lies above the rules, so src/app/ hands it in. Without it coins come at once.
  static inline void (*creditWithAnimation)(std::string debt) = nullptr;

  int Coins() const override;
  int CurrentLevel() const override;
  // This game has no stars.
  void AddStars(int /*count*/) override {}
  void AddCoins(int count) override;
  void AddCoinsWithAnim(int count) override;
  void PayDebt(std::string debt, bool animated) override;
  void GoHome(std::string from, Action onEnterAction) override;

 private:
  void ChangeCoins(const std::function<void()>& change) const;
};

}  // namespace brisvane
