#include "platform/sdl/asset_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>

#include "tests/support/matchers.h"
#include "tests/support/temp_folder.h"

namespace lexipond {
namespace {

using testing::HasSubstr;

// Big-endian, as in a font file.
std::size_t NumberAt(const std::string& bytes, std::size_t place, std::size_t length = 4) {
    std::size_t number = 0;
    for (std::size_t i = place; i < place + length; ++i) {
        number = number * 256 + static_cast<std::uint8_t>(bytes[i]);
    }
    return number;
}

// A font that the game cannot write in stops it at launch, whether the file was cut at any point
// or its outlines were lost.
TEST(Fonts, ThatCannotDrawTheCapitalsAreCorrupt) {
    const TempFolder folder;
    folder.Write("images.xml", "<images/>");
    std::ifstream stream(AssetFiles::DefaultFolder() / "Arial Bold.ttf", std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(stream), {}};
    AssetFiles assets(folder.path);
    const auto check = [&](const std::string& bytes) {
        folder.Write("font.ttf", bytes);
        assets.CheckFont("font.ttf");
    };
    EXPECT_NO_THROW(check(whole));

    // Each table's name, checksum, place and length, in sixteen bytes after a header of twelve.
    std::string blank = whole;
    for (std::size_t entry = 12; entry < 12 + 16 * NumberAt(whole, 4, 2); entry += 16) {
        if (whole.compare(entry, 4, "glyf") == 0) {
            const std::size_t length = NumberAt(whole, entry + 12);
            blank.replace(NumberAt(whole, entry + 8), length, length, '\0');
        }
    }
    ASSERT_NE(blank, whole);

    const std::size_t size = whole.size();
    for (const std::string& broken :
         {whole.substr(0, 0), whole.substr(0, 8), whole.substr(0, size / 10),
          whole.substr(0, size / 2), whole.substr(0, size * 9 / 10), whole.substr(0, size - 1),
          blank}) {
        try {
            check(broken);
            ADD_FAILURE() << "a font of " << broken.size() << " bytes passed";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(),
                        HasSubstr("corrupt asset " + (folder.path / "font.ttf").string()));
        }
    }
}

// What a call that should fail says, or nothing if it passed.
std::string Refusal(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

// Opens a FIFO for writing once a reader opens it, so that a reader that waits for a writer fails
// the test rather than hanging it.
class LateWriter {
public:
    explicit LateWriter(const std::filesystem::path& fifo) : fifo(fifo) {
        if (std::filesystem::is_fifo(fifo)) {
            writer.emplace([this] { close(open(this->fifo.c_str(), O_WRONLY | O_CLOEXEC)); });
        }
    }
    LateWriter(const LateWriter&) = delete;
    LateWriter& operator=(const LateWriter&) = delete;
    // Stands in for a reader, if none came, while the writer opens.
    ~LateWriter() {
        if (writer) {
            const int both = open(fifo.c_str(), O_RDWR | O_CLOEXEC);
            writer->join();
            close(both);
        }
    }

private:
    std::filesystem::path fifo;
    std::optional<std::jthread> writer{};
};

// A folder, a FIFO or a device in an asset's place is named in one line: it is never read, and
// opening it does not wait.
TEST(AssetFiles, OnlyAPlainFileIsAnAsset) {
    const TempFolder folder;
    const auto corrupt = [&](const std::string& file, const std::string& why) {
        return "corrupt asset " + (folder.path / file).string() + ": " + why;
    };
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* why;
    };
    for (const Case& placing : std::vector<Case>{
             {"a folder", [](const auto& place) { std::filesystem::create_directory(place); },
              "it is a folder"},
             {"a FIFO", [](const auto& place) { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); },
              "it is not a plain file"},
             {"a link to a device",
              [](const auto& place) { std::filesystem::create_symlink("/dev/zero", place); },
              "it is not a plain file"},
         }) {
        const char* const what = placing.what;
        const std::string why = placing.why;
        const auto placed = [&](const std::string& file) {
            std::filesystem::remove_all(folder.path / file);
            placing.make(folder.path / file);
            return LateWriter(folder.path / file);
        };
        {
            const LateWriter writer = placed("images.xml");
            EXPECT_EQ(Refusal([&] { AssetFiles{folder.path}; }), corrupt("images.xml", why))
                << what << " as the list of images";
        }
        std::filesystem::remove_all(folder.path / "images.xml");
        folder.Write("images.xml",
                     R"(<images><image name="picture.png" width="1" height="1"/></images>)");
        AssetFiles assets(folder.path);
        for (const std::function<void()>& use :
             {std::function<void()>([&] { assets.ImageSize("picture.png"); }),
              std::function<void()>([&] { assets.ReadAll("picture.png"); })}) {
            const LateWriter writer = placed("picture.png");
            EXPECT_EQ(Refusal(use), corrupt("picture.png", why)) << what;
        }
    }
}

// How large a file is, is known before it is read, and one larger than the most asked for is
// refused. A sparse file costs no disk.
TEST(AssetFiles, AFileLargerThanTheBoundIsRefusedUnread) {
    const TempFolder folder;
    folder.Write("images.xml", "<images/>");
    const AssetFiles assets(folder.path);
    folder.Write("list", std::string(100, 'x'));
    EXPECT_EQ(assets.ReadAll("list", 100), std::string(100, 'x'));
    EXPECT_EQ(Refusal([&] { assets.ReadAll("list", 99); }),
              "corrupt asset " + (folder.path / "list").string() +
                  ": it is too large, 100 bytes where 99 is the most");
    std::filesystem::resize_file(folder.path / "images.xml", AssetFiles::kLargestRead + 1);
    EXPECT_THAT(Refusal([&] { AssetFiles{folder.path}; }),
                HasSubstr("images.xml: it is too large"));
}

}  // namespace
}  // namespace lexipond