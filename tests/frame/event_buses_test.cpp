#include "frame/events/cross_event_dispatcher.h"
#include "frame/reg.h"
#include "support/engine_test.h"

namespace brisvane {
namespace {

using Core::Events::CrossAppEvent;

// Writes its letter down whenever it hears something, and then does `then` once.
struct Ear : Mortal {
  Ear(char own, std::string& shared) : letter(own), heard(shared) {}

  void OnEvent() {
    heard += letter;
    RunOnce(then);
  }
  void OnNumber(const AppEventOf<int>& event) { heard += std::to_string(event.Data); }
  void Stop(AppEvent& event) { event.StopImmediatePropagation(); }
  void Cancel(CrossAppEvent& event) { event.StopPropagation(); }
  void OnPair(const CrossAppEvent& event) {
    heard += event.GetValue<Core::MultiValue<int, std::string>>().Item2();
  }

  ListenerContext Plain() { return HANDLER(OnEvent); }
  ListenerContext Number() { return HANDLER(OnNumber); }
  ListenerContext Stopper() { return HANDLER(Stop); }

  char letter;
  std::string& heard;
  Action then;
};

struct GlobalBus {
  static constexpr AppEventType kType = AppEventType::Win;
  void Add(Ear& ear) { bus.AddEventListener(kType, ear.Plain()); }
  void AddStopper(Ear& ear) { bus.AddEventListener(kType, ear.Stopper()); }
  void Remove(Ear& ear) { bus.RemoveEventListener(kType, ear.Plain()); }
  void RemoveAll() { bus.RemoveEventListener(kType); }
  AppEventDispatcher bus{"Test"};
};

struct CrossBus {
  static constexpr auto kType = Core::Events::CrossAppEventType::SHOW_HINT;
  void Add(Ear& ear, int priority = 0) { bus.AddEventListener(kType, {&ear, &Ear::OnEvent}, priority); }
  void AddStopper(Ear& ear) { bus.AddEventListener(kType, {&ear, &Ear::Cancel}); }
  void Remove(Ear& ear) { bus.RemoveEventListener(kType, {&ear, &Ear::OnEvent}); }
  void RemoveAll() { bus.RemoveEventListener(kType, {}); }
  Core::Events::CrossEventDispatcher bus;
};

template <class Bus>
struct BusTest : EngineTest, Bus {
  std::string Post() {
    this->bus.DispatchEvent(Bus::kType);
    return std::exchange(heard, "");
  }

  std::string heard;
  Ear a{'a', heard}, b{'b', heard}, c{'c', heard}, d{'d', heard};
};
using Buses = testing::Types<GlobalBus, CrossBus>;
TYPED_TEST_SUITE(BusTest, Buses);

TYPED_TEST(BusTest, ListenersMayChangeTheListWhileItIsWalked) {
  for (Ear* ear : {&this->a, &this->b, &this->a, &this->c}) this->Add(*ear);
  this->a.then = [this] {
    this->Remove(this->a);
    this->Remove(this->b);
    this->Add(this->d);
  };
  EXPECT_EQ(this->Post(), "ac");
  EXPECT_EQ(this->Post(), "cd");

  this->Add(this->a);
  this->d.then = [this] {
    this->Remove(this->c);
    this->bus.DispatchEvent(TypeParam::kType);
  };
  EXPECT_EQ(this->Post(), "cddaa");

  this->d.then = [this] { this->RemoveAll(); };
  EXPECT_EQ(this->Post(), "d");
  EXPECT_EQ(this->Post(), "");
}

TYPED_TEST(BusTest, ADeliveryEndsAtAStopOrAnErrorAndSkipsTheDead) {
  auto gone = std::make_unique<Ear>('x', this->heard);
  this->Add(*gone);
  gone.reset();
  this->Add(this->a);
  this->AddStopper(this->b);
  this->Add(this->c);
  this->a.then = [] { throw std::runtime_error("listener"); };
  EXPECT_THROW(this->Post(), std::runtime_error);
  EXPECT_EQ(this->Post(), "aa");
}

using GlobalBusTest = BusTest<GlobalBus>;

TEST_F(GlobalBusTest, HandlersAreFoundByNameAtDelivery) {
  bus.AddEventListener(kType, a.Number());
  bus.AddEventListener(kType, ListenerContext::Named("onnumber", &a));
  bus.DispatchEvent(kType, 7);
  EXPECT_EQ(heard, "77");
  EXPECT_THROW(bus.DispatchEvent(kType, true), std::logic_error);

  bus.AddEventListener(AppEventType::UseBomb, ListenerContext::Named("Nothing", &a));
  EXPECT_THROW(bus.DispatchEvent(AppEventType::UseBomb), std::logic_error);
}

using CrossBusTest = BusTest<CrossBus>;

TEST_F(CrossBusTest, HigherPrioritiesRunFirstAndValuesTravelTogether) {
  Add(a);
  Add(b, 5);
  Add(c, 5);
  Add(a, 9);
  EXPECT_EQ(Post(), "bca");
  RemoveAll();
  EXPECT_FALSE(bus.HasListener(kType));

  bus.AddEventListener(kType, {&a, &Ear::OnPair});
  bus.DispatchEvent(kType, 1, std::string("word"));
  EXPECT_EQ(heard, "word");
}

TEST_F(CrossBusTest, AnEventWithoutPayloadReadsAsNoObjectButAsNoValue) {
  const CrossAppEvent bare(kType);
  EXPECT_TRUE(bare.GetValue<std::vector<int>>().empty());
  EXPECT_EQ((bare.GetValue<Core::MultiValue<int, std::string>>().Item2()), "");
  EXPECT_THROW(bare.GetValue<bool>(), std::bad_any_cast);
  EXPECT_THROW(CrossAppEvent::Create(kType, 1).GetValue<std::vector<int>>(), std::bad_any_cast);
}

}  // namespace
}  // namespace brisvane
