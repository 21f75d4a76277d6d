#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "app/screen.h"
#include "engine/label.h"
#include "play/category.h"

namespace lexipond {

// The boxes in which the answers appear, one for each slot of the level. A fixed number of boxes
// is built, and those that the level does not use stay hidden.
class AnswerGrid {
public:
    AnswerGrid(Screen& screen, const Category& category, const LevelEntry& level);

    void SetBoxImage(std::string_view file);

    Vec2 BoxPosition(std::size_t slot) const { return answerBoxes.at(slot)->Position(); }

    // The slot counts as revealed at once; its letter pops in after `delay`.
    void Reveal(std::size_t slot, Duration delay);

    bool IsRevealed(const AnswerWord& word) const;
    std::optional<std::size_t> FirstHiddenSlot() const;
    bool IsAllRevealed() const { return !FirstHiddenSlot(); }

    // Whether the last touch began on a box that keeps taps from the buttons.
    bool SwallowsTap() const;

private:
    static constexpr std::size_t kBoxCount = 15;

    bool IsRevealed(std::size_t slot) const;

    Screen& screen;
    RevealStyle revealStyle;
    std::size_t slotCount;
    std::array<Sprite*, kBoxCount> answerBoxes{};
    std::array<Label*, kBoxCount> answerLetters{};
};

}  // namespace lexipond
