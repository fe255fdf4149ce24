package com.petasrelay.game;

// An activity that lacks most of what the library looks for: of the native
// methods it declares only create, frame, the key and the description, and
// the surface size with another signature; of the Java methods the native
// side calls it has none. The library must still load, run the game and
// never crash, logging one line per native method it cannot register.
public class AppActivity {
    public static native void nativeCreate(String resourceRoot, String dataFolder, String language);
    public static native void nativeFrame();
    public static native void nativeKeyUp(int androidKeyCode);
    public static native String nativeDescribe();
    // Not the library's (II)V: it must not be registered.
    public static native void nativeSurfaceSize(float width, float height);

    // Loads the library for this class's loader, so that the library goes
    // away with the loader.
    public static void load(String library) {
        System.load(library);
    }

    public static void frames(int count) {
        for (int i = 0; i < count; ++i) nativeFrame();
    }
}
