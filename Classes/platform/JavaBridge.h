// Our small Java native interface helper: it keeps the Java VM the activity
// runs in, finds static methods of Java classes by class path, name and JNI
// signature, converts text both ways (UTF-8 here, UTF-16 in Java) and calls
// the methods, releasing every local reference it made. A lookup that fails
// leaves no Java exception pending; neither does a call that throws.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

// A static method found by JavaBridge::getStaticMethodInfo. The class is a
// local reference; releaseMethodInfo deletes it.
struct JavaMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

class JavaBridge {
public:
    // The VM of the process (set once, from the native entry or a test).
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread when it is not
    // yet; null without a VM.
    static JNIEnv* getEnv();

    // Finds className.methodName(signature); false, with nothing left
    // pending, when the class or the method is missing.
    static bool getStaticMethodInfo(JavaMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    static void releaseMethodInfo(JavaMethodInfo& info);

    // Clears a pending Java exception; true when there was one.
    static bool clearException(JNIEnv* env);

    // Java string from UTF-8 text (malformed bytes become U+FFFD); null for a
    // null text. The caller deletes the local reference.
    static jstring newJavaString(JNIEnv* env, const char* utf8);
    // UTF-8 text of a Java string; "" for null.
    static std::string toUtf8(JNIEnv* env, jstring text);

    // Calls a static void method with text arguments (const char*, null
    // allowed, or std::string). False when the method is missing.
    template <typename... Texts>
    static bool callStaticVoidMethod(const char* className, const char* methodName, const char* signature,
                                     const Texts&... texts);

    // Calls a static method returning a Java string. False, with out left as
    // it was, when the method is missing, throws or returns null.
    static bool callStaticStringMethod(const char* className, const char* methodName, std::string& out);

private:
    // Local references of the text arguments of one call.
    class LocalTexts {
    public:
        explicit LocalTexts(JNIEnv* env) : env_(env) {}
        ~LocalTexts();
        LocalTexts(const LocalTexts&) = delete;
        LocalTexts& operator=(const LocalTexts&) = delete;
        jstring add(const char* text);
        jstring add(const std::string& text) { return add(text.c_str()); }

    private:
        JNIEnv* env_;
        std::vector<jstring> refs_;
    };
};

template <typename... Texts>
bool JavaBridge::callStaticVoidMethod(const char* className, const char* methodName, const char* signature,
                                      const Texts&... texts) {
    JavaMethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, signature)) return false;
    {
        LocalTexts locals(info.env);
        info.env->CallStaticVoidMethod(info.classID, info.methodID, locals.add(texts)...);
        clearException(info.env);
    }
    releaseMethodInfo(info);
    return true;
}
