/*
 * Sample buffers and the conversions that the sound code shares; Sounds.cpp writes a Stereo as
 * plain interleaved floats, so a Frame must stay two floats and nothing more.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace assets::sound {

constexpr int kSampleRate = 44100;

// One instant of a stereo recording; full scale is 1.
struct Frame {
  float left = 0;
  float right = 0;

  Frame& operator+=(Frame other) {
    left += other.left;
    right += other.right;
    return *this;
  }
  Frame operator*(float gain) const { return {left * gain, right * gain}; }
};

using Mono = std::vector<float>;
using Stereo = std::vector<Frame>;

inline std::size_t SamplesIn(double seconds) { return std::lround(seconds * kSampleRate); }

// Here -20 dB is a gain of 0.1, and 0 dB leaves the level alone.
inline float GainOf(float decibels) { return std::pow(10.0f, decibels / 20); }

}  // namespace assets::sound
