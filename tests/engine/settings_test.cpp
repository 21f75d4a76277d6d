#include "engine/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "tools/headless/headless_game.h"

namespace lexipond {
namespace {

using namespace std::string_literals;

TEST(Settings, StoreEveryChangeAtOnceAndNothingElse) {
    MemoryStorage storage;
    Settings settings(storage);
    settings.SetInt("Coin", 0);
    settings.SetBool("SoundOn", true);
    settings.SetInt("Coin", -2147483648);
    EXPECT_EQ(storage.text, "Coin=-2147483648\nSoundOn=true\n");

    Settings again(storage);
    EXPECT_EQ(again.All(), settings.All());
    again.SetBool("SoundOn", true);
    again.Flush();
    EXPECT_EQ(storage.writes, 3);
}

// What a person wrote reads as they meant it, what the game does not know stays where it stands,
// and what is damaged reads as nothing.
TEST(Settings, ReadAFileEditedByHandAndKeepWhatTheGameDoesNotKnow) {
    struct Case {
        const char* what;
        std::string text;
        std::int32_t coins;
        // After the game stores 1 coin.
        std::string saved;
    };
    // Some editors write it before the first line.
    const std::string mark = "\xef\xbb\xbf";
    const std::vector<Case> cases{
        {"without its line end", "SoundOn=true\nCoin=125", 125, "SoundOn=true\nCoin=1\n"},
        {"with spaces", " SoundOn\t= true\n Coin = 125 \n", 125, "SoundOn=true\nCoin=1\n"},
        {"edited on Windows", "Coin=7\r\nNote=a\rb\r\nSoundOn=true\r\n", 7,
         "Coin=1\nNote=a\rb\nSoundOn=true\n"},
        {"with notes", "# Anna's\n\nNote=x\nSoundOn=true\nLast", 0,
         "# Anna's\n\nNote=x\nCoin=1\nSoundOn=true\nLast\n"},
        {"twice", "Coin=7\nSoundOn=true\nCoin=8\n", 8, "Coin=1\nSoundOn=true\n"},
        {"out of range", "SoundOn=true\nCoin=2147483648\n", 0, "SoundOn=true\nCoin=1\n"},
        {"not a number", "Coin=12x\nCoin=\nCoin\n=3\nSoundOn=true\n", 0,
         "Coin=1\nCoin\n=3\nSoundOn=true\n"},
        {"of the other type", "Coin=true\nSoundOn=true\n", 0, "Coin=1\nSoundOn=true\n"},
        {"binary", "\0\xff\xfe=1\n\x7f\nCoin=7\nSoundOn=true\n\0\0"s, 7,
         "\0\xff\xfe=1\n\x7f\nCoin=1\nSoundOn=true\n\0\0\n"s},
        {"a huge line", "SoundOn=true\nCoin=" + std::string(60'000, '0') + "1\n", 0,
         "SoundOn=true\nCoin=1\n"},
        {"a long line before it", "SoundOn=true\n" + std::string(60'000, 'x') + "\nCoin=7\n", 7,
         "SoundOn=true\n" + std::string(60'000, 'x') + "\nCoin=1\n"},
        {"with an editor's mark", mark + "Coin=5\nSoundOn=true\n", 5,
         mark + "Coin=1\nSoundOn=true\n"},
        {"with an editor's mark before a new line", mark + "SoundOn=true\n", 0,
         mark + "Coin=1\nSoundOn=true\n"},
        {"with blanks after it", "Coin=50" + std::string(150, ' ') + "\nSoundOn=true\t\n", 50,
         "Coin=1\nSoundOn=true\n"},
    };
    for (const auto& [what, text, coins, saved] : cases) {
        MemoryStorage storage(text);
        Settings settings(storage);
        EXPECT_EQ(settings.GetInt("Coin"), coins) << what;
        EXPECT_TRUE(settings.GetBool("SoundOn")) << what;
        settings.SetInt("Coin", 1);
        EXPECT_EQ(storage.text, saved) << what;
        EXPECT_EQ(Settings(storage).GetInt("Coin"), 1) << what;
    }
}

// What the game writes it reads back whole: a text within the limit is read whole and written
// back whole, however the game's own keys make it grow, while a change that would take it past
// the limit is not written. One too long to be read whole is never written over. Either way no
// line of the person's is lost, and what cannot be written holds for this run only.
TEST(Settings, WriteNoTextTooLongToReadWhole) {
    constexpr std::size_t kLimit = Settings::kLongestText;
    struct Case {
        const char* what;
        std::string text;
        std::int32_t coins;
        // After the game stores 1 coin, its sound, its help and its level, in that order.
        std::string saved;
        bool tooLong;
    };
    const auto notes = [](std::size_t size) {
        std::string text;
        while (text.size() + 8 <= size) {
            text += "# note\n";
        }
        return text + std::string(size - text.size() - 1, '#') + '\n';
    };
    const std::string game = "IsOpenHelp=1\nLevel_Index=2\nSoundOn=true\n";
    const std::vector<Case> cases{
        {"grown past 64 KiB by the game's keys", notes(65'522) + "Coin=10\n", 10,
         notes(65'522) + "Coin=1\n" + game, false},
        {"longer than 64 KiB", "Coin=40\n" + notes(200'000), 40, "Coin=1\n" + notes(200'000) + game,
         false},
        {"taken to the limit by the game's keys", notes(kLimit - 7 - game.size()) + "Coin=7\n", 7,
         notes(kLimit - 7 - game.size()) + "Coin=1\n" + game, false},
        {"taken past the limit by the game's keys", notes(kLimit - 8) + "Coin=7\n", 7,
         notes(kLimit - 8) + "Coin=1\n", true},
        {"longer than the limit", "Coin=40\n" + notes(kLimit), 40, "Coin=40\n" + notes(kLimit),
         true},
        {"with its value beyond it", std::string(kLimit, '\n') + "Coin=7\n", 0,
         std::string(kLimit, '\n') + "Coin=7\n", true},
        {"with its value cut off by it", std::string(kLimit - 7, '\n') + "Coin=125\n", 0,
         std::string(kLimit - 7, '\n') + "Coin=125\n", true},
    };
    for (const auto& [what, text, coins, saved, tooLong] : cases) {
        MemoryStorage storage(text);
        Settings settings(storage);
        EXPECT_EQ(settings.GetInt("Coin"), coins) << what;
        settings.SetInt("Coin", 1);
        settings.SetBool("SoundOn", true);
        settings.SetInt("IsOpenHelp", 1);
        settings.SetInt("Level_Index", 2);
        EXPECT_EQ(settings.GetInt("Coin"), 1) << what;
        EXPECT_EQ(settings.GetInt("Level_Index"), 2) << what;
        // Not compared with EXPECT_EQ, whose account of how long texts differ takes gigabytes.
        EXPECT_TRUE(storage.text == saved)
            << what << ": " << storage.text.size() << " bytes, of which "
            << std::ranges::count(storage.text, '\n') << " line ends";
        EXPECT_EQ(storage.tooLong > 0, tooLong) << what;
        EXPECT_EQ(Settings(storage).GetInt("Level_Index"), tooLong ? 0 : 2) << what;
    }
}

TEST(Settings, HoldInMemoryWhatCannotBeStoredUntilAFlushSucceeds) {
    MemoryStorage storage;
    storage.writable = false;
    Settings settings(storage);
    settings.SetInt("Coin", 5);
    EXPECT_EQ(settings.GetInt("Coin"), 5);
    storage.text = "Coin=1\nIsOpenHelp=1\n";
    EXPECT_EQ(settings.GetInt("Coin"), 5);
    EXPECT_EQ(settings.GetInt("IsOpenHelp"), 1);

    storage.writable = true;
    settings.Flush();
    EXPECT_EQ(storage.text, "Coin=5\nIsOpenHelp=1\n");
}

// Another game earns while this one cannot store what it earned.
TEST(Settings, CountOnFromWhatIsStoredUntilTheCountIsStored) {
    MemoryStorage storage("Coin=10\n");
    storage.writable = false;
    Settings settings(storage);
    const Count earn{.add = 5};
    EXPECT_EQ(settings.ChangeInt("Coin", earn), 15);
    storage.text = "Coin=20\n";
    EXPECT_EQ(settings.GetInt("Coin"), 25);
    EXPECT_EQ(settings.ChangeInt("Coin", earn), 30);

    storage.writable = true;
    settings.Flush();
    EXPECT_EQ(storage.text, "Coin=30\n");
}

TEST(Settings, NeverWriteOverValuesThatCannotBeRead) {
    MemoryStorage storage("Coin=100\n");
    storage.readable = false;
    Settings settings(storage);
    settings.SetInt("Coin", 5);
    settings.Flush();
    EXPECT_EQ(settings.GetInt("Coin"), 5);
    EXPECT_EQ(storage.writes, 0);

    storage.readable = true;
    EXPECT_EQ(settings.GetInt("Coin"), 100);
    settings.Flush();
    EXPECT_EQ(storage.writes, 0);
}

}  // namespace
}  // namespace lexipond
