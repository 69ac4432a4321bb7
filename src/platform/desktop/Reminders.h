#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace grim {

// The local notifications that have not fallen due yet. They end with the program.
class Reminders {
 public:
  // Replaces the one with that id. Times are seconds since the epoch.
  void Schedule(int id, std::int64_t due, std::string text);
  void Cancel(int id) { waiting_.erase(id); }
  // Answers the texts that are due, each only once.
  std::vector<std::string> TakeDue(std::int64_t now);

 private:
  struct Reminder {
    std::int64_t due;
    std::string text;
  };
  std::map<int, Reminder> waiting_;
};

// Hands the text to the notification service on the session's message bus, if there is one.
void NotifyDesktop(const std::string& title, const std::string& text);

}  // namespace grim
