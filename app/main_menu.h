/*
 * Declares the menu screen, whose constructor adds its sprites through the private helpers and
 * keeps references for the tap handler to test.
 */
#pragma once

#include <string_view>

#include "app/screen.h"

namespace lexipond {

class MainMenu final : public Screen {
public:
    MainMenu();

    static void PrefetchPictures();

private:
    Sprite& AddRipplingTitle();
    Sprite& AddPlayButton();
    Sprite& AddSlidingButton(std::string_view file, Vec2 from, Vec2 to);

    void TouchOnSprite() override;
    void Press(Sprite& button);
    static void BubbleAdd();

    // The references bind in this order, so the background is added first.
    Sprite& background;
    Sprite& title;
    Sprite& playButton;
    Sprite& moreGamesButton;
    Sprite& rateButton;
};

}  // namespace lexipond
