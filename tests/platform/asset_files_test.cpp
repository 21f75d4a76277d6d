#include "platform/sdl/asset_files.h"

#include <cstdint>
#include <fstream>
#include <iterator>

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

}  // namespace
}  // namespace lexipond
