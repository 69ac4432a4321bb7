#pragma once

#include <benchmark/benchmark.h>

// Each measure leaves its figures in counters, which main.cpp holds against the goals.
namespace bench {

// The wave that is a match for the late game's monsters, and so the longest fight.
inline constexpr int kEvenWave = 171;

// Playing.cpp: the game on the test rig.
void BuildScene(benchmark::State& state);
void Step(benchmark::State& state);
// The argument is the wave.
void Fight(benchmark::State& state);
void SaveAll(benchmark::State& state);
// A minute of a player who taps as fast as they can.
void SavingWhilePlaying(benchmark::State& state);
void TwoHours(benchmark::State& state);

// Drawing.cpp: frames of a window in memory.
void DrawAgainstSdl(benchmark::State& state);
void DrawManyRows(benchmark::State& state);

// RealWindow.cpp: the real program under Xvfb.
void RealWindow(benchmark::State& state);

}  // namespace bench
