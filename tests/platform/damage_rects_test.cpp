/*
 * Checks which areas must be painted again when one list of drawn items follows another.
 * DamageRects compares the lists and returns boxes that cover the old and new places of what
 * changed, and Bounds gives the box of a single item. The lists are built from a few fixed images
 * on a ground of 100 by 200, so the expected boxes can be worked out by hand.
 */
#include "platform/sdl/damage_rects.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace lexipond {
namespace {

PictureRef Named(const std::string& file) {
    return std::make_shared<Picture>(Picture{file, {1, 1}});
}

const PictureRef kBack = Named("back.png");
const PictureRef kButton = Named("button.png");

DrawnImage At(const PictureRef& picture, Rect box) { return {picture, box, kWhite}; }

const DrawnImage kGround = At(kBack, {{0, 0}, {100, 200}});
const DrawnImage kLeft = At(kButton, {{10, 10}, {20, 20}});
const DrawnImage kRight = At(kButton, {{70, 10}, {80, 20}});
const DrawnImage kTop = At(kButton, {{40, 180}, {50, 190}});
const DrawnImage kCorner = At(kButton, {{85, 185}, {95, 195}});

// One case: two lists that follow each other and the boxes expected between them. The name is
// printed if the case fails.
struct Change {
    const char* what;
    DrawList before;
    DrawList after;
    std::vector<Rect> areas;
};

// A moved item damages both its places: from (10, 10)-(20, 20) to (12, 8)-(22, 18) gives (10,
// 8)-(22, 20). Items are not paired by index: when kTop is put in before kRight, kRight moves
// along the list and is still not reported. Where kTop and kCorner both come or go, one box is
// expected around the two and the gap between them.
TEST(DamageRects, AreWhereItemsDifferAndNothingElse) {
    const DrawnImage leftMoved = At(kButton, {{12, 8}, {22, 18}});
    DrawnImage leftFaded = kLeft;
    leftFaded.color.a = 100;
    const std::vector<Change> changes{
        {"the same", {kGround, kLeft, kRight}, {kGround, kLeft, kRight}, {}},
        {"one moved",
         {kGround, kLeft, kRight},
         {kGround, leftMoved, kRight},
         {Rect{{10, 8}, {22, 20}}}},
        {"one faded", {kGround, kLeft, kRight}, {kGround, leftFaded, kRight}, {kLeft.box}},
        {"two changed, far apart",
         {kGround, kLeft, kRight, kTop},
         {kGround, leftMoved, kRight, At(kButton, {{40, 170}, {50, 180}})},
         {Rect{{10, 8}, {22, 20}}, Rect{{40, 170}, {50, 190}}}},
        {"one added between", {kGround, kLeft, kRight}, {kGround, kLeft, kTop, kRight}, {kTop.box}},
        {"one taken away", {kGround, kLeft, kTop, kRight}, {kGround, kLeft, kRight}, {kTop.box}},
        {"one added between and one at the end, as a word's letters and its burst are",
         {kGround, kLeft, kRight},
         {kGround, kLeft, kTop, kRight, kCorner},
         {Rect{{40, 180}, {95, 195}}}},
        {"taken away at both ends of those that stay",
         {kGround, kTop, kLeft, kRight, kCorner},
         {kGround, kLeft, kRight},
         {Rect{{40, 180}, {95, 195}}}},
        {"two swapped, where the one that moved past the other is what changed",
         {kLeft, kRight},
         {kRight, kLeft},
         {kLeft.box}},
        {"from nothing", {}, {kLeft}, {kLeft.box}},
    };
    for (const Change& change : changes) {
        // The boxes may come in any order.
        EXPECT_THAT(DamageRects(change.before, change.after),
                    testing::UnorderedElementsAreArray(change.areas))
            << change.what;
    }
}

// Painting two boxes as one costs the pixels between them, and a frame of many small changes is
// better painted as a few boxes than as each of them.
TEST(DamageRects, JoinBoxesThatCostNoMoreAsOneAndKeepToAFew) {
    // One box of 15 by 15 takes the place of two of 10 by 10 that share a corner of 5 by 5.
    const DrawnImage overlapping = At(kButton, {{15, 15}, {25, 25}});
    EXPECT_THAT(DamageRects({kGround, kLeft}, {kGround, overlapping}),
                testing::ElementsAre(Rect{{10, 10}, {25, 25}}))
        << "a button that moves over its own place";
    DrawList before{kGround};
    DrawList after{kGround};
    // Ten small squares leave the lower edge and ten appear at height 100, which makes twenty
    // places for at most four boxes.
    for (int step = 0; step < 10; ++step) {
        const auto x = static_cast<float>(step * 10);
        before.emplace_back(At(kButton, {{x, 0}, {x + 2, 2}}));
        after.emplace_back(At(kButton, {{x, 100}, {x + 2, 102}}));
    }
    const std::vector<Rect> areas = DamageRects(before, after);
    EXPECT_LE(areas.size(), 4U);
    for (const DrawList* list : {&before, &after}) {
        // Index 0 is the ground, which is the same in both lists and needs no box.
        for (std::size_t index = 1; index < list->size(); ++index) {
            EXPECT_TRUE(std::ranges::any_of(areas, [&](const Rect& area) {
                // Growing the area by the item leaves it as it was only if the item already lay
                // inside.
                return area.With(Bounds((*list)[index])) == area;
            })) << "every change lies in a box";
        }
    }
}

TEST(DamageRects, ReachesAllThatAnItemPaints) {
    DrawnImage bent = kLeft;
    // A grid of one cell has four corners, and the shifts belong to them in order: the third pulls
    // a left corner from 10 to 6, the fourth lifts an upper one from 20 to 27.
    bent.warp = Warp{1, 1, {{0, 0}, {0, 0}, {-4, 0}, {0, 7}}};
    EXPECT_EQ(Bounds(bent), (Rect{{6, 10}, {20, 27}})) << "a warped image's corners";
    // The thickness of 5 reaches out on every side of both ends: 10 - 5 and 40 - 5 below, 30 + 5
    // and 50 + 5 above.
    EXPECT_EQ(Bounds(DrawnSegment{{10, 50}, {30, 40}, 5, kWhite}), (Rect{{5, 35}, {35, 55}}))
        << "a line's round ends";
    EXPECT_EQ(Bounds(DrawnText{"AB", "font.ttf", 10, {50, 50}, kWhite}), (Rect{{30, 40}, {70, 60}}))
        << "two letters, each no wider than twice the size";
    EXPECT_EQ(Bounds(DrawnParticles{{kLeft, kTop}}), (Rect{{10, 10}, {50, 190}}));
}

}  // namespace
}  // namespace lexipond
