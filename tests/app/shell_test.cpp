/*
 * Checks the game outside its boards: launch, loading screen, main menu and the ways between
 * screens. Each test builds its own Game, drives it with taps and waits, and reads back what was
 * shown, played or asked of the host. Sounds() and Requests() hand over what has gathered since
 * they were last read, so a bare call discards it and the order of calls matters. Level_Index and
 * Theam_Index are globals that outlive a Game.
 */
#include <algorithm>
#include <initializer_list>
#include <new>

#include "tests/support/game.h"

namespace lexipond {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

TEST(Launch, RepairsTheStoredValuesAndKeepsTheRest) {
    // The stored text before a launch and after it. A negative number becomes 0 while 12 coins
    // stay, sound is switched on even if it was stored as off, and a key such as Level_Index is
    // kept although the global of that name starts from 0.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "Coin=0\nIsOpenHelp=0\nSoundOn=true\n"},
        {"Coin=-3\nIsOpenHelp=-1\nSoundOn=false\n", "Coin=0\nIsOpenHelp=0\nSoundOn=true\n"},
        {"Coin=12\nIsOpenHelp=1\nLevel_Index=9\n",
         "Coin=12\nIsOpenHelp=1\nLevel_Index=9\nSoundOn=true\n"},
    };
    for (const auto& [before, after] : cases) {
        // Values that no launch should leave behind, so that the checks below prove the reset.
        Level_Index = 7;
        Theam_Index = 4;
        const Game game(kDesignSize, before);
        EXPECT_EQ(game.storage.text, after);
        EXPECT_EQ(Level_Index, 0);
        EXPECT_EQ(Theam_Index, 1);
    }
}

TEST(Launch, ShowsTheLoadingScreenForTwoAndAHalfSecondsWhateverIsTapped) {
    Game game;
    EXPECT_THAT(game.host.log, ElementsAre("main: StartUpHook"));
    EXPECT_EQ(game.view.title, "Lexipond");
    EXPECT_THAT(game.Sounds(), ElementsAre("MainSound.mp3"));
    EXPECT_THAT(game.Requests(), ElementsAre("BannerHide"));

    game.Tap("SplashTitle");
    game.Wait(1.5s);
    EXPECT_NEAR(game.ScaleOf("SplashTitle"), 0.9, 0.001);
    // Up to one frame short of 2.5 s; the next single frame must make the change. Other tests here
    // time their changes in the same way.
    game.Wait(1s - kFrame);
    EXPECT_EQ(game.ScreenName(), "LoadingScreen");
    game.Wait(kFrame);
    EXPECT_EQ(game.ScreenName(), "MainMenu");
    EXPECT_THAT(game.Requests(), ElementsAre("BannerHide"));
    EXPECT_THAT(game.Sounds(), IsEmpty());
}

TEST(Launch, TheBackgroundFreezesTheLoadingTimerButNotTheMusic) {
    Game game;
    game.Wait(2s);
    Application::Installed()->EnterBackground();
    // A minute in the background adds nothing to the 2 s already counted, so the last 0.5 s is
    // still to come. The music has to play on meanwhile.
    game.Wait(60s);
    EXPECT_TRUE(game.audio.IsMusicPlaying());
    Application::Installed()->EnterForeground();
    game.Wait(0.5s - kFrame);
    EXPECT_EQ(game.ScreenName(), "LoadingScreen");
    game.Wait(kFrame);
    EXPECT_EQ(game.ScreenName(), "MainMenu");
}

TEST(Launch, AStalledProcessStillShowsTheLoadingScreenForTwoAndAHalfSecondsOfPlay) {
    Game game;
    game.Wait(1s);
    // One single frame of 3 s. Since 1 s + 1.4 s leaves 0.1 s to go, the test fails if the stall
    // itself counts for that much.
    game.director.Advance(3s);  // Stopped, or the machine slept.
    game.Wait(1.4s);
    EXPECT_EQ(game.ScreenName(), "LoadingScreen");
    game.Wait(0.1s);
    EXPECT_EQ(game.ScreenName(), "MainMenu");
}

TEST(MainMenu, ItsSmallButtonsSlideInAndAskTheHost) {
    // Twice the design size in both directions, so a button designed for {125, 80} has to appear
    // at {250, 160}.
    Game game({1280, 2272});
    game.Wait(2.5s);
    // Drops what the launch left, so that the lists below hold only the effects of the taps.
    game.Sounds();
    game.Requests();
    EXPECT_FALSE(game.Sees("BT_More"));
    EXPECT_TRUE(game.Find("SplashTitle").warp);

    game.Wait(0.25s);
    game.Tap("bt_like");  // Still on its way.
    game.Wait(0.1s);
    // The slide is over after 0.35 s. The tap made on the way must have been answered all the
    // same, which is why RateGame comes first below.
    EXPECT_THAT(game.Centres("BT_More"), ElementsAre(Near({250, 160})));
    EXPECT_THAT(game.Centres("bt_like"), ElementsAre(Near({1150, 130})));
    game.Tap("BT_More");
    game.Tap("SplashTitle");
    EXPECT_THAT(game.Requests(), ElementsAre("RateGame", "MoreGame"));
    EXPECT_THAT(game.Sounds(), ElementsAre("PlayButton.mp3", "PlayButton.mp3"));
    // One stop for each button that answered; the tap on the title adds neither a stop nor a
    // sound.
    EXPECT_EQ(game.audio.timesEffectsStopped, 2);
    game.Wait(0.2s);
    // The window's factor of 2 times the 0.9 of a pressed button, hence 1.8.
    EXPECT_NEAR(game.ScaleOf("BT_More"), 2 * 0.9, 0.001);
}

// On a window of another shape than the design, places stretch with the window, pictures keep
// their shape and backgrounds fill the window.
TEST(Screens, StretchTheirLayoutToTheWindowButNotTheirPictures) {
    static constexpr Vec2 kWindow{1536, 2048};
    static constexpr Vec2 kScale{kWindow.x / kDesignSize.x, kWindow.y / kDesignSize.y};
    struct Shown {
        std::string_view image;
        Vec2 at;  // In design points.
        bool fills = false;
    };
    Game game(kWindow);
    const auto expectShown = [&game](std::initializer_list<Shown> nodes) {
        for (const Shown& node : nodes) {
            SCOPED_TRACE(node.image);
            // Places take the horizontal and vertical factors separately, while a picture takes
            // the smaller of the two for both directions.
            EXPECT_THAT(game.Centres(node.image), ElementsAre(Near(node.at * kScale)));
            if (node.fills) {
                EXPECT_THAT(game.Find(node.image).box.Size(), Near(kWindow));
            } else {
                EXPECT_NEAR(game.ScaleOf(node.image), std::min(kScale.x, kScale.y), 0.001);
            }
        }
    };

    expectShown({{"Loddig_BG", kDesignCentre, true}, {"SplashTitle", kDesignCentre}});
    game.Wait(2.5s);
    expectShown(
        {{"BG_6", kDesignCentre, true}, {"SplashTitle", {320, 840}}, {"New_Play_BT", {320, 420}}});
    // The small buttons slide in after the menu has opened, so their places can be checked only
    // now.
    game.Wait(0.35s);
    expectShown({{"BT_More", {125, 80}}, {"bt_like", {575, 65}}});
    game.GoToCategories();
    expectShown({{"Level_BG", kDesignCentre, true},
                 {kBackButton, {60, 1075}},
                 {kAnimals, {170, 900}},
                 {kFruits, {470, 900}},
                 {kVegetables, {170, 660}},
                 {kColors, {470, 660}},
                 {kVehicles, {170, 420}},
                 {kBodyParts, {470, 420}},
                 {kWords, {320, 180}}});
}

TEST(Navigation, LeadsFromTheMenuToAPlayAreaAndBack) {
    Game game;
    game.Wait(3s);
    game.Sounds();
    game.Requests();

    game.Tap("New_Play_BT");
    EXPECT_THAT(game.Sounds(), ElementsAre("PlayButton.mp3"));
    // The menu stays for the 0.4 s in which the button bounces.
    game.Wait(0.4s - kFrame);
    EXPECT_EQ(game.ScreenName(), "MainMenu");
    game.Wait(kFrame);
    EXPECT_EQ(game.ScreenName(), "Level_Screen");
    EXPECT_TRUE(game.Find(kBackButton).mirrored);
    game.Tap(Vec2{320, 900});  // Between two tiles.
    EXPECT_THAT(game.Sounds(), IsEmpty());

    // The finger lifts on the play area, which must not take that for a wrong word.
    game.Finger(TouchPhase::kBegan, {470, 660});
    game.Wait(0.1s);
    game.Finger(TouchPhase::kEnded, {470, 660});
    EXPECT_EQ(game.ScreenName(), "PlayArea_Color");
    EXPECT_THAT(game.Sounds(), ElementsAre("PlayButton.mp3"));
    EXPECT_THAT(game.Requests(), ElementsAre("BannerHide", "BannerShow_Footer"));

    game.Tap(kBackButton);
    EXPECT_THAT(game.Sounds(), ElementsAre("PlayButton.mp3"));
    // The host is asked at the tap itself, while the screen changes only with the next frame.
    EXPECT_THAT(game.Requests(), ElementsAre("BannerHide", "IntertialCall"));
    game.Wait(kFrame);
    EXPECT_EQ(game.ScreenName(), "Level_Screen");

    game.Tap(kBackButton);
    game.Wait(kFrame);
    EXPECT_EQ(game.ScreenName(), "MainMenu");
    // On each return the small buttons have to slide in anew, so none is there in the first frame.
    EXPECT_FALSE(game.Sees("BT_More"));
}

// So that each picture can be decoded while the player is still on the screen before.
TEST(Navigation, EachScreenExpectsWhatTheNextOneShowsFirst) {
    // With IsOpenHelp at 0 the help opens by itself on the first board, so its first page belongs
    // to what the category screen expects.
    Game game(kDesignSize, "IsOpenHelp=0\n");
    game.Wait(kFrame);
    EXPECT_THAT(Take(game.view.prefetched),
                IsSupersetOf({"Loddig_BG.jpg", "BG_6.png", "New_Play_BT.png", "bt_like.png"}))
        << "the menu, while the loading screen shows";
    game.Wait(3s);
    // Take() empties the list, so the next check sees only what the tap on the play button asks
    // for.
    Take(game.view.prefetched);
    game.Tap("New_Play_BT");
    EXPECT_THAT(Take(game.view.prefetched),
                IsSupersetOf({"Level_BG.png", "Level_Animals_1.png", "Level_Other_1.png"}))
        << "while the play button bounces";

    game.Wait(0.5s);
    EXPECT_EQ(game.ScreenName(), "Level_Screen");
    EXPECT_THAT(Take(game.view.prefetched),
                IsSupersetOf({"BG_3.png", "BT_BG.png", "Simulator1_1.png"}))
        << "the scenery of any board, and the help that will open on it";

    game.Tap("Level_Animals");
    game.Wait(kFrame);
    // The first board uses BG_3, and BG_1 is the next theme in kThemes, so it is fetched only once
    // the theme button can be reached.
    EXPECT_THAT(Take(game.view.prefetched), Not(Contains("BG_1.png")))
        << "the help covers the theme button, and its next page needs the room";
    game.Tap("BT_Close");
    EXPECT_THAT(Take(game.view.prefetched), ElementsAre("BG_1.png"));
}

// Two taps within one frame, as a child's may come: one level opens, and the help with it.
TEST(Navigation, ATileTappedTwiceInOneFrameOpensOneLevel) {
    Game game(kDesignSize, "");
    game.GoToCategories();
    game.Tap(kAnimals);
    game.Tap(kAnimals);
    game.Wait(kFrame);
    EXPECT_EQ(Level_Index, 1);
    EXPECT_TRUE(game.Sees(kHelp));
}

TEST(Navigation, TheRunningSceneStaysIfTheNextCannotBeBuilt) {
    struct TooLarge : Screen {
        // Stands for a screen that runs out of memory while it is being built; RunScreen() has to
        // catch this and return false.
        TooLarge() { throw std::bad_alloc(); }
    };
    Game game;
    EXPECT_FALSE(RunScreen<TooLarge>());
    game.Wait(1s);
    EXPECT_EQ(game.ScreenName(), "LoadingScreen");
    // The loading timer must have kept running through the failure: 1 s + 2 s is past its 2.5 s.
    game.Wait(2s);
    EXPECT_EQ(game.ScreenName(), "MainMenu");
}

}  // namespace
}  // namespace lexipond
