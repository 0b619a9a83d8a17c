/*
 * Fills one seat of the matching dialog: dots move while it waits, and the name appears once the
 * picture is there. The callback kept by SetupHead doubles as the sign that the seat is still
 * waiting. Picture, failure and timer all end in Settle, where the first to arrive clears the
 * callback and later ones change nothing.
 */
#include "battle/matchmaking/match_item.h"

#include "frame/time/timer.h"
#include "liveops/toolkit/web_image.h"

namespace brisvane {

namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kTimePerDot = 0.5f;
constexpr float kDotStagger = 0.2f;
constexpr float kHopTime = 0.3f;
constexpr float kHopHeight = 10;
constexpr float kHeadPatience = 6;

}  // namespace

REGISTER_COMPONENT(MatchItem);

void MatchItem::Show() {
  GetNode().SetAlpha(0);
  FadeTo(this, 1, kFadeTime).Play(this);
  const std::vector<Node*> matchDots = Find("Loading")->Children();
  // With three dots a round lasts 1.5 s: they start at 0, 0.2 and 0.4 s and take 0.6 s up and
  // down, so the last is back at 1 s and all rest for half a second.
  const Tween matchTween = Sequence().Interval(kTimePerDot * static_cast<float>(matchDots.size()));
  float start = 0;
  for (Node* dot : matchDots) {
    matchTween.Insert(start, FadeTo(dot, 1, kHopTime).Loops(2, Loop::Yoyo))
        .Insert(start, MoveYTo(dot, dot->Position().y + kHopHeight, kHopTime).Loops(2, Loop::Yoyo));
    start += kDotStagger;
  }
  matchTween.Loops(kForever).Play(this);
}

void MatchItem::ReadyPlay() {
  Find("Loading")->SetActive(false);
  Find<Text>("Name")->SetText(matchInfo.playerName);
}

void MatchItem::SetupHead(const MatchPlayerInfo& info, std::function<void(bool)> onComplete) {
  matchInfo = info;
  onHeadSettled = std::move(onComplete);
  // With no address the seat settles before this call returns, so the info and the callback must
  // be stored first.
  if (info.headUrl.empty()) return ShowDefaultHead();
  Find<WebRawImage>("Head")->SetWebSprite(info.headUrl, Guard([this](bool shown) { Settle(shown); }));
  Timer::Schedule(
      kHeadPatience,
      [this] {
        if (onHeadSettled) ShowDefaultHead();
      },
      this);
}

void MatchItem::ShowDefaultHead() {
  Find<Image>("Head")->SetPicture(matchInfo.isUser ? "Battle/Art/head_player" : "Battle/Art/head_rival");
  Settle(true);
}

void MatchItem::Settle(bool shown) {
  if (!onHeadSettled) return;
  std::exchange(onHeadSettled, nullptr)(shown);
  if (shown) ReadyPlay();
}

}  // namespace brisvane
