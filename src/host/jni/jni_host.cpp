/*
 * Carries the game's calls to static Java methods and Java's answers back. Call finds the class,
 * builds a signature from the arguments, converts them, invokes the method and turns a Java
 * exception into a HostError. The constructor registers SendToGame as the native method through
 * which Java reaches Host::Send. Local references live in a LocalFrame, while the class cache
 * holds global ones that the destructor frees.
 */
#include "host/jni/jni_host.h"

#include "engine/core/utf8.h"

namespace brisvane {
namespace {

constexpr const char* kMessagesClass = "com.brisvane.mobile.GameMessages";
constexpr const char* kStringType = "Ljava/lang/String;";
// For the result, or an exception with its class and description.
constexpr jint kSpareReferences = 4;

// The game's thread never returns to Java, so nothing else would free its local references.
class LocalFrame {
 public:
  LocalFrame(JNIEnv& env, jint capacity) : env(env) {
    if (env.PushLocalFrame(capacity) == JNI_OK) return;
    // A failed push leaves a Java exception pending, which has to go before other JNI calls are
    // made. Throwing here also means the destructor does not run, so no unmatched frame is popped.
    env.ExceptionClear();
    throw HostError("The host is out of memory");
  }
  // A copy would pop the same frame a second time.
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  // Passing null carries no reference out, so whatever must outlive the frame has to be copied to
  // C++ or made global first.
  ~LocalFrame() { env.PopLocalFrame(nullptr); }

 private:
  JNIEnv& env;
};

// Through UTF-16: JNI's own "UTF" functions use a variant that mangles emoji and zero bytes.
jstring ToJava(JNIEnv& env, std::string_view text) {
  const std::u16string units = ToUtf16(text);
  return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

// Java's null becomes an empty string. GetStringRegion copies the characters, so there is nothing
// to release afterwards.
std::string FromJava(JNIEnv& env, jobject object) {
  if (!object) return {};
  const auto text = static_cast<jstring>(object);
  const jsize length = env.GetStringLength(text);
  std::u16string units(static_cast<size_t>(length), 0);
  env.GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return FromUtf16(units);
}

// Builds a JNI method descriptor. An integer and a text with a Bool result give
// "(ILjava/lang/String;)Z". An argument that is not an integer counts as a string.
std::string Signature(const HostArguments& arguments, HostResult result) {
  static const std::map<HostResult, const char*> kResultTypes = {{HostResult::Void, "V"},
                                                                 {HostResult::Bool, "Z"},
                                                                 {HostResult::Int, "I"},
                                                                 {HostResult::Text, kStringType}};
  std::string parameters;
  for (const Json& argument : arguments) parameters += argument.IsInteger() ? "I" : kStringType;
  return fmt::format("({}){}", parameters, kResultTypes.at(result));
}

// Uses the env handed in by the calling thread, not the one JniHost keeps, because a JNIEnv is
// valid on its own thread only.
void JNICALL SendToGame(JNIEnv* env, jclass, jstring object, jstring method, jstring text) {
  RunContained([&] { Host::Send(FromJava(*env, object), FromJava(*env, method), FromJava(*env, text)); });
}

}  // namespace

JniHost::JniHost(JNIEnv& env) : env(env) {
  std::string name = "send";
  // Only the types of these arguments matter: three texts and Void describe a method that takes
  // three Strings and returns nothing.
  std::string signature = Signature({"object", "method", "text"}, HostResult::Void);
  const JNINativeMethod send{name.data(), signature.data(), reinterpret_cast<void*>(SendToGame)};
  const jclass messages = FindClass(kMessagesClass);
  if (messages && env.RegisterNatives(messages, &send, 1) == JNI_OK) return;
  // A missing class or method costs only the answers: the object is still made and can call Java.
  env.ExceptionClear();
  Log::Warning("The host cannot answer: it has no {}.{}", kMessagesClass, name);
}

JniHost::~JniHost() {
  for (const auto& [name, type] : classes) env.DeleteGlobalRef(type);
}

// Takes a dotted name and looks it up with slashes, as JNI wants. Only classes that were found are
// cached, so a missing one is looked up again on the next request.
jclass JniHost::FindClass(const std::string& className) {
  if (const auto known = classes.find(className); known != classes.end()) return known->second;
  std::string path = className;
  std::ranges::replace(path, '.', '/');
  const LocalFrame frame(env, 1);
  const jclass type = env.FindClass(path.c_str());
  // A failed lookup leaves an exception pending, which would spoil the next JNI call. Here it just
  // means null.
  env.ExceptionClear();
  if (!type) return nullptr;
  // The local reference dies with the frame, so the cache needs a global one.
  return classes[className] = static_cast<jclass>(env.NewGlobalRef(type));
}

Json JniHost::Call(const std::string& className, const std::string& method, const HostArguments& arguments,
                   HostResult result) {
  const jclass type = FindClass(className);
  if (!type) throw HostError("The host has no class " + className);
  const LocalFrame frame(env, static_cast<jint>(arguments.size()) + kSpareReferences);
  const jmethodID target = env.GetStaticMethodID(type, method.c_str(), Signature(arguments, result).c_str());
  // A missing method or a different signature shows up as a pending exception, which must be dealt
  // with before the arguments are converted.
  RethrowJavaException();

  std::vector<jvalue> values;
  for (const Json& argument : arguments) {
    values.push_back(argument.IsInteger() ? jvalue{.i = argument.AsInt()}
                                          : jvalue{.l = ToJava(env, argument.AsString())});
    // Creating a string can fail for want of memory, so this is checked per argument, before the
    // next JNI call.
    RethrowJavaException();
  }
  Json answer = Invoke(type, target, values.data(), result);
  // If Java threw, the value in `answer` means nothing and is dropped by the throw.
  RethrowJavaException();
  return answer;
}

Json JniHost::Invoke(jclass type, jmethodID method, const jvalue* values, HostResult result) {
  if (result == HostResult::Bool) return env.CallStaticBooleanMethodA(type, method, values) != JNI_FALSE;
  if (result == HostResult::Int) return env.CallStaticIntMethodA(type, method, values);
  if (result == HostResult::Text) {
    const jobject text = env.CallStaticObjectMethodA(type, method, values);
    // The exception check comes first because the string may not be read while one is pending. A
    // null result gives an empty Json, distinct from an empty text.
    return env.ExceptionCheck() || !text ? Json() : Json(FromJava(env, text));
  }
  env.CallStaticVoidMethodA(type, method, values);
  return {};
}

void JniHost::RethrowJavaException() {
  if (!env.ExceptionCheck()) return;
  const jthrowable thrown = env.ExceptionOccurred();
  // The exception must be cleared before toString can be looked up and called on it.
  env.ExceptionClear();
  const jmethodID describe =
      env.GetMethodID(env.GetObjectClass(thrown), "toString", Signature({}, HostResult::Text).c_str());
  const jobject description = describe ? env.CallObjectMethod(thrown, describe) : nullptr;
  // toString can throw as well. That is noted before clearing, and the general message is used
  // instead.
  const bool isDescribed = !env.ExceptionCheck();
  env.ExceptionClear();
  throw HostError(isDescribed ? FromJava(env, description) : "The host failed");
}

}  // namespace brisvane
