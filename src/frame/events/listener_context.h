// Listeners of the global bus are registered by the name of their handler:
//
//   Reg::EventDispatcher.AddEventListener(AppEventType::Win, HANDLER(OnWin));
//
// A handler takes nothing, `const AppEvent&`, or the posted `const AppEventOf<...>&`.
#pragma once

#include "frame/events/app_event.h"
#include "frame/prelude.h"

namespace brisvane {

// One class's handlers, by name.
class HandlerTable {
 public:
  using Invoker = std::function<void(Mortal* target, AppEvent& event)>;

  template <class Class>
  static HandlerTable& Of() {
    static HandlerTable table;
    return table;
  }

  void Declare(std::string_view name, Invoker invoker);
  // Letter case is ignored. Throws unless exactly one handler has the name.
  const Invoker& Resolve(std::string_view name) const;

 private:
  std::map<std::string, Invoker, std::less<>> invokers;
};

// One registration. It ends by itself when its target is gone.
struct ListenerContext {
  std::string method;
  const HandlerTable* table = nullptr;
  Handle<Mortal> context;
  bool isStatic = false;

  template <class Class>
  static ListenerContext Named(std::string name, Class* target) {
    return {std::move(name), &HandlerTable::Of<Class>(), target, false};
  }

  bool IsAlive() const { return isStatic || context; }
  bool Equals(const ListenerContext& other) const;
};

[[noreturn]] void ThrowWrongEventClass(const AppEvent& event);

template <class Parameter>
Parameter& EventAs(AppEvent& event) {
  auto* typed = dynamic_cast<Parameter*>(&event);
  if (!typed) ThrowWrongEventClass(event);
  return *typed;
}

template <class Class, class Base, class... Parameter>
ListenerContext DeclareHandler(const char* name, Class* target, void (Base::*method)(Parameter&...)) {
  HandlerTable::Of<Class>().Declare(name, [method](Mortal* self, [[maybe_unused]] AppEvent& event) {
    (static_cast<Class*>(self)->*method)(EventAs<Parameter>(event)...);
  });
  return ListenerContext::Named(name, target);
}

template <class Class, class... Parameter>
ListenerContext DeclareStaticHandler(const char* name, void (*function)(Parameter&...)) {
  HandlerTable& table = HandlerTable::Of<Class>();
  table.Declare(name, [function](Mortal*, [[maybe_unused]] AppEvent& event) {
    function(EventAs<Parameter>(event)...);
  });
  return {name, &table, nullptr, true};
}

}  // namespace brisvane

#define HANDLER(Method) \
  ::brisvane::DeclareHandler(#Method, this, &std::remove_pointer_t<decltype(this)>::Method)
#define STATIC_HANDLER(Class, Method) ::brisvane::DeclareStaticHandler<Class>(#Method, &Class::Method)
