/*
 * Tests the way from a HostMethod call into Java and back: arguments and answers, activity classes
 * with missing or failing parts, texts in both directions, and a call from a second thread. Tests
 * pick a Java class with Use, which installs a JniHost for it, and then call through CallHost or
 * TryCallHost. JvmTest checks afterwards that nothing was left behind.
 */
#include "platform/jni/JniHost.h"

#include <fmt/format.h>

#include <thread>
#include <vector>

#include "common/HostMethods.h"
#include "jni/Jvm.h"

namespace grim::test {
namespace {

using namespace std::string_literals;

constexpr HostMethod kLastCall{"lastCall", host::kAsks};
constexpr HostMethod kUnitsOf{"unitsOf", host::kAsksWithText};
constexpr HostMethod kHalfOf{"halfOf", host::kAsksWithText};

class Jni : public JvmTest {
 protected:
  // This body runs before host_ is destroyed, so no pointer to a dead host stays installed.
  ~Jni() override { HostActivity::Install(nullptr); }

  void Use(const std::string& className) {
    // emplace ends the previous host before it builds the next, so a test may call Use repeatedly.
    HostActivity::Install(&host_.emplace(Machine(), "grimbleton/test/" + className));
  }

  std::optional<JniHost> host_;
};

// Arguments that fit a signature and differ from one another, and how Java prints them.
struct Sample {
  explicit Sample(std::string_view signature) {
    for (const char letter : signature.substr(0, signature.find(')'))) {
      if (letter == ';') Add(arguments.empty() ? "Zmlyc3Q=" : "second");
      if (letter == 'I') Add(-70000 - static_cast<int>(arguments.size()));
    }
  }
  void Add(const auto& value) {
    arguments.emplace_back(value);
    printed.push_back(fmt::to_string(value));
  }

  std::vector<HostArgument> arguments;
  std::vector<std::string> printed;
};

TEST_F(Jni, EveryMethodGetsItsArgumentsAndGivesItsAnswer) {
  Use("Activity");
  for (const HostMethod* method : host::kAllMethods) {
    const Sample sample(method->signature);
    const auto answer = host_->Call(*method, sample.arguments);
    ASSERT_TRUE(answer) << method->name;
    EXPECT_EQ(CallHost(kLastCall),
              fmt::format("{}[{}] {}", method->name, fmt::join(sample.printed, ", "), *answer));
  }
}

TEST_F(Jni, WithoutAnActivityOnlyStaticMethodsAreReached) {
  for (const char* name : {"WithoutAccessor", "NotRunning", "ThrowingAccessor", "Impostor"}) {
    Use(name);
    EXPECT_EQ(CallHost(host::GetISOCountry), "US") << name;
    EXPECT_TRUE(TryCallHost(host::cancelLocalNotification, 1)) << name;
  }
  Use("NoSuchClass");
  EXPECT_EQ(CallHost(host::GetISOCountry), "US");
  EXPECT_FALSE(TryCallHost(host::cancelLocalNotification, 1));
}

TEST_F(Jni, AFaultyMethodDoesNotHarmTheOthers) {
  Use("Patchy");
  EXPECT_EQ(CallHost(host::GetISOCountry), "US") << "missing";
  EXPECT_FALSE(TryCallHost(host::showLocalNotification, "text", 5, 1)) << "missing, static";
  EXPECT_EQ(CallHost(host::getDayMMdd), "0") << "another signature";
  EXPECT_FALSE(TryCallHost(host::Encode_data, "plain")) << "throws";
  EXPECT_FALSE(TryCallHost(host::cancelLocalNotification, 1)) << "throws, static";
  EXPECT_EQ(CallHost(host::getTimeHHMM), "") << "null is an empty answer, not a failure";
  EXPECT_EQ(CallHost(host::GetPreferredLanguage), "mi");
}

TEST_F(Jni, TextsCrossUnchangedBothWays) {
  Use("Activity");
  // The second text lists the UTF-16 units in hexadecimal: the pumpkin is the pair d83c df83. The
  // s suffix keeps the zero inside "a\0b" from ending the text.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", ""},
      {"aé", "61 e9"},
      {"몬스터", "baac c2a4 d130"},
      {"🎃x\U0010FFFF", "d83c df83 78 dbff dfff"},
      {"a\0b"s, "61 0 62"},
  };
  for (const auto& [text, units] : cases) {
    EXPECT_EQ(CallHost(kUnitsOf, text), units);
    EXPECT_EQ(CallHost(host::getStringFromKey, "no such key", text), text);
  }
  EXPECT_EQ(CallHost(host::getStringFromKey, "game_start", ""), "눌러서 시작 🎃");
}

// A damaged save hands the decoder any bytes at all.
TEST_F(Jni, MalformedTextsAreMendedOnTheWay) {
  Use("Activity");
  // In turn an impossible byte, a lone continuation, a cut-off sequence, an overlong form, a
  // surrogate and a value above U+10FFFF. Each becomes one U+FFFD however many bytes it has, and
  // the z between them must survive.
  for (const char* bytes :
       {"\xFF", "\x80", "\xEB\xAA", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_EQ(CallHost(kUnitsOf, bytes + "z"s + bytes), "fffd 7a fffd");
  }
  // Half of a surrogate pair has no UTF-8 form, so it too comes back as U+FFFD.
  EXPECT_EQ(CallHost(kHalfOf, "🎃"), "\uFFFD");
}

TEST_F(Jni, AThreadIsAttachedByItsFirstCall) {
  Use("Activity");
  // The temporary joins at the end of its statement, so the thread is over before TearDown counts
  // references. It has to detach itself before it ends, as JNI demands of attached native threads.
  std::jthread([] {
    EXPECT_EQ(CallHost(host::GetISOCountry), "NZ");
    Machine().DetachCurrentThread();
  });
}

}  // namespace
}  // namespace grim::test
