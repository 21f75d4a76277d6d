#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/geometry.h"
#include "play/levels/bounded_list.h"

// Levels are constants. Level() derives what it can and checks the rest, so a table with a level
// that cannot be played does not compile. Tiles and slots are counted from 0, levels from 1.
namespace lexipond {

inline constexpr std::size_t kFewestTiles = 3;
inline constexpr std::size_t kMostTiles = 7;
inline constexpr std::size_t kShortestWord = 2;
inline constexpr std::size_t kLongestWord = 6;
inline constexpr std::size_t kMostSlots = 13;

struct AnswerWord {
    std::string_view text;
    BoundedList<std::size_t, kLongestWord> slots;  // One for each letter.

    // When the word is found, the paths that leave this many tiles, from the first, turn green.
    std::size_t greenPathLayers = 0;
};

struct AnswerSlot {
    Vec2 boxPosition;  // A design point.
    char answerLetter = 0;
};

// How a level is drawn, where that is not the common way.
struct LevelLook {
    float boxScale = 1;  // A factor of minScale.
    float boxPitch = 110;
    float tileScale = 0.85F;  // A factor of minScale; only wheels of three and four tiles use it.
    float spellingBarY = 600;
    float tracedWordScale = 1;
};

struct LevelEntry {
    std::string_view tileLetters;  // In wheel order.
    BoundedList<AnswerWord, kMostSlots / kShortestWord> answerWords;
    BoundedList<AnswerSlot, kMostSlots> answerSlots;  // Hints reveal them in this order.
    LevelLook look;

    constexpr std::size_t TileCount() const { return tileLetters.size(); }
    constexpr std::size_t SlotCount() const { return answerSlots.size(); }

    // Null unless `text` is exactly one of the answers.
    constexpr const AnswerWord* FindWord(std::string_view text) const {
        const auto* found = std::ranges::find(answerWords, text, &AnswerWord::text);
        return found != answerWords.end() ? found : nullptr;
    }
};

class LevelTable {
public:
    constexpr explicit LevelTable(std::span<const LevelEntry> entries) : entries(entries) {}

    constexpr std::int32_t LevelCount() const { return static_cast<std::int32_t>(entries.size()); }

    // The level after any other, of this table or not: past the last comes the first again.
    constexpr std::int32_t After(std::int32_t levelNumber) const {
        return levelNumber >= 0 && levelNumber < LevelCount() ? levelNumber + 1 : 1;
    }

    // From 1 to LevelCount().
    constexpr const LevelEntry& Entry(std::int32_t levelNumber) const {
        return entries[static_cast<std::size_t>(levelNumber - 1)];
    }

private:
    std::span<const LevelEntry> entries;
};

// The words in which a table is written.

// Where a word's boxes stand, in design points.
struct Row {
    float y = 0;
    float firstX = 0;
};

struct Green {
    std::size_t pathLayers = 0;
};

struct Word {
    constexpr Word(std::string_view text, Row row, Green green)
        : text(text), row(row), green(green) {}

    std::string_view text;
    Row row;
    Green green;
};

// In a constant, a broken rule is a compile error that quotes the rule.
constexpr void Require(bool holds, const char* rule) {
    if (!holds) {
        throw std::invalid_argument(rule);
    }
}

constexpr bool CanSpell(std::string_view tileLetters, std::string_view text) {
    return std::ranges::all_of(text, [&](char letter) {
        return std::ranges::count(text, letter) <= std::ranges::count(tileLetters, letter);
    });
}

constexpr LevelEntry Level(std::string_view tileLetters, std::initializer_list<Word> words,
                           LevelLook look = {}) {
    Require(tileLetters.size() >= kFewestTiles && tileLetters.size() <= kMostTiles,
            "a wheel has three to seven tiles");
    Require(std::ranges::all_of(tileLetters, [](char c) { return c >= 'A' && c <= 'Z'; }),
            "tiles bear capital letters");
    Require(words.size() > 0, "a level hides a word");

    LevelEntry entry{
        .tileLetters = tileLetters, .answerWords = {}, .answerSlots = {}, .look = look};
    for (const auto& [text, row, green] : words) {
        Require(text.size() >= kShortestWord && text.size() <= kLongestWord,
                "a word has two to six letters");
        Require(CanSpell(tileLetters, text), "each letter of a word has a tile of its own");
        Require(std::ranges::count(words, text, &Word::text) == 1, "the words of a level differ");
        Require(entry.SlotCount() + text.size() <= kMostSlots, "a level has at most 13 boxes");
        Require(green.pathLayers <= kMostTiles, "there is one path layer to a tile");

        AnswerWord answer{.text = text, .slots = {}, .greenPathLayers = green.pathLayers};
        Vec2 boxPosition{row.firstX, row.y};
        for (const char letter : text) {
            answer.slots.Append(entry.SlotCount());
            entry.answerSlots.Append({boxPosition, letter});
            boxPosition.x += look.boxPitch;
        }
        entry.answerWords.Append(answer);
    }
    return entry;
}

}  // namespace lexipond
