#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/screen.h"
#include "engine/label.h"
#include "engine/line_node.h"
#include "play/category.h"
#include "play/wheel.h"

namespace lexipond {

// The word that the finger is drawing: its letters on the spelling bar and its path on the wheel.
// A trace is in progress from its first tile until Finish(), and then lingers until it is wiped.
class Trace {
public:
    Trace(Screen& screen, const Category& category, const LevelEntry& level, Wheel& wheel);

    const std::string& Word() const { return tracedWordLabel.Text(); }

    // Draws the rubber band to the finger, then adds every free tile that the finger meets.
    void Extend(Vec2 finger);

    void Finish() { activeTileIndex.reset(); }

    void TurnGreen(std::size_t pathLayers);

    // Empties the word, frees the tiles and clears the path, unless the trace is in progress.
    void WipeIfFinished();

private:
    Vec2 SegmentEnd(Vec2 finger) const;

    Wheel& wheel;
    Sprite& spellingBar;
    Label& tracedWordLabel;
    std::vector<LineNode*> pathNodes;            // For each tile, the segment that leaves it.
    std::optional<std::size_t> activeTileIndex;  // The tile that joined last.
};

}  // namespace lexipond
