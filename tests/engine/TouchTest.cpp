/*
 * Drives a scene with simulated fingers, wheel turns and back keys, and checks who hears them and
 * in what order. Listener layers, button handlers and the callbacks made by Note write to one
 * shared list of events, which the tests compare with the exact sequence they expect. Scrolling
 * adds a scroll view to the same fixture and reads its offset instead. The later tests turn to
 * modal nodes, which cancel touches held outside them and decide how far the back key goes.
 */
#include "engine/EngineFixture.h"
#include "engine/Menu.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A layer that notes the touches that reach it.
class Listener : public Layer {
 public:
  // The list is held by reference and must outlive the layer; the layers made here share the
  // fixture's list.
  Listener(std::string name, Claim claim, std::vector<std::string>& events)
      : name_(std::move(name)), claim_(claim), events_(events) {}

  Claim OnTouchBegan(const Touch&) override {
    events_.push_back(name_ + " began");
    // The callback may remove this very layer, and claim_ is read after it, so the layer has to
    // stay alive until the call returns.
    if (onBegan) onBegan();
    return claim_;
  }
  void OnTouchEnded(const Touch&) override { events_.push_back(name_ + " ended"); }
  void OnTouchCancelled(const Touch&) override { events_.push_back(name_ + " cancelled"); }

  std::function<void()> onBegan;

 private:
  std::string name_;
  Claim claim_;
  std::vector<std::string>& events_;
};

class Touches : public EngineFixture {
 protected:
  static constexpr Vec2 kHere{100, 100};
  static constexpr Vec2 kThere{300, 100};
  static constexpr Vec2 kElsewhere{400, 800};

  // The parent owns the new layer, so the reference holds only as long as the layer stays in the
  // tree or is kept elsewhere.
  Listener& Listen(Node& parent, std::string name, Claim claim, int z = 0) {
    return parent.Add(Make<Listener>(std::move(name), claim, events), {.z = z});
  }
  Button& AddButton(Menu& menu, Vec2 at, std::function<void()> handler) {
    return menu.Add(Make<Button>(Button::Faces{Make<Plate>(Size{80, 40}, kWhite)}, handler), {at});
  }
};

// Front to back the order is front at z 5, then clear, which was added after parent at the same z,
// then child over parent. Parent swallows the touch, so behind at z -1 hears nothing. Front and
// clear claim nothing and therefore hear no end.
TEST_F(Touches, GoFrontToBackUntilOneIsSwallowed) {
  Listen(Root(), "front", Claim::kNone, 5);
  Listen(Root(), "behind", Claim::kShared, -1);
  Listen(Listen(Root(), "parent", Claim::kSwallowed), "child", Claim::kShared);
  // An opacity of 0 does not stop a layer from hearing touches, while SetVisible(false) below
  // silences both the layer and its child, even at z 9.
  Listen(Root(), "clear", Claim::kNone).SetOpacity(0);
  Listener& hidden = Listen(Root(), "hidden", Claim::kSwallowed, 9);
  Listen(hidden, "in hidden", Claim::kSwallowed);
  hidden.SetVisible(false);
  rig.Tap(kHere);
  EXPECT_THAT(events, ElementsAre("front began", "clear began", "child began", "parent began",
                                  "child ended", "parent ended"));
}

TEST_F(Touches, ANodeRemovedInTheMiddleOfOneHearsNoMore) {
  Listener& behind = Listen(Root(), "behind", Claim::kShared);
  Listener& holder = Listen(Root(), "holder", Claim::kShared);
  Listener& front = Listen(Root(), "front", Claim::kShared);
  // Both removals happen while the touch is still being handed round: behind has not had its turn
  // and must not get one, though it would have shared the touch.
  front.onBegan = [&] {
    behind.Remove();
    front.Remove();
  };
  rig.Press(kHere);
  // Holder had claimed the touch, but once it is removed it hears neither an end nor a cancel.
  holder.Remove();
  rig.Move(kThere);
  rig.Release();
  EXPECT_THAT(events, ElementsAre("front began", "holder began"));
}

TEST_F(Touches, AreCancelledByTheBackgroundAndByANewScene) {
  Listen(Root(), "layer", Claim::kSwallowed);
  rig.Press(kHere);
  engine.EnterBackground();
  // The touch is already cancelled, so this release must add no second ending, and the tap that
  // follows in the background must not be heard.
  rig.Release();
  rig.Tap(kHere);
  engine.EnterForeground();
  rig.Press(kHere);
  engine.RunScene(Make<Scene>());
  // The touch held in the old scene has to be cancelled by the end of this step, before the finger
  // lifts.
  rig.Step();
  rig.Release();
  EXPECT_THAT(events,
              ElementsAre("layer began", "layer cancelled", "layer began", "layer cancelled"));
}

TEST_F(Touches, AMenuActivatesTheButtonUnderTheLiftedFinger) {
  auto& menu = Root().Add(Make<Menu>());
  const Button& here = AddButton(menu, kHere, Note("here"));
  AddButton(menu, kThere, Note("there"));
  // Lifting away from the buttons activates nothing, and neither does the next drag, which ends on
  // a button but did not begin on one.
  rig.Drag(kHere, kElsewhere);
  rig.Drag(kElsewhere, kHere);
  rig.Press(kHere);
  EXPECT_TRUE(here.IsPressed());
  rig.Cancel();
  EXPECT_FALSE(here.IsPressed());
  EXPECT_THAT(events, IsEmpty());
  // Sliding from one button to another within the menu activates the second, because the place of
  // the lift decides.
  rig.Drag(kHere, kThere);
  EXPECT_THAT(events, ElementsAre("there"));
}

// The layer behind claims nothing, so it notes a beginning and no end. The first tap stops at the
// button; the tap beside it and the tap on the disabled button both pass through, which makes two
// beginnings.
TEST_F(Touches, AMenuSwallowsOnlyWhatBeginsOnAWorkingButton) {
  Listen(Root(), "behind", Claim::kNone);
  Button& button = AddButton(Root().Add(Make<Menu>()), kHere, Note("button"));
  rig.Tap(kHere);
  rig.Tap(kElsewhere);
  button.SetEnabled(false);
  rig.Tap(kHere);
  EXPECT_THAT(events, ElementsAre("button", "behind began", "behind began"));
}

TEST_F(Touches, AButtonIsHitWhereItIsShown) {
  // The button's place 50 along the menu becomes 100 after the scale of 2, and the turn of 90
  // degrees points it down, to (200, 300). Its 80 by 40 becomes 80 wide and 160 high, so it covers
  // x 160 to 240 and y 220 to 380. The tap at x 245 just misses and the one at (235, 225) just
  // hits.
  auto& parent = Root().Add(Make<Node>(), {.at = {200, 400}, .scale = 2});
  parent.SetRotation(90);
  AddButton(parent.Add(Make<Menu>()), {50, 0}, Note("hit"));
  rig.Tap({245, 300});
  EXPECT_THAT(events, IsEmpty());
  rig.Tap({235, 225});
  EXPECT_THAT(events, ElementsAre("hit"));
}

TEST_F(Touches, AButtonMayRemoveItsWholePopup) {
  auto& popup = Root().Add(Make<Layer>());
  // The handler removes the popup that holds its own button and then still reads what it captured.
  // The handler must therefore outlive the removal; 99 characters are too many for a string's
  // inline storage in the common libraries, so the text lives on the heap.
  AddButton(popup.Add(Make<Menu>()), kHere, [&, farewell = std::string(99, 'x')] {
    popup.Remove();
    events.push_back(farewell);
  });
  rig.Tap(kHere);
  rig.Tap(kHere);
  EXPECT_EQ(events.size(), 1U);
}

TEST_F(Touches, AButtonThatGoesOutOfUseUnderTheFingerDoesNothing) {
  const std::function<void(Button&)> changes[] = {
      [](Button& button) { button.Remove(); },
      [](Button& button) { button.SetEnabled(false); },
      [](Button& button) { button.SetVisible(false); },
      [](Button& button) { button.Parent()->SetVisible(false); },
  };
  // This has to stay a reference: the failure message gets the index by subtracting the array's
  // start from its address.
  for (const auto& change : changes) {
    Root().RemoveAllChildren();
    Button& button = AddButton(Root().Add(Make<Menu>()), kHere, Note("activated"));
    rig.Press(kHere);
    change(button);
    rig.Release();
    // The exchange empties the list as well, so an event from one change cannot count against the
    // next.
    EXPECT_THAT(std::exchange(events, {}), IsEmpty()) << "change " << &change - changes;
  }
}

TEST_F(Touches, AMessageBoxTakesThemAll) {
  Listen(Root(), "scene", Claim::kNone);
  engine.ShowMessageBox("Text", "Title");
  rig.Tap(kElsewhere);
  // The box must still be up here: had the first tap closed it, this one would have reached the
  // scene and left an event.
  rig.Tap({256, 345});
  EXPECT_THAT(events, IsEmpty());
  EXPECT_THAT(engine.Overlay().Children(), IsEmpty());
}

// A view from y 100 to 400 onto 2,000 points of content, scrolled half way.
class Scrolling : public Touches, public ScrollViewDelegate {
 protected:
  // The offset runs from 0 at one end to 300 - 2000 = -1700 at the other, so -1000 leaves room to
  // move both ways.
  Scrolling() {
    view.Container().SetSize({400, 2000});
    view.SetOffset({0, -1000});
    view.SetDelegate(this);
  }
  void OnScrolled(ScrollView& scrolled) override { reported = scrolled.Offset(); }

  // Ten moves of 10 points, each followed by a step, so that time passes between them and the drag
  // has a speed. The finger travels 100 points in all and lifts without a rest.
  void Flick() {
    rig.Press({200, 150});
    for (int y = 160; y <= 250; y += 10) {
      rig.Move({200, y});
      rig.Step();
    }
    rig.Release();
  }

  // The base classes are built before this initialiser runs, so the root is there to take the
  // view. The constructor's body then finds it ready.
  ScrollView& view = Root().Add(
      Make<ScrollView>(Size{400, 300}, Make<Node>(), ScrollDirection::kVertical), {.at = {0, 100}});
  Vec2 reported;
};

TEST_F(Scrolling, FollowsADragThatBeginsInsideAlongItsDirection) {
  // This drag starts at y 450, above the view's top edge at 400, so it moves nothing although it
  // ends inside.
  rig.Drag({200, 450}, {200, 200});
  EXPECT_THAT(view.Offset(), IsAt(0, -1000));
  rig.Drag({200, 200}, {100, 500});
  rig.Run(1s);
  // Only the 300 points upwards count, from -1000 to -700; the 100 sideways are dropped, and the
  // second that has passed adds no glide.
  EXPECT_THAT(view.Offset(), IsAt(0, -700));
  EXPECT_EQ(reported, view.Offset());
}

TEST_F(Scrolling, GlidesOnAfterAFlickUntilItRestsOrIsCaught) {
  Flick();
  rig.Run(3s);
  const Vec2 rest = view.Offset();
  // The finger alone brings the offset to -900, so anything past -800 means that the glide added
  // more than the drag did.
  EXPECT_GT(rest.y, -800);
  rig.Run(1s);
  EXPECT_EQ(view.Offset(), rest);

  Flick();
  rig.Tap({200, 200});
  rig.Run(1s);
  // The tap comes straight after the lift, with no step between, so only the 100 points of the
  // drag itself remain.
  EXPECT_THAT(view.Offset(), IsAt(0, rest.y + 100));
}

TEST_F(Scrolling, SpringsBackAtItsEndsUnlessItDoesNotBounce) {
  view.SetOffset({0, 5000});
  Flick();
  // The end lies at 0. While bouncing is on, a drag may leave the content beyond it, and the
  // offset then returns to exactly 0.
  EXPECT_GT(view.Offset().y, 0);
  rig.Run(2s);
  EXPECT_THAT(view.Offset(), IsAt(0, 0));

  view.SetBouncing(false);
  Flick();
  rig.Step();
  EXPECT_THAT(view.Offset(), IsAt(0, 0));
}

TEST_F(Scrolling, TheWheelTurnsOnlyOverTheViewAndStopsAtTheEnd) {
  rig.Wheel({200, 450}, 1);
  rig.Run(1s);
  EXPECT_THAT(view.Offset(), IsAt(0, -1000));
  rig.Wheel({200, 200}, 100);
  rig.Run(1s);
  // A turn this large stops at the far end, the view's height less the content's, which is -1700.
  EXPECT_THAT(view.Offset(), IsAt(0, 300 - 2000));
}

TEST_F(Scrolling, SwitchingTouchOffLetsGoOfADrag) {
  rig.Press({200, 200});
  // The drag ends here although the finger stays down: neither the move of 100 points nor the
  // wheel may change the offset afterwards.
  view.SetTouchEnabled(false);
  rig.Move({200, 300});
  rig.Wheel({200, 200}, 1);
  EXPECT_THAT(view.Offset(), IsAt(0, -1000));
}

// Whatever the drawing order outside it, the modal node in front is the only one that hears.
TEST_F(Touches, AModalNodeInFrontOwnsThemAndTheBackKey) {
  Listen(Root(), "below", Claim::kShared);
  Listener& lower = Listen(Root(), "lower modal", Claim::kNone, 1);
  lower.MakeModal([&] { events.push_back("lower back"); });
  Listener& upper = Listen(Root(), "upper modal", Claim::kNone, 2);
  Listen(upper, "inside", Claim::kShared);
  upper.MakeModal();
  Listen(Root(), "in front", Claim::kSwallowed, 9);

  rig.Tap(kHere);
  // The modal node's own child hears the touch first. The layer at z 9 would swallow it, but it is
  // outside the modal node and gets nothing. Only inside claimed the touch, so only inside hears
  // the end.
  EXPECT_THAT(events, ElementsAre("inside began", "upper modal began", "inside ended"));
  events.clear();
  // The upper node was made modal without a handler; it still stops the key, which does not fall
  // through to the lower one.
  rig.Back();
  EXPECT_THAT(events, IsEmpty()) << "no back key for the upper one";
  // Hiding the upper node hands its role to the lower one, for the key as well as for touches.
  upper.SetVisible(false);
  rig.Back();
  rig.Tap(kHere);
  EXPECT_THAT(events, ElementsAre("lower back", "lower modal began"));
}

TEST_F(Touches, AModalNodeThatComesDuringOneCancelsItOutside) {
  Listen(Root(), "below", Claim::kShared);
  rig.Press(kHere);
  Listen(Root(), "modal", Claim::kNone, 1).MakeModal();
  rig.Move(kThere);
  rig.Release();
  EXPECT_THAT(events, ElementsAre("below began", "below cancelled"));
}

// A finger that rests does not wait for its next move: the step that a modal node comes in lets go
// of it, though the node is gone again before the finger moves.
TEST_F(Touches, AModalNodeThatComesInAStepCancelsOneThatRests) {
  Listen(Root(), "below", Claim::kShared);
  rig.Press(kHere);
  Node& modal = Root().Add(Make<Node>(), {.z = 1});
  modal.MakeModal();
  rig.Step();
  modal.Remove();
  // Losing the touch is final: with the modal node gone, the same finger still cannot bring the
  // layer back into it.
  rig.Move(kThere);
  rig.Release();
  EXPECT_THAT(events, ElementsAre("below began", "below cancelled"));
}

// However a modal node shows, it cancels at once a touch held outside it: one that the back key
// opens and the next press closes, with no step between, still leaves the touch cancelled. Then
// touches reach the node again.
TEST_F(Touches, AModalNodeThatComesAndGoesBeforeItMovesCancelsItOutside) {
  // ready runs before the finger goes down and show runs from the back key while it is held. A way
  // that needs no preparation keeps the empty default.
  struct Way {
    const char* name;
    std::function<void(Node& shelf)> show;
    std::function<void(Node& shelf)> ready = [](Node&) {};
  };
  // The returned handler keeps a reference to the shelf, so the shelf must still exist when the
  // second key press calls it.
  const auto hide = [](Node& shelf) { return [&shelf] { shelf.SetVisible(false); }; };
  const Way ways[] = {
      {.name = "entering the stage",
       .show =
           [&](Node& shelf) {
             auto modal = Make<Node>();
             // It becomes modal before it is in the tree, so nothing can be cancelled until the
             // Add below.
             modal->MakeModal(hide(shelf));
             shelf.Add(std::move(modal));
           }},
      {.name = "made modal on the stage",
       .show = [&](Node& shelf) { shelf.MakeModal(hide(shelf)); }},
      {.name = "shown with its parent",
       .show = [](Node& shelf) { shelf.SetVisible(true); },
       .ready =
           [&](Node& shelf) {
             shelf.Add(Make<Node>()).MakeModal(hide(shelf));
             // The shelf has to be hidden again before the press, or its modal child would keep
             // that touch from the layer below.
             shelf.SetVisible(false);
           }},
      {.name = "a message box while paused",
       .show =
           [&](Node&) {
             engine.Pause();
             engine.ShowMessageBox("Text", "Title");
           }},
  };
  for (const Way& way : ways) {
    Root().RemoveAllChildren();
    Listen(Root(), "below", Claim::kShared);
    Node& shelf = Root().Add(Make<Node>(), {.z = 1});
    way.ready(shelf);
    // This node lies behind the shelf, so the first key press reaches it and opens the modal node,
    // and the second goes to the modal node in front and closes it.
    Root().Add(Make<Node>()).TakeBackKey([&] { way.show(shelf); });
    rig.Press(kHere);
    rig.Move(kThere);
    engine.PressBackKey();
    engine.PressBackKey();
    rig.Move(kHere);
    rig.Release();
    rig.Tap(kHere);
    // The held touch is cancelled once, and its later move and release stay silent. The last two
    // events belong to the fresh tap.
    EXPECT_THAT(std::exchange(events, {}),
                ElementsAre("below began", "below cancelled", "below began", "below ended"))
        << way.name;
    engine.Resume();
  }
}

TEST_F(Touches, AMessageBoxThatComesDuringOneCancelsItInTheScene) {
  Listen(Root(), "scene", Claim::kShared);
  rig.Press(kHere);
  engine.ShowMessageBox("Text", "Title");
  rig.Move(kThere);
  rig.Release();
  EXPECT_THAT(events, ElementsAre("scene began", "scene cancelled"));
}

// It hears the key where it is drawn: before a modal node that it lies in front of, and in its
// turn front to back when none is up. Touches pass it by.
TEST_F(Touches, ANodeThatTakesTheBackKeyAloneHearsItWhereItIsDrawn) {
  Listener& behind = Listen(Root(), "behind", Claim::kNone, 0);
  behind.TakeBackKey(Note("behind back"));
  Listener& modal = Listen(Root(), "modal", Claim::kNone, 1);
  modal.MakeModal(Note("modal back"));
  Listener& taker = Listen(Root(), "taker", Claim::kNone, 2);
  taker.TakeBackKey(Note("taker back"));
  Listener& inFront = Listen(Root(), "modal in front", Claim::kNone, 3);
  inFront.MakeModal(Note("front back"));

  // Sends one key and one tap, then hands over what was noted and leaves the list empty. The
  // listeners claim nothing, so a tap adds one beginning for each that hears it.
  const auto press = [&] {
    rig.Back();
    rig.Tap(kHere);
    return std::exchange(events, {});
  };
  EXPECT_THAT(press(), ElementsAre("front back", "modal in front began"));
  inFront.SetVisible(false);
  // Key and touch part ways here: the taker at z 2 gets the key before the modal node at z 1, but
  // the touch still belongs to the modal node alone.
  EXPECT_THAT(press(), ElementsAre("taker back", "modal began"));
  taker.SetVisible(false);
  EXPECT_THAT(press(), ElementsAre("modal back", "modal began"));
  modal.SetVisible(false);
  EXPECT_THAT(press(), ElementsAre("behind back", "behind began"));
}

}  // namespace
}  // namespace engine
