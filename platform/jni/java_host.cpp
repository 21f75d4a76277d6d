#include "platform/jni/java_host.h"

#ifdef __ANDROID__
#include <android/log.h>
#else
#include <iostream>
#endif

namespace lexipond {
namespace {

constexpr const char* kActivityClass = "org/lexipond/LexipondActivity";

// The JDK declares the first parameter as void**, Android as JNIEnv**.
template <class Environment>
jint Attach(jint (JavaVM::*attach)(Environment**, void*), JavaVM& machine, JNIEnv** env) {
    return (machine.*attach)(reinterpret_cast<Environment**>(env), nullptr);
}

void CallActivity(JNIEnv& env, const char* method) {
    jclass activity = env.FindClass(kActivityClass);
    if (activity != nullptr) {
        if (jmethodID id = env.GetStaticMethodID(activity, method, "()V")) {
            env.CallStaticVoidMethod(activity, id);
        }
        // The game never returns to Java, which would otherwise free this.
        env.DeleteLocalRef(activity);
    }
    // A missing class, a missing method and a method that throws all end here.
    if (env.ExceptionCheck() == JNI_TRUE) {
        env.ExceptionClear();
    }
}

}  // namespace

void JavaHost::Request(const char* method) {
    if (machine == nullptr) {
        return;
    }
    JNIEnv* env = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) == JNI_OK) {
        CallActivity(*env, method);
    } else if (Attach(&JavaVM::AttachCurrentThread, *machine, &env) == JNI_OK) {
        CallActivity(*env, method);
        machine->DetachCurrentThread();
    }
}

void JavaHost::LogDebug(const char* tag, const char* text) {
#ifdef __ANDROID__
    __android_log_write(ANDROID_LOG_DEBUG, tag, text);
#else
    std::cerr << "D/" << tag << ": " << text << '\n';
#endif
}

}  // namespace lexipond
