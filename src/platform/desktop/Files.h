#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace grim {

// No value when it is not a file that can be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
// Empty unless the file holds a JSON object.
engine::Dictionary ReadJsonFile(const std::filesystem::path& file);
// Answers whether it worked. Whatever happens, the file holds its old content or all of the new.
bool ReplaceFile(const std::filesystem::path& file, std::string_view content);

// A file:// URL of a file, whatever letters its absolute path holds.
std::string FileUrl(const std::filesystem::path& file);

}  // namespace grim
