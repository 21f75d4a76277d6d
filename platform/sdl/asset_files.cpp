#include "platform/sdl/asset_files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <pugixml.hpp>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/particle_system.h"

namespace lexipond {
namespace {

constexpr std::string_view kImageList = "images.xml";

constexpr float kMostParticles = 1000;
constexpr float kLongestParticleLife = 60;
constexpr float kFarthest = 10000;

// Small, for speed: a font whose outlines are cut draws nothing at any size.
constexpr int kCheckedFontSize = 12;

pugi::xml_document ParseXml(const std::string& text) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        throw std::invalid_argument(result.description());
    }
    return document;
}

// The top dictionary of an XML property list.
class PropertyList {
public:
    explicit PropertyList(const std::string& text) : document(ParseXml(text)) {}

    pugi::xml_node Value(const std::string& key) const {
        for (const pugi::xml_node entry : document.child("plist").child("dict").children("key")) {
            if (key == entry.child_value() && !entry.next_sibling().first_child().empty()) {
                return entry.next_sibling();
            }
        }
        throw std::invalid_argument(key + " is missing");
    }

    float Number(const std::string& key, float least, float most) const {
        const float number = Value(key).text().as_float();
        if (number >= least && number <= most) {
            return number;
        }
        throw std::invalid_argument(key + " is out of range");
    }

    ParticleDescription::Range Range(const std::string& name, float least, float most) const {
        const float from = Number(name + "Least", least, most);
        return {from, Number(name + "Most", from, most)};
    }

private:
    pugi::xml_document document;
};

// Colours are integers of the form 0xRRGGBB.
Color ToColor(unsigned rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16U), static_cast<std::uint8_t>(rgb >> 8U),
            static_cast<std::uint8_t>(rgb)};
}

ParticleDescription ToParticles(const PropertyList& list) {
    std::vector<Color> colors;
    for (const pugi::xml_node color : list.Value("colors")) {
        colors.push_back(ToColor(color.text().as_uint()));
    }
    return {.image = list.Value("image").child_value(),
            .count = static_cast<int>(list.Number("count", 1, kMostParticles)),
            .colors = std::move(colors),
            .ringRadius = list.Number("ringRadius", 0, kFarthest),
            .life = list.Range("life", 0.01F, kLongestParticleLife),
            .reach = list.Range("reach", 0, kFarthest),
            .size = list.Range("size", 1, kFarthest),
            .fall = list.Number("fall", -kFarthest, kFarthest)};
}

// A font file begins with a list of its tables and where each lies, and so a cut file ends before
// the last of them. The outlines may still be whole, and the letters drawn without their spacing.
bool HoldsAllItsTables(SDL_RWops& font) {
    constexpr std::size_t kHeaderSize = 12;
    constexpr std::size_t kEntrySize = 16;
    const Sint64 size = SDL_RWsize(&font);
    std::array<Uint8, kHeaderSize> header{};
    if (SDL_RWread(&font, header.data(), header.size(), 1) != 1) {
        return false;
    }
    const auto bigEndian = [](const Uint8* bytes, int count) {
        Sint64 value = 0;
        for (int i = 0; i < count; ++i) {
            value = value * 256 + bytes[i];
        }
        return value;
    };
    std::vector<Uint8> entries(static_cast<std::size_t>(bigEndian(&header[4], 2)) * kEntrySize);
    if (!entries.empty() && SDL_RWread(&font, entries.data(), entries.size(), 1) != 1) {
        return false;
    }
    for (std::size_t entry = 0; entry < entries.size(); entry += kEntrySize) {
        const Uint8* place = &entries[entry + 8];  // After the table's name and checksum.
        if (bigEndian(place, 4) + bigEndian(place + 4, 4) > size) {
            return false;
        }
    }
    return true;
}

// Of a glyph as SDL_ttf renders it blended: 32 bits a pixel, with alpha.
bool HasInk(const SDL_Surface& glyph) {
    for (int y = 0; y < glyph.h; ++y) {
        const auto* row =
            static_cast<const Uint8*>(glyph.pixels) + static_cast<std::ptrdiff_t>(y) * glyph.pitch;
        for (int x = 0; x < glyph.w; ++x) {
            Uint32 pixel = 0;
            SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
            if ((pixel & glyph.format->Amask) != 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

AssetFiles::AssetFiles(std::filesystem::path folder) : folder(std::move(folder)) {
    try {
        const pugi::xml_document list = ParseXml(ReadAll(kImageList));
        for (const pugi::xml_node image : list.child("images").children("image")) {
            const Vec2 size{image.attribute("width").as_float(),
                            image.attribute("height").as_float()};
            if (size.x > 0 && size.y > 0) {
                imageSizes.emplace(image.attribute("name").value(), size);
            }
        }
    } catch (const std::invalid_argument& fault) {
        throw std::runtime_error(Corrupt(kImageList) + ": " + fault.what());
    }
}

std::filesystem::path AssetFiles::DefaultFolder() {
#ifndef __ANDROID__
    // Not beside the program, which may be a Java virtual machine.
    if (Dl_info library{}; dladdr(&kImageList, &library) != 0) {
        return std::filesystem::path(library.dli_fname).parent_path() / "assets";
    }
#endif
    return {};
}

Vec2 AssetFiles::ImageSize(std::string_view file) {
    // A missing image shows up now, not on the day when it is first drawn.
    Open(file);
    const auto found = imageSizes.find(file);
    if (found == imageSizes.end()) {
        throw std::runtime_error(Corrupt(kImageList) + ": no size for " + std::string(file));
    }
    return found->second;
}

ParticleDescription AssetFiles::LoadParticles(std::string_view file) {
    try {
        return ToParticles(PropertyList(ReadAll(file)));
    } catch (const std::invalid_argument& fault) {
        throw std::runtime_error(Corrupt(file) + ": " + fault.what());
    }
}

void AssetFiles::CheckFont(std::string_view file) {
    const SdlService fontEngine(TTF_Quit);
    if (TTF_Init() != 0) {
        ThrowSdlError("cannot start the font engine");
    }
    if (!HoldsAllItsTables(*Open(file))) {
        throw std::runtime_error(Corrupt(file) + ": it is cut short");
    }
    const auto font = Load(
        file, [](SDL_RWops* source) { return TTF_OpenFontRW(source, SDL_TRUE, kCheckedFontSize); });
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const SdlPtr<SDL_Surface> glyph(TTF_RenderGlyph32_Blended(
            font.get(), static_cast<Uint32>(letter), {255, 255, 255, 255}));
        if (!glyph || !HasInk(*glyph)) {
            throw std::runtime_error(Corrupt(file) + ": it draws no " + letter);
        }
    }
}

SdlPtr<SDL_RWops> AssetFiles::Open(std::string_view file) const {
#ifdef __ANDROID__
    // From inside the package, which holds only what was packed.
    return Own(SDL_RWFromFile((folder / file).c_str(), "rb"), "missing asset");
#else
    const std::filesystem::path path = folder / file;
    // A device is not even opened, as that may do something. The check is made again on what was
    // opened, as the file may have been replaced meanwhile.
    if (struct stat status{}; stat(path.c_str(), &status) == 0) {
        CheckPlainFile(status, file);
    }
    // Without O_NONBLOCK, opening a FIFO waits for a writer. No terminal is taken for the game's.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "missing asset " + path.string());
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(fdopen(descriptor, "rb"), &std::fclose);
    if (!stream) {
        close(descriptor);
        throw std::system_error(errno, std::generic_category(), Corrupt(file));
    }
    // O_NONBLOCK changes nothing for a plain file, and nothing else is read.
    struct stat status {};
    if (fstat(fileno(stream.get()), &status) != 0) {
        throw std::system_error(errno, std::generic_category(), Corrupt(file));
    }
    CheckPlainFile(status, file);
    SdlPtr<SDL_RWops> source = Own(SDL_RWFromFP(stream.get(), SDL_TRUE), Corrupt(file));
    static_cast<void>(stream.release());  // Now the source's to close.
    return source;
#endif
}

void AssetFiles::CheckPlainFile(const struct stat& status, std::string_view file) const {
    if (S_ISDIR(status.st_mode)) {
        throw std::runtime_error(Corrupt(file) + ": it is a folder");
    }
    if (!S_ISREG(status.st_mode)) {
        throw std::runtime_error(Corrupt(file) + ": it is not a plain file");
    }
}

std::string AssetFiles::Corrupt(std::string_view file) const {
    return "corrupt asset " + (folder / file).string();
}

std::string AssetFiles::ReadAll(std::string_view file, std::size_t most) const {
    const SdlPtr<SDL_RWops> source = Open(file);
    const Sint64 size = SDL_RWsize(source.get());
    if (size < 0) {
        ThrowSdlError(Corrupt(file));
    }
    if (std::cmp_greater(size, most)) {
        throw std::runtime_error(Corrupt(file) + ": it is too large, " + std::to_string(size) +
                                 " bytes where " + std::to_string(most) + " is the most");
    }
    // Not past the size found: a file that grows meanwhile is cut there.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    bytes.resize(SDL_RWread(source.get(), bytes.data(), 1, bytes.size()));
    return bytes;
}

}  // namespace lexipond
