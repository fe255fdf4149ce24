// An activity that lacks most of the bridge: some methods are missing, some
// have another signature, one throws. Only jniShowAdBanner matches.
public class BridgePartial {
    public static String calls = "";

    public static void jniShowAdBanner() {
        calls += "jniShowAdBanner()\n";
    }

    // Wrong signatures: the native side must not find these.
    public static int jniGetDateTime() {
        calls += "jniGetDateTime(int)\n";
        return 20150321;
    }

    public static void jniJumpUrl(int url) {
        calls += "jniJumpUrl(int)\n";
    }

    public static void jniOpenShareDialog(String text) {
        calls += "jniOpenShareDialog(one)\n";
    }

    // Not static: static lookups must not find it.
    public void jniHideAdIcon() {
        calls += "jniHideAdIcon(instance)\n";
    }

    // Matches, but throws: the native side must clear the exception.
    public static void jniShowAdIcon() {
        calls += "jniShowAdIcon()\n";
        throw new IllegalStateException("no icons today");
    }
}
