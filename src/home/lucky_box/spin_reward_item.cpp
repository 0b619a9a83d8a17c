/*
 * Draws one tile from a value and marks it as selected or blinking. Created looks up the child
 * nodes first, because the other methods work through those handles. SetItemValue resets the tile
 * and leaves picture and text to Show, while SetSelected and the blinking loop both swap the card
 * through ShowBackground.
 */
#include "home/lucky_box/spin_reward_item.h"

namespace brisvane {
namespace {

constexpr const char* kDefaultBg = "Art/ui/card_raised";
constexpr const char* kSelectedBg = "Art/ui/card_amber";
constexpr float kBlinkTime = 0.4f;
constexpr float kPointerTravel = 10;

}  // namespace

REGISTER_COMPONENT(SpinRewardItem);

void SpinRewardItem::Created() {
  itemBg = Find<Image>("Background");
  itemImage = Find<Image>("Picture");
  itemText = Find<Text>("Amount");
  topPointer = Find("TopPointer");
  bottomPointer = Find("BottomPointer");
}

// What itemValue means depends on the type: an amount for CoinPack, so 50 reads "+50", but a
// boost's id for EscapeObject. RemoveAds ignores it.
void SpinRewardItem::SetItemValue(const SpinRewardItemValue& value) {
  using Type = SpinRewardItemType;
  itemBg->GetNode().SetAlpha(value.itemType == Type::Empty ? 0 : 1);
  Find("QuestionMark")->SetActive(value.itemType == Type::Random);
  Find("BoostFlag")->SetActive(value.itemType == Type::EscapeObject);
  // Has to stand before the switch, whose cases return.
  SetSelected(false);
  switch (value.itemType) {
    case Type::CoinPack: return Show("Art/icons/coin", fmt::format("+{}", value.itemValue));
    case Type::EscapeObject:
      Show(GiftManager::Instance().GetboostObjectbyId(value.itemValue)->Picture(), "");
      // Comes after Show, since the native size is that of the picture just set.
      itemImage->SetNativeSize();
      return itemImage->GetNode().SetPosition({0, 0});
    case Type::RemoveAds: return Show("Art/icons/no_ads", "5min");
    case Type::Random:
    case Type::Empty: return Show("", "");
  }
}

void SpinRewardItem::Show(std::string_view picture, std::string text) {
  itemImage->SetActive(!picture.empty());
  if (!picture.empty()) itemImage->SetPicture(picture);
  itemText->SetActive(!text.empty());
  itemText->SetText(std::move(text));
}

void SpinRewardItem::SetSelected(bool isSelected) {
  Find("Highlight")->SetActive(isSelected);
  ShowBackground(isSelected);
}

void SpinRewardItem::ShowBackground(bool isSelected) {
  itemBg->SetPicture(isSelected ? kSelectedBg : kDefaultBg);
}

void SpinRewardItem::StartBlinking() {
  // One round lasts 0.8 seconds: the pointers part by 10 units each in 0.4, the card turns amber,
  // they return in 0.4, and the card turns back.
  selectedAnim = Sequence()
                     .Append(MoveYTo(topPointer, kPointerTravel, kBlinkTime))
                     .Join(MoveYTo(bottomPointer, -kPointerTravel, kBlinkTime))
                     .Call([this] { ShowBackground(true); })
                     .Append(MoveYTo(topPointer, 0, kBlinkTime))
                     .Join(MoveYTo(bottomPointer, 0, kBlinkTime))
                     .Call([this] { ShowBackground(false); })
                     .Loops(kForever)
                     .Unscaled()
                     .Play(this);
}

void SpinRewardItem::StopBlinking() {
  selectedAnim.Kill();
  // A killed tween may leave the pointers midway, so they go back to where a round begins.
  topPointer->SetPosition({0, 0});
  bottomPointer->SetPosition({0, 0});
}

}  // namespace brisvane
