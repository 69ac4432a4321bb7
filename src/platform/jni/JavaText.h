#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// Texts between UTF-8 and Java. What JNI calls UTF is not quite UTF-8: it writes a character beyond
// the basic plane as two surrogates and NUL as two bytes, and a malformed text can end the process.
// Whatever is malformed, in either direction, becomes U+FFFD.
namespace grim {

// A new local reference.
jstring ToJava(JNIEnv& env, std::string_view text);
// Null gives the empty text.
std::string FromJava(JNIEnv& env, jstring text);

}  // namespace grim
