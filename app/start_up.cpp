/*
 * Installs the application when the library starts, and at launch prepares the view, the shared
 * state, the settings and the music before it opens the loading screen. Frames stop while the
 * application is in the background and restart when it returns.
 */
#include "app/start_up.h"

#include <memory>

#include "app/fonts.h"
#include "app/loading_screen.h"
#include "app/play_state.h"
#include "app/sounds.h"
#include "engine/application.h"
#include "engine/director.h"
#include "engine/host.h"

namespace lexipond {
namespace {

constexpr int kFramesPerSecond = 60;

class LexipondApplication final : public Application {
public:
    bool Launch() override {
        Director& director = Director::Get();
        // A view that already exists is kept.
        if (!director.HasView()) {
            director.OpenView("Lexipond");
        }
        // These are globals, so a further launch in the same process would otherwise begin with
        // the values the last one left.
        Level_Index = 0;
        Theam_Index = 1;
        director.SetFrameInterval(FrameIntervalAt(kFramesPerSecond));

        // Each launch turns the sound on, whatever was stored before.
        director.settings.SetBool(kSoundOnKey, true);
        director.settings.Flush();
        director.audio.PlayMusic(kMusic);
        // Nothing is written until the first board, long after a broken font should have shown.
        director.assets.CheckFont(kLetteringFont);
        ClampSettingAtZero(kCoinKey);
        ClampSettingAtZero(kIsOpenHelpKey);

        // False here means that there was no memory for the loading screen.
        return RunScreen<LoadingScreen>();
    }

    void EnterBackground() override { Director::Get().StopFrames(); }

    void EnterForeground() override { Director::Get().RestartFrames(); }

    GlAttributes GlContextAttributes() const override {
        return {.redBits = 8,
                .greenBits = 8,
                .blueBits = 8,
                .alphaBits = 8,
                .depthBits = 24,
                .stencilBits = 8,
                .multisamples = 0};
    }
};

}  // namespace

void StartUpHook() {
    if (Host* host = Host::Installed()) {
        host->LogDebug("main", __func__);
    }
    // The installed object is owned by Application from here on; Launch does the real work later.
    Application::Install(std::make_unique<LexipondApplication>());
}

}  // namespace lexipond
