package com.petasrelay.game;

import java.util.ArrayList;
import java.util.List;

// Stands in for the game's Java activity in the tests: the native methods
// the library registers, every static method the native side calls (the
// platform services and the message box), and the "ExitAd" command handler.
// Each call is recorded in `calls`, in order, for the test to read.
public class AppActivity {
    public static final List<String> calls = new ArrayList<>();
    // What jniGetDateTime answers: the local date and time as 14 digits.
    public static String dateTime = "20261224093000";

    public static native void nativeCreate(String resourceRoot, String dataFolder, String language);
    public static native void nativeSurfaceSize(int width, int height);
    public static native void nativeFrame();
    public static native void nativeTouchDown(int id, float x, float y);
    public static native void nativeTouchMove(int id, float x, float y);
    public static native void nativeTouchUp(int id, float x, float y);
    public static native void nativeKeyUp(int androidKeyCode);
    public static native void nativePause();
    public static native void nativeResume();
    public static native void nativeMessageBoxAnswer(int button);
    public static native String nativeDescribe();

    private static synchronized void record(String call) {
        calls.add(call);
    }

    private static String show(String text) {
        return text == null ? "null" : "[" + text + "]";
    }

    public static synchronized int count(String call) {
        int n = 0;
        for (String c : calls) {
            if (c.equals(call)) n++;
        }
        return n;
    }

    public static String jniGetDateTime() {
        record("jniGetDateTime()");
        return dateTime;
    }

    public static void jniOpenShareDialog(String text, String imagePath) {
        record("jniOpenShareDialog(" + show(text) + ", " + show(imagePath) + ")");
    }

    public static void jniJumpUrl(String url) {
        record("jniJumpUrl(" + show(url) + ")");
    }

    public static void jniShowAdBanner() {
        record("jniShowAdBanner()");
    }

    public static void jniShowAdIcon() {
        record("jniShowAdIcon()");
    }

    public static void jniHideAdIcon() {
        record("jniHideAdIcon()");
    }

    public static void jniShowAdInterstitial() {
        record("jniShowAdInterstitial()");
    }

    // A box titled "command" carries a command for the activity; any other
    // box would be shown to the player, whose button comes back through
    // nativeMessageBoxAnswer.
    public static void jniShowMessageBox(String message, String title) {
        record("jniShowMessageBox(" + show(message) + ", " + show(title) + ")");
        if ("command".equals(title) && "ExitAd".equals(message)) onExitAd();
    }

    // A device shows the exit advert here and closes the activity.
    static void onExitAd() {
        record("ExitAd");
    }
}
