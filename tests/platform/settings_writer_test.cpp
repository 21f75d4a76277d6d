// The settings' writer on its own thread, beside a game's that hands it changes.
#include "platform/settings_writer.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <condition_variable>
#include <mutex>
#include <random>
#include <regex>
#include <thread>

#include "app/play_state.h"
#include "engine/game_settings.h"
#include "platform/posix/settings_file.h"
#include "tests/support/temp_folder.h"
#include "tools/headless/headless_game.h"

namespace lexipond {
namespace {

// Another game stores its coins while this one earns some.
TEST(SettingsWriter, MergesEachChangeInItsOrderWithWhatOtherGamesStored) {
    MemoryStorage storage("Coin=10\n");
    SettingsWriter writer(storage);
    GameSettings settings(writer);
    storage.text = "Coin=20\nIsOpenHelp=1\n";
    EXPECT_EQ(settings.ChangeInt(kCoinKey, {.add = 5}), 15);
    settings.SetInt(kCoinKey, 3);
    EXPECT_EQ(settings.ChangeInt(kCoinKey, {.add = -5, .least = 0}), 0);
    EXPECT_EQ(settings.ChangeInt(kCoinKey, {.add = 7}), 7);
    writer.Finish();
    EXPECT_EQ(storage.text, "Coin=7\nIsOpenHelp=1\n");
    EXPECT_EQ(settings.GetInt(kIsOpenHelpKey), 0);

    // What the writer learned reaches the game as a frame starts.
    settings.Refresh();
    EXPECT_EQ(settings.GetInt(kIsOpenHelpKey), 1);
}

// The game knows of 10 coins, but another game has stored 20 meanwhile.
TEST(SettingsWriter, StoresAValueThatTheGameBelievesIsStoredAlready) {
    MemoryStorage storage("Coin=10\n");
    SettingsWriter writer(storage);
    GameSettings settings(writer);
    storage.text = "Coin=20\n";
    settings.SetInt(kCoinKey, 10);
    writer.Finish();
    EXPECT_EQ(storage.text, "Coin=10\n");
}

// Holds each write until it is let go, as a slow disk or a lock held elsewhere would.
class HeldStorage final : public SettingsStorage {
public:
    explicit HeldStorage(std::string text) : memory(std::move(text)) {}

    std::optional<std::string> Read(std::size_t limit) override { return memory.Read(limit); }
    bool Changed() override { return memory.Changed(); }
    bool WhileLocked(const std::function<void()>& change) override {
        return memory.WhileLocked(change);
    }
    bool Write(std::string_view text) override {
        std::unique_lock lock(mutex);
        writing = true;
        changed.notify_all();
        changed.wait(lock, [this] { return letGo; });
        writing = false;
        return memory.Write(text);
    }
    void TooLong() override {}

    void WaitForAWrite() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return writing; });
    }
    void LetGo() {
        const std::scoped_lock lock(mutex);
        letGo = true;
        changed.notify_all();
    }

    MemoryStorage memory;

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool writing = false;
    bool letGo = false;
};

// The game goes on while the writer waits for the disk, and what it changes meanwhile is stored
// next, in one write.
TEST(SettingsWriter, TakesChangesWhileItWaitsForTheDisk) {
    HeldStorage storage("Coin=10\n");
    SettingsWriter writer(storage);
    GameSettings settings(writer);
    settings.SetInt(kCoinKey, 1);
    storage.WaitForAWrite();
    EXPECT_EQ(settings.ChangeInt(kCoinKey, {.add = 5}), 6);
    settings.SetBool(kSoundOnKey, true);
    settings.Refresh();
    EXPECT_EQ(settings.GetInt(kCoinKey), 6);
    EXPECT_TRUE(settings.GetBool(kSoundOnKey));

    storage.LetGo();
    writer.Finish();
    EXPECT_EQ(storage.memory.text, "Coin=6\nSoundOn=true\n");
    EXPECT_EQ(storage.memory.writes, 2);
}

// Counts the coins up beside the game as fast as it can, and tells each count before it hands it
// over, so that the writer can store none that was not told.
[[noreturn]] void CountUntilKilled(const std::filesystem::path& path, int reports) {
    SettingsFile file(path);
    SettingsWriter writer(file);
    GameSettings settings(writer);
    for (std::int32_t coins = settings.GetInt(kCoinKey) + 1;; ++coins) {
        if (write(reports, &coins, sizeof coins) < 0) {
            _exit(EXIT_FAILURE);
        }
        settings.SetInt(kCoinKey, coins);
        settings.Refresh();
    }
}

// The count in a whole text, or -1 for anything else.
std::int32_t StoredCoins(const TempFolder& folder) {
    static const std::regex kWhole("Coin=([0-9]+)\nSoundOn=true\n");
    const std::string text = folder.Read("settings");
    std::smatch count;
    return std::regex_match(text, count, kWhole) ? std::stoi(count[1]) : -1;
}

// A game killed while its writer stores loses at most the changes not yet stored: the file holds
// a whole text, and a count that was stored is never undone.
TEST(SettingsWriter, LosesOnlyWhatWasNotYetStoredWhenTheGameIsKilled) {
    const TempFolder folder;
    const std::filesystem::path path = folder.path / "settings";
    folder.Write("settings", "Coin=0\nSoundOn=true\n");

    std::mt19937 random(1);
    std::int32_t stored = 0;
    for (int round = 0; round < 30; ++round) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            close(ends[0]);
            CountUntilKilled(path, ends[1]);
        }
        close(ends[1]);
        std::int32_t handed = 0;
        EXPECT_GT(read(ends[0], &handed, sizeof handed), 0);
        // Until the game has stored a count of its own.
        while (StoredCoins(folder) <= stored) {
            ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0);
            std::this_thread::yield();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        while (read(ends[0], &handed, sizeof handed) > 0) {
        }
        close(ends[0]);

        const std::int32_t now = StoredCoins(folder);
        EXPECT_GT(now, stored);
        EXPECT_LE(now, handed);
        stored = now;
    }
}

}  // namespace
}  // namespace lexipond
