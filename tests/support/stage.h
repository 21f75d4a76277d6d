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
        Layer& root = scene->Root();
        director.RunScene(std::move(scene));
        return root;
    }

    // One frame, however long.
    void Pass(Duration time) {
        director.Advance(0s);
        director.Advance(time);
    }

    MemoryStorage storage;
    HeadlessStage stage{{640, 1136}, storage};
    Director& director = stage.director;
    Player player{director};
    Layer& layer = RunNewLayer();
};

}  // namespace lexipond
