// SDL's own events, into the real loop on a window that is never seen.
#include <string>

#include "app/start_up.h"
#include "platform/sdl/sdl_game.h"
#include "tests/support/game.h"
#include "tests/support/temp_folder.h"

namespace lexipond {
namespace {

// On SDL's own software renderer, and on OpenGL in a window that is never seen.
class Loop : public testing::TestWithParam<std::string> {
protected:
    Loop() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                                GetParam() == "opengl" ? "offscreen" : "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        folder.Write("settings", "IsOpenHelp=1\n");
        StartUpHook();
        game.emplace(*Application::Installed(), Options{kDesignSize, folder.path / "settings"});
        player.emplace(game->director).GoToCategories();
        player->Tap(kWords);
        Frame();
    }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    static void PushWindowEvent(SDL_WindowEventID what) {
        SDL_Event event{.window = {}};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(what);
        Push(event);
    }

    // From the top left, as SDL has it.
    static void Mouse(Uint32 type, SDL_Point at, Uint32 device = 0,
                      Uint8 button = SDL_BUTTON_LEFT) {
        Push(type == SDL_MOUSEMOTION
                 ? SDL_Event{.motion = {type, 0, 0, device, 0, at.x, at.y, 0, 0}}
                 : SDL_Event{.button = {type, 0, 0, device, button, 0, 1, 0, at.x, at.y}});
    }

    // From the top left too. SDL gives a finger's place as a share of the window, which is of the
    // design size.
    static void Finger(Uint32 type, Vec2 at, SDL_TouchID device = 1) {
        const Vec2 share = at / kDesignSize;
        Push({.tfinger = {type, 0, device, 0, share.x, share.y, 0, 0, 1, 0}});
    }

    // An event that means nothing wakes an idle loop.
    bool Frame() {
        Push({.type = SDL_USEREVENT});
        return game->loop.RunFrame();
    }

    const SdlService sdl{SDL_Quit};
    const TempFolder folder;
    std::optional<SdlGame> game;
    std::optional<Player> player;
};

INSTANTIATE_TEST_SUITE_P(, Loop, testing::Values("software", "opengl"),
                         [](const auto& driver) { return driver.param; });

TEST_P(Loop, DrawsOnlyWhatHasChangedAndEveryMoveInTheNextFrame) {
    EXPECT_TRUE(game->director.IsIdle());
    Mouse(SDL_MOUSEMOTION, {485, 776});  // No button is down.
    EXPECT_FALSE(Frame());

    Mouse(SDL_MOUSEBUTTONDOWN, {485, 776});
    for (const SDL_Point at : {SDL_Point{485, 776}, {160, 776}, {320, 651}}) {
        Mouse(SDL_MOUSEMOTION, at);
    }
    EXPECT_TRUE(Frame());
    EXPECT_EQ(player->TracedWord(), "HOW");
    EXPECT_FALSE(Frame());

    PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_TRUE(Frame());
    Push({.type = SDL_RENDER_DEVICE_RESET});
    EXPECT_TRUE(Frame());
}

TEST_P(Loop, TakesFingersAndTheLeftButtonButNotTheirCopies) {
    constexpr SDL_Point kTheme{70, 536};
    Finger(SDL_FINGERDOWN, {70, 536});
    Mouse(SDL_MOUSEBUTTONDOWN, kTheme, SDL_TOUCH_MOUSEID);
    Mouse(SDL_MOUSEBUTTONDOWN, kTheme);
    Finger(SDL_FINGERDOWN, {70, 536}, SDL_MOUSE_TOUCHID);
    Mouse(SDL_MOUSEBUTTONDOWN, kTheme, 0, SDL_BUTTON_RIGHT);
    Finger(SDL_FINGERMOTION, {485, 776});
    Frame();
    EXPECT_EQ(Theam_Index, 3);
    EXPECT_EQ(player->TracedWord(), "H");
}

TEST_P(Loop, TouchesStillLandInAResizedWindowButNotOnItsBars) {
    SDL_SetWindowSize(&game->window.Handle(), 320, 1568);  // Half size, with bars of 500.
    Mouse(SDL_MOUSEBUTTONDOWN, {30, 30});                  // Where the settings button waits.
    Mouse(SDL_MOUSEBUTTONUP, {30, 30});
    Mouse(SDL_MOUSEBUTTONDOWN, {35, 500 + 268});
    Frame();
    EXPECT_EQ(Theam_Index, 2);
    EXPECT_FALSE(player->Sees("bt_Setting"));
}

TEST_P(Loop, LosingFocusEndsTheTouch) {
    player->Trace("HOW");
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    player->Wait(0.6s);
    EXPECT_EQ(player->Boxes(), "HOW...");
}

TEST_P(Loop, StandsStillWhileMinimisedOrInTheBackground) {
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_FALSE(Frame());
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(Frame());

    Push({.type = SDL_APP_WILLENTERBACKGROUND});
    Frame();
    EXPECT_TRUE(game->director.FramesStopped());
    Push({.type = SDL_APP_DIDENTERFOREGROUND});
    EXPECT_TRUE(Frame());

    Push({.type = SDL_QUIT});
    game->loop.Run();
}

}  // namespace
}  // namespace lexipond
