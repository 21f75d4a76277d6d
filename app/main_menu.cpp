/*
 * Builds the main menu and turns taps on it into actions. The constructor lays out a moving title
 * and three buttons, and a tap then goes to the first button whose box holds it. Two of the
 * buttons send the host a request at once, while the play button prefetches the level screen's
 * pictures and switches screens only when its bounce has ended.
 */
#include "app/main_menu.h"

#include "app/interface_jni.h"
#include "app/level_screen.h"
#include "app/scene_manager.h"
#include "app/sounds.h"
#include "engine/grid_node.h"

namespace lexipond {
namespace {

constexpr int kButtonDepth = 5;

constexpr std::string_view kBackgroundImage = "BG_6.png";
constexpr std::string_view kTitleImage = "SplashTitle.png";
constexpr std::string_view kPlayImage = "New_Play_BT.png";
constexpr std::string_view kMoreGamesImage = "BT_More.png";
constexpr std::string_view kRateImage = "bt_like.png";

constexpr Duration kRippleTime = 30s;
constexpr WaveShape kRipple{.columns = 15, .rows = 10, .waves = 8, .amplitude = 7};

// The play button breathes between these two sizes, one axis at a time.
constexpr float kBreathIn = 1.5F;
constexpr float kBreathOut = 1.35F;
constexpr Duration kBreathTime = 1s;

constexpr Duration kSlideTime = 350ms;
constexpr Duration kPressTime = 200ms;

}  // namespace

// The loading screen shows for long enough to decode them all.
void MainMenu::PrefetchPictures() {
    for (const std::string_view file :
         {kBackgroundImage, kTitleImage, kPlayImage, kMoreGamesImage, kRateImage}) {
        Director::Get().Prefetch(file);
    }
}

MainMenu::MainMenu()
    : background(AddFullScreen(kBackgroundImage)),
      title(AddRipplingTitle()),
      playButton(AddPlayButton()),
      moreGamesButton(AddSlidingButton(kMoreGamesImage, {-125, 80}, {125, 80})),
      rateButton(AddSlidingButton(kRateImage, {700, 65}, {575, 65})) {
    InterfaceJNI::BannerHide();
}

Sprite& MainMenu::AddRipplingTitle() {
    auto& grid = Add<GridNode>();
    grid.RunForever(grid.Waves(kRippleTime, kRipple));
    // The title goes under the grid that runs the waves, not directly under the screen.
    auto& sprite = grid.Add<Sprite>(kTitleImage);
    Place(sprite, {.at = {320, 840}, .depth = 2});
    return sprite;
}

Sprite& MainMenu::AddPlayButton() {
    Sprite& button = AddSprite(kPlayImage, {.at = {320, 420}, .depth = kButtonDepth});
    // With minScale 1 the scale goes to 1.5 by 1.35, then to 1.35 by 1.5, then to 1.5 on both
    // axes. A round takes 3 s, and every round after the first starts from 1.5.
    button.RunForever(Sequence(ScaleTo(kBreathTime, Vec2{kBreathIn, kBreathOut} * minScale),
                               ScaleTo(kBreathTime, Vec2{kBreathOut, kBreathIn} * minScale),
                               ScaleTo(kBreathTime, kBreathIn * minScale)));
    return button;
}

Sprite& MainMenu::AddSlidingButton(std::string_view file, Vec2 from, Vec2 to) {
    Sprite& button = AddSprite(file, {.at = from, .depth = kButtonDepth});
    // MoveTo takes window points, so the target is converted here, as Place has already converted
    // the start. The starts, x = -125 and x = 700, lie outside the 640-point width of the grid.
    button.Run(MoveTo(kSlideTime, GetPositionMin(to)));
    return button;
}

void MainMenu::TouchOnSprite() {
    if (IsHit(moreGamesButton)) {
        Press(moreGamesButton);
        InterfaceJNI::MoreGame();
    } else if (IsHit(playButton)) {
        CallSound(kButtonSound);
        // The button's bounce gives them time to decode.
        Level_Screen::PrefetchPictures();
        // The bounce must rest at 1.5, where the breathing has its full size; Press would leave
        // the button at 1. The switch follows after 2 x 200 = 400 ms.
        playButton.Run(Sequence(Pulse(kPressTime, 1, kBreathIn), Call(BubbleAdd)));
    } else if (IsHit(rateButton)) {
        Press(rateButton);
        InterfaceJNI::RateGame();
    }
}

void MainMenu::Press(Sprite& button) {
    CallSound(kButtonSound);
    button.Run(Pulse(kPressTime, 0.9F));
}

void MainMenu::BubbleAdd() { SceneManager::OnLevel_Screen(); }

}  // namespace lexipond
