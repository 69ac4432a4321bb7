/*
 * Creates a uniquely named folder under the system's temporary directory and removes it again.
 */
#include "harness/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace harness {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "grimbleton-XXXXXX";
  // mkdtemp replaces the X's inside `name`, which then holds the real path.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TempFolder::~TempFolder() {
  // With an error code, remove_all reports a failure without throwing from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace harness
