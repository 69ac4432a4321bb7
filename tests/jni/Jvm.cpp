#include "jni/Jvm.h"

#include <jvmti.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

// The machine provokes and handles segmentation faults on purpose, and frees little when it ends.
// The last option is every sanitized program's (cmake/SanitizerOptions.cpp).
// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers chose the names.
extern "C" const char* __asan_default_options() {
  return "handle_segv=0:use_sigaltstack=0:intercept_tls_get_addr=0";
}
extern "C" const char* __lsan_default_suppressions() { return "leak:/jvm/\nleak:libjvm.so\n"; }
// NOLINTEND(bugprone-reserved-identifier)

namespace grim::test {
namespace {

std::mutex outputMutex;
std::string output;

// Still printed, because the machine ends the process after the worst of its complaints.
jint JNICALL KeepOutput(FILE*, const char* format, va_list arguments) {
  std::array<char, 1024> line{};
  const int length = std::vsnprintf(line.data(), line.size(), format, arguments);
  std::fputs(line.data(), stderr);
  const std::scoped_lock lock(outputMutex);
  output += line.data();
  return length;
}

std::string TakeOutput() {
  const std::scoped_lock lock(outputMutex);
  return std::exchange(output, "");
}

JavaVM* Start() {
  std::string classPath = "-Djava.class.path=" GRIMBLETON_ACTIVITIES_JAR;
  std::string check = "-Xcheck:jni";
  std::string collector = "-XX:+UseSerialGC";
  std::string hook = "vfprintf";
  std::array<JavaVMOption, 4> options{{{classPath.data()},
                                       {check.data()},
                                       {collector.data()},
                                       {hook.data(), reinterpret_cast<void*>(KeepOutput)}}};
  JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};
  JavaVM* machine = nullptr;
  void* env = nullptr;
  if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK) {
    throw std::runtime_error("The Java machine did not start");
  }
  return machine;
}

template <typename Interface>
Interface& InterfaceOf(JavaVM& machine, jint version) {
  void* found = nullptr;
  if (machine.GetEnv(&found, version) != JNI_OK) throw std::runtime_error("No such interface");
  return *static_cast<Interface*>(found);
}

// Local references are roots of the heap, which the debugging interface can list.
int CountLocalReferences(JavaVM& machine) {
  auto& tools = InterfaceOf<jvmtiEnv>(machine, JVMTI_VERSION_1_2);
  const jvmtiCapabilities tagging{.can_tag_objects = 1};
  const jvmtiHeapCallbacks callbacks{
      .heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*,
                                    jlong, jlong, jlong, jlong*, jlong*, jint, void* count) {
        if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL) ++*static_cast<int*>(count);
        return 0;
      }};
  int count = 0;
  EXPECT_EQ(tools.AddCapabilities(&tagging), JVMTI_ERROR_NONE);
  EXPECT_EQ(tools.FollowReferences(0, nullptr, nullptr, &callbacks, &count), JVMTI_ERROR_NONE);
  tools.DisposeEnvironment();
  return count;
}

}  // namespace

JavaVM& JvmTest::Machine() {
  // Its threads must not outlive its library's own statics.
  static const std::unique_ptr<JavaVM, void (*)(JavaVM*)> machine(
      Start(), [](JavaVM* running) { running->DestroyJavaVM(); });
  return *machine;
}

void JvmTest::SetUp() {
  referencesBefore_ = CountLocalReferences(Machine());
  TakeOutput();
}

void JvmTest::TearDown() {
  EXPECT_FALSE(InterfaceOf<JNIEnv>(Machine(), JNI_VERSION_1_8).ExceptionCheck());
  EXPECT_EQ(CountLocalReferences(Machine()), referencesBefore_) << "local references leaked";
  EXPECT_EQ(TakeOutput(), "");
}

}  // namespace grim::test
