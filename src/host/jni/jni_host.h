#pragma once

#include <jni.h>

#include "frame/host/host.h"
#include "frame/prelude.h"

namespace brisvane {

// The host's classes in a Java virtual machine. Make and use it on the game's thread, which must be
// attached to the machine and able to see those classes.
//
// The host answers, from any thread, through a method that this object provides:
//   package com.brisvane.mobile;
//   class GameMessages { static native void send(String object, String method, String text); }
class JniHost final : public HostConnection {
 public:
  explicit JniHost(JNIEnv& env);
  JniHost(const JniHost&) = delete;
  JniHost& operator=(const JniHost&) = delete;
  ~JniHost() override;

  bool HasClass(const std::string& className) override { return FindClass(className) != nullptr; }
  Json Call(const std::string& className, const std::string& method, const HostArguments& arguments,
            HostResult result) override;

 private:
  jclass FindClass(const std::string& className);
  Json Invoke(jclass type, jmethodID method, const jvalue* values, HostResult result);
  void RethrowJavaException();

  JNIEnv& env;
  std::map<std::string, jclass> classes;
};

}  // namespace brisvane
