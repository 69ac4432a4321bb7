/*
 * Registers each tune and effect with the catalogue under its file name, along with a function
 * that performs the piece and writes it to the given path. The path's extension picks the
 * encoding: MP3 for ".mp3", 16-bit WAV for the rest.
 */
#include <sndfile.hh>

#include <stdexcept>

#include "Areas.h"
#include "sound/Score.h"

namespace assets {
namespace {

// From 0, the best, to 1. The encoder's variable bit rate spends little on such soft timbres.
constexpr double kMp3Compression = 0.2;

void WriteRecording(const std::filesystem::path& path, const sound::Stereo& recording) {
  constexpr int kChannels = 2;
  static_assert(sizeof(sound::Frame) == kChannels * sizeof(float));
  const bool mp3 = path.extension() == ".mp3";
  const int format =
      mp3 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SndfileHandle file(path.c_str(), SFM_WRITE, format, kChannels, sound::kSampleRate);
  if (file.error()) throw std::runtime_error(file.strError());
  if (mp3) {
    double compression = kMp3Compression;
    file.command(SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
  }
  const auto length = std::ssize(recording);
  // Counts frames, not floats. The recording must not be empty, as front() gives the address to
  // write from.
  if (file.writef(&recording.front().left, length) != length) {
    throw std::runtime_error(file.strError());
  }
}

template <typename Piece>
void AddPieces(Catalogue& catalogue, const std::vector<Piece>& pieces) {
  for (const Piece& piece : pieces) {
    // Refers to the element in the vector and copies nothing, so the vector must stay in place for
    // as long as this may be called.
    catalogue.AddFile(std::string(piece.file), [&piece](const std::filesystem::path& path) {
      WriteRecording(path, sound::Perform(piece));
    });
  }
}

}  // namespace

void AddSounds(Catalogue& catalogue) {
  AddPieces(catalogue, sound::Tunes());
  AddPieces(catalogue, sound::Effects());
}

}  // namespace assets
