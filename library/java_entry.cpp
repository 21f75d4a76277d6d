// The way in for a Java host, built where jni.h is found: its virtual machine calls JNI_OnLoad when
// it loads the library.
#include "library/lexipond.h"
#include "platform/jni/java_host.h"

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    static lexipond::JavaHost host(vm);
    lexipond::StartUp(host);
    return lexipond::JavaHost::kJniVersion;
}
