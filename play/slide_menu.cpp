/*
 * Moves a column of buttons through fixed stops, 90 design points apart, with the settings button
 * at stop 0. Slide() flips menuOpen, and that flag then decides whether the buttons take the way
 * out or the way home; both ways are chains of equal steps from MoveToStop(). Apart from that, the
 * stored sound setting drives the music and the picture of its button.
 */
#include "play/slide_menu.h"

#include <utility>

#include "app/play_state.h"
#include "app/sounds.h"
#include "play/board.h"

namespace lexipond {
namespace {

constexpr Vec2 kMenuOrigin{60, 1075};
constexpr Vec2 kMenuStep{0, -90};
constexpr Vec2 kAboveScreen = kMenuOrigin + Vec2{0, 1000};
constexpr int kLastStop = 4;
constexpr Duration kStepTime = 300ms;

}  // namespace

SlideMenu::SlideMenu(Screen& screen)
    : backButton(screen.AddSprite("bt_EXT.png", {.at = kMenuOrigin})),
      musicButton(screen.AddSprite("bt_music_off.png", {.at = kAboveScreen})),
      rateButton(screen.AddSprite("bt_like.png", {.at = kAboveScreen})),
      shareButton(screen.AddSprite("bt_Shesr.png", {.at = kAboveScreen})),
      settingsButton(
          screen.AddSprite("bt_Setting.png", {.at = kAboveScreen, .depth = kButtonDepth})),
      screen(screen) {
    backButton.Mirror();
    SoundCheck();
}

void SlideMenu::Slide(Action whenDone) {
    menuOpen = !menuOpen;
    // The settings button waits above the screen until the first slide brings it to stop 0.
    settingsButton.SetPosition(screen.GetPositionMin(kMenuOrigin));
    if (menuOpen) {
        settingsButton.Run(screen.Pulse(150ms, 0.85F));
    }
    const auto slide = [this](int stop) { return menuOpen ? SlideOut(stop) : SlideIn(stop); };
    backButton.Run(slide(1));
    musicButton.Run(slide(2));
    rateButton.Run(slide(3));
    // The last button carries `whenDone` because no other finishes later: opening takes it 4
    // steps, 1.2 s, against 0.3 s for the back button.
    shareButton.Run(Sequence(slide(kLastStop), std::move(whenDone)));
}

Action SlideMenu::MoveToStop(int stop) const {
    return MoveTo(kStepTime,
                  screen.GetPositionMin(kMenuOrigin + kMenuStep * static_cast<float>(stop)));
}

// The buttons leave together, and each stays behind at its own stop.
Action SlideMenu::SlideOut(int stop) const {
    Action slide;
    for (int next = 1; next <= stop; ++next) {
        slide += MoveToStop(next);
    }
    return slide;
}

// Each button waits for those below it, so that all come home together.
Action SlideMenu::SlideIn(int stop) const {
    // Closing lasts 5 steps, 1.5 s, at each stop: stop 1 waits 3 and moves 2, stop 4 waits 0 and
    // moves 5. The first move leads to the stop where the button already stands.
    Action slide = Delay(kStepTime * (kLastStop - stop));
    for (int next = stop; next >= 0; --next) {
        slide += MoveToStop(next);
    }
    return slide;
}

void SlideMenu::ToggleMusic() {
    Director& director = Director::Get();
    const bool soundOn = !director.settings.GetBool(kSoundOnKey);
    director.settings.SetBool(kSoundOnKey, soundOn);
    director.settings.Flush();
    if (soundOn) {
        director.audio.PlayMusic(kMusic);
        if (!director.audio.IsMusicPlaying()) {
            director.audio.ResumeMusic();
        }
    } else {
        director.audio.PauseMusic();
    }
    SoundCheck();
}

void SlideMenu::SoundCheck() {
    const bool soundOn = Director::Get().settings.GetBool(kSoundOnKey);
    musicButton.SetPicture(soundOn ? "bt_music_on.png" : "bt_music_off.png");
}

}  // namespace lexipond
