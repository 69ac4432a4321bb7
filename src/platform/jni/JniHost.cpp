#include "platform/jni/JniHost.h"

#include <memory>
#include <vector>

#include "engine/Log.h"
#include "platform/jni/JavaText.h"

namespace grim {
namespace {

constexpr HostMethod kGetActivity{ACTIVITY_ACCESSOR, "()Ljava/lang/Object;", "", true};

// The game's thread never returns to Java, so nothing else would release its local references.
struct Release {
  JNIEnv* env;
  void operator()(jobject reference) const { env->DeleteLocalRef(reference); }
};
template <typename Reference>
using Local = std::unique_ptr<std::remove_pointer_t<Reference>, Release>;

// The arguments of one call, as Java takes them.
class JavaArguments {
 public:
  JavaArguments(JNIEnv& env, std::span<const HostArgument> arguments) {
    for (const HostArgument& argument : arguments) {
      if (const int* number = std::get_if<int>(&argument)) {
        values_.push_back({.i = *number});
      } else if (!env.ExceptionCheck()) {
        texts_.emplace_back(ToJava(env, std::get<std::string_view>(argument)), Release{&env});
        values_.push_back({.l = texts_.back().get()});
      }
    }
  }

  const jvalue* Values() const { return values_.data(); }

 private:
  std::vector<Local<jstring>> texts_;
  std::vector<jvalue> values_;
};

// A method that was looked up, with the class that has it. The id is null if either is missing.
struct Lookup {
  Local<jclass> type;
  jmethodID id = nullptr;
};

// Clears the exception too: no other call into Java is allowed while one is pending.
bool Failed(JNIEnv& env, const HostMethod& method) {
  if (!env.ExceptionCheck()) return false;
  env.ExceptionClear();
  engine::Log("The host's {} is missing or threw an exception", method.name);
  return true;
}

Lookup Find(JNIEnv& env, const std::string& classPath, const HostMethod& method) {
  Lookup found{{env.FindClass(classPath.c_str()), Release{&env}}};
  if (Failed(env, method)) return found;
  jmethodID id = method.isStatic
                     ? env.GetStaticMethodID(found.type.get(), method.name, method.signature)
                     : env.GetMethodID(found.type.get(), method.name, method.signature);
  if (!Failed(env, method)) found.id = id;
  return found;
}

// Null unless the accessor answers an object of the class: calling a method on any other is fatal.
Local<jobject> GetActivity(JNIEnv& env, const std::string& classPath) {
  const Lookup accessor = Find(env, classPath, kGetActivity);
  if (!accessor.id) return nullptr;
  Local<jobject> activity{env.CallStaticObjectMethod(accessor.type.get(), accessor.id), {&env}};
  if (Failed(env, kGetActivity) || !env.IsInstanceOf(activity.get(), accessor.type.get())) {
    return nullptr;
  }
  return activity;
}

bool HasAnswer(const HostMethod& method) {
  return !std::string_view(method.signature).ends_with('V');
}

}  // namespace

JniHost::JniHost(JavaVM& machine, std::string classPath)
    : machine_(machine), classPath_(std::move(classPath)) {}

std::optional<std::string> JniHost::Call(const HostMethod& method,
                                         std::span<const HostArgument> arguments) {
  void* attached = nullptr;
  if (machine_.AttachCurrentThread(&attached, nullptr) != JNI_OK) return std::nullopt;
  JNIEnv& env = *static_cast<JNIEnv*>(attached);

  // Released in reverse: the arguments, the answer, the class, the activity.
  const Local<jobject> activity = method.isStatic ? nullptr : GetActivity(env, classPath_);
  if (!method.isStatic && !activity) return std::nullopt;
  const Lookup target = Find(env, classPath_, method);
  if (!target.id) return std::nullopt;
  Local<jobject> answer{nullptr, {&env}};
  const JavaArguments passed(env, arguments);
  if (Failed(env, method)) return std::nullopt;

  if (method.isStatic) {
    env.CallStaticVoidMethodA(target.type.get(), target.id, passed.Values());
  } else if (HasAnswer(method)) {
    answer.reset(env.CallObjectMethodA(activity.get(), target.id, passed.Values()));
  } else {
    env.CallVoidMethodA(activity.get(), target.id, passed.Values());
  }
  if (Failed(env, method)) return std::nullopt;
  return FromJava(env, static_cast<jstring>(answer.get()));
}

}  // namespace grim
