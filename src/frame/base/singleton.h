#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Base of a component of which a template makes one. Those that serve the whole run have a
// template under KeepAlive/. An override of Created or Destroyed calls this one's.
template <class T>
class MonoSingleton : public Component {
 public:
  static inline Handle<T> Instance;

 protected:
  void Created() override { Instance = static_cast<T*>(this); }
  void Destroyed() override { Instance = nullptr; }
};

// Base of a component that makes itself when it is first needed, and is kept across scenes.
template <class T>
class Singleton : public Component {
 public:
  static T& Prepare() {
    if (!_instance) {
      Node& node = Stage::Root().AddChild(ShortTypeName(typeid(T)));
      node.KeepAcrossScenes();
      _instance = node.Add<T>();
    }
    return *_instance;
  }

 protected:
  static inline Handle<T> _instance;
};

}  // namespace brisvane
