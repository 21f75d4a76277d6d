#pragma once

#include <vector>

#include "app/screen.h"

namespace lexipond {

// Where the player chooses a category.
class Level_Screen final : public Screen {
public:
    Level_Screen();

    // Before the screen is built.
    static void PrefetchPictures();

private:
    struct Button {
        Sprite* sprite = nullptr;
        void (*open)() = nullptr;
    };

    void TouchOnSprite() override;

    Sprite& background;
    Sprite& backButton;
    std::vector<Button> buttons;  // In the order in which a tap tests them.
};

}  // namespace lexipond
