#include "platform/posix/settings_file.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <functional>
#include <iterator>
#include <random>
#include <thread>
#include <vector>

#include "engine/settings.h"
#include "platform/posix/file_descriptor.h"
#include "tests/support/temp_folder.h"

namespace lexipond {
namespace {

namespace fs = std::filesystem;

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

    for (const fs::path& path : {folder.path / "file/below", folder.path / "pipe", folder.path,
                                 fs::path(), folder.path / "unlockable"}) {
        SettingsFile file(path);
        testing::internal::CaptureStderr();
        Settings settings(file);
        settings.SetInt("Coin", 5);
        settings.SetInt("Coin", 10);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("lexipond: cannot save[^\n]*\n"))
            << path;
        EXPECT_EQ(settings.GetInt("Coin"), 10);
    }
    EXPECT_TRUE(fs::is_fifo(folder.path / "pipe"));
    EXPECT_FALSE(fs::exists(folder.path / "unlockable"));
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

    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        const bool ready =
            BecomeTheOwner(folder.path, path) && dup2(ends[1], STDERR_FILENO) == STDERR_FILENO;
        SettingsFile file(path);
        Settings settings(file);
        settings.SetInt("Coin", 5);
        settings.Flush();
        _exit(ready && settings.GetInt("Coin") == 5 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(ends[1]);
    std::string said;
    std::array<char, 256> buffer{};
    for (ssize_t got = 0; (got = read(ends[0], buffer.data(), buffer.size())) > 0;) {
        said.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(ends[0]);
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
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

    std::vector<fs::path> files;
    std::ranges::copy(fs::directory_iterator(folder.path), std::back_inserter(files));
    EXPECT_THAT(files, testing::ElementsAre(folder.path / "settings"));
    EXPECT_EQ(folder.Read("settings"), "Coin=100\n");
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

// Plays two games at once, each in a process of its own, and expects both to end well. `play` says
// whether its game saw nothing wrong.
void PlayTwoGamesAtOnce(const std::function<bool(std::size_t game)>& play) {
    std::array<pid_t, 2> games{};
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
    PlayTwoGamesAtOnce([&](std::size_t game) {
        SettingsFile file(path);
        Settings settings(file);
        const std::string key = game == 0 ? "First" : "Second";
        for (int count = 0; count < kCounts; ++count) {
            settings.SetInt(key, settings.GetInt(key) + 1);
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
    PlayTwoGamesAtOnce([&](std::size_t game) {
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

}  // namespace
}  // namespace lexipond
