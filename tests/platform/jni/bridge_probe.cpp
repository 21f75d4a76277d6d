// The native methods of BridgeTest.
#include <jni.h>
#include <jvmti.h>

#include <thread>

#include "app/interface_jni.h"
#include "library/lexipond.h"
#include "platform/sdl/sdl_game.h"
#include "tools/headless/player.h"

namespace lexipond {
namespace {

JavaVM& MachineOf(JNIEnv& env) {
    JavaVM* machine = nullptr;
    env.GetJavaVM(&machine);
    return *machine;
}

bool SendAllAndSeeIfAttached(JavaVM& machine) {
    using Bridge = InterfaceJNI;
    for (const auto request :
         {Bridge::TextToSpeech, Bridge::IntertialCall_Video, Bridge::IntertialCall,
          Bridge::BannerShow_Header, Bridge::BannerHide, Bridge::BannerShow_Footer,
          Bridge::TakeCamera, Bridge::deleteiumage, Bridge::PostOnFaceBook, Bridge::PostOnTwitter,
          Bridge::PostOnEmail, Bridge::Share, Bridge::Saveimage, Bridge::MoreGame,
          Bridge::RateGame}) {
        request();
    }
    void* env = nullptr;
    return machine.GetEnv(&env, JNI_VERSION_1_6) == JNI_OK;
}

// Not every virtual machine warns of a pile of local references, so they are counted in the heap.
int CountLocalReferences(JavaVM& machine) {
    jvmtiEnv* tool = nullptr;
    machine.GetEnv(reinterpret_cast<void**>(&tool), JVMTI_VERSION_1_2);
    jvmtiCapabilities capabilities{};
    capabilities.can_tag_objects = 1;
    tool->AddCapabilities(&capabilities);

    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind,
                                           const jvmtiHeapReferenceInfo*, jlong, jlong, jlong,
                                           jlong*, jlong*, jint, void* count) {
        *static_cast<int*>(count) += kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL ? 1 : 0;
        return 0;
    };
    int count = 0;
    if (tool->FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE) {
        throw std::runtime_error("cannot walk the heap");
    }
    return count;
}

bool WalkThroughTheGame() {
    const SdlService sdl(SDL_Quit);
    SdlGame game(*Application::Installed(), {});
    Player player(game.director);
    player.Wait(3s);
    player.Tap("BT_More");
    player.Tap("bt_like");
    player.GoToCategories();
    player.Tap("Level_Animals");
    player.Wait(0.1s);
    const bool arrived = player.ScreenName() == "PlayArea_Animal";
    if (player.Sees("BT_Close")) {
        player.Tap("BT_Close");
        player.Wait(1s);
    }
    player.GoToCategories();
    return arrived && player.ScreenName() == "Level_Screen";
}

}  // namespace

// NOLINTBEGIN(readability-identifier-naming): the virtual machine finds them by these names.
extern "C" {

// Without one of its own, loading this library would run the game's a second time.
JNIEXPORT jint JNI_OnLoad(JavaVM* /*vm*/, void* /*reserved*/) { return JNI_VERSION_1_6; }

JNIEXPORT jint Java_org_lexipond_BridgeTest_runMain(JNIEnv* /*env*/, jclass /*test*/) {
    return LexipondMain(0, nullptr);
}

JNIEXPORT void Java_org_lexipond_BridgeTest_pushQuitEvent(JNIEnv* /*env*/, jclass /*test*/) {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

JNIEXPORT jboolean Java_org_lexipond_BridgeTest_walkThroughTheGame(JNIEnv* /*env*/,
                                                                   jclass /*test*/) {
    return WalkThroughTheGame() ? JNI_TRUE : JNI_FALSE;
}

// From a native thread: the thread that calls this runs Java code, and so could not be detached
// by mistake. A thread that the host attached itself must stay attached.
JNIEXPORT jboolean Java_org_lexipond_BridgeTest_sendAll(JNIEnv* env, jclass /*test*/,
                                                        jboolean fromUnknownThread) {
    JavaVM& machine = MachineOf(*env);
    bool attached = false;
    std::thread([&machine, &attached, fromUnknownThread] {
        void* own = nullptr;
        const bool known =
            fromUnknownThread == JNI_FALSE && machine.AttachCurrentThread(&own, nullptr) == JNI_OK;
        attached = SendAllAndSeeIfAttached(machine);
        if (known) {
            machine.DetachCurrentThread();
        }
    }).join();
    return attached ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint Java_org_lexipond_BridgeTest_referencesLeakedBy(JNIEnv* env, jclass /*test*/,
                                                               jint rounds) {
    JavaVM& machine = MachineOf(*env);
    const int before = CountLocalReferences(machine);
    for (jint round = 0; round < rounds; ++round) {
        SendAllAndSeeIfAttached(machine);
    }
    return CountLocalReferences(machine) - before;
}
}
// NOLINTEND(readability-identifier-naming)

}  // namespace lexipond
