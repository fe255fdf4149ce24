// The Android bridge against a real Java VM started in this process: each
// operation must reach the right static method with the right signature and
// arguments, the date-time string must be copied back, and methods or classes
// that are missing must make their operations do nothing. Without a JDK at
// build time the tests are skipped.
#include <gtest/gtest.h>

#ifndef PETA_HAVE_JNI

// Makes the absent JDK show up as a skipped test with its reason, instead of a run that silently
// covers nothing.
TEST(JavaBridge, NeedsAJdk) {
    GTEST_SKIP() << "built without a JDK (jni.h, libjvm and javac): the Java bridge is not tested";
}

#else

#include <jni.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/DeviceLanguage.h"
#include "platform/AppPlatform.h"
#include "platform/AppPlatformAndroid.h"
#include "platform/JavaBridge.h"

namespace {

// One VM per process: JNI allows no second one, so it is made on first use and
// lives until the process ends.
JNIEnv* javaEnv() {
    static JNIEnv* env = nullptr;
    // Kept apart from env so that a failed start is remembered: later callers get null again and
    // no second creation is attempted.
    static bool tried = false;
    if (!tried) {
        tried = true;
        // JavaVMOption holds bare char pointers, so both option strings are named locals that live
        // until JNI_CreateJavaVM has returned.
        std::string classPath = std::string("-Djava.class.path=") + PETA_JAVA_CLASS_DIR;
        std::string reduceSignals = "-Xrs";  // leave the test's signals alone
        JavaVMOption options[2];
        options[0].optionString = classPath.data();
        options[0].extraInfo = nullptr;
        options[1].optionString = reduceSignals.data();
        options[1].extraInfo = nullptr;
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = 2;
        args.options = options;
        // An option the VM does not know makes creation fail instead of being dropped unnoticed.
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* vm = nullptr;
        void* created = nullptr;
        if (JNI_CreateJavaVM(&vm, &created, &args) == JNI_OK) {
            // A JNIEnv is valid only on the thread that created or attached it, so the tests must
            // run on the thread that made this first call.
            env = static_cast<JNIEnv*>(created);
            JavaBridge::setJavaVM(vm);
        }
    }
    return env;
}

// The VM is shared by all tests, so the static fields in which the Java classes record their calls
// survive from one test to the next. SetUp therefore resets them, and the helpers below read and
// write them through JNI.
class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Checked before the VM is started, so a build without javac skips instead of failing on a
        // class that cannot be found.
        if (!std::filesystem::exists(std::string(PETA_JAVA_CLASS_DIR) + "/BridgeRecorder.class")) {
            GTEST_SKIP() << "the Java test classes were not compiled (no javac)";
        }
        env_ = javaEnv();
        ASSERT_NE(env_, nullptr) << "could not start a Java VM";
        setStaticString("BridgeRecorder", "calls", "");
        setStaticString("BridgeRecorder", "dateTime", "20150321093015");
        setStaticString("BridgePartial", "calls", "");
        eng::setCurrentLanguage(eng::LanguageType::English);
    }
    void TearDown() override { AppPlatform::setBridge(nullptr); }

    // The type descriptor is part of the lookup, so this finds only static fields declared as
    // String.
    jfieldID field(jclass cls, const char* name) { return env_->GetStaticFieldID(cls, name, "Ljava/lang/String;"); }

    std::string staticString(const char* className, const char* name) {
        jclass cls = env_->FindClass(className);
        auto value = static_cast<jstring>(env_->GetStaticObjectField(cls, field(cls, name)));
        // A Java null is given a visible text so that it cannot be mistaken for an empty string.
        std::string text = value ? JavaBridge::toUtf8(env_, value) : "(null)";
        // No Java method returns here to free local references, so without these calls they would
        // pile up over the many cases. Deleting a null reference is allowed.
        env_->DeleteLocalRef(value);
        env_->DeleteLocalRef(cls);
        return text;
    }

    // value null stores a Java null.
    void setStaticString(const char* className, const char* name, const char* value) {
        jclass cls = env_->FindClass(className);
        // A fatal assertion leaves only this helper, and it requires the helper to return void.
        ASSERT_NE(cls, nullptr) << className;
        jstring text = JavaBridge::newJavaString(env_, value);
        env_->SetStaticObjectField(cls, field(cls, name), text);
        env_->DeleteLocalRef(text);
        env_->DeleteLocalRef(cls);
    }

    JNIEnv* env_ = nullptr;
};

// One row of the operation table. std::function lets plain static functions and capturing lambdas
// stand side by side.
struct OperationCase {
    const char* name;
    std::function<void()> operation;
    std::string calls;  // what the Java side recorded
};

// The record has one line per call, with string arguments in brackets and a Java null without
// them. That keeps "no picture" (null) distinct from "failed capture" ([]).
TEST_F(JavaBridgeTest, EachOperationCallsItsJavaMethod) {
    AppPlatformAndroid android("BridgeRecorder");
    AppPlatform::setBridge(&android);
    // The emoji lies outside the basic plane: Java stores it as a surrogate pair, and JNI's
    // modified UTF-8 encodes it differently from standard UTF-8. It survives only if text is
    // converted properly in both directions.
    const std::string text = "【岩盤リレー】 😀\nAndroid https://x/?a=1&b=2";
    // In the last row the literal is split after \xff because the following b would otherwise be
    // read as another hex digit.
    const std::vector<OperationCase> cases = {
        {"review", AppPlatform::jumpUrlReview, "jniJumpUrl([" + AppPlatform::getReviewUrl() + "])\n"},
        {"more apps", AppPlatform::jumpUrlAllApp, "jniJumpUrl([" + AppPlatform::getAllAppUrl() + "])\n"},
        {"banner", AppPlatform::showAdBanner, "jniShowAdBanner()\n"},
        {"show icons", AppPlatform::showAdIcons, "jniShowAdIcon()\n"},
        {"hide icons", AppPlatform::hideAdIcons, "jniHideAdIcon()\n"},
        {"interstitial", AppPlatform::showAdInterStitial, "jniShowAdInterstitial()\n"},
        {"share, no picture", [&] { AppPlatform::openShareDlg(text.c_str(), false); },
         "jniOpenShareDialog([" + text + "], null)\n"},
        {"share, failed capture", [&] { android.openShareDialog(text, ""); },
         "jniOpenShareDialog([" + text + "], [])\n"},
        {"share, picture", [&] { android.openShareDialog("t", "/data/screenshot.jpg"); },
         "jniOpenShareDialog([t], [/data/screenshot.jpg])\n"},
        {"malformed UTF-8 becomes U+FFFD", [&] { android.jumpUrl("a\xff" "b"); }, "jniJumpUrl([a\xef\xbf\xbd" "b])\n"},
    };
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder appends, so each case starts from an empty record.
        setStaticString("BridgeRecorder", "calls", "");
        c.operation();
        EXPECT_EQ(staticString("BridgeRecorder", "calls"), c.calls);
        // With a Java exception pending, most further JNI calls are not permitted, so an operation
        // must not leave one behind.
        EXPECT_FALSE(env_->ExceptionCheck());
    }
}

TEST_F(JavaBridgeTest, GetDateTimeCopiesTheReturnedString) {
    AppPlatformAndroid android("BridgeRecorder");
    AppPlatform::setBridge(&android);
    struct Case {
        const char* returned;  // null: Java returns null
        std::string out;
    };
    // The string is copied whatever its length or content: 16 digits and non-ASCII text arrive
    // unchanged. Only a null result leaves the caller's string as it was.
    const std::vector<Case> cases = {
        {"20991231235959", "20991231235959"},
        {"2015032109301599", "2015032109301599"},
        {"日時", "日時"},
        {nullptr, "previous"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.returned ? c.returned : "(null)");
        setStaticString("BridgeRecorder", "calls", "");
        setStaticString("BridgeRecorder", "dateTime", c.returned);
        std::string out = "previous";
        AppPlatform::getDateTime(out);
        EXPECT_EQ(out, c.out);
        // Also shows that in the null case Java really was called, so the unchanged string does
        // not come from a skipped call.
        EXPECT_EQ(staticString("BridgeRecorder", "calls"), "jniGetDateTime()\n");
    }
}

// The operations run in a fixed order on one bridge. jniShowAdIcon records its call and then
// throws, and the operations after it must still run cleanly, which requires the exception to be
// cleared.
TEST_F(JavaBridgeTest, MissingMethodsAndClassesDoNothing) {
    struct Case {
        const char* activity;
        std::string calls;
    };
    // Only jniShowAdBanner and the throwing jniShowAdIcon match in BridgePartial.
    const std::vector<Case> cases = {
        {"BridgePartial", "jniShowAdBanner()\njniShowAdIcon()\n"},
        {"no/such/Activity", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activity);
        setStaticString("BridgePartial", "calls", "");
        AppPlatformAndroid android(c.activity);
        AppPlatform::setBridge(&android);
        std::string out = "previous";
        const std::vector<std::function<void()>> operations = {
            [&] { AppPlatform::getDateTime(out); },
            [] { AppPlatform::openShareDlg("text", false); },
            AppPlatform::jumpUrlReview,
            AppPlatform::showAdBanner,
            AppPlatform::showAdIcons,
            AppPlatform::hideAdIcons,
            AppPlatform::showAdInterStitial,
        };
        for (const auto& operation : operations) {
            operation();
            EXPECT_FALSE(env_->ExceptionCheck());  // nothing left for the next JNI call
        }
        // getDateTime finds no matching method in either class, so the caller's string keeps its
        // value.
        EXPECT_EQ(out, "previous");
        EXPECT_EQ(staticString("BridgePartial", "calls"), c.calls);
        // The other recording class must stay untouched, which shows that calls go only to the
        // class named in the constructor.
        EXPECT_EQ(staticString("BridgeRecorder", "calls"), "");
    }
}

}  // namespace

#endif  // PETA_HAVE_JNI
