#pragma once

#include <cstddef>
#include <cstdint>

#include "play/levels/level_table.h"

namespace lexipond {

enum class RevealStyle {
    kBoxPop,     // The box grows from nothing with its letter in it.
    kLetterPop,  // The box stays, and the letter grows from nothing.
};

// All that sets one play area apart from another. The defaults are those of the six categories
// with a subject.
struct Category {
    LevelTable levels;
    void (*openNextLevel)() = nullptr;
    std::size_t tileCapacity = kMostTiles;
    RevealStyle revealStyle = RevealStyle::kLetterPop;
    float tracedWordSize = 60;
    bool parksUnusedBoxes = true;
};

// Longer words need smaller boxes, closer together.
inline constexpr LevelLook kCloseBoxes{.boxScale = 0.85F, .boxPitch = 96};

// Does not compile unless every level fits the category's wheel.
consteval Category Checked(Category category) {
    Require(category.levels.LevelCount() > 0, "a category has a level");
    for (std::int32_t number = 1; number <= category.levels.LevelCount(); ++number) {
        const LevelEntry& level = category.levels.Entry(number);
        Require(level.TileCount() <= category.tileCapacity, "the wheel holds the level's tiles");
        for (const AnswerWord& word : level.answerWords) {
            Require(word.greenPathLayers <= category.tileCapacity,
                    "there is one path layer to a tile");
        }
    }
    return category;
}

}  // namespace lexipond
