/*
 * Collects named writers and runs the wanted ones side by side. A picture is wrapped in a writer
 * that makes the canvas, paints it and saves it, so Write knows only one kind of job. The threads
 * read the map without a lock, so nothing may be added while Write runs.
 */
#include "Catalogue.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace assets {
namespace {

bool IsWanted(const std::string& name, const std::vector<std::string>& patterns) {
  return patterns.empty() || std::ranges::any_of(patterns, [&](const std::string& pattern) {
           return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
         });
}

// The atomic counter hands out each index once, and a worker that finishes early simply takes the
// next. The jthreads join when the vector is destroyed, so this returns after the last job.
void RunOnEveryCore(size_t count, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::jthread([&] {
      for (size_t index = next++; index < count; index = next++) job(index);
    });
  }
}

}  // namespace

void Catalogue::AddPicture(const std::string& name, Size size, Painter paint) {
  AddFile(name, [size, paint = std::move(paint)](const std::filesystem::path& path) {
    Canvas canvas(size, kPixelsPerPoint);
    paint(canvas);
    canvas.WritePng(path);
  });
}

void Catalogue::AddFile(const std::string& name, Writer write) {
  if (!writers_.emplace(name, std::move(write)).second) {
    throw std::logic_error(fmt::format("{} is in the catalogue twice", name));
  }
}

std::vector<std::string> Catalogue::Write(const std::filesystem::path& folder,
                                          const std::vector<std::string>& patterns) const {
  std::vector<std::string> names;
  for (const auto& [name, writer] : writers_) {
    if (IsWanted(name, patterns)) names.push_back(name);
  }
  // Music takes far longer than any picture; started last, it would leave the other cores idle.
  std::ranges::stable_partition(names, [](const auto& name) { return !name.ends_with(".png"); });

  std::filesystem::create_directories(folder);
  std::vector<std::string> failures;
  std::mutex failures_mutex;
  RunOnEveryCore(names.size(), [&](size_t index) {
    const std::string& name = names[index];
    try {
      writers_.at(name)(folder / name);
    } catch (const std::exception& error) {
      const std::scoped_lock lock(failures_mutex);
      failures.push_back(fmt::format("{}: {}", name, error.what()));
    }
  });
  return failures;
}

}  // namespace assets
