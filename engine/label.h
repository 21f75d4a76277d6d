/*
 * Turns a string, a font file and a size into one text entry of the draw list.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/node.h"

namespace lexipond {

// One line of text in a TrueType font, centred on the node's position.
class Label : public Node {
public:
    Label(std::string text, std::string_view fontFile, float fontSize)
        : text(std::move(text)), fontFile(fontFile), fontSize(fontSize) {}

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    void SetFontSize(float value) { fontSize = value; }

private:
    void Paint(DrawList& list, const Transform& toDesign, Color tint) const override {
        // The default content size is empty, so the node's origin, toDesign.offset, is its
        // position. The size follows the vertical scale alone: 40 at a scale of 0.5 is drawn at
        // 20.
        list.emplace_back(
            DrawnText{text, fontFile, fontSize * toDesign.scale.y, toDesign.offset, tint});
    }

    std::string text;
    std::string fontFile;
    float fontSize;
};

}  // namespace lexipond
