/*
 * Takes a component through its life and keeps the table of factories by name. SetEnabled, Create,
 * Destroy and the node's activity changes all end in SyncRunning, which compares the flags with
 * the last known state and calls Enabled or Disabled only on a change.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Several entries under one name are a defect that Make reports; the log is not up yet in Register.
std::multimap<std::string_view, ComponentFactory>& Factories() {
  // Made on first use, so registrations from static initialisers in other files find it ready in
  // whatever order they run.
  static std::multimap<std::string_view, ComponentFactory> factories;
  return factories;
}

}  // namespace

void Component::SetEnabled(bool value) {
  enabled = value;
  SyncRunning();
}

void Component::SetActive(bool active) { node->SetActive(active); }
bool Component::IsActive() const { return node->IsActive(); }

RoutineHandle Component::Run(Routine routine) {
  hasRunRoutines = true;
  return Routines::Start(*this, std::move(routine));
}

RoutineHandle Component::Run(std::function<Routine()> lambda) {
  hasRunRoutines = true;
  // A lambda's coroutine reads its captures from the lambda object, so that object is shared with
  // the routine and must outlive it.
  const auto kept = std::make_shared<std::function<Routine()>>(std::move(lambda));
  return Routines::Start(*this, (*kept)(), kept);
}

void Component::StopRoutines() {
  if (std::exchange(hasRunRoutines, false)) Routines::StopAll(*this);
}

void Component::Create() {
  if (std::exchange(created, true)) return;
  RunContained([this] { Created(); });
  SyncRunning();
}

void Component::Destroy() {
  // Set first, so that SyncRunning sees the component as stopped and Disabled runs before
  // Destroyed.
  destroyed = true;
  SyncRunning();
  if (created) RunContained([this] { Destroyed(); });
  StopRoutines();
}

void Component::SyncRunning() {
  const bool shouldRun = created && !destroyed && enabled && node->IsActiveInTree();
  // The new state is stored before the hook runs, so a hook that calls SetEnabled compares against
  // it.
  if (std::exchange(running, shouldRun) == shouldRun) return;
  RunContained([&] { shouldRun ? Enabled() : Disabled(); });
}

std::string ShortTypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : type.name();
  // "engine::Node" has its last colon at 7 and yields "Node". Without a colon, npos + 1 wraps to 0
  // and the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

bool ComponentTypes::Register(const char* name, ComponentFactory factory) {
  Factories().emplace(name, factory);
  return true;
}

std::unique_ptr<Component> ComponentTypes::Make(std::string_view name) {
  const auto [first, end] = Factories().equal_range(name);
  if (first == end) return nullptr;
  if (std::next(first) != end) Log::Error("Two components are registered as {}", name);
  // Among duplicates the one registered first is made, since a multimap keeps equal keys in order
  // of insertion.
  return first->second();
}

}  // namespace engine
