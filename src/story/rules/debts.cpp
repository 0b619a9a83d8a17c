#include "story/rules/debts.h"

#include <climits>

#include "frame/storage/cplayer_prefs.h"
#include "story/rules/currency_manager.h"

namespace brisvane {
namespace {

constexpr std::string_view kPrefix = "owed.";
// The one unnamed debt of earlier versions, still paid as the wallet opens.
constexpr const char* kEarlierKey = "owed_diamond_count";

std::string KeyOf(std::string_view name) { return fmt::format("{}{}", kPrefix, name); }

// Names are fresh within a run; what a run left is paid before this one owes anything.
RunState<int> lastSerial;

template <class Visit>
void ForEachDebtKey(Visit visit) {
  const Json all = CPlayerPrefs::All();
  for (const auto& [key, value] : all.Members()) {
    if (key == kEarlierKey || key.starts_with(kPrefix)) visit(key, value.AsInt());
  }
}

}  // namespace

std::string Debts::Owe(std::string_view site, int coins) {
  std::string name = fmt::format("{}#{}", site, ++*lastSerial);
  OweAs(name, coins);
  return name;
}

void Debts::OweAs(std::string_view name, int coins) {
  // Opens the wallet first, so that a debt of this run is never taken for one left by the last.
  (void)CurrencyManager::DiamondCount();
  if (coins <= 0) return;
  const int64_t owed = static_cast<int64_t>(Owed(name)) + coins;
  CPlayerPrefs::SetInt(KeyOf(name), static_cast<int>(std::min<int64_t>(owed, INT_MAX)));
}

int Debts::Owed(std::string_view name) { return std::max(CPlayerPrefs::GetInt(KeyOf(name)), 0); }

int Debts::Total() {
  int64_t total = 0;
  ForEachDebtKey([&total](const std::string&, int coins) { total += std::max(coins, 0); });
  return static_cast<int>(std::min<int64_t>(total, INT_MAX));
}

int Debts::Pay(std::string_view name) {
  const int coins = Owed(name);
  if (coins == 0) return 0;
  // Before the credit, whose save then holds the end of the debt too.
  CPlayerPrefs::DeleteKey(KeyOf(name));
  CurrencyManager::AddDiamond(coins);
  return coins;
}

void Debts::Forfeit(std::string_view name) {
  if (!CPlayerPrefs::HasKey(KeyOf(name))) return;
  CPlayerPrefs::DeleteKey(KeyOf(name));
  CPlayerPrefs::Save();
}

int Debts::TakeLeftOver() {
  int64_t total = 0;
  ForEachDebtKey([&total](const std::string& key, int coins) {
    total += std::max(coins, 0);
    CPlayerPrefs::DeleteKey(key);
  });
  return static_cast<int>(std::min<int64_t>(total, INT_MAX));
}

}  // namespace brisvane
