/*
 * Moves a spider between sibling nodes in answer to taps and fits its thread to it on every
 * update. A tap starts a crawl, and the state changes when that crawl arrives. Reset, which
 * NextLevelClick also runs, puts everything back to hanging.
 */
#include "story/escape/spider.h"

#include "frame/reg.h"

namespace brisvane {

REGISTER_COMPONENT(Spider);

namespace {

constexpr float kCrawlTime = 2;
constexpr float kSidewaysAngle = 90;

}  // namespace

void Spider::Created() {
  Node& web = *GetNode().Parent();
  moveToTrans = web.Find("MoveTo");
  moveFromTrans = web.Find("MoveFrom");
  moveOverTrans = web.Find("MoveOver");
  SpiderLine = web.Find("SpiderLine");
  ani = Find<Animator>("");
}

void Spider::Enabled() {
  Reg::EventDispatcher.AddEventListener(AppEventType::NextLevelClick, HANDLER(Reset));
}

void Spider::Disabled() { Reg::EventDispatcher.RemoveEventListeners(this); }

// Both nodes share a parent, so their local heights can be subtracted; the thread shrinks to 0 as
// the spider reaches MoveTo.
void Spider::Update() { SpiderLine->SetHeight(moveToTrans->Position().y - GetNode().Position().y); }

void Spider::PointerDown(const Pointer&) {
  // Taps during a crawl are dropped, so a second move can't start before the first arrives.
  if (OnMove) return;
  if (state == State::Hanging) {
    CrawlTo(*moveToTrans, State::AtTop);
  } else if (state == State::AtTop) {
    GetNode().SetRotation(kSidewaysAngle);
    CrawlTo(*moveOverTrans, State::Gone);
  }
}

void Spider::CrawlTo(const Node& target, State arrival) {
  OnMove = true;
  ani->Play("Crawl");
  WorldMoveTo(this, target.WorldPosition(), kCrawlTime)
      .With(Ease::Linear)
      .OnComplete([this, arrival] {
        ani->Play("Breathe");
        OnMove = false;
        state = arrival;
        if (arrival == State::AtTop) SpiderLine->SetActive(false);
      })
      .Play(this);
}

void Spider::Reset() {
  GetNode().SetRotation(0);
  GetNode().SetWorldPosition(moveFromTrans->WorldPosition());
  state = State::Hanging;
  ani->Play("Breathe");
  SpiderLine->SetActive(true);
}

}  // namespace brisvane
