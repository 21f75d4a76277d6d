/*
 * Checks that building a level throws for each rule that it breaks, with a message that names the
 * rule. Each case wraps the construction in a function, so that it throws inside the expectation
 * and not while the list is built.
 */
#include "play/levels/level_table.h"

#include <gmock/gmock.h>

#include <functional>

namespace lexipond {
namespace {

// A word with default placing and colouring, for cases that turn on the letters alone.
Word Any(std::string_view text) { return {text, Row{}, Green{}}; }

// What throws here does not compile in a table.
TEST(Level, RefusesWhatCannotBePlayed) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"three to seven", [] { Level("AB", {Any("AB")}); }},
        {"three to seven", [] { Level("ABCDEFGH", {Any("AB")}); }},
        {"capital", [] { Level("ABc", {Any("AB")}); }},
        {"hides a word", [] { Level("ABC", {}); }},
        {"two to six", [] { Level("ABC", {Any("A")}); }},
        {"two to six", [] { Level("ABCDEFG", {Any("ABCDEFG")}); }},
        {"tile of its own", [] { Level("ABC", {Any("AD")}); }},
        {"tile of its own", [] { Level("ADE", {Any("ADD")}); }},
        {"differ",
         [] {
             Level("ABC", {Any("AB"), Any("BC"), Any("AB")});
         }},
        {"13 boxes",
         [] {
             // 6 + 6 + 2 letters make 14, one box too many.
             Level("ABCDEF", {Any("ABCDEF"), Any("FEDCBA"), Any("AB")});
         }},
        {"path layer", [] { Level("ABC", {Word("AB", Row{}, Green{8})}); }},
    };
    for (const auto& [rule, make] : cases) {
        EXPECT_THAT(make, testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(rule)));
    }
}

}  // namespace
}  // namespace lexipond
