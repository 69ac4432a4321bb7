#pragma once

#include "common/Namespace.h"
#include "engine/Menu.h"

namespace grim {

// A button inside a scrolling list that needs no menu. It shares its touches with the list, and
// fires only for a tap that begins and ends inside `GameHelper::rtScrollArea`.
class ScrollButtonLayer : public Button {
 public:
  // Null when it cannot be set up.
  static std::shared_ptr<ScrollButtonLayer> buttonWithFile(Faces faces, Handler handler);
  // Gives the button its faces and its handler, and readies it for taps. Answers false without a
  // normal face.
  bool initWithFile(Faces faces, Handler handler);

  void SetTouchEnable(bool enable) { bTouchEnable = enable; }
  // The button's area, as its children see it.
  Rect rect() const { return {{}, GetSize()}; }
  bool containsTouchLocation(const Touch& touch) const;
  static bool CheckScrollButtonEnable(const Touch& touch);

  Claim OnTouchBegan(const Touch& touch) override;
  void OnTouchMoved(const Touch& touch) override;
  void OnTouchEnded(const Touch& touch) override;
  void OnTouchCancelled(const Touch& touch) override;

 private:
  void CountAsTap(bool tap);

  bool bTouched = false;  // The touch still counts as a tap.
  bool bTouchEnable = true;
  Vec2 ptStart;
};

}  // namespace grim
