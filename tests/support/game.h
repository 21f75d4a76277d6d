#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "app/play_state.h"
#include "app/screen.h"
#include "tests/support/matchers.h"
#include "tools/headless/headless_game.h"

namespace lexipond {

// A category, by its tile.
inline constexpr std::string_view kWords = "Level_Other";
inline constexpr std::string_view kAnimals = "Level_Animals";
inline constexpr std::string_view kBodyParts = "Level_Bodypart";
inline constexpr std::string_view kColors = "Level_Colors";
inline constexpr std::string_view kFruits = "Level_Fruits";
inline constexpr std::string_view kVegetables = "Level_Vegetables";
inline constexpr std::string_view kVehicles = "Level_Vehicles";

inline constexpr std::string_view kHintButton = "BT_Hint";
inline constexpr std::string_view kThemeButton = "BT_Thenes";
inline constexpr std::string_view kShuffleButton = "BT_Replay";
inline constexpr std::string_view kHelpButton = "BT_Help";
inline constexpr std::string_view kCloseButton = "BT_Close";
inline constexpr std::string_view kBackButton = "bt_EXT";
inline constexpr std::string_view kHelp = "Simulator1_";
inline constexpr std::string_view kPraise = "Text_";
inline constexpr std::string_view kBackdrop = "Back_BG";

inline constexpr Color kGreen{0, 255, 0};
inline constexpr std::chrono::duration<double> kFrame = 1.0s / 60;

// Phones, tablets, and one only just wider than the design.
inline constexpr std::array<Vec2, 8> kWindowSizes{{{640, 1136},
                                                   {480, 800},
                                                   {720, 1280},
                                                   {1080, 1920},
                                                   {1082, 1920},
                                                   {1080, 2400},
                                                   {1200, 1920},
                                                   {1536, 2048}}};

struct StoredSettings {
    MemoryStorage storage;
};

// By default, for someone who has seen the help.
struct Game : StoredSettings, HeadlessGame {
    explicit Game(Vec2 size = kDesignSize, std::string settings = "IsOpenHelp=1\n")
        : StoredSettings{MemoryStorage(std::move(settings))}, HeadlessGame(size, storage) {}

    // Opens whichever level comes next.
    void Enter(std::string_view category) {
        GoToCategories();
        Tap(category);
        Wait(kFrame);
    }

    // Opens this level, and forgets the sounds and requests that led there.
    void Open(std::string_view category, std::int32_t level = 1) {
        Level_Index = level - 1;
        Enter(category);
        Sounds();
        Requests();
    }

    // Taps the hint button, and sits out the pause that follows any tap.
    void Hint(int count = 1) {
        for (; count > 0; --count) {
            Tap(kHintButton);
            Wait(0.5s);
        }
    }

    void Shuffle() {
        Tap(kShuffleButton);
        Wait(1s);
    }

    // Since the last call.
    std::vector<std::string> Sounds() { return Take(audio.started); }
    std::vector<std::string> Requests() { return Take(host.requests); }

    std::int32_t Coins() { return director.settings.GetInt(kCoinKey); }
    bool TakesTouch() const { return director.RunningLayer().touchListener.enabled; }
    std::size_t Bursts() const { return All<DrawnParticles>().size(); }

    std::vector<Color> PathColors() const {
        std::vector<Color> colors;
        for (const DrawnSegment& segment : All<DrawnSegment>()) {
            colors.push_back(segment.color);
        }
        return colors;
    }

    std::vector<Vec2> Centres(std::string_view image) const {
        std::vector<Vec2> centres;
        for (const DrawnImage& drawn : Images(image)) {
            centres.push_back(drawn.box.Centre());
        }
        return centres;
    }

    // How large the image is drawn, as a factor of its size in design points.
    float ScaleOf(std::string_view image, std::size_t which = 0) const {
        const DrawnImage drawn = Images(image).at(which);
        return drawn.box.Size().x / drawn.picture->size.x;
    }

    // Of the backmost label with this text.
    float FontSizeOf(std::string_view text) const {
        for (const DrawnText& drawn : All<DrawnText>()) {
            if (drawn.text == text) {
                return drawn.fontSize;
            }
        }
        throw std::invalid_argument(std::string(text) + " is not drawn");
    }
};

}  // namespace lexipond
