#include "play/answer_grid.h"

#include <algorithm>
#include <span>

#include "play/board.h"

namespace lexipond {
namespace {

// The tags of an answer letter.
constexpr int kHidden = 1;
constexpr int kRevealed = 2;

// Where a box that the level does not use lies hidden, unless its category parks it. Every level
// of such a category uses the first five.
constexpr Vec2 kSpareBoxPoint{450, 720};

constexpr std::size_t kBoxesThatSwallowTaps = 12;

Action Pop(float scale) { return Sequence(ScaleTo(10ms, 0), ScaleTo(500ms, scale)); }

}  // namespace

AnswerGrid::AnswerGrid(Screen& screen, const Category& category, const LevelEntry& level)
    : screen(screen), revealStyle(category.revealStyle), slotCount(level.SlotCount()) {
    for (std::size_t slot = 0; slot < kBoxCount; ++slot) {
        Sprite& box = screen.AddSprite(
            "Box_1.png", {.at = category.parksUnusedBoxes ? kParkingPoint : kSpareBoxPoint});
        Label& letter = AddLabel(box, "", {.size = 65, .at = {48, 48}});
        letter.SetTag(kHidden);
        letter.Hide();
        if (slot < slotCount) {
            const AnswerSlot& answer = level.answerSlots[slot];
            screen.Place(box, {.at = answer.boxPosition, .scale = level.look.boxScale});
            letter.SetText({answer.answerLetter});
        } else {
            box.Hide();
        }
        answerBoxes[slot] = &box;
        answerLetters[slot] = &letter;
    }
}

void AnswerGrid::SetBoxImage(std::string_view file) {
    for (Sprite* box : answerBoxes) {
        box->SetPicture(file);
    }
}

void AnswerGrid::Reveal(std::size_t slot, Duration delay) {
    Label& letter = *answerLetters.at(slot);
    letter.SetTag(kRevealed);
    letter.Run(Sequence(Delay(delay), Show()));

    switch (revealStyle) {
        case RevealStyle::kBoxPop:
            // To full size even in a level of smaller boxes, so that what is found stands out.
            answerBoxes[slot]->Run(Sequence(Delay(delay), Pop(screen.minScale)));
            break;
        case RevealStyle::kLetterPop:
            letter.Run(Sequence(Delay(delay), Pop(1)));
            break;
    }
}

bool AnswerGrid::IsRevealed(std::size_t slot) const {
    return answerLetters[slot]->Tag() == kRevealed;
}

bool AnswerGrid::IsRevealed(const AnswerWord& word) const {
    return std::ranges::all_of(word.slots, [this](std::size_t slot) { return IsRevealed(slot); });
}

std::optional<std::size_t> AnswerGrid::FirstHiddenSlot() const {
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        if (!IsRevealed(slot)) {
            return slot;
        }
    }
    return std::nullopt;
}

bool AnswerGrid::SwallowsTap() const {
    return screen.IsAnyHit(std::span(answerBoxes).first<kBoxesThatSwallowTaps>());
}

}  // namespace lexipond
