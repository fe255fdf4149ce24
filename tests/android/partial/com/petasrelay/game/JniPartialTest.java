package com.petasrelay.game;

import java.io.IOException;
import java.lang.ref.WeakReference;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.List;
import java.util.stream.Collectors;

// The library against an activity that lacks most methods (AppActivity of
// this folder), loaded through a class loader of its own so that dropping
// the loader unloads the library: JNI_OnUnload must end the game.
//
//   java -cp CLASSES com.petasrelay.game.JniPartialTest LIBRARY RESOURCES DATA LOG
public final class JniPartialTest {
    private static int failures = 0;
    private static Path logFile;

    static final String[] MISSING = {
        "nativeSurfaceSize(II)V", "nativeTouchDown(IFF)V", "nativeTouchMove(IFF)V", "nativeTouchUp(IFF)V",
        "nativePause()V", "nativeResume()V", "nativeMessageBoxAnswer(I)V",
    };

    public static void main(String[] args) throws Exception {
        if (args.length != 4) {
            System.err.println("usage: JniPartialTest LIBRARY RESOURCES DATA LOG");
            System.exit(2);
        }
        logFile = Paths.get(args[3]);
        WeakReference<ClassLoader> loader = runInOwnLoader(args[0], args[1], args[2]);

        // Nothing refers to the loader any more: collecting it unloads the
        // library, which ends the game.
        for (int i = 0; i < 100 && logCount("[native] unload: the game ends") == 0; ++i) {
            System.gc();
            Thread.sleep(50);
        }
        check(loader.get() == null, "the activity's class loader is collected");
        check(logCount("[native] unload: the game ends") == 1, "unloading the library ends the game");

        if (failures > 0) {
            System.out.println(failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println("all checks passed");
        System.exit(0);
    }

    static WeakReference<ClassLoader> runInOwnLoader(String library, String resources, String data)
        throws Exception {
        URL classes = JniPartialTest.class.getProtectionDomain().getCodeSource().getLocation();
        URLClassLoader loader = new URLClassLoader(new URL[] {classes}, ClassLoader.getPlatformClassLoader());
        Class<?> activity = loader.loadClass("com.petasrelay.game.AppActivity");
        check(activity.getClassLoader() == loader, "the activity comes from a loader of its own");
        call(activity, "load", library);

        check(logCount("D/main: JNI_OnLoad") == 1, "the entry line is logged once");
        for (String method : MISSING) {
            String line = "[native] com/petasrelay/game/AppActivity." + method + ": not declared, not registered";
            check(logCount(line) == 1, "one log line for the missing " + method);
        }
        check(logMatching("nativeDescribe").isEmpty(), "an activity may leave the description out silently");

        call(activity, "nativeKeyUp", 4);
        check(logCount("[native] key: ignored, the game is not created yet") == 1,
              "a key before create is ignored and logged");

        call(activity, "nativeCreate", resources, data, "ja");
        call(activity, "frames", 200);
        String state = (String) call(activity, "nativeDescribe");
        check(state.startsWith("{\"scene\":\"SceneTitle\""),
              "the title shows although the activity serves no platform call: " + state);

        call(activity, "nativeKeyUp", 4);
        check(logCount("[MessageBox] command: ExitAd (the activity has no jniShowMessageBox)") == 1,
              "without jniShowMessageBox the back key's command is logged");
        call(activity, "nativeCreate", resources, data, "ja");
        check(logCount("[native] create: ignored, the game runs already") == 1, "a second create is ignored");

        loader.close();
        return new WeakReference<>(loader);
    }

    static Object call(Class<?> cls, String name, Object... args) throws Exception {
        for (Method m : cls.getMethods()) {
            if (m.getName().equals(name) && m.getParameterCount() == args.length) return m.invoke(null, args);
        }
        throw new NoSuchMethodException(name);
    }

    static void check(boolean ok, String what) {
        System.out.println((ok ? "ok   " : "FAIL ") + what);
        if (!ok) failures++;
    }

    static List<String> logLines() {
        try {
            return Files.readAllLines(logFile, StandardCharsets.UTF_8);
        } catch (IOException e) {
            return List.of();
        }
    }

    static long logCount(String line) {
        return logLines().stream().filter(line::equals).count();
    }

    static List<String> logMatching(String part) {
        return logLines().stream().filter(l -> l.contains(part)).collect(Collectors.toList());
    }
}
