#pragma once

#include <jni.h>

#include "engine/host.h"

namespace lexipond {

// Sends requests to the static methods of the host's activity class. Without a virtual machine
// requests do nothing.
class JavaHost final : public Host {
public:
    static constexpr jint kJniVersion = JNI_VERSION_1_6;

    explicit JavaHost(JavaVM* machine) : machine(machine) {}

    void Request(const char* method) override;
    void LogDebug(const char* tag, const char* text) override;

private:
    JavaVM* machine;
};

}  // namespace lexipond
