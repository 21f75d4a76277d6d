// What the engine tells the view that it will draw soon.
#include "engine/sprite.h"
#include "tests/support/stage.h"

namespace lexipond {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Prefetching : public StageTest {
protected:
    // Hands over the names gathered since the last call. The tests also call it for its effect
    // alone, so that what their set-up prefetched is not counted.
    std::vector<std::string> Prefetched() { return Take(stage.view.prefetched); }
};

// The sprite far to the left and the hidden one are left out, while a child is listed after its
// parent. The scene is built first and run later, so the names expected are those that running it
// asks for.
TEST_F(Prefetching, ANewScenePrefetchesTheImagesOfItsFirstFrameThatAreOnScreen) {
    auto scene = std::make_unique<Scene>(std::make_unique<Layer>());
    Layer& root = scene->Root();
    root.Add<Sprite>("BT1.png").SetPosition({320, 568});
    root.Add<Sprite>("BT_Help.png").SetPosition({-900, 568});
    root.Add<Sprite>("BT_Hint.png").Hide();
    root.Add<Sprite>("Box_1.png").Add<Sprite>("Box_2.png");
    Prefetched();

    director.RunScene(std::move(scene));
    EXPECT_THAT(Prefetched(), ElementsAre("BT1.png", "Box_1.png", "Box_2.png"));
}

TEST_F(Prefetching, AVisibleSpriteGivenANewImagePrefetchesItAtOnce) {
    auto& sprite = layer.Add<Sprite>("BT1.png");
    auto& hidden = layer.Add<Sprite>("BT1.png");
    hidden.Hide();
    Prefetched();
    sprite.SetPicture("Box_1.png");
    hidden.SetPicture("Box_2.png");
    EXPECT_THAT(Prefetched(), ElementsAre("Box_1.png"));
}

TEST_F(Prefetching, AFlipbookPrefetchesEachFrameWhileTheOneBeforeItShows) {
    auto& sprite = layer.Add<Sprite>("Box_1.png");
    constexpr std::array<std::string_view, 3> kFrames{"Box_1.png", "Box_2.png", "Box_3.png"};
    sprite.RunForever(sprite.Flipbook(kFrames, 100ms));
    Prefetched();

    std::vector<std::string> seen;
    for (int frame = 0; frame < 4; ++frame) {
        director.Advance(frame == 0 ? 0s : 100ms);
        // The name without its number finds whichever of the three frames is showing.
        seen.push_back(player.Find("Box_").picture->file);
        for (const std::string& file : Prefetched()) {
            seen.push_back("then " + file);
        }
    }
    // The steps stand at 0, 100, 200 and 300 ms. The last frame already asks for the first, since
    // the flipbook runs forever.
    EXPECT_THAT(seen, ElementsAre("Box_1.png", "then Box_2.png", "Box_2.png", "then Box_3.png",
                                  "Box_3.png", "then Box_1.png", "Box_1.png", "then Box_2.png"));
    // Once the actions stop there is no next frame to fetch, however long the sprite stays on
    // show.
    sprite.StopActions();
    Pass(1s);
    EXPECT_THAT(Prefetched(), IsEmpty());
}

}  // namespace
}  // namespace lexipond
