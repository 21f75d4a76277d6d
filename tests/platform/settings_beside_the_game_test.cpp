// The settings of a game on a real loop, stored beside it: what the game's own thread does, and
// what is kept at the end.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "app/start_up.h"
#include "platform/posix/file_descriptor.h"
#include "platform/posix/settings_file.h"
#include "platform/sdl/sdl_game.h"
#include "tests/support/game.h"
#include "tests/support/game_in_a_process.h"
#include "tests/support/stopped_holder.h"
#include "tests/support/temp_folder.h"

namespace lexipond {
namespace {

namespace fs = std::filesystem;

// Notes each call that comes on the thread that made it, and keeps the text in `memory`.
class WatchedStorage final : public SettingsStorage {
public:
    explicit WatchedStorage(MemoryStorage& memory) : memory(memory) {}

    std::optional<std::string> Read(std::size_t limit) override {
        const std::scoped_lock lock(mutex);
        Note("read");
        return memory.Read(limit);
    }
    bool Changed() override {
        const std::scoped_lock lock(mutex);
        Note("look for a change");
        return memory.Changed();
    }
    bool WhileLocked(const std::function<void()>& change) override {
        {
            const std::scoped_lock lock(mutex);
            Note("lock");
        }
        return memory.WhileLocked(change);
    }
    bool Write(std::string_view text) override {
        const std::scoped_lock lock(mutex);
        Note("write");
        return memory.Write(text);
    }
    void TooLong() override {}

    std::vector<std::string> TakeCallsOnItsThread() {
        const std::scoped_lock lock(mutex);
        return Take(calls);
    }

private:
    void Note(const char* call) {
        if (std::this_thread::get_id() == thread) {
            calls.emplace_back(call);
        }
    }

    MemoryStorage& memory;
    const std::thread::id thread = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<std::string> calls;
};

// No window is seen, and no sound heard.
void UseDummyDevices() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    StartUpHook();
}

// A new player's first level, from the help to the next board. Once the game has launched, each
// change is handed over and each read is of what the game already knows, so that neither a slow
// disk nor a lock held elsewhere can stall a frame.
TEST(SettingsBesideTheGame, AreNeverStoredNorReadOnTheGamesThreadOnceItHasLaunched) {
    UseDummyDevices();
    const SdlService sdl{SDL_Quit};
    MemoryStorage memory("Coin=10\n");
    auto watched = std::make_unique<WatchedStorage>(memory);
    WatchedStorage& storage = *watched;
    auto game = std::make_unique<SdlGame>(*Application::Installed(), Options{kDesignSize, {}},
                                          std::move(watched));
    Player player(game->director);
    storage.TakeCallsOnItsThread();

    const std::vector<std::pair<const char*, std::function<void()>>> moments{
        {"the help's flag, as the first board opens",
         [&] {
             player.GoToCategories();
             player.Tap(kWords);
             player.Wait(kFrame);
             player.Tap(kCloseButton);
             player.Wait(1s);
         }},
        {"the coins, as the level ends",
         [&] {
             player.Spell("HOW");
             player.Wait(1.1s);
             player.Spell("WHO");
             player.Wait(1s);
         }},
        {"a read of the coins", [&] { EXPECT_EQ(game->director.settings.GetInt(kCoinKey), 15); }},
        {"the level counter, as the next level opens", [&] { player.Wait(5s); }},
    };
    for (const auto& [what, play] : moments) {
        play();
        EXPECT_THAT(storage.TakeCallsOnItsThread(), testing::IsEmpty()) << what;
    }
    EXPECT_EQ(player.ScreenName(), "PlayArea");
    game.reset();
    EXPECT_EQ(memory.text, "Coin=15\nIsOpenHelp=1\nLevel_Index=1\nSoundOn=true\n");
}

enum class End : std::uint8_t {
    kWindowClosed,
    kInterrupted,
    kTerminated,
    kInTheBackground,
    kSentToTheBackground,
};

// Plays level 1 of the words on a real loop, in a process of its own, and ends it. In the
// background the system may end it without a word, and so it does here.
void EarnAndEnd(const fs::path& path, End end, const std::function<void()>& beforeTheEnd) {
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    UseDummyDevices();
    const SdlService sdl{SDL_Quit};
    auto game = std::make_unique<SdlGame>(*Application::Installed(), Options{kDesignSize, path});
    Player player(game->director);
    player.GoToCategories();
    player.Tap(kWords);
    player.Wait(kFrame);
    player.Tap(kCloseButton);
    player.Wait(1s);
    player.Spell("HOW");
    player.Wait(1.1s);
    player.Spell("WHO");
    player.Wait(1s);
    beforeTheEnd();

    const bool background = end == End::kInTheBackground || end == End::kSentToTheBackground;
    SDL_Event event{.type = background ? SDL_APP_WILLENTERBACKGROUND : SDL_QUIT};
    if (end == End::kSentToTheBackground) {
        // As a phone's system thread would, while the game's is busy.
        std::thread([&] { SDL_PushEvent(&event); }).join();
        _exit(EXIT_SUCCESS);
    }
    if (end == End::kInterrupted || end == End::kTerminated) {
        raise(end == End::kInterrupted ? SIGINT : SIGTERM);
    } else {
        SDL_PushEvent(&event);
    }
    if (end == End::kInTheBackground) {
        game->loop.RunFrame();
        _exit(EXIT_SUCCESS);
    }
    game->loop.Run();
    game.reset();
    _exit(EXIT_SUCCESS);
}

// Whatever ends the game, what was changed is stored first, or said to be lost, once the lock
// that another game holds has been waited for once.
TEST(SettingsBesideTheGame, AreStoredOrSaidToBeLostWhenTheGameEnds) {
    struct Case {
        const char* what;
        End end;
    };
    const std::array<Case, 5> ends{
        {{"closing the window", End::kWindowClosed},
         {"Ctrl-C", End::kInterrupted},
         {"SIGTERM", End::kTerminated},
         {"going to the background", End::kInTheBackground},
         {"going to the background, told by another thread", End::kSentToTheBackground}}};
    for (const auto& [what, end] : ends) {
        for (const bool lockLetGo : {true, false}) {
            const TempFolder folder;
            const fs::path path = folder.path / "settings";
            const fs::path lockPath = fs::path(path) += ".lock";
            const pid_t holder = HoldLockStopped(lockPath);
            SCOPED_TRACE(what);
            constexpr unsigned kSeconds = 20;
            const std::string said = PlayInAProcess(kSeconds, [&, end = end] {
                EarnAndEnd(path, end, [&] {
                    if (lockLetGo) {
                        KillHolder(holder, lockPath);
                    }
                });
                return true;
            });
            kill(holder, SIGKILL);
            waitpid(holder, nullptr, 0);

            const std::string stored = folder.Read("settings");
            const char* const lock = lockLetGo ? "let go" : "held";
            EXPECT_EQ(stored.find("Coin=5\n") != std::string::npos, lockLetGo)
                << what << ", lock " << lock << ": " << stored;
            EXPECT_EQ(said.find("Coin") != std::string::npos, !lockLetGo)
                << what << ", lock " << lock << ": " << said;
        }
    }
}

}  // namespace
}  // namespace lexipond
