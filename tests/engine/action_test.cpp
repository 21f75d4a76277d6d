/*
 * Checks how actions and timers on nodes use up time. The tests attach them to nodes of the
 * stage's layer, let time pass in chosen steps, and compare the positions, counts or call order
 * with values worked out by hand. Much rests on one rule: time left over when a step ends goes to
 * the step after it, within the same frame.
 */
#include "engine/action.h"

#include "engine/sprite.h"
#include "tests/support/stage.h"

namespace lexipond {
namespace {

using testing::ElementsAre;

using Actions = StageTest;

TEST_F(Actions, EachStepStartsFromWhereTheLastEnded) {
    Node& node = layer.Add<Node>();
    node.Run(
        Sequence(MoveTo(1s, {100, 40}), Hide(), ScaleTo(1s, {3, 5}), Show(), MoveTo(2s, {0, 0})));

    // A quarter of the first second covers a quarter of the way to {100, 40}.
    Pass(250ms);
    EXPECT_THAT(node.Position(), Near({25, 10}));
    // At 1.5 s the move has ended, Hide has taken no time, and the scale is halfway from {1, 1} to
    // {3, 5}.
    Pass(1250ms);
    EXPECT_EQ(node.Position(), (Vec2{100, 40}));
    EXPECT_THAT(node.Scale(), Near({2, 3}));
    EXPECT_FALSE(node.IsVisible());
    // At 3 s the last move is halfway through its 2 s, starting from {100, 40} and not from the
    // origin.
    Pass(1500ms);
    EXPECT_THAT(node.Position(), Near({50, 20}));
    EXPECT_TRUE(node.IsVisible());
}

TEST_F(Actions, TimelinesDoNotDriftAtAnyFrameRate) {
    for (const Duration frame : {1ms, 7ms, 143ms, 1001ms}) {
        Node& node = layer.Add<Node>();
        int beats = 0;
        node.StartTimer(30ms, [&] { ++beats; });
        // An action that a call-back starts inherits what is left of the frame, too.
        node.Run(Sequence(Delay(333ms), Call([&] { node.Run(MoveTo(10s, {10000, 0})); })));

        // 5005 is a multiple of 1, 7, 143 and 1001, so each frame length ends at exactly 5005 ms.
        for (Duration time = 0s; time < 5005ms; time += frame) {
            Pass(frame);
        }
        // Whole beats only: 5005 / 30 is 166. With frames of 1001 ms the timer has to fire 33
        // times within the first one.
        EXPECT_EQ(beats, 5005 / 30) << frame.count();
        // The move covers a point per millisecond and starts at 333 ms, so it must stand at 4672.
        EXPECT_THAT(node.Position(), Near({5005 - 333, 0})) << frame.count();
        // The timer refers to this round's beats, so its node must go before that variable does.
        node.RemoveFromParent();
    }
}

TEST_F(Actions, CallBacksOfOneLongFrameComeInTheirTrueOrder) {
    std::vector<int> order;
    for (const int due : {3, 1, 2}) {
        // The nodes are added out of order, so calling them node by node would give 3, 1, 2.
        layer.Add<Node>().Run(Sequence(Delay(due * 1s), Call([&, due] { order.push_back(due); })));
    }
    Pass(10s);
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

TEST_F(Actions, ACallBackMayChangeTheSceneUnderItsOwnFeet) {
    const auto mustNotRun = [] { return Call([] { ADD_FAILURE() << "an ended action ran on"; }); };
    Node& parent = layer.Add<Node>();
    Node& child = parent.Add<Sprite>("BT1.png");
    Node& sibling = layer.Add<Node>();
    Node& stopper = layer.Add<Node>();
    int added = 0;

    child.Run(Sequence(Delay(1s), Call([&] {
                           parent.RemoveFromParent();
                           sibling.RemoveFromParent();
                           for (int i = 0; i < 100; ++i) {
                               layer.Add<Node>().Run(
                                   Sequence(Call([&] { ++added; }), RemoveSelf()));
                           }
                       }),
                       mustNotRun()));
    // Due at the same moment as the child's call-back, which removes this node first, so its own
    // call must be dropped.
    sibling.Run(Sequence(Delay(1s), mustNotRun()));
    stopper.Run(Sequence(Delay(1s), Call([&] { stopper.StopActions(); }), mustNotRun()));
    // A second action on the same node shows that StopActions ends the others too, not just the
    // one that calls it.
    stopper.Run(Sequence(Delay(2s), mustNotRun()));

    Pass(3s);
    EXPECT_EQ(added, 100);
    EXPECT_TRUE(director.Compose().empty());
    EXPECT_TRUE(director.IsIdle());
}

TEST_F(Actions, OneThatTakesNoTimeCannotRepeatForever) {
    // Such a loop would never use up a frame's time, so it is refused when it is started and not
    // while a frame runs.
    EXPECT_THROW(layer.RunForever(Sequence(Show(), Delay(0s))), std::invalid_argument);
}

}  // namespace
}  // namespace lexipond
