/*
 * Turns finger positions into a word and a path over the wheel. Extend() redraws the band from the
 * last tile and then takes in the free tiles under the finger; the wheel remembers which tiles are
 * used, and the label on the spelling bar is the only store of the word. Once the trace is
 * finished, WipeIfFinished() resets all three for the next one.
 */
#include "play/trace.h"

#include <span>

#include "play/board.h"

namespace lexipond {
namespace {

constexpr float kPathRadius = 5;
constexpr Color kPathColor = kWhite;
constexpr Color kFoundColor{0, 255, 0};

}  // namespace

Trace::Trace(Screen& screen, const Category& category, const LevelEntry& level, Wheel& wheel)
    : wheel(wheel),
      spellingBar(screen.AddSprite("Spelling_bg.png", {.at = {320, level.look.spellingBarY}})),
      tracedWordLabel(
          AddLabel(spellingBar, "", {.size = category.tracedWordSize, .at = {187, 37}})) {
    tracedWordLabel.SetScale(level.look.tracedWordScale);
    // One node for each tile the category can hold, so that a tile's index is also the index of
    // its path node.
    for (std::size_t tile = 0; tile < category.tileCapacity; ++tile) {
        pathNodes.push_back(&screen.Add<LineNode>());
        pathNodes.back()->SetDepth(kPathDepth);
    }
}

void Trace::Extend(Vec2 finger) {
    // The band comes first: when a tile joins, the band that has just snapped to it stays behind
    // as a piece of the path.
    if (activeTileIndex) {
        LineNode& band = *pathNodes[*activeTileIndex];
        band.Clear();
        band.DrawSegment(wheel.TilePosition(*activeTileIndex), SegmentEnd(finger), kPathRadius,
                         kPathColor);
    }
    for (std::size_t tile = 0; tile < wheel.TileCount(); ++tile) {
        if (wheel.IsFree(tile) && wheel.FingerMeets(tile)) {
            activeTileIndex = tile;
            wheel.Use(tile);
            // Word() reads the label itself, so each letter is appended to what the bar shows:
            // "CA" and 'T' give "CAT".
            tracedWordLabel.SetText(Word() + wheel.Letter(tile));
        }
    }
}

// Any tile attracts the band, a used one too.
Vec2 Trace::SegmentEnd(Vec2 finger) const {
    for (std::size_t tile = 0; tile < wheel.TileCount(); ++tile) {
        if (wheel.FingerMeets(tile)) {
            return wheel.TilePosition(tile);
        }
    }
    return finger;
}

void Trace::TurnGreen(std::size_t pathLayers) {
    // The nodes are taken in tile order, not in the order of the trace, and `pathLayers` must not
    // exceed the category's tile capacity.
    for (LineNode* path : std::span(pathNodes).first(pathLayers)) {
        path->SetColor(kFoundColor);
    }
}

void Trace::WipeIfFinished() {
    // A wipe that falls due after a new trace has begun must leave that trace alone.
    if (activeTileIndex) {
        return;
    }
    wheel.FreeAll();
    tracedWordLabel.SetText("");
    for (LineNode* path : pathNodes) {
        path->Clear();
        path->SetColor(kWhite);
    }
}

}  // namespace lexipond
