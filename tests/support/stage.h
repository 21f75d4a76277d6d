#pragma once

#include <memory>

#include "tests/support/matchers.h"
#include "tools/headless/headless_game.h"

namespace lexipond {

// The engine without the game: a director that runs an empty layer.
class StageTest : public testing::Test {
protected:
    StageTest() { director.OpenView("test"); }

    Layer& RunNewLayer() {
        auto scene = std::make_unique<Scene>(std::make_unique<Layer>());
        latest = scene.get();
        Layer& root = scene->Root();
        director.RunScene(std::move(scene));
        return root;
    }

    // One frame, however long. It goes to the scene itself: the director takes no step longer
    // than a few frames, so that time in which the process did not run is never play.
    void Pass(Duration time) {
        director.Advance(0s);
        latest->Advance(time);
    }

    MemoryStorage storage;
    HeadlessStage stage{{640, 1136}, storage};
    Director& director = stage.director;
    Player player{director};
    Scene* latest = nullptr;  // The scene that runs from the next frame.
    Layer& layer = RunNewLayer();
};

}  // namespace lexipond
