#pragma once

#include "frame/prelude.h"

namespace brisvane::CrossChallenge {

template <class T>
class IObjectBuilder {
 public:
  virtual ~IObjectBuilder() = default;
  virtual Handle<T> BuildItem() = 0;
  // Readies an item that is handed out, or taken back.
  virtual void ResetItem(T& item) = 0;
  virtual void RecycleItem(T& item) = 0;
};

// Builds components from a template.
template <class T>
class MonoBuilder final : public IObjectBuilder<T> {
 public:
  explicit MonoBuilder(std::string templatePath) : path(std::move(templatePath)) {}

  Handle<T> BuildItem() override { return Instantiate<T>(path); }
  void ResetItem(T& item) override { item.SetActive(true); }
  void RecycleItem(T& item) override { item.SetActive(false); }

 private:
  std::string path;
};

// Idle items stay in the scene, inactive, and go with it.
template <class T>
class ObjectPooler {
 public:
  explicit ObjectPooler(std::unique_ptr<IObjectBuilder<T>> itemBuilder) : builder(std::move(itemBuilder)) {}

  Handle<T> Get() {
    if (pooler.empty()) pooler.push_back(builder->BuildItem());
    const Handle<T> item = pooler.back();
    pooler.pop_back();
    builder->ResetItem(*item);
    return item;
  }

  void Put(Handle<T> item) {
    builder->RecycleItem(*item);
    pooler.push_back(std::move(item));
  }

  void Clear() { pooler.clear(); }
  void Dispose() {
    Clear();
    builder.reset();
  }

 private:
  std::vector<Handle<T>> pooler;
  std::unique_ptr<IObjectBuilder<T>> builder;
};

}  // namespace brisvane::CrossChallenge
