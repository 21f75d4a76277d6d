#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/screen.h"
#include "engine/label.h"

// What can lie over the board. All share one backdrop: while it is visible the board takes no
// taps and no traces.
namespace lexipond {

Sprite& AddPopupBackdrop(Screen& screen);

// A word of praise for a completed level.
class PraisePopup {
public:
    PraisePopup(Screen& screen, Sprite& popupBackdrop);

    // The popup will open soon, with the next word of praise.
    void Prefetch() const;

    // It closes by itself.
    void Open(Action whenClosed);

private:
    std::string NextImage() const;

    Screen& screen;
    Sprite& popupBackdrop;
    Sprite& praiseImage;
    unsigned praiseIndex;  // Of the next image, from 1.
};

// Offers a hint for coins or for a video. Hints are free, so nothing in play opens it.
class HintAlert {
public:
    enum class Button { kNone, kCoin, kVideo };

    HintAlert(Screen& screen, Sprite& popupBackdrop);

    void Open(Action whenOpen);
    void Close(Action whenClosed);

    Button ButtonAt(Vec2 designPoint) const;

private:
    Sprite& AddButton(std::string_view file, Vec2 at);

    Screen& screen;
    Sprite& popupBackdrop;
    Sprite& hintAlert;
    Sprite& alertCoinButton;
    Sprite& alertVideoButton;
};

// Room for a message about coins. Nothing shows it.
class MessagePanel {
public:
    MessagePanel(Screen& screen, Sprite& popupBackdrop);

    // A hidden close button must not answer, or it would take the backdrop from under the help.
    bool IsCloseHit() const { return screen.IsShownAndHit(panelCloseButton); }
    void Close();

    // Every hint begins with this.
    void Reset();

private:
    void HideContent();

    Screen& screen;
    Sprite& popupBackdrop;
    Sprite& panelCloseButton;
    std::array<Sprite*, 3> panelCoinIcons{};
    std::array<Label*, 4> panelLabels{};
};

// The animation that teaches the game, with the buttons that open and close it.
class Help {
public:
    // On the very first play it opens by itself.
    Help(Screen& screen, Sprite& popupBackdrop);

    // Before a board is built: its first page, if it is going to open by itself.
    static void PrefetchFirstPage();

    void HelpCall();
    bool IsOpen() const { return helpAnimation.IsVisible(); }

    bool IsCloseHit() const { return screen.IsShownAndHit(helpCloseButton); }
    void Close();

    bool IsButtonHit() const { return screen.IsHit(helpButton); }
    void PulseButton();

private:
    Screen& screen;
    Sprite& popupBackdrop;
    Sprite& helpAnimation;
    Sprite& helpCloseButton;
    Sprite& helpButton;
};

}  // namespace lexipond
