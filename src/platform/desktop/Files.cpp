/*
 * Reads files whole, and replaces them by writing a draft beside the target, forcing it to the
 * disk and renaming it into place. Failures come back as values, so callers choose their own
 * fallback.
 */
#include "platform/desktop/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace grim {
namespace {

namespace fs = std::filesystem;

bool ReachesTheDisk(const fs::path& path) {
  // Opening for reading is enough for fsync, and works for a folder as well as a file.
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool synced = fsync(descriptor) == 0;
  close(descriptor);
  return synced;
}

bool Write(const fs::path& file, std::string_view content) {
  std::ofstream stream(file, std::ios::binary);
  stream << content;
  // Closing flushes the buffer, so a full disk may show only here. It must come before both the
  // check and the sync.
  stream.close();
  return stream && ReachesTheDisk(file);
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

engine::Dictionary ReadJsonFile(const fs::path& file) {
  return engine::ParseJson(ReadFile(file).value_or("")).value_or(engine::Dictionary());
}

bool ReplaceFile(const fs::path& file, std::string_view content) {
  const fs::path draft = fs::path(file) += ".new";
  // The draft shares the target's folder because rename works only within one file system.
  if (Write(draft, content) && rename(draft.c_str(), file.c_str()) == 0) {
    // The new content is in place either way; this only hastens the new name to the disk.
    ReachesTheDisk(file.parent_path());
    return true;
  }
  unlink(draft.c_str());
  return false;
}

std::string FileUrl(const fs::path& file) {
  constexpr std::string_view kPlain =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/";
  std::string url = "file://";
  for (const char letter : fs::absolute(file).lexically_normal().string()) {
    if (kPlain.find(letter) != std::string_view::npos) {
      url += letter;
    } else {
      // Each byte is escaped by itself: a space becomes %20. The cast keeps bytes above 127 from
      // turning negative.
      url += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
  }
  return url;
}

}  // namespace grim
