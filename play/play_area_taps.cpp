// The play area's buttons. Each acts as the finger comes down; the touch then goes on as a trace.
#include "app/interface_jni.h"
#include "app/scene_manager.h"
#include "app/sounds.h"
#include "play/play_area.h"

namespace lexipond {

void PlayArea::TouchesBegan(Touches touches) {
    unmovedTouch = touches.front();
    trace.WipeIfFinished();
    Screen::TouchesBegan(touches);
}

void PlayArea::TouchOnSprite() {
    if (popupBackdrop.IsVisible()) {
        TapPopup();
    } else if (!TapMenu()) {
        TapBoard();
    }
}

void PlayArea::TapPopup() {
    if (const auto button = hintAlert.ButtonAt(TouchPos()); button != HintAlert::Button::kNone) {
        PlayEffect(kButtonSound);
        hintAlert.Close(Unlock());
        if (button == HintAlert::Button::kCoin) {
            coins.Change(-kHintPrice);
            hintRevealFlag = true;
            HintCall_Show();
        }
    } else if (messagePanel.IsCloseHit()) {
        PlayEffect(kButtonSound);
        messagePanel.Close();
    } else if (help.IsCloseHit()) {
        PlayEffect(kButtonSound);
        help.Close();
        PrefetchNextTheme();
    }
}

// Says whether the tap was on one of the menu's buttons.
bool PlayArea::TapMenu() {
    const auto pulse = [this](Sprite& button) { button.Run(Pulse(150ms, 0.92F)); };
    const auto choose = [&](Sprite& button) {
        pulse(button);
        CallSound(kButtonSound);
        MenuAnimation();
    };

    if (IsHit(menu.settingsButton)) {
        CallSound(kButtonSound);
        MenuAnimation();
    } else if (IsHit(menu.rateButton)) {
        choose(menu.rateButton);
        InterfaceJNI::RateGame();
    } else if (IsHit(menu.shareButton)) {
        choose(menu.shareButton);
        InterfaceJNI::Share();
    } else if (IsHit(menu.backButton)) {
        pulse(menu.backButton);
        PlayEffect(kButtonSound);
        SceneManager::OnLevel_Screen();
        InterfaceJNI::IntertialCall();
    } else if (IsHit(menu.musicButton)) {
        menu.ToggleMusic();
        choose(menu.musicButton);
    } else {
        return false;
    }
    return true;
}

void PlayArea::TapBoard() {
    if (IsHit(wheel.shuffleButton)) {
        PlayEffect(kButtonSound);
        Shuffle();
    } else if (answers.SwallowsTap() || wheel.SwallowsTap()) {
        // A tile joins a trace only when the finger moves.
    } else if (IsHit(themeButton)) {
        PlayEffect(kButtonSound);
        NextTheme();
    } else if (IsShownAndHit(hintButton)) {
        PlayEffect(kButtonSound);
        HintCall_Show();
    } else if (help.IsButtonHit()) {
        help.HelpCall();
        PlayEffect(kButtonSound);
        help.PulseButton();
    }
}

void PlayArea::Shuffle() {
    TouchEnable(false);
    Run(Sequence(Delay(Wheel::kRotationTime), Unlock()));
    // Another finger may have been tracing, and its path would stay where the tiles were.
    trace.WipeIfFinished();
    wheel.Rotate();
}

void PlayArea::HintCallAlert() {
    TouchEnable(false);
    hintAlert.Open(Unlock());
}

void PlayArea::MenuAnimation() {
    TouchEnable(false);
    menu.Slide(Unlock());
}

}  // namespace lexipond
