#include "engine/settings.h"

#include <gtest/gtest.h>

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

TEST(Settings, KeepTheSoundEntriesOfADamagedFile) {
    struct Case {
        const char* damage;
        std::string text;
        std::int32_t coins;
    };
    const std::vector<Case> cases{
        {"cut off in a number", "Coin=12", 0},
        {"cut off in a key", "Coin=12\nIsOp", 12},
        {"out of range", "Coin=2147483648\n", 0},
        {"not a number", "Coin=12x\nCoin=\nCoin\n=3\n", 0},
        {"of the other type", "Coin=true\n", 0},
        {"binary", "\0\xff\xfe=1\n\x7f\nCoin=7\n\0\0"s, 7},
        {"a huge line", "Coin=" + std::string(3'000'000, '0') + "1\n", 0},
        {"a long line before it", std::string(60'000, 'x') + "\nCoin=7\n", 7},
        {"beyond the first 64 KiB", std::string(65'536, '\n') + "Coin=7\n", 0},
        {"cut off by 64 KiB", std::string(65'520, '\n') + "Coin=7\n", 0},
        {"edited on Windows", "Coin=7\r\n", 7},
    };
    for (const auto& [damage, text, coins] : cases) {
        MemoryStorage storage("SoundOn=true\n" + text);
        Settings settings(storage);
        EXPECT_EQ(settings.GetInt("Coin"), coins) << damage;
        settings.SetInt("Coin", 1);
        EXPECT_EQ(storage.text, "Coin=1\nSoundOn=true\n") << damage;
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
