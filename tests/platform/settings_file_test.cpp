#include "platform/posix/settings_file.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <functional>
#include <iostream>
#include <iterator>
#include <random>
#include <thread>
#include <vector>

#include "engine/settings.h"
#include "platform/posix/default_settings_file.h"
#include "platform/posix/file_descriptor.h"
#include "platform/settings_writer.h"
#include "tests/support/failing_calls.h"
#include "tests/support/game.h"
#include "tests/support/game_in_a_process.h"
#include "tests/support/stopped_holder.h"
#include "tests/support/temp_folder.h"

namespace lexipond {
namespace {

namespace fs = std::filesystem;

// Each game played in a process of its own here ends well within a few seconds.
constexpr unsigned kSecondsAGame = 10;

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::ranges::copy(fs::directory_iterator(folder), std::back_inserter(files));
    std::ranges::sort(files);
    return files;
}

TEST(SettingsFile, IsWrittenWhereALinkLeadsAndInAFolderYetToBeMade) {
    const TempFolder folder;
    EXPECT_TRUE(SettingsFile(folder.path / "new/real").Write("Coin=1\n"));
    fs::create_symlink("new/real", folder.path / "link");
    EXPECT_TRUE(SettingsFile(folder.path / "link").Write("Coin=2\n"));
    EXPECT_EQ(folder.Read("new/real"), "Coin=2\n");
}

TEST(SettingsFile, SaysOnceThatItCannotBeWrittenAndHarmsNothing) {
    const TempFolder folder;
    folder.Write("file", "");
    ASSERT_EQ(mkfifo((folder.path / "pipe").c_str(), 0600), 0);
    fs::create_directory(folder.path / "unlockable.lock");
    // A pipe would never let the game open it, and a link may lead where the player may not write.
    ASSERT_EQ(mkfifo((folder.path / "piped.lock").c_str(), 0600), 0);
    fs::create_symlink(folder.path / "planted", folder.path / "linked.lock");
    // Too long to be read whole, so that a save would lose what lies beyond.
    const std::string large = "Coin=40\n" + std::string(Settings::kLongestText, '#') + '\n';
    folder.Write("large", large);

    for (const fs::path& path : {folder.path / "file/below", folder.path / "pipe", folder.path,
                                 fs::path(), folder.path / "unlockable", folder.path / "piped",
                                 folder.path / "linked", folder.path / "large"}) {
        const std::string said = PlayInAProcess(kSecondsAGame, [&] {
            SettingsFile file(path);
            Settings settings(file);
            settings.SetInt("Coin", 5);
            settings.SetInt("Coin", 10);
            return settings.GetInt("Coin") == 10;
        });
        EXPECT_THAT(said, testing::MatchesRegex("lexipond: cannot save[^\n]*\n")) << path;
    }
    EXPECT_TRUE(fs::is_fifo(folder.path / "pipe"));
    EXPECT_TRUE(fs::is_fifo(folder.path / "piped.lock"));
    for (const char* unwritten : {"unlockable", "piped", "linked", "planted"}) {
        EXPECT_FALSE(fs::exists(folder.path / unwritten)) << unwritten;
    }
    EXPECT_TRUE(folder.Read("large") == large) << folder.Read("large").substr(0, 20);
}

// Where the game keeps its settings when it is not told. A relative path would follow the folder
// that the game is started from.
TEST(SettingsFile, GoesToAnAbsoluteDataFolderOrSaysWhatIsMissing) {
    struct Case {
        // Unset when absent; a value that begins with '/' is within the test's folder.
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        // Where the settings go, or why they go nowhere.
        std::string file;
        std::string missing;
    };
    const std::string atHome = "home/.local/share/Lexipond/settings.txt";
    const std::vector<Case> cases{
        {"/data", "/home", "data/Lexipond/settings.txt", ""},
        {"data", "/home", atHome, ""},
        {"", "/home", atHome, ""},
        {std::nullopt, "/home", atHome, ""},
        {std::nullopt, std::nullopt, "", "neither XDG_DATA_HOME nor HOME is set"},
        {"", "", "", "neither XDG_DATA_HOME nor HOME is set"},
        {"data", std::nullopt, "",
         "XDG_DATA_HOME (\"data\") is not an absolute path and HOME is not set"},
        {std::nullopt, "home", "",
         "XDG_DATA_HOME is not set and HOME (\"home\") is not an absolute path"},
    };
    for (const Case& given : cases) {
        const TempFolder folder;
        fs::create_directory(folder.path / "work");
        const auto value =
            [&](const std::optional<std::string>& variable) -> std::optional<std::string> {
            if (variable && variable->starts_with('/')) {
                return folder.path.string() + *variable;
            }
            return variable;
        };
        const std::optional<std::string> dataHome = value(given.dataHome);
        const std::optional<std::string> home = value(given.home);
        const std::string said = PlayInAProcess(kSecondsAGame, [&] {
            const auto named = [](const std::optional<std::string>& variable) {
                return variable ? variable->c_str() : nullptr;
            };
            if (chdir((folder.path / "work").c_str()) != 0) {
                return false;
            }
            SettingsFile file = DefaultSettingsFile(named(dataHome), named(home));
            Settings settings(file);
            settings.SetInt("Coin", 5);
            return settings.GetInt("Coin") == 5;
        });
        std::vector<std::string> stored;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path)) {
            if (entry.is_regular_file()) {
                stored.push_back(fs::relative(entry.path(), folder.path).string());
            }
        }
        const std::string what = given.file + given.missing;
        if (given.file.empty()) {
            EXPECT_EQ(said, "lexipond: cannot save the settings, for " + given.missing +
                                "; they will last for this run only\n")
                << what;
            EXPECT_THAT(stored, testing::IsEmpty()) << what;
        } else {
            EXPECT_EQ(said, "") << what;
            EXPECT_THAT(stored, testing::UnorderedElementsAre(given.file, given.file + ".lock"))
                << what;
            EXPECT_EQ(folder.Read(given.file), "Coin=5\n") << what;
        }
    }
}

// Counts the waits for the lock: each retry sleeps first, and a sleep is a switch away from this
// thread that it asked for.
long SleepsSoFar() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

// A game that was stopped while it held the lock may never go on. Waiting for it at each change
// would stall the game each time.
TEST(SettingsFile, WaitsOnceForTheLockAndStoresAtAChangeOnceItIsFree) {
    const TempFolder folder;
    const fs::path path = folder.path / "settings";
    const fs::path lockPath = fs::path(path) += ".lock";
    const pid_t holder = HoldLockStopped(lockPath);

    const std::string said = PlayInAProcess(kSecondsAGame, [&] {
        SettingsFile file(path);
        Settings settings(file);
        settings.SetInt("Coin", 5);
        const long before = SleepsSoFar();
        settings.SetInt("Coin", 6);
        settings.Flush();
        if (const long slept = SleepsSoFar() - before; slept > 10) {
            std::cerr << "waited again: " << slept << " sleeps\n";
        }
        const bool held = settings.GetInt("Coin") == 6 && !fs::exists(path);
        KillHolder(holder, lockPath);
        settings.SetBool("SoundOn", true);
        return held;
    });
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_THAT(said, testing::MatchesRegex("lexipond: cannot save[^\n]*\n"));
    EXPECT_EQ(folder.Read("settings"), "Coin=6\nSoundOn=true\n");
}

// A network file system without a lock service cannot lock at all. A game there stores as a game
// alone would, and says once that games sharing the file may lose a change.
TEST(SettingsFile, StoresWithoutTheLockWhereTheFileSystemHasNone) {
    for (const int error : {ENOLCK, EOPNOTSUPP, ENOSYS}) {
        const TempFolder folder;
        const fs::path path = folder.path / "settings";
        folder.Write("settings", "Coin=1\n");
        const std::string said = PlayInAProcess(kSecondsAGame, [&] {
            SettingsFile file(path);
            Settings settings(file);
            if (!FailCallsOnThisThread(SYS_flock, error)) {
                return false;
            }
            settings.SetInt("Coin", 5);
            settings.SetBool("SoundOn", true);
            return file.WhileLocked([&] { file.Write("Coin=10\nSoundOn=true\n"); });
        });
        EXPECT_THAT(said, testing::MatchesRegex("lexipond: cannot lock [^\n]*lose[^\n]*\n"))
            << error;
        EXPECT_EQ(folder.Read("settings"), "Coin=10\nSoundOn=true\n") << error;
    }
}

// Another program that locks the file itself, rather than the lock beside it, keeps every game
// from replacing it. The change is not stored while it does, and is said not to be.
TEST(SettingsFile, StoresNothingWhileAnotherProgramLocksTheFileAndSaysWhy) {
    const TempFolder folder;
    const fs::path path = folder.path / "settings";
    folder.Write("settings", "Coin=1\n");
    const pid_t holder = HoldLockStopped(path);

    const std::string said = PlayInAProcess(kSecondsAGame, [&] {
        SettingsFile file(path);
        Settings settings(file);
        settings.SetInt("Coin", 5);
        const long before = SleepsSoFar();
        const bool stored = file.WhileLocked([&] { file.Write("Coin=6\n"); });
        if (const long slept = SleepsSoFar() - before; slept > 10) {
            std::cerr << "waited again: " << slept << " sleeps\n";
        }
        const bool unchanged = folder.Read("settings") == "Coin=1\n";
        KillHolder(holder, path);
        settings.SetBool("SoundOn", true);
        return !stored && unchanged;
    });
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_THAT(said, testing::MatchesRegex("lexipond: cannot save the settings to \"" +
                                            path.string() + "\" \\([^\n]*locked[^\n]*\n"));
    EXPECT_EQ(folder.Read("settings"), "Coin=5\nSoundOn=true\n");
}

// A disk that fails once, and then works again.
TEST(SettingsFile, SaysOnlyWhatIsTrueOfAChangeThatFailedOnce) {
    const TempFolder folder;
    const fs::path path = folder.path / "settings";
    const std::string said = PlayInAProcess(kSecondsAGame, [&] {
        SettingsFile file(path);
        Settings settings(file);
        bool failing = false;
        std::thread([&] {
            failing = FailCallsOnThisThread(SYS_fsync, EIO);
            settings.SetInt("Coin", 5);
        }).join();
        settings.SetBool("SoundOn", true);
        return failing;
    });
    EXPECT_THAT(said,
                testing::MatchesRegex("lexipond: cannot save the settings to \"" + path.string() +
                                      "\" \\(Input/output error\\); [^\n]*\n"));
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("this run only")));
    EXPECT_EQ(folder.Read("settings"), "Coin=5\nSoundOn=true\n");
}

// Root reads any file, so a game run by root gives the folder and the file to nobody and becomes
// nobody.
bool BecomeTheOwner(const fs::path& folder, const fs::path& file) {
    constexpr uid_t kNobody = 65534;
    return geteuid() != 0 ||
           (chown(folder.c_str(), kNobody, kNobody) == 0 &&
            chown(file.c_str(), kNobody, kNobody) == 0 && setgroups(0, nullptr) == 0 &&
            setgid(kNobody) == 0 && setuid(kNobody) == 0);
}

TEST(SettingsFile, NeverWritesOverAFileThatCannotBeRead) {
    const TempFolder folder;
    const fs::path path = folder.path / "settings";
    folder.Write("settings", "Coin=100\n");
    fs::permissions(path, fs::perms::none);

    const std::string said = PlayInAProcess(kSecondsAGame, [&] {
        const bool ready = BecomeTheOwner(folder.path, path);
        SettingsFile file(path);
        Settings settings(file);
        settings.SetInt("Coin", 5);
        settings.Flush();
        return ready && settings.GetInt("Coin") == 5;
    });
    EXPECT_THAT(said, testing::MatchesRegex("lexipond: cannot read[^\n]*\n"));

    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(folder.Read("settings"), "Coin=100\n");
}

TEST(SettingsFile, KeepsThePermissionsOfTheFileItReplaces) {
    const TempFolder folder;
    const fs::path path = folder.path / "settings";
    for (const auto mode : {fs::perms(0600), fs::perms(0664), fs::perms(0400)}) {
        folder.Write("settings", "Coin=100\n");
        fs::permissions(path, mode);
        EXPECT_TRUE(SettingsFile(path).Write("Coin=105\n"));
        EXPECT_EQ(fs::status(path).permissions(), mode) << std::oct << static_cast<int>(mode);
    }
}

// A write past the limit on a file's size fails as it does on a full disk.
TEST(SettingsFile, LeavesNothingBesideItWhenTheDiskIsFull) {
    const TempFolder folder;
    folder.Write("settings", "Coin=100\n");
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
        const bool failed = setrlimit(RLIMIT_FSIZE, &limit) == 0 &&
                            dup2(nowhere.Get(), STDERR_FILENO) == STDERR_FILENO &&
                            !SettingsFile(folder.path / "settings").Write("Coin=105\n");
        _exit(failed ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);

    EXPECT_THAT(FilesIn(folder.path), testing::ElementsAre(folder.path / "settings"));
    EXPECT_EQ(folder.Read("settings"), "Coin=100\n");
}

// Whoever may write in the folder may plant something at the name of a save's temporary file,
// which is known before the game starts.
TEST(SettingsFile, WritesThroughNothingPlantedBesideIt) {
    using Plant = std::function<void(const fs::path& at, const fs::path& file)>;
    const std::vector<std::pair<const char*, Plant>> plants{
        {"a link to a file",
         [](const fs::path& at, const fs::path& file) { fs::create_symlink(file, at); }},
        {"a link to nowhere",
         [](const fs::path& at, const fs::path& file) {
             fs::create_symlink(fs::path(file) += "-new", at);
         }},
        {"a second name of a file",
         [](const fs::path& at, const fs::path& file) { fs::create_hard_link(file, at); }},
        {"what a killed save left",
         [](const fs::path& at, const fs::path&) { std::ofstream(at) << "Coin=9"; }},
    };
    for (const auto& [what, plant] : plants) {
        const TempFolder folder;
        const fs::path path = folder.path / "settings";
        const fs::path other = folder.path / "other";
        folder.Write("settings", "Coin=1\n");
        folder.Write("other", "Secret=1\n");
        fs::permissions(other, fs::perms::owner_read | fs::perms::owner_write);
        plant(fs::path(path) += ".new-" + std::to_string(getpid()), other);

        EXPECT_TRUE(SettingsFile(path).Write("Coin=2\n")) << what;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << what;
        EXPECT_EQ(folder.Read("settings"), "Coin=2\n") << what;
        EXPECT_EQ(folder.Read("other"), "Secret=1\n") << what;
        EXPECT_EQ(fs::status(other).permissions(), fs::perms(0600)) << what;
        EXPECT_THAT(FilesIn(folder.path), testing::ElementsAre(other, path)) << what;
    }
}

// Counts the coins up, and reports each count once it is stored.
[[noreturn]] void CountUntilKilled(SettingsFile& file, int reports) {
    Settings settings(file);
    for (std::int32_t coins = settings.GetInt("Coin") + 1;; ++coins) {
        settings.SetInt("Coin", coins);
        if (write(reports, &coins, sizeof coins) < 0) {
            _exit(EXIT_FAILURE);
        }
    }
}

TEST(SettingsFile, HoldsTheOldValueOrTheNewWheneverItsWriterIsKilled) {
    const TempFolder folder;
    SettingsFile file(folder.path / "settings");
    file.Write("Coin=0\nSoundOn=true\n");
    const auto holding = [](std::int32_t coins) {
        return "Coin=" + std::to_string(coins) + "\nSoundOn=true\n";
    };

    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            CountUntilKilled(file, ends[1]);
        }
        close(ends[1]);

        std::int32_t stored = 0;
        EXPECT_GT(read(ends[0], &stored, sizeof stored), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &stored, sizeof stored) > 0) {
        }
        close(ends[0]);
        ASSERT_THAT(folder.Read("settings"), testing::AnyOf(holding(stored), holding(stored + 1)));
    }

    // What the killed writers left beside it goes with the next save.
    Settings(file).SetInt("Coin", -1);
    EXPECT_THAT(FilesIn(folder.path),
                testing::ElementsAre(folder.path / "settings", folder.path / "settings.lock"));
}

// Two games on one file, one after the other, and a player who edits it meanwhile.
TEST(SettingsFile, StartsEachChangeFromWhatIsStoredNow) {
    const TempFolder folder;
    const fs::path path = folder.path / "settings";
    folder.Write("settings", "Coin=100\n");
    SettingsFile firstFile(path);
    SettingsFile secondFile(path);
    Settings first(firstFile);
    Settings second(secondFile);
    for (Settings* game : {&first, &second}) {
        game->SetInt("Coin", game->GetInt("Coin") + 5);
    }
    EXPECT_EQ(folder.Read("settings"), "Coin=110\n");

    folder.Write("settings", "Coin=120\nSoundOn=false\n");
    EXPECT_EQ(first.GetInt("Coin"), 120);
    first.SetBool("SoundOn", true);
    EXPECT_EQ(second.GetInt("Coin"), 120);
    second.SetInt("IsOpenHelp", 1);
    EXPECT_EQ(folder.Read("settings"), "Coin=120\nIsOpenHelp=1\nSoundOn=true\n");
}

// Plays games at once, each in a process of its own, and expects all to end well. `play` says
// whether its game saw nothing wrong.
void PlayGamesAtOnce(std::size_t count, const std::function<bool(std::size_t game)>& play) {
    std::vector<pid_t> games(count);
    for (std::size_t game = 0; game < games.size(); ++game) {
        games.at(game) = fork();
        ASSERT_GE(games.at(game), 0);
        if (games.at(game) == 0) {
            _exit(play(game) ? EXIT_SUCCESS : EXIT_FAILURE);
        }
    }
    for (const pid_t game : games) {
        int status = 0;
        waitpid(game, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
    }
}

// Each game counts a value of its own as fast as it can. A change that started from a file
// that the other game was replacing meanwhile would undo the other's last count.
TEST(SettingsFile, LosesNoChangeOfTwoGamesAtOnce) {
    const TempFolder folder;
    const fs::path path = folder.path / "settings";
    constexpr int kCounts = 300;
    PlayGamesAtOnce(2, [&](std::size_t game) {
        SettingsFile file(path);
        Settings settings(file);
        const std::string key = game == 0 ? "First" : "Second";
        for (int count = 0; count < kCounts; ++count) {
            settings.SetInt(key, settings.GetInt(key) + 1);
        }
        // On a busy machine one game may hold the lock through all the other's changes, which
        // after a wait in vain only try for it once each. Its count is then stored once the
        // lock is free, and lost only if the other game undid it, which ends this game here.
        constexpr unsigned kSeconds = 10;
        alarm(kSeconds);
        for (SettingsFile stored(path); Settings(stored).GetInt(key) != kCounts;) {
            settings.Flush();
            std::this_thread::yield();
        }
        return true;
    });
    EXPECT_EQ(folder.Read("settings"), "First=300\nSecond=300\n");
}

// Two copies of the game may run at once, and each stores its own coins.
TEST(SettingsFile, IsNeverMixedFromTheWritesOfTwoGames) {
    const TempFolder folder;
    const fs::path path = folder.path / "settings";
    const std::array<std::string, 2> texts{"Coin=1\n", "Coin=2222222222\nSoundOn=true\n"};
    PlayGamesAtOnce(2, [&](std::size_t game) {
        SettingsFile file(path);
        for (int round = 0; round < 300; ++round) {
            file.Write(texts.at(game));
            const std::string stored = folder.Read("settings");
            if (stored != texts[0] && stored != texts[1]) {
                return false;
            }
        }
        return true;
    });
}

// Finishes level 1 of the words `levels` times, for 5 coins each time, storing them beside the
// game.
void EarnCoins(const fs::path& path, int levels) {
    SettingsFile file(path);
    SettingsWriter writer(file);
    HeadlessGame game(kDesignSize, writer);
    for (int level = 0; level < levels; ++level) {
        Level_Index = 0;
        game.GoToCategories();
        game.Tap(kWords);
        game.Wait(kFrame);
        game.Spell("HOW");
        game.Wait(1.1s);
        game.Spell("WHO");
        game.Wait(6s);
    }
}

// Games that finish a level at the same moments on one file. A balance changed by one game while
// another was adding to it would lose that game's coins.
TEST(SettingsFile, KeepsEveryCoinOfGamesThatEarnAtOnce) {
    const TempFolder folder;
    const fs::path path = folder.path / "settings";
    folder.Write("settings", "IsOpenHelp=1\n");
    constexpr int kGames = 4;
    constexpr int kLevels = 8;
    PlayGamesAtOnce(kGames, [&](std::size_t) {
        EarnCoins(path, kLevels);
        return true;
    });
    SettingsFile file(path);
    EXPECT_EQ(Settings(file).GetInt(kCoinKey), 5 * kGames * kLevels);
}

// Someone deletes the lock, again and again, while games earn at once. A lock on a file that is no
// longer at the lock's name keeps out none of the games that open the name next, whether it was
// deleted before it was taken or while it was held.
TEST(SettingsFile, KeepsEveryCoinOfGamesThatEarnAtOnceWhileTheLockIsDeleted) {
    const TempFolder folder;
    const fs::path path = folder.path / "settings";
    folder.Write("settings", "IsOpenHelp=1\n");
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t deleter = fork();
    ASSERT_GE(deleter, 0);
    if (deleter == 0) {
        // Every half millisecond until the games are over, 40,000 times at most.
        close(ends[1]);
        constexpr int kTimes = 40'000;
        const timespec pause{.tv_sec = 0, .tv_nsec = 500'000};
        int deleted = 0;
        pollfd over{.fd = ends[0], .events = POLLIN, .revents = 0};
        for (int time = 0; time < kTimes && ppoll(&over, 1, &pause, nullptr) == 0; ++time) {
            deleted += unlink((path.string() + ".lock").c_str()) == 0 ? 1 : 0;
        }
        _exit(deleted > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(ends[0]);

    constexpr int kGames = 4;
    constexpr int kLevels = 60;
    PlayGamesAtOnce(kGames, [&](std::size_t) {
        close(ends[1]);
        EarnCoins(path, kLevels);
        return true;
    });
    close(ends[1]);
    int status = 0;
    waitpid(deleter, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
    SettingsFile file(path);
    EXPECT_EQ(Settings(file).GetInt(kCoinKey), 5 * kGames * kLevels);
}

}  // namespace
}  // namespace lexipond
