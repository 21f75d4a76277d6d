#include "play/play_area.h"

#include <string>

#include "app/interface_jni.h"
#include "app/play_state.h"
#include "app/scene_manager.h"
#include "play/board.h"
#include "play/levels/general_words.h"
#include "play/themes.h"

namespace lexipond {
namespace {

constexpr Category kGeneralWords = Checked({
    .levels = LevelTable(kGeneralWordsLevels),
    .openNextLevel = SceneManager::OnPlayArea,
    .tileCapacity = 6,
    .revealStyle = RevealStyle::kBoxPop,
    .tracedWordSize = 70,
    .parksUnusedBoxes = false,
});

constexpr auto kThemeCount = static_cast<std::int32_t>(kThemes.size());

}  // namespace

PlayArea::PlayArea() : PlayArea(kGeneralWords) {}

PlayArea::PlayArea(const Category& category)
    : category(category),
      levelNumber(category.levels.After(Level_Index)),
      level(category.levels.Entry(levelNumber)),
      background(AddFullScreen(kThemes.front().background)),
      coins(*this),
      answers(*this, category, level),
      hintButton(AddSprite("BT_Hint.png", {.at = {570, 600}, .depth = kButtonDepth})),
      themeButton(AddSprite("BT_Thenes.png", {.at = {70, 600}, .depth = kButtonDepth})),
      wheel(*this, category, level),
      trace(*this, category, level, wheel),
      menu(*this),
      popupBackdrop(AddPopupBackdrop(*this)),
      praise(*this, popupBackdrop),
      hintAlert(*this, popupBackdrop),
      messagePanel(*this, popupBackdrop),
      help(*this, popupBackdrop) {
    // Hints are free, so the price tag stays far above the screen.
    AddLabel(hintButton, std::to_string(kHintPrice),
             {.size = 28, .color = kBlack, .at = {65, 22000}});
    // A finger that came down on a tile while touch was locked, and held it, traces once unlocked.
    touchListener.nodeAt = [this](Vec2 designPoint) {
        return wheel.TileAt(ToNodeSpace(designPoint));
    };
    ApplyTheme();
    Level_Index = levelNumber;
    InterfaceJNI::BannerShow_Footer();
}

// What does not fit the room ahead waits its turn. The help's page and the wheel's panel come
// first, as their pictures are the shape of none on show, and the background last.
void PlayArea::PrefetchScenery() {
    Help::PrefetchFirstPage();
    Wheel::PrefetchBackground();
    if (Theam_Index >= 1 && Theam_Index <= kThemeCount) {
        Director::Get().Prefetch(kThemes[static_cast<std::size_t>(Theam_Index - 1)].background);
    }
}

void PlayArea::ApplyTheme() {
    if (Theam_Index < 1 || Theam_Index > kThemeCount) {
        return;
    }
    const Theme& theme = kThemes[static_cast<std::size_t>(Theam_Index - 1)];
    background.SetPicture(theme.background);
    answers.SetBoxImage(theme.answerBox);
    // The help covers the theme button, and its own next page needs the room more.
    if (!help.IsOpen()) {
        PrefetchNextTheme();
    }
}

// A tap on the theme button shows the next scenery in the very next frame.
void PlayArea::PrefetchNextTheme() {
    Director::Get().Prefetch(
        kThemes[static_cast<std::size_t>(Theam_Index % kThemeCount)].background);
}

void PlayArea::NextTheme() {
    Theam_Index = Theam_Index < kThemeCount ? Theam_Index + 1 : 1;
    ApplyTheme();
}

void PlayArea::TouchEnable(bool enabled) {
    touchListener.enabled = enabled;
    if (!enabled) {
        // The finger may lift unheard, and the next trace must not carry on from this one.
        trace.Finish();
        unmovedTouch.reset();
    }
}

Action PlayArea::Unlock() {
    return Call([this] { TouchEnable(true); });
}

}  // namespace lexipond
