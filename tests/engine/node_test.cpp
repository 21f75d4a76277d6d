/*
 * Checks what a tree of nodes gives the player to draw. A test builds nodes under the fixture's
 * layer, lets time pass where motion matters, and compares what is drawn after the parents' scale
 * and tint have been applied.
 */
#include "engine/node.h"

#include "engine/grid_node.h"
#include "engine/label.h"
#include "engine/line_node.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "tests/support/stage.h"

namespace lexipond {
namespace {

using Nodes = StageTest;

// Depth ranks siblings only: b has 99 and still precedes c, because a is drawn with its children
// first. Hiding a node hides its children, while an opacity of 0 clears that node alone, so d
// shows and Z does not.
TEST_F(Nodes, AreDrawnByDepthThenAgeWithChildrenOverTheirParent) {
    const auto add = [](Node& parent, const char* text, int depth) -> Node& {
        Node& label = parent.Add<Label>(text, "font", 10.0F);
        label.SetDepth(depth);
        return label;
    };
    add(layer, "e", 5);
    add(add(layer, "a", 0), "b", 99);
    add(layer, "c", 0);
    Node& hidden = add(layer, "X", 1);
    add(hidden, "Y", 0);
    hidden.Hide();
    Node& clear = add(layer, "Z", 1);
    add(clear, "d", 0);
    clear.SetOpacity(0);

    std::string order;
    for (const DrawnText& drawn : player.All<DrawnText>()) {
        order += drawn.text;
    }
    EXPECT_EQ(order, "abcde");
}

TEST_F(Nodes, ChildrenStandInTheSpaceOfTheirParent) {
    auto& tile = layer.Add<Sprite>("BT1.png");  // 100 x 120
    tile.SetPosition({300, 400});
    tile.SetScale({2, 0.5F});
    auto& box = tile.Add<Sprite>("Box_1.png");  // 96 x 96
    box.SetPosition({100, 0});
    box.SetScale(0.5F);
    box.Add<Label>("A", "font", 80.0F).SetPosition({96, 96});

    EXPECT_EQ(tile.BoundingBox(), (Rect{{200, 370}, {400, 430}}));
    EXPECT_EQ(box.BoundingBox(), (Rect{{76, -24}, {124, 24}}));
    // The tile's lowest corner is (200, 370), so the box's left edge at 76 lands on 200 + 76 * 2 =
    // 352 and its lower edge at -24 on 370 - 24 * 0.5 = 358.
    EXPECT_EQ(player.Find("Box_1").box, (Rect{{352, 358}, {448, 382}}));
    EXPECT_THAT(box.ToNodeSpace({400, 370}), Near({48, 48}));

    const DrawnText text = player.All<DrawnText>().at(0);
    EXPECT_THAT(text.centre, Near({448, 382}));
    // The font follows the vertical scales: 80 * 0.5 * 0.5 = 20.
    EXPECT_EQ(text.fontSize, 20);
}

TEST_F(Nodes, ALineIsTintedByItsNode) {
    auto& line = layer.Add<LineNode>();
    line.DrawSegment({0, 0}, {10, 0}, 5, {255, 128, 255});
    line.SetColor({0, 255, 51});
    EXPECT_EQ(player.All<DrawnSegment>().at(0).color, (Color{0, 128, 51}));
}

TEST_F(Nodes, WavesBendAnImageByTheirAmplitudeAndComeRoundAsOftenAsAsked) {
    auto& grid = layer.Add<GridNode>();
    grid.Add<Sprite>("SplashTitle.png").SetScale(2);
    grid.RunForever(grid.Waves(8s, {.columns = 15, .rows = 10, .waves = 4, .amplitude = 7}));
    // Each call moves the clock on, so the three calls below see 0, 1 and 2 seconds.
    const auto shiftsAfter = [&](Duration time) {
        Pass(time);
        return player.Find("SplashTitle").warp.value().shifts;
    };

    const std::vector<Vec2> start = shiftsAfter(0s);
    ASSERT_EQ(start.size(), 16U * 11U);
    // The sprite's scale of 2 enlarges the amplitude of 7 to 14.
    EXPECT_NEAR(std::ranges::max(start, {}, &Vec2::y).y, 14, 0.1);
    EXPECT_NEAR(std::ranges::min(start, {}, &Vec2::y).y, -14, 0.1);
    // Four waves in 8 seconds take 2 seconds each, so one second turns a shift round and the next
    // restores it.
    EXPECT_THAT(shiftsAfter(1s)[3], Near(start[3] * -1));
    EXPECT_THAT(shiftsAfter(1s)[3], Near(start[3]));
}

TEST_F(Nodes, TheBurstKeepsClearOfItsLetterAndIsOverWithinTwoSeconds) {
    layer.Add<ParticleSystem>("explosion_0.plist");
    int framesSeen = 0;
    for (int frame = 0; frame < 120; ++frame) {
        for (const DrawnParticles& burst : player.All<DrawnParticles>()) {
            ++framesSeen;
            for (const DrawnImage& spark : burst.particles) {
                EXPECT_GT(Length(spark.box.Centre()), 30);
            }
        }
        Pass(FrameIntervalAt(60));
    }
    // Without this count the test would pass if no burst were ever drawn.
    EXPECT_GT(framesSeen, 30);
    EXPECT_TRUE(director.Compose().empty());
}

}  // namespace
}  // namespace lexipond
