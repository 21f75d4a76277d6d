/*
 * Turns the present state of a game into one line of JSON. TakeState composes the scene and hands
 * each drawn item to the overload of Describe for its type, which may append a node, so nodes keep
 * the order of drawing.
 */
#include "tools/replay/state.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <variant>

namespace lexipond {
namespace {

using Json = nlohmann::ordered_json;

// To a hundredth of a pixel, and whole numbers without a point.
Json Pixels(float value) {
    // 12.346 becomes 12.35, while 2.999 becomes 300 / 100 and prints as 3. Going through an
    // integer also turns a negative zero into plain 0.
    const double rounded = std::round(static_cast<double>(value) * 100) / 100;
    return rounded == std::trunc(rounded) ? Json(std::llround(rounded)) : Json(rounded);
}

void Describe(Json& nodes, const DrawnImage& image) {
    const Vec2 centre = image.box.Centre();
    const Vec2 size = image.box.Size();
    // A braced list whose elements are all pairs led by a string becomes a JSON object.
    nodes.push_back({{"image", image.picture->file},
                     {"x", Pixels(centre.x)},
                     {"y", Pixels(centre.y)},
                     {"w", Pixels(size.x)},
                     {"h", Pixels(size.y)}});
}

void Describe(Json& nodes, const DrawnText& text) {
    nodes.push_back(
        {{"text", text.text}, {"x", Pixels(text.centre.x)}, {"y", Pixels(text.centre.y)}});
}

void Describe(Json& nodes, const DrawnSegment& segment) {
    // A structured binding has to name every member, so radius appears here though the node leaves
    // it out.
    const auto& [from, to, radius, color] = segment;
    nodes.push_back({{"segment", {Pixels(from.x), Pixels(from.y), Pixels(to.x), Pixels(to.y)}},
                     {"colour", {color.r, color.g, color.b}}});
}

// Sparks are neither sprites nor labels, and would drown them.
void Describe(Json& /*nodes*/, const DrawnParticles& /*burst*/) {}

}  // namespace

std::string TakeState(HeadlessGame& game) {
    Json nodes = Json::array();
    for (const Drawn& drawn : game.director.Compose()) {
        std::visit([&](const auto& item) { Describe(nodes, item); }, drawn);
    }
    Json settings = Json::object();
    for (const auto& [key, value] : game.director.settings.All()) {
        settings[key] = std::visit([](auto held) { return Json(held); }, value);
    }
    return Json{{"screen", game.ScreenName()},
                {"nodes", nodes},
                {"sounds", Take(game.audio.started)},
                {"host", Take(game.host.requests)},
                {"settings", settings}}
        .dump();
}

}  // namespace lexipond
