#include <SDL.h>

#include <functional>
#include <optional>
#include <vector>

#include "LateGame.h"
#include "Measures.h"
#include "data/Records.h"

namespace {

// What one frame asks of SDL, to be asked again without the engine.
struct Recording {
  SDL_Renderer* device = nullptr;
  std::vector<std::function<void()>> calls;
};
Recording* recording = nullptr;

}  // namespace

// The linker leads the engine's calls through the `__wrap_` functions.
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" {
decltype(SDL_RenderGeometry) __real_SDL_RenderGeometry;
decltype(SDL_RenderSetClipRect) __real_SDL_RenderSetClipRect;

int __wrap_SDL_RenderGeometry(SDL_Renderer* device, SDL_Texture* texture, const SDL_Vertex* corners,
                              int cornerCount, const int* indices, int indexCount) {
  if (recording) {
    recording->device = device;
    recording->calls.emplace_back([=, kept = std::vector(corners, corners + cornerCount),
                                   order = std::vector(indices, indices + indexCount)] {
      __real_SDL_RenderGeometry(device, texture, kept.data(), cornerCount, order.data(),
                                indexCount);
    });
  }
  return __real_SDL_RenderGeometry(device, texture, corners, cornerCount, indices, indexCount);
}

int __wrap_SDL_RenderSetClipRect(SDL_Renderer* device, const SDL_Rect* area) {
  if (recording) {
    recording->calls.emplace_back([device, kept = area ? std::optional(*area) : std::nullopt] {
      __real_SDL_RenderSetClipRect(device, kept ? &*kept : nullptr);
    });
  }
  return __real_SDL_RenderSetClipRect(device, area);
}
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)

namespace bench {
namespace {

constexpr int kWarmingFrames = 120;

Recording RecordFrame(LateGame& game) {
  Recording frame;
  recording = &frame;
  game.GetRig().Draw();
  recording = nullptr;
  return frame;
}

// The driver works in the background; asking for a pixel waits until it has finished.
void AwaitPixels(SDL_Renderer* device) {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(device, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

// Moves the game on, so that the frame has new numbers to rasterise as it has in play.
Milliseconds TimeNextFrame(LateGame& game, SDL_Renderer* device) {
  game.GetRig().Step();
  return TimeOf([&] {
    game.GetRig().Draw();
    AwaitPixels(device);
  });
}

Milliseconds TimeReplay(const Recording& frame) {
  AwaitPixels(frame.device);
  return TimeOf([&] {
    SDL_RenderClear(frame.device);
    for (const auto& call : frame.calls) call();
    AwaitPixels(frame.device);
  });
}

// Plays until the pictures in view are decoded, and answers the device that holds them.
SDL_Renderer* WarmUp(LateGame& game) {
  SDL_Renderer* device = RecordFrame(game).device;
  for (int i = 0; i < kWarmingFrames; ++i) TimeNextFrame(game, device);
  return device;
}

// The same five rows are in view however many of those below them are open.
Milliseconds TimeFramesWithOpenRows(int rows) {
  LateGame game(LateSave().With([rows] {
    for (grim::MonsterItem* kind : grim::Monsters().Kinds()) {
      kind->bOpen = kind->nMonId > grim::kMonsterCount - rows;
    }
  }));
  SDL_Renderer* device = WarmUp(game);
  Milliseconds total{};
  for (int i = 0; i < kWarmingFrames; ++i) total += TimeNextFrame(game, device);
  return total;
}

}  // namespace

void DrawAgainstSdl(benchmark::State& state) {
  LateGame game;
  SDL_Renderer* device = WarmUp(game);
  Milliseconds byEngine{};
  Milliseconds straight{};
  while (state.KeepRunning()) {
    byEngine += TimeNextFrame(game, device);
    straight += TimeReplay(RecordFrame(game));
  }
  state.counters["frame_ms"] = {byEngine.count(), benchmark::Counter::kAvgIterations};
  state.counters["against_sdl"] = byEngine / straight;
}

void DrawManyRows(benchmark::State& state) {
  Milliseconds many{};
  Milliseconds few{};
  while (state.KeepRunning()) {
    many += TimeFramesWithOpenRows(grim::kMonsterCount);
    few += TimeFramesWithOpenRows(5);
  }
  state.counters["against_5_rows"] = many / few;
}

}  // namespace bench
