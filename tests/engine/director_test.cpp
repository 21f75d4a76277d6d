#include "engine/director.h"

#include "engine/sprite.h"
#include "tests/support/stage.h"

namespace lexipond {
namespace {

using testing::ElementsAre;

class Directing : public StageTest {
protected:
    // Notes each event as its kind, then the x of each of its touches.
    void Listen(Layer& listening) {
        const auto note = [this](const std::string& kind) {
            return [this, kind](Touches touches) {
                heard.push_back(kind);
                for (const Touch& touch : touches) {
                    heard.back() += ' ' + std::to_string(static_cast<int>(touch.location.x));
                }
            };
        };
        listening.touchListener = {note("began"), note("moved"), note("ended")};
    }

    std::vector<std::string> heard;
};

// A scene asked for by the running scene's timeline is the one that its frame shows; one asked for
// between frames, as a tap does, runs from the next.
TEST_F(Directing, TheLastSceneAskedForRunsOnceTheRunningScenesPartOfTheFrameIsOver) {
    Layer* last = nullptr;
    layer.Run(Sequence(Delay(1s), Call([&] {
                           RunNewLayer();
                           last = &RunNewLayer();
                           EXPECT_EQ(&director.RunningLayer(), &layer)
                               << "the rest of the call-back runs against its own screen";
                       }),
                       Delay(1ms), Call([] { ADD_FAILURE() << "the old scene ran on"; })));
    director.Advance(0s);
    for (int frame = 0; last == nullptr && frame < 100; ++frame) {
        EXPECT_EQ(&director.RunningLayer(), &layer);
        director.Advance(director.FrameInterval());
    }
    EXPECT_EQ(&director.RunningLayer(), last);

    Layer& tapped = RunNewLayer();
    EXPECT_EQ(&director.RunningLayer(), last);
    director.Advance(director.FrameInterval());
    EXPECT_EQ(&director.RunningLayer(), &tapped);
}

TEST_F(Directing, TimeSpentLoadingIdleOrInTheBackgroundMakesNothingJump) {
    director.SetFrameInterval(20ms);
    Node& node = RunNewLayer().Add<Node>();
    const auto startMoving = [&] { node.Run(MoveTo(100ms, node.Position() + Vec2{100, 0})); };

    startMoving();
    director.Advance(5s);  // Building the scene.
    director.Advance(5s);  // Decoding its images.
    EXPECT_THAT(node.Position(), Near({20, 0}));

    director.StopFrames();
    director.Advance(5s);
    director.RestartFrames();
    director.Advance(5s);
    EXPECT_THAT(node.Position(), Near({40, 0}));

    director.Advance(60ms);  // A slow frame is play, and counts in full.
    ASSERT_TRUE(director.IsIdle());
    startMoving();
    director.Advance(5s);
    EXPECT_THAT(node.Position(), Near({120, 0}));
}

// However long the process was stopped or the machine slept, an animation moves on by a few
// frames at most.
TEST_F(Directing, AStallInPlayMovesNothingFurtherThanFourFrames) {
    for (const Duration stall : {Duration(41ms), Duration(3s), Duration(10min)}) {
        director.SetFrameInterval(10ms);
        Node& node = RunNewLayer().Add<Node>();
        node.Run(MoveTo(1s, {1000, 0}));
        director.Advance(0s);
        director.Advance(10ms);
        director.Advance(stall);
        EXPECT_THAT(node.Position(), Near({50, 0})) << stall.count();
    }
}

// So too after a screen that drew one frame at each tap and waited for input in between: those
// waits say nothing of how fast frames are drawn.
TEST_F(Directing, WaitsForInputDoNotLoosenTheBoundOnAStall) {
    director.SetFrameInterval(10ms);
    director.Advance(0s);
    for (int tap = 0; tap < 5; ++tap) {
        director.Advance(5s);
    }
    Node& node = layer.Add<Node>();
    node.Run(MoveTo(1s, {1000, 0}));
    director.Advance(10ms);
    director.Advance(10ms);
    director.Advance(3s);
    EXPECT_THAT(node.Position(), Near({60, 0}));
}

// A phone that draws at a steady rate below the game's beat of 60 a second, down to 4.
class SteadyRate : public StageTest, public testing::WithParamInterface<int> {
protected:
    SteadyRate() { director.SetFrameInterval(FrameIntervalAt(60)); }

    void Play(int frames) {
        for (; frames > 0; --frames) {
            Loop(/*drawn=*/true);
        }
    }

    // A still screen draws nothing, and the loop comes round again at the beat.
    void StandStill(int loops) {
        for (; loops > 0; --loops) {
            Loop(/*drawn=*/false);
            director.SkippedFrame();
        }
    }

    // How many frames end after `from`, up to and with `to`.
    std::ptrdiff_t FramesBetween(Duration from, Duration to) const {
        return std::ranges::count_if(frameEnds,
                                     [&](Duration end) { return end > from && end <= to; });
    }

    const Duration frame = FrameIntervalAt(GetParam());
    Duration wall = 0s;
    std::vector<Duration> frameEnds;

private:
    void Loop(bool drawn) {
        const Duration gap = std::exchange(lastDrawn, drawn) ? frame : director.FrameInterval();
        wall += gap;
        frameEnds.push_back(wall);
        director.Advance(gap);
    }

    bool lastDrawn = true;  // The screen's first frame, drawn before the first gap.
};

INSTANTIATE_TEST_SUITE_P(, SteadyRate, testing::Values(60, 30, 15, 10, 6, 4),
                         [](const auto& rate) { return std::to_string(rate.param) + "fps"; });

// Each ends in the frame in which it falls due or, when its first frame is a slow one, the next:
// that frame counts as one at the beat, as it may end a wait for input. From a screen's first
// frame, as the loading screen's 2.5 s; from a tap on a screen that has stood still for a second,
// as a shuffle's 1 s; and with its first half second still, as the praise's 2 s after a word,
// whose letters show only after half a second.
TEST_P(SteadyRate, EveryTimelineEndsWithinAFrameOfItsLength) {
    struct Start {
        std::string_view name;
        bool afterPlay = true;
        int stillBefore = 0;  // Loops of a still screen.
        int stillAfter = 0;
        bool slowFirstFrame = true;
    };
    constexpr std::array<Duration, 4> kLengths{2500ms, 1s, 2s, 3s};
    for (const Start& start : {Start{"at a screen's first frame", false},
                               Start{"at a tap on a still screen", true, 60, 0, false},
                               Start{"still at first", true, 0, 30}}) {
        SCOPED_TRACE(start.name);
        if (start.afterPlay) {
            layer.Run(Delay(1s));
            Play(GetParam());
        }
        StandStill(start.stillBefore);
        wall = 0s;
        frameEnds.clear();
        std::array<Duration, kLengths.size()> endedAt{};
        for (std::size_t which = 0; which < kLengths.size(); ++which) {
            layer.Run(
                Sequence(Delay(kLengths[which]), Call([&, which] { endedAt[which] = wall; })));
        }
        StandStill(start.stillAfter);
        Play(4 * GetParam());
        for (std::size_t which = 0; which < kLengths.size(); ++which) {
            SCOPED_TRACE(kLengths[which].count());
            EXPECT_GE(endedAt[which], kLengths[which]);
            EXPECT_LE(FramesBetween(kLengths[which] - 1ns, endedAt[which]),
                      start.slowFirstFrame ? 2 : 1);
        }
    }
}

TEST_P(SteadyRate, AStallMovesNothingFurtherThanAFewFramesAndPlayKeepsTimeAfterIt) {
    Node& node = layer.Add<Node>();
    node.Run(MoveTo(100s, {1e5, 0}));  // A point a millisecond.
    float from = 0;
    const auto moved = [&] { return node.Position().x - std::exchange(from, node.Position().x); };
    Play(GetParam());
    moved();
    for (const Duration stall : {Duration(3s), Duration(10min)}) {
        director.Advance(stall);
        EXPECT_LE(moved(), InSeconds(std::min(4 * frame, Duration(250ms))) * 1000 + 0.01F)
            << stall.count();
        Play(GetParam());
        EXPECT_NEAR(moved(), InSeconds(GetParam() * frame) * 1000, 0.01F) << stall.count();
    }
}

TEST_F(Directing, AnEmptiedCatalogLeavesPicturesToTheirSprites) {
    auto& sprite = layer.Add<Sprite>("BT1.png");
    const std::weak_ptr<const Picture> picture = director.pictures.Get("BT1.png");
    director.pictures.Clear();
    EXPECT_EQ(player.Find("BT1").picture, picture.lock());
    sprite.SetPicture("BT1.png");
    EXPECT_TRUE(picture.expired());
}

TEST_F(Directing, AScreenHearsOnlyTouchesThatBeganWhileItRan) {
    Listen(layer);
    player.Finger(TouchPhase::kBegan, {1, 0}, 1);
    Listen(RunNewLayer());
    // Until the next frame, the scene on its way out hears no new touch either: a second tap on
    // the button that replaced it would replace it again.
    player.Finger(TouchPhase::kBegan, {2, 0}, 2);
    player.Finger(TouchPhase::kBegan, {6, 0}, 3);
    player.Finger(TouchPhase::kEnded, {6, 0}, 3);
    Pass(0s);
    for (const std::int64_t finger : {1, 2}) {
        player.Finger(TouchPhase::kMoved, {3, 0}, finger);
        player.Finger(TouchPhase::kEnded, {3, 0}, finger);
    }
    EXPECT_THAT(heard, ElementsAre("began 1"));

    heard.clear();
    player.Tap(Vec2{4, 0});
    player.Finger(TouchPhase::kMoved, {5, 0});
    EXPECT_THAT(heard, ElementsAre("began 4", "ended 4"));
}

// Only of a touch that began while it listened: one that began unheard is never heard.
TEST_F(Directing, AListenerEnabledAgainHearsTheRestOfATouch) {
    Listen(layer);
    player.Finger(TouchPhase::kBegan, {1, 0}, 1);
    layer.touchListener.enabled = false;
    player.Finger(TouchPhase::kMoved, {2, 0}, 1);
    player.Finger(TouchPhase::kBegan, {10, 0}, 2);
    layer.touchListener.enabled = true;
    for (const std::int64_t finger : {1, 2}) {
        player.Finger(TouchPhase::kMoved, {3, 0}, finger);
        player.Finger(TouchPhase::kMoved, {4, 0}, finger);
        player.Finger(TouchPhase::kEnded, {5, 0}, finger);
    }
    player.Tap(Vec2{6, 0});
    EXPECT_THAT(heard,
                ElementsAre("began 1", "moved 3", "moved 4", "ended 5", "began 6", "ended 6"));
}

// Unless it came down on a node that counts, and is still on it when the listener is enabled
// again, never having left it: then it begins where it was at that moment, as if it came down then.
TEST_F(Directing, ATouchThatHeldItsNodeThroughADisabledListenerBeginsWhereItWasThen) {
    Listen(layer);
    const Node& left = layer.Add<Node>();
    const Node& right = layer.Add<Node>();
    layer.touchListener.nodeAt = [&](Vec2 at) -> const Node* {
        return at.x < 10 ? &left : at.x < 20 ? &right : nullptr;
    };
    layer.touchListener.enabled = false;
    // Fingers 1 and 2 hold the left node, 3 strays to the right one and back, 4 comes down on none,
    // 5 lifts meanwhile, and 6 is cancelled.
    for (const std::int64_t finger : {1, 2, 3, 4, 5, 6}) {
        player.Finger(TouchPhase::kBegan, {finger == 4 ? 30.0F : 1.0F, 0}, finger);
    }
    player.Finger(TouchPhase::kMoved, {2, 0}, 1);
    player.Finger(TouchPhase::kMoved, {12, 0}, 3);
    player.Finger(TouchPhase::kMoved, {3, 0}, 3);
    player.Finger(TouchPhase::kEnded, {1, 0}, 5);
    layer.touchListener.enabled = true;
    for (const std::int64_t finger : {1, 3, 4, 5}) {
        player.Finger(TouchPhase::kMoved, {4, 0}, finger);
    }
    player.Finger(TouchPhase::kEnded, {5, 0}, 2);
    director.CancelTouches();
    player.Finger(TouchPhase::kMoved, {6, 0}, 6);
    player.Finger(TouchPhase::kEnded, {6, 0}, 6);
    EXPECT_THAT(heard, ElementsAre("began 2", "moved 4", "began 1", "ended 5", "ended 4"));
}

TEST_F(Directing, CancelledTouchesEndOnceWhereTheyLastWere) {
    Listen(layer);
    director.DispatchTouches(TouchPhase::kBegan, std::array{Touch{7, {1, 0}}, Touch{8, {2, 0}}});
    player.Finger(TouchPhase::kMoved, {3, 0}, 8);
    director.CancelTouches();
    director.CancelTouches();
    player.Finger(TouchPhase::kEnded, {9, 0}, 7);
    EXPECT_THAT(heard, ElementsAre("began 1 2", "moved 3", "ended 1 3"));
}

}  // namespace
}  // namespace lexipond
