#pragma once

#include <gmock/gmock.h>
#include <jni.h>

namespace grim::test {

// A real Java machine with the activity classes of tests/jni/java, checking every native call.
// A test fails if it leaves a local reference or an exception behind, or makes the checker speak.
class JvmTest : public testing::Test {
 protected:
  // A process can start only one, once.
  static JavaVM& Machine();

  void SetUp() override;
  void TearDown() override;

 private:
  int referencesBefore_ = 0;
};

}  // namespace grim::test
