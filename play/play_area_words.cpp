// The life of a word, from the finger's first move to the next level.
#include <utility>

#include "app/play_state.h"
#include "app/sounds.h"
#include "engine/particle_system.h"
#include "play/board.h"
#include "play/play_area.h"

namespace lexipond {
namespace {

// After the finger lifts, its trace stays on show for a moment.
constexpr Duration kWrongWordPause = 500ms;
constexpr Duration kFoundWordPause = 1s;

// A revealed letter appears with a burst, and some time later the board settles.
constexpr Duration kBurstDelay = 500ms;
constexpr Duration kSettleDelay = 1500ms;
constexpr Duration kBurstLife = 2s;
constexpr std::string_view kBurstFile = "explosion_0.plist";

constexpr Duration kPraiseDelay = 1s;
constexpr std::int32_t kLevelReward = 5;

}  // namespace

void PlayArea::TouchesMoved(Touches touches) {
    const Touch& touch = touches.front();
    // A quick finger may first be reported far from where it came down. It traces from there, as
    // if it had been reported there once more.
    if (unmovedTouch && unmovedTouch->finger == touch.finger) {
        FollowFinger(std::exchange(unmovedTouch, std::nullopt)->location);
    }
    FollowFinger(touch.location);
}

void PlayArea::FollowFinger(Vec2 designPoint) {
    const Vec2 finger = ToNodeSpace(designPoint);
    wheel.MoveFingerMarker(finger);
    if (!popupBackdrop.IsVisible()) {
        // A finger that was already down when the last trace ended starts a new one here.
        trace.WipeIfFinished();
        trace.Extend(finger);
    }
}

void PlayArea::TouchesEnded(Touches /*touches*/) {
    unmovedTouch.reset();
    if (!popupBackdrop.IsVisible()) {
        // No trace is judged twice.
        trace.WipeIfFinished();
        if (const AnswerWord* word = level.FindWord(trace.Word())) {
            AcceptWord(*word);
        } else {
            RefuseWord();
        }
    }
    trace.Finish();
}

void PlayArea::AcceptWord(const AnswerWord& word) {
    if (!answers.IsRevealed(word)) {
        TouchEnable(false);
        hintRevealFlag = false;
        for (std::size_t letter = 0; letter < word.slots.size(); ++letter) {
            Reveal(word.slots[letter], wheel.Chip(letter));
        }
    }
    Run(Sequence(Delay(kFoundWordPause), Call([this] { ClearAll(); })));
    trace.TurnGreen(word.greenPathLayers);
}

void PlayArea::RefuseWord() {
    TouchEnable(false);
    Run(Sequence(Delay(kWrongWordPause), Call([this] { WordWrong(); })));
    PlayEffect(kWrongWordSound);
}

void PlayArea::HintCall_Show() {
    messagePanel.Reset();
    if (const auto slot = answers.FirstHiddenSlot()) {
        Reveal(*slot, wheel.Chip(0));
    } else {
        ClearAll();
    }
}

void PlayArea::Reveal(std::size_t slot, Node& carrier) {
    const Vec2 at = answers.BoxPosition(slot);
    carrier.Run(Sequence(Delay(kBurstDelay), Call([this, at] { CallPartical(at, kBurstFile); }),
                         Delay(kSettleDelay), Call([this] { WordRight(); }), Unlock()));
    answers.Reveal(slot, kBurstDelay);
}

void PlayArea::CallPartical(Vec2 at, std::string_view file) {
    GiveRewardIfEarned();

    auto& burst = Add<ParticleSystem>(file);
    burst.SetDepth(kBurstDepth);
    burst.SetPosition(at);
    burst.SetScale(minScale);
    burst.Run(Sequence(Delay(kBurstLife), RemoveSelf()));
}

void PlayArea::GiveRewardIfEarned() {
    if (rewardGiven || !answers.IsAllRevealed()) {
        return;
    }
    rewardGiven = true;
    coins.Change(hintRevealFlag ? 0 : kLevelReward);
    PlayEffect(kRewardSound);
}

void PlayArea::ResetTrace() {
    TouchEnable(true);
    // A reset left over from an earlier word must not cut the trace under the finger.
    trace.WipeIfFinished();
}

void PlayArea::WordWrong() { ResetTrace(); }

void PlayArea::WordRight() { ClearAll(); }

void PlayArea::ClearAll() {
    ResetTrace();
    if (!completed && answers.IsAllRevealed()) {
        completed = true;
        praise.Prefetch();
        Run(Sequence(Delay(kPraiseDelay), Call([this] { AlertShow(); })));
    }
}

void PlayArea::AlertShow() {
    TouchEnable(false);
    praise.Open(Sequence(Unlock(), Call([this] { NEXTCALL(); })));
}

void PlayArea::NEXTCALL() const {
    Director::Get().settings.SetInt(kLevelIndexKey, Level_Index);
    category.openNextLevel();
}

}  // namespace lexipond
