/*
 * Turns command-line arguments into Options in one pass from left to right, a repeated option
 * overwriting its earlier value. The first unknown option, missing value or bad size ends the pass
 * with an exception, so the caller gets no half-filled Options.
 */
#include "platform/options.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lexipond {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

std::optional<float> ParseSide(std::string_view text) {
    int side = 0;
    const char* const end = text.data() + text.size();
    // Text after the digits, as in "640px", stops from_chars short of `end`. Empty text and a
    // number too big for int leave `side` at 0, which is below the range.
    if (std::from_chars(text.data(), end, side).ptr != end || side < kShortestSide ||
        side > kLongestSide) {
        return std::nullopt;
    }
    return static_cast<float>(side);
}

Vec2 ParseSize(std::string_view text) {
    // Splits at the first x, so "800x600x2" leaves "600x2" as the height, which is refused.
    if (const std::size_t by = text.find('x'); by != std::string_view::npos) {
        const auto width = ParseSide(text.substr(0, by));
        const auto height = ParseSide(text.substr(by + 1));
        if (width && height) {
            return {*width, *height};
        }
    }
    throw std::invalid_argument("--size takes WIDTHxHEIGHT, each from " +
                                std::to_string(kShortestSide) + " to " +
                                std::to_string(kLongestSide) + ", not '" + std::string(text) + "'");
}

}  // namespace

Options ParseOptions(std::span<const char* const> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string option = *next++;
        // Steps past the value too, so the loop does not take it for an option: "--settings
        // --help" names a file called "--help".
        const auto value = [&] {
            if (next == arguments.end() || std::string_view(*next).empty()) {
                throw std::invalid_argument(option + " needs a value");
            }
            return *next++;
        };

        if (option == "--size") {
            options.size = ParseSize(value());
        } else if (option == "--settings") {
            options.settingsFile = value();
        } else if (option == "--help") {
            options.help = true;
        } else {
            throw std::invalid_argument("unknown argument '" + option + "' (try --help)");
        }
    }
    return options;
}

}  // namespace lexipond
