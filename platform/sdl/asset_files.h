#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/services.h"
#include "platform/posix/quiet_stderr.h"
#include "platform/sdl/sdl.h"

struct stat;

namespace lexipond {

// The game's assets, read through SDL's file layer. The sizes of the images are listed in
// images.xml, so that a sprite can be made without decoding its file.
class AssetFiles final : public AssetStore {
public:
    explicit AssetFiles(std::filesystem::path folder = DefaultFolder());

    // The folder `assets` beside the library. In a packaged app it is the package's own root.
    static std::filesystem::path DefaultFolder();

    Vec2 ImageSize(std::string_view file) override;
    ParticleDescription LoadParticles(std::string_view file) override;
    void CheckFont(std::string_view file) override;

    // Only a plain file opens: a folder, a FIFO or a device in an asset's place is corrupt. Opening
    // does not wait, whatever is there.
    SdlPtr<SDL_RWops> Open(std::string_view file) const;

    // Of an asset read whole but a picture: a list, some kilobytes.
    static constexpr std::size_t kLargestRead = std::size_t{16} << 20U;

    // The whole file, which is corrupt if it is larger than `most` bytes; that is known before
    // it is read. Like Open, it may be called from any thread.
    std::string ReadAll(std::string_view file, std::size_t most = kLargestRead) const;

    // The start of the message for a file that cannot be read as what it should be.
    std::string Corrupt(std::string_view file) const;

    // Hands the open file to one of SDL's loaders, which is to close it.
    template <class Loader>
    auto Load(std::string_view file, Loader loader) const {
        SdlPtr<SDL_RWops> source = Open(file);
        const QuietStderr quiet;
        return Own(loader(source.release()), Corrupt(file));
    }

private:
    void CheckPlainFile(const struct stat& status, std::string_view file) const;

    std::filesystem::path folder;
    std::map<std::string, Vec2, std::less<>> imageSizes;
};

}  // namespace lexipond
