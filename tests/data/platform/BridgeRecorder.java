// Stands in for the game's Java activity in the bridge test: every static
// method the native side calls, each recording its call and arguments in
// `calls`, which the test reads back through JNI.
public class BridgeRecorder {
    public static String calls = "";
    public static String dateTime = "20150321093015";

    private static void record(String call) {
        calls += call + "\n";
    }

    private static String show(String text) {
        return text == null ? "null" : "[" + text + "]";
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
}
