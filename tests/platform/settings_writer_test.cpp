// The settings' writer on its own thread, beside a game's that hands it changes.
#include "platform/settings_writer.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>

#include "app/play_state.h"
#include "engine/game_settings.h"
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
    EXPECT_EQ(storage.writes, 1);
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

}  // namespace
}  // namespace lexipond
