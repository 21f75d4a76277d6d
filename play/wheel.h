#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "app/screen.h"
#include "play/category.h"

namespace lexipond {

// The ring of letter tiles, with the shuffle button at its hub.
class Wheel {
public:
    static constexpr Duration kRotationTime = 1s;

    Wheel(Screen& screen, const Category& category, const LevelEntry& level);

    // Before a board is built.
    static void PrefetchBackground();

    std::size_t TileCount() const { return tileCount; }
    char Letter(std::size_t tile) const { return tileLetters.at(tile); }
    Vec2 TilePosition(std::size_t tile) const { return letterTiles.at(tile)->Position(); }

    // A tile serves once in a trace.
    bool IsFree(std::size_t tile) const;
    void Use(std::size_t tile);
    void FreeAll();

    // Tracing is a matter of two small invisible boxes: one on each tile, one under the finger.
    void MoveFingerMarker(Vec2 position) { fingerMarker.SetPosition(position); }
    bool FingerMeets(std::size_t tile) const;

    // Every tile flies to the hub and out again to its place in the next arrangement.
    void Rotate();

    // A hidden twin of the tile, on which a reveal runs its timed steps.
    Node& Chip(std::size_t tile) { return *letterChips.at(tile); }

    // Whether the last touch began on a tile that keeps taps from the buttons.
    bool SwallowsTap() const;

    // The tile of the level whose picture covers the point, if any.
    const Node* TileAt(Vec2 point) const;

    Sprite& shuffleButton;

private:
    void AddTile(std::string_view letter);
    void LayOut(const LevelEntry& level);
    Sprite& AddHitBox();

    Screen& screen;
    std::string_view tileLetters;
    std::size_t tileCount;
    std::size_t wheelRotation = 1;  // The step that the next shuffle takes.
    Sprite& wheelBackground;
    Sprite& fingerMarker;

    // One of each for every tile that the category's wheel can hold.
    std::vector<Sprite*> letterTiles;
    std::vector<Sprite*> tileHitAreas;
    std::vector<Sprite*> letterChips;
};

}  // namespace lexipond
