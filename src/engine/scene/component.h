#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/handle.h"
#include "engine/core/json.h"
#include "engine/scene/routine.h"

namespace engine {

class Node;
class Painter;

// A piece of behaviour or looks, owned by a node. Override the hooks that you need.
class Component : public Mortal {
 public:
  Node& GetNode() const { return *node; }

  // A disabled component gets no updates or taps and draws nothing.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  // Enabled, on a node that is active all the way up.
  bool IsRunning() const { return running; }

  // Show or hide the component's node.
  void SetActive(bool active);
  bool IsActive() const;

  // A node below this one, or a component of it. See Node::Find.
  template <class T = Node>
  Handle<T> Find(std::string_view path) const;
  template <class T = Node>
  Handle<T> TryFind(std::string_view path) const;

  // Runs the routine's first step at once. Refused, silently, while the node is inactive.
  RoutineHandle Run(Routine routine);
  // For a routine written as a lambda, whose captures are kept for as long as it runs.
  RoutineHandle Run(std::function<Routine()> lambda);
  void StopRoutines();

 protected:
  // Reads this component's settings from its template. The node's children do not exist yet.
  virtual void Configure(const Json& /*settings*/) {}
  // The template is whole and laid out. Runs for inactive nodes too, and for children first.
  virtual void Created() {}
  virtual void Enabled() {}
  virtual void Disabled() {}
  // Once, before the first update.
  virtual void Started() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void AppPaused(bool /*paused*/) {}
  // Everything that goes together is still alive here.
  virtual void Destroyed() {}

  // Before drawing, children first: places the node's children or sizes the node.
  virtual void Arrange() {}
  virtual void Draw(Painter& /*painter*/) const {}

 private:
  friend class Node;
  friend class Stage;
  friend class StageView;
  friend class TemplateBuilder;

  void Create();
  void Destroy();
  void SyncRunning();

  Node* node = nullptr;
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool started = false;
  bool destroyed = false;
  bool hasRunRoutines = false;
};

// A class's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

using ComponentFactory = std::unique_ptr<Component> (*)();

// The components that templates can name.
class ComponentTypes {
 public:
  static bool Register(const char* name, ComponentFactory factory);
  static std::unique_ptr<Component> Make(std::string_view name);
};

}  // namespace engine

// In a component's .cpp file: lets templates name it, as `Type` or as `name`.
#define REGISTER_COMPONENT(Type) REGISTER_COMPONENT_AS(Type, #Type)
#define REGISTER_COMPONENT_AS(Type, name)                                   \
  static const bool kRegistered##Type = ::engine::ComponentTypes::Register( \
      name, []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Type>(); })
