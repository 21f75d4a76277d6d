#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/screen.h"
#include "play/answer_grid.h"
#include "play/category.h"
#include "play/coin_purse.h"
#include "play/popups.h"
#include "play/slide_menu.h"
#include "play/trace.h"
#include "play/wheel.h"

namespace lexipond {

// One level of one category. The pieces of the board look after their own nodes; this class holds
// the rules that tie them together. The next level is a new play area.
class PlayArea : public Screen {
public:
    // The general words.
    PlayArea();

    // What every board shows first, before one is chosen.
    static void PrefetchScenery();

    // Nothing that a player can reach leads to these.
    void HintCallAlert();
    void MenuAnimation();
    static void FarmChangeTexture() {}
    static void CowEat_Animation() {}
    static void Quit() { Director::Get().End(); }

protected:
    explicit PlayArea(const Category& category);

private:
    // Set-up and themes, in play_area.cpp.
    void ApplyTheme();
    static void PrefetchNextTheme();
    void NextTheme();

    // Taps, in play_area_taps.cpp.
    void TouchesBegan(Touches touches) override;
    void TouchOnSprite() override;
    void TapPopup();
    bool TapMenu();
    void TapBoard();
    void Shuffle();

    // From a traced word to the next level, in play_area_words.cpp.
    void TouchesMoved(Touches touches) override;
    void FollowFinger(Vec2 designPoint);
    void TouchesEnded(Touches touches) override;
    void AcceptWord(const AnswerWord& word);
    void RefuseWord();
    void HintCall_Show();
    void Reveal(std::size_t slot, Node& carrier);
    void CallPartical(Vec2 at, std::string_view file);
    void GiveRewardIfEarned();
    void ResetTrace();
    void WordWrong();
    void WordRight();
    void ClearAll();
    void AlertShow();
    void NEXTCALL() const;

    // The touch lock. It is one flag: whoever unlocks, unlocks for all.
    void TouchEnable(bool enabled);
    Action Unlock();

    static constexpr std::int32_t kHintPrice = 5;

    const Category category;
    const std::int32_t levelNumber;
    const LevelEntry& level;

    // Built in this order, which is also the drawing order of nodes of equal depth.
    Sprite& background;
    CoinPurse coins;
    AnswerGrid answers;
    Sprite& hintButton;
    Sprite& themeButton;
    Wheel wheel;
    Trace trace;
    SlideMenu menu;
    Sprite& popupBackdrop;
    PraisePopup praise;
    HintAlert hintAlert;
    MessagePanel messagePanel;
    Help help;

    // Where the last touch began, until its first move.
    std::optional<Touch> unmovedTouch;
    bool hintRevealFlag = false;  // A hint has been bought since the last new word.
    bool rewardGiven = false;
    bool completed = false;
};

}  // namespace lexipond
