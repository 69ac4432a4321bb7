#include "sound/Reverb.h"

#include <array>

namespace assets::sound {
namespace {

// In samples, and prime, so that echoes do not pile up on one pitch.
constexpr std::array kPathLengths{887, 1123, 1361, 1619, 1913, 2243, 2609, 3001};
constexpr float kWallBrightness = 0.45f;
// The bass is kept out of the room, where it would only turn to mud.
constexpr float kBassTracking = 0.035f;

// One way round the room: a delay that comes back quieter and duller.
class Path {
 public:
  Path(int length, double reverb_seconds)
      : samples_(length), gain_(GainOf(-60.0 * length / SamplesIn(reverb_seconds))) {}

  float Echo() const { return samples_[cursor_]; }

  void Feed(float sample) {
    dulled_ += kWallBrightness * (sample - dulled_);
    samples_[cursor_] = gain_ * dulled_;
    if (++cursor_ == samples_.size()) cursor_ = 0;
  }

 private:
  Mono samples_;
  float gain_;
  float dulled_ = 0;
  std::size_t cursor_ = 0;
};

// Scatters every path's echo into all the others without gain or loss (a Householder
// reflection). Half of the paths are heard on the left and half on the right.
Frame Scatter(float input, std::vector<Path>& paths) {
  Frame heard;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    (i % 2 ? heard.left : heard.right) += paths[i].Echo();
  }
  const float shared = (heard.left + heard.right) * 2 / paths.size();
  for (auto& path : paths) path.Feed(input + path.Echo() - shared);
  return heard;
}

}  // namespace

void AddReverb(const Reverb& reverb, Stereo& recording) {
  std::vector<Path> paths;
  paths.reserve(std::size(kPathLengths));
  for (const int length : kPathLengths) paths.emplace_back(length, reverb.seconds);
  recording.resize(recording.size() + SamplesIn(reverb.seconds));
  float bass = 0;
  for (auto& frame : recording) {
    const float middle = (frame.left + frame.right) / 2;
    bass += kBassTracking * (middle - bass);
    frame += Scatter(middle - bass, paths) * reverb.wetness;
  }
}

}  // namespace assets::sound
