/*
 * Keeps the words that solve each level as plain data, grouped by category, and splits one level's
 * string into its words. Levels lie in the order in which they are numbered, but counted from
 * zero, while `Game::Open` counts from one.
 */
#pragma once

#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/game.h"

namespace lexipond {

// The solutions of all eighty levels, as a player would write them down.
struct Solutions {
    std::string_view category;
    // Stored and not derived from the tile, since the two names do not follow one pattern:
    // `Level_Bodypart` goes with `PlayArea_BodyPart`, and `Level_Vegetables` with `PlayArea_Veg`.
    std::string screen;
    std::vector<std::string> levels;
};

// clang-format off
inline const std::vector<Solutions> kSolutions{
    {kWords, "PlayArea",
     {"HOW WHO", "BUS US", "TOP POT", "ADD DAD", "ARE EAR", "ART RAT", "OWN NOW", "PAT TAP",
      "PIN IN", "FOX OX", "LEG EGG", "CAR ARM", "CAT HAT", "MEN PEN", "HAND AND", "PEAR ARE",
      "GOAT GO", "WET NET", "FUN SUN", "DOG LOG", "FEET EYE", "COME COW", "BOOK OR",
      "HEART HEAD", "TRAIN RAT", "KNEE EYE", "HIT WIN", "FISH SHE", "GIRLS SIR", "BEND SEND",
      "FACT CAT FAT ACT", "EASY YES SAY SEA", "WORN NOW WON OWN", "TRUCK TRY CUT",
      "ONE TEN NOTE", "WAR RAW", "BUY BY", "RAM AM", "BAT TAB", "GOAL AGO", "LOW OWL", "ANT AT",
      "EAT TEA", "SIT IT", "COAT COT", "GROW ROW", "NICE ICE", "BEST SET", "TIME TIE",
      "SKIN INK"}},
    {kAnimals, "PlayArea_Animal",
     {"DOG COW", "GOAT CAT RAT", "FOX OX FROG", "HORSE MOUSE", "BEAR ZEBRA", "CRAB RABBIT",
      "PIG LION", "DEER SHEEP"}},
    {kBodyParts, "PlayArea_BodyPart",
     {"HAIR EAR EYE", "HEAD FACE", "FOOT TOES", "NECK KNEE BACK", "ARMPIT ARM HIP",
      "WRIST WAIST", "NAVEL NAIL", "TOES NOSE", "MOUTH THUMB"}},
    {kColors, "PlayArea_Color",
     {"RED GREEN", "BLUE PURPLE", "GRAY ORANGE"}},
    {kFruits, "PlayArea_Fruit",
     {"GRAPES PEAR", "KIWI LIME", "ORANGE MANGO"}},
    {kVegetables, "PlayArea_Veg",
     {"PEA BEAN", "ONION CORN", "TOMATO POTATO"}},
    {kVehicles, "PlayArea_Vehicle",
     {"CRANE CAR VAN", "JEEP PLANE", "TRAIN TAXI", "BUS SHIP"}},
};
// clang-format on

inline std::vector<std::string> WordsOf(const std::string& level) {
    // Extraction skips whitespace, so "FOX OX FROG" gives three words and an empty string none.
    // The empty braces stand for the end-of-stream iterator.
    std::istringstream stream(level);
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace lexipond
