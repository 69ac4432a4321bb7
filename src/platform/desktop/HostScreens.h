#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Namespace.h"
#include "engine/Node.h"
#include "engine/NodeRef.h"
#include "platform/desktop/TextTable.h"

namespace grim {

// What the desktop host draws over the game. None of it needs a picture file.
class HostScreens {
 public:
  struct Row {
    std::string name;
    std::string value;
    bool lit = false;  // In gold, as an earned trophy is.
  };
  struct Question {
    std::string_view titleKey;
    std::vector<Row> rows;
    std::string_view remarkKey;
    std::string_view yesKey;
    std::string_view noKey;  // Its button and the back key say no.
  };
  static constexpr int kVideoSeconds = 3;

  explicit HostScreens(const TextTable& texts) : texts_(texts) {}

  // `detail` goes on a line of its own below the text.
  void ShowNotice(std::string_view titleKey, std::string_view textKey,
                  const std::string& detail = "") const;
  void ShowList(std::string_view titleKey, const std::vector<Row>& rows) const;
  // Rows as the list shows them, above the remark and the two answers.
  void Ask(const Question& question, std::function<void(bool yes)> onAnswer) const;

  // A countdown in place of an advertisement, with the game in the background meanwhile.
  void PlayVideo(std::function<void(bool watched)> onEnd) const;

  // The indicator takes no input: the game hides it from a timer, which a popup may have paused.
  void ShowLoading();
  void HideLoading();

 private:
  const TextTable& texts_;
  NodeRef<Node> loading_;
};

}  // namespace grim
