// The library's entry: JNI_OnLoad and JNI_OnUnload, the only symbols it
// exports (exports.map), and the native methods of the Java activity, which
// JNI_OnLoad registers on the activity class named in the platform settings.
// Each native method is registered by itself, so an activity that lacks one
// loses only that one, with a log line naming it.
#include <jni.h>

#include <string>

#include "android/jni/NativeGame.h"
#include "android/jni/NativeLog.h"
#include "engine/base/Log.h"
#include "platform/JavaBridge.h"
#include "platform/PlatformSettings.h"

namespace {

// JNI hands the native methods no context of ours, so the game they drive is
// one per process. It is never freed: a call that comes after JNI_OnUnload
// still finds it, empty, and only logs.
NativeGame& nativeGame() {
    static NativeGame* game = new NativeGame(g_ssActivityClass);
    return *game;
}

void JNICALL nativeCreate(JNIEnv* env, jclass, jstring resourceRoot, jstring dataFolder, jstring language) {
    nativeGame().create(JavaBridge::toUtf8(env, resourceRoot), JavaBridge::toUtf8(env, dataFolder),
                        JavaBridge::toUtf8(env, language));
}

void JNICALL nativeSurfaceSize(JNIEnv*, jclass, jint width, jint height) { nativeGame().surfaceSize(width, height); }

void JNICALL nativeFrame(JNIEnv*, jclass) { nativeGame().frame(); }

void JNICALL nativeTouchDown(JNIEnv*, jclass, jint id, jfloat x, jfloat y) { nativeGame().touchDown(id, x, y); }

void JNICALL nativeTouchMove(JNIEnv*, jclass, jint id, jfloat x, jfloat y) { nativeGame().touchMove(id, x, y); }

void JNICALL nativeTouchUp(JNIEnv*, jclass, jint id, jfloat x, jfloat y) { nativeGame().touchUp(id, x, y); }

void JNICALL nativeKeyUp(JNIEnv*, jclass, jint keyCode) { nativeGame().keyUp(keyCode); }

void JNICALL nativePause(JNIEnv*, jclass) { nativeGame().pause(); }

void JNICALL nativeResume(JNIEnv*, jclass) { nativeGame().resume(); }

void JNICALL nativeMessageBoxAnswer(JNIEnv*, jclass, jint button) { nativeGame().messageBoxAnswer(button); }

jstring JNICALL nativeDescribe(JNIEnv* env, jclass) {
    return JavaBridge::newJavaString(env, nativeGame().describe().c_str());
}

// The activity's native methods, all static.
const JNINativeMethod kNativeMethods[] = {
    {const_cast<char*>("nativeCreate"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(nativeCreate)},
    {const_cast<char*>("nativeSurfaceSize"), const_cast<char*>("(II)V"), reinterpret_cast<void*>(nativeSurfaceSize)},
    {const_cast<char*>("nativeFrame"), const_cast<char*>("()V"), reinterpret_cast<void*>(nativeFrame)},
    {const_cast<char*>("nativeTouchDown"), const_cast<char*>("(IFF)V"), reinterpret_cast<void*>(nativeTouchDown)},
    {const_cast<char*>("nativeTouchMove"), const_cast<char*>("(IFF)V"), reinterpret_cast<void*>(nativeTouchMove)},
    {const_cast<char*>("nativeTouchUp"), const_cast<char*>("(IFF)V"), reinterpret_cast<void*>(nativeTouchUp)},
    {const_cast<char*>("nativeKeyUp"), const_cast<char*>("(I)V"), reinterpret_cast<void*>(nativeKeyUp)},
    {const_cast<char*>("nativePause"), const_cast<char*>("()V"), reinterpret_cast<void*>(nativePause)},
    {const_cast<char*>("nativeResume"), const_cast<char*>("()V"), reinterpret_cast<void*>(nativeResume)},
    {const_cast<char*>("nativeMessageBoxAnswer"), const_cast<char*>("(I)V"),
     reinterpret_cast<void*>(nativeMessageBoxAnswer)},
};

// Methods an activity may leave out without a log line: what the game shows,
// for the activity's diagnostics and for the tests that drive the library.
const JNINativeMethod kOptionalNativeMethods[] = {
    {const_cast<char*>("nativeDescribe"), const_cast<char*>("()Ljava/lang/String;"),
     reinterpret_cast<void*>(nativeDescribe)},
};

void registerNativeMethods(JNIEnv* env) {
    jclass activity = env->FindClass(g_ssActivityClass);
    if (!activity) {
        JavaBridge::clearException(env);
        eng::debugLog("[native] %s: no such class, no native method registered", g_ssActivityClass);
        return;
    }
    for (const JNINativeMethod& method : kNativeMethods) {
        if (env->RegisterNatives(activity, &method, 1) != JNI_OK) {
            JavaBridge::clearException(env);  // NoSuchMethodError
            eng::debugLog("[native] %s.%s%s: not declared, not registered", g_ssActivityClass, method.name,
                          method.signature);
        }
    }
    for (const JNINativeMethod& method : kOptionalNativeMethods) {
        if (env->RegisterNatives(activity, &method, 1) != JNI_OK) JavaBridge::clearException(env);
    }
    env->DeleteLocalRef(activity);
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    nativeRouteDebugLog();
    JavaBridge::setJavaVM(vm);
    nativeLog(NativeLogPriority::Debug, "main", "JNI_OnLoad");
    if (JNIEnv* env = JavaBridge::getEnv()) registerNativeMethods(env);
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
    nativeGame().unload();
    JavaBridge::setJavaVM(nullptr);
}
