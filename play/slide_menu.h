#pragma once

#include "app/screen.h"

namespace lexipond {

// A column of buttons that slides out from under the settings button. Only the back button starts
// on screen; the others, the settings button among them, wait above it.
class SlideMenu {
public:
    explicit SlideMenu(Screen& screen);

    // Opens the menu if it is closed and closes it if it is open; `whenDone` follows the last move.
    void Slide(Action whenDone);

    void ToggleMusic();

    Sprite& backButton;
    Sprite& musicButton;
    Sprite& rateButton;
    Sprite& shareButton;
    Sprite& settingsButton;

private:
    Action MoveToStop(int stop) const;
    Action SlideOut(int stop) const;
    Action SlideIn(int stop) const;

    // Gives the music button the image that matches the setting.
    void SoundCheck();

    Screen& screen;
    bool menuOpen = false;
};

}  // namespace lexipond
