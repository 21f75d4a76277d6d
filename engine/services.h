#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/picture.h"
#include "engine/setting_change.h"

// What the engine needs of the world outside it. A platform provides the real things.
namespace lexipond {

struct ParticleDescription;

// The drawing surface: bits for each channel, and samples for each pixel.
struct GlAttributes {
    int redBits = 0;
    int greenBits = 0;
    int blueBits = 0;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
    int multisamples = 0;
};

class View {
public:
    virtual ~View() = default;

    virtual void Open(std::string_view title, const GlAttributes& attributes) = 0;

    // The size that screens are laid out for; nothing until the view is open, then constant.
    virtual std::optional<Vec2> Size() const = 0;

    // The image will probably be drawn soon, and its pixels may be made ready ahead, or not: what
    // is drawn, and when, is the same whether the view prefetches it or not.
    virtual void Prefetch(const PictureRef& picture) = 0;
};

// A missing or corrupt asset is a broken installation: these throw std::runtime_error naming it.
class AssetStore {
public:
    virtual ~AssetStore() = default;

    // In design points. Decodes no pixels.
    virtual Vec2 ImageSize(std::string_view file) = 0;
    virtual ParticleDescription LoadParticles(std::string_view file) = 0;

    // Throws unless the font is whole and draws every capital letter: a font cut short may still
    // open, and draw its letters blank.
    virtual void CheckFont(std::string_view file) = 0;
};

// One looping music channel, and effects that play once each, as they were recorded.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    virtual void PlayMusic(std::string_view file) = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;
    virtual void PlayEffect(std::string_view file) = 0;
    virtual void StopAllEffects() = 0;
};

// Another game, or a player's editor, may change what is stored at any time.
class SettingsStorage {
public:
    virtual ~SettingsStorage() = default;

    // At most the first `limit` bytes of what is stored, and empty when nothing is. Nothing at all
    // when something is stored that cannot be read, and so must not be written over.
    virtual std::optional<std::string> Read(std::size_t limit) = 0;

    // False only if what is stored is still what this store last read or wrote.
    virtual bool Changed() = 0;

    // Runs `change` while no other game can change what is stored, so that what it reads still
    // holds when it writes; where the storage has no way to keep others out, it runs it
    // regardless. False when it could not run `change`, or kept being kept from storing what
    // `change` wrote until it gave up. Whether a write stored its text is what `Write` returned.
    virtual bool WhileLocked(const std::function<void()>& change) = 0;

    // All or nothing: true means that the text will outlive a crash or a power cut.
    virtual bool Write(std::string_view text) = 0;

    // Told, in place of a write, when what is stored is too long to be read whole and so is never
    // written over, or when the text to write would be: the changes last for this run only.
    virtual void TooLong() = 0;
};

// What a keeper of the settings has learned: the values that are stored, with the first
// `changesTaken` of the changes handed to it made over them.
struct SettingsReport {
    SettingValues values;
    std::uint64_t changesTaken = 0;
};

// Keeps the game's settings between runs, in a storage that it alone touches. One that keeps them
// beside a game waits for the storage, or for other games, only as it is made; one for tools may
// store at each call.
class SettingsKeeper {
public:
    virtual ~SettingsKeeper() = default;

    // What was stored when it was made.
    virtual SettingValues Loaded() const = 0;
    // Hands over a change, to be stored after those handed before it.
    virtual void Store(SettingChange change) = 0;
    // Asks it to try again to store what could not be stored.
    virtual void Flush() = 0;
    // Asks it to look at what is stored now.
    virtual void Look() = 0;
    // What it has learned since it was last asked, if anything.
    virtual std::optional<SettingsReport> Take() = 0;
};

struct Services {
    View& view;
    AssetStore& assets;
    AudioPlayer& audio;
    SettingsKeeper& settings;
};

}  // namespace lexipond
