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

// A text that was read whole is written back whole, whatever it has grown to. One too long to be
// read whole is never written over: the values read from its first part hold, with the changes
// made over them, for this run only.
TEST(Settings, LoseNothingOfATextPastTheLimit) {
    struct Case {
        const char* what;
        std::string text;
        std::int32_t coins;
        // After the game stores 1 coin and its sound, or nothing when the text is too long.
        std::optional<std::string> saved;
    };
    std::string notes;
    while (notes.size() < 65'520) {
        notes += "# note\n";
    }
    const std::vector<Case> cases{
        {"grown past it", notes + "Coin=40\n", 40, notes + "Coin=1\nSoundOn=true\n"},
        {"longer than it", "Coin=40\n" + notes + notes, 40, std::nullopt},
        {"with its value beyond it", std::string(65'536, '\n') + "Coin=7\n", 0, std::nullopt},
        {"with its value cut off by it", std::string(65'529, '\n') + "Coin=125\n", 0, std::nullopt},
    };
    for (const auto& [what, text, coins, saved] : cases) {
        MemoryStorage storage(text);
        Settings settings(storage);
        EXPECT_EQ(settings.GetInt("Coin"), coins) << what;
        settings.SetInt("Coin", 1);
        settings.SetBool("SoundOn", true);
        EXPECT_EQ(settings.GetInt("Coin"), 1) << what;
        // Not compared with EXPECT_EQ, whose account of how long texts differ takes gigabytes.
        EXPECT_TRUE(storage.text == saved.value_or(text))
            << what << ": " << storage.text.size() << " bytes, of which "
            << std::ranges::count(storage.text, '\n') << " line ends";
        EXPECT_EQ(storage.tooLong > 0, !saved) << what;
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
    const auto earn = [](std::int32_t coins) { return coins + 5; };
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
