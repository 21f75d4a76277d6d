/*
 * Gives a test a new folder that is removed, with all its contents, when the object dies.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace lexipond {

struct TempFolder {
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "lexipond-XXXXXX";
        // Overwrites the X's in place, so `name` is the real path only after this call succeeds.
        if (mkdtemp(name.data()) == nullptr) {
            throw std::runtime_error("cannot make " + name);
        }
        path = name;
    }

    // A copy would remove the folder while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path); }

    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(path / file) << text;
    }

    // A missing file reads as an empty string.
    std::string Read(const std::string& file) const {
        std::ifstream stream(path / file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    std::filesystem::path path;
};

}  // namespace lexipond
