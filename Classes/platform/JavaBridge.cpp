/*
 * Calls static Java methods from C++ and converts text between UTF-8 and Java's UTF-16. setJavaVM
 * has to come first, since without a VM getEnv gives null and the calls fail quietly. A call looks
 * up class and method, runs, clears any Java exception and then gives back its local references.
 * That clearing matters because most JNI functions must not be called while an exception is
 * pending.
 */
#include "platform/JavaBridge.h"

#include <cstdint>

#include "engine/base/Utf8.h"

namespace {

JavaVM*& processVM() {
    static JavaVM* vm = nullptr;
    return vm;
}

// Example: 0x3042 takes the three-byte branch and becomes E3 81 82.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

void JavaBridge::setJavaVM(JavaVM* vm) { processVM() = vm; }

JavaVM* JavaBridge::getJavaVM() { return processVM(); }

// A JNIEnv belongs to one thread, so it is fetched for each call and must not be kept for use on
// another. A thread the VM doesn't know yet is attached first.
JNIEnv* JavaBridge::getEnv() {
    JavaVM* vm = processVM();
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_OK) return static_cast<JNIEnv*>(env);
    if (state == JNI_EDETACHED && vm->AttachCurrentThread(&env, nullptr) == JNI_OK) return static_cast<JNIEnv*>(env);
    return nullptr;
}

// True only if an exception was pending, so callers can also use it to learn whether the Java
// method threw.
bool JavaBridge::clearException(JNIEnv* env) {
    if (!env || !env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// On success info holds a local reference to the class, which the caller must give back with
// releaseMethodInfo. On failure info stays empty and there is nothing to release.
bool JavaBridge::getStaticMethodInfo(JavaMethodInfo& info, const char* className, const char* methodName,
                                     const char* signature) {
    info = JavaMethodInfo();
    JNIEnv* env = getEnv();
    if (!env || !className || !methodName || !signature) return false;
    jclass classID = env->FindClass(className);
    if (!classID) {
        clearException(env);  // NoClassDefFoundError
        return false;
    }
    jmethodID methodID = env->GetStaticMethodID(classID, methodName, signature);
    if (!methodID) {
        clearException(env);  // NoSuchMethodError
        env->DeleteLocalRef(classID);
        return false;
    }
    info.env = env;
    info.classID = classID;
    info.methodID = methodID;
    return true;
}

void JavaBridge::releaseMethodInfo(JavaMethodInfo& info) {
    if (info.env && info.classID) info.env->DeleteLocalRef(info.classID);
    info = JavaMethodInfo();
}

// The caller owns the local reference returned; null means missing input or a failed allocation.
jstring JavaBridge::newJavaString(JNIEnv* env, const char* utf8) {
    if (!env || !utf8) return nullptr;
    // NewStringUTF expects the JVM's modified UTF-8 and may abort on other
    // bytes, so the text goes over as UTF-16.
    std::vector<jchar> units;
    for (uint32_t cp : eng::decodeUtf8(utf8)) {
        if (cp >= 0x10000) {
            // Java stores code points from 0x10000 up as two surrogates: 0x1F600 leaves 0xF600,
            // which splits into D83D and DE00.
            cp -= 0x10000;
            units.push_back(static_cast<jchar>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(cp));
        }
    }
    jstring text = env->NewString(units.data(), static_cast<jsize>(units.size()));
    if (!text) clearException(env);  // OutOfMemoryError
    return text;
}

std::string JavaBridge::toUtf8(JNIEnv* env, jstring text) {
    std::string out;
    if (!env || !text) return out;
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units) {
        clearException(env);
        return out;
    }
    // Bounded by the length because the array from GetStringChars need not end in a zero.
    for (jsize i = 0; i < length; ++i) {
        uint32_t cp = units[i];
        const bool high = cp >= 0xD800 && cp < 0xDC00;
        if (high && i + 1 < length && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            // Joins a surrogate pair, so D83D DE00 gives 0x1F600 again; the ++i skips the low
            // half, which would otherwise be read as a lone surrogate.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
        } else if (cp >= 0xD800 && cp < 0xE000) {
            cp = 0xFFFD;  // a lone surrogate
        }
        appendUtf8(out, cp);
    }
    // Needed after every successful GetStringChars, whether the VM handed out a copy or pinned the
    // string.
    env->ReleaseStringChars(text, units);
    return out;
}

bool JavaBridge::callStaticStringMethod(const char* className, const char* methodName, std::string& out) {
    JavaMethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, "()Ljava/lang/String;")) return false;
    auto result = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    // Has to precede toUtf8, which makes further JNI calls. out is written only when the method
    // returned a string without throwing.
    const bool threw = clearException(info.env);
    const bool got = !threw && result;
    if (got) out = toUtf8(info.env, result);
    if (result) info.env->DeleteLocalRef(result);
    releaseMethodInfo(info);
    return got;
}

// Releases the strings made by add, so a Java call using them must be finished before this object
// goes.
JavaBridge::LocalTexts::~LocalTexts() {
    for (jstring ref : refs_) env_->DeleteLocalRef(ref);
}

jstring JavaBridge::LocalTexts::add(const char* text) {
    jstring ref = newJavaString(env_, text);
    // A null isn't recorded but is still returned, so a null text reaches Java as null.
    if (ref) refs_.push_back(ref);
    return ref;
}
