package com.petasrelay.game;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

// Drives the game through the native library the way the activity would:
// loads it, creates the game, sends frames, touches, keys and the lifecycle
// from Java, and checks what comes back through the bridge, the debug log
// (which the test runner sends to a file) and the store.
//
//   java -cp CLASSES com.petasrelay.game.JniGameTest LIBRARY RESOURCES DATA LOG SOLVER PETA_RELAY
public final class JniGameTest {
    // Where the title lays out its buttons, and the rows and buttons on the
    // way to stage 1 (design points).
    static final float[] SHARE = {128, 648};
    static final float[] START = {320, 576};
    static final float[] FIRST_SLOT = {300, 580};
    static final float[] NORMAL_STAGES = {320, 542};
    static final float[] STAGE_1 = {163, 629};
    static final float[] PAUSE_CLOSE = {64, 720};

    static final int KEY_BACK = 4;  // Android's KEYCODE_BACK
    static final int KEY_VOLUME_UP = 24;  // Android's KEYCODE_VOLUME_UP

    private static int failures = 0;
    private static Path logFile;

    public static void main(String[] args) throws Exception {
        if (args.length != 6) {
            System.err.println("usage: JniGameTest LIBRARY RESOURCES DATA LOG SOLVER PETA_RELAY");
            System.exit(2);
        }
        final String library = args[0], resources = args[1], data = args[2];
        logFile = Paths.get(args[3]);
        final String solver = args[4], relay = args[5];

        System.load(library);
        check(logCount("D/main: JNI_OnLoad") == 1, "the entry line is logged once when the library loads");
        check(logMatching("not declared").isEmpty(), "every native method of the activity is registered");

        AppActivity.nativeFrame();
        check(logCount("[native] frame: ignored, the game is not created yet") == 1,
              "a frame before create is ignored and logged");

        AppActivity.nativeCreate(resources, data, "en_US");
        AppActivity.nativeSurfaceSize(1080, 1920);
        frames(200);
        String state = AppActivity.nativeDescribe();
        check(field(state, "scene").equals("\"SceneTitle\""), "200 frames after create the title shows: " + state);
        check(field(state, "music").equals("\"playing\""), "the title's music plays: " + state);
        check(AppActivity.count("jniHideAdIcon()") >= 1, "the loading screen and the title hid the advert icons");
        // The fade into the title ends half a second after it began; taps
        // wait for it.
        seconds(0.5);
        check(field(AppActivity.nativeDescribe(), "fading").equals("false"), "the fade into the title is over");

        int before = AppActivity.calls.size();
        AppActivity.nativeKeyUp(KEY_BACK);
        List<String> sent = AppActivity.calls.subList(before, AppActivity.calls.size());
        check(sent.equals(List.of("jniShowMessageBox([ExitAd], [command])", "ExitAd")),
              "a back key on the title sends one \"ExitAd\" command: " + sent);
        before = AppActivity.calls.size();
        AppActivity.nativeKeyUp(KEY_VOLUME_UP);
        check(logCount("[key else (24)]") == 1 && AppActivity.calls.size() == before,
              "another key on the title only logs its code, once");

        tap(SHARE);
        frames(1);
        List<String> shares = recorded("jniOpenShareDialog(");
        String title = "Peta's Relay";
        check(shares.size() == 1 && shares.get(0).startsWith("jniOpenShareDialog([【" + title + "】\niOS ")
                  && shares.get(0).contains("\nAndroid https://play.google.com/")
                  && shares.get(0).endsWith("], null)"),
              "SHARE on the title opens the share sheet with the game's text: " + shares);

        tap(START);
        seconds(1);
        check(scene().equals("\"SceneSaveList\""), "START opens the save list: " + scene());
        int dateCallsBefore = AppActivity.count("jniGetDateTime()");
        tap(FIRST_SLOT);
        seconds(1);
        check(scene().equals("\"SceneHome\""), "the first slot opens the home screen: " + scene());
        check(AppActivity.count("jniGetDateTime()") > dateCallsBefore,
              "choosing the slot asked the Java side for the date and time");
        tap(NORMAL_STAGES);
        seconds(1);
        tap(STAGE_1);
        seconds(1);
        state = AppActivity.nativeDescribe();
        check(field(state, "scene").equals("\"SceneGameFirst1\"") && field(state, "status").equals("1"),
              "stage 1 is in play: " + state);

        List<String[]> moves = solverMoves(solver);
        long taps = moves.stream().filter(m -> m[0].equals("tap")).count();
        check(taps >= 2, "the solver gives the taps of stage 1: " + taps);
        int tapsSent = 0;
        for (String[] move : moves) {
            if (move[0].equals("wait")) {
                seconds(Double.parseDouble(move[1]));
                continue;
            }
            if (tapsSent++ == taps / 2) pauseAndResumeInPlay();
            tap(new float[] {Float.parseFloat(move[1]), Float.parseFloat(move[2])});
        }
        state = AppActivity.nativeDescribe();
        check(field(state, "status").equals("2") && field(state, "lives").equals("5"),
              "the solver's taps clear stage 1 with five lives: " + state);
        seconds(3);

        String slots = storeValue(relay, data, "DT_AY_SVLIST");
        check(slots.contains(hex(AppActivity.dateTime)), "the slot list holds the date the Java side gave: " + slots);
        String slot = storeValue(relay, data, "SAV_000");
        check(slot.contains("stg_f_1:C\\t1\\n"), "the store in the data folder holds the clear of stage 1");

        if (failures > 0) {
            System.out.println(failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println("all checks passed");
        System.exit(0);
    }

    // The activity goes to the background in the middle of the stage and
    // comes back: the game waits on its pause screen with the music paused,
    // and goes on once the player closes that screen.
    static void pauseAndResumeInPlay() {
        AppActivity.nativePause();
        String paused = AppActivity.nativeDescribe();
        check(field(paused, "pause").equals("true") && field(paused, "music").equals("\"paused\"")
                  && field(paused, "animating").equals("false"),
              "pause stops the frame loop and pauses the game and its music: " + paused);
        frames(60);
        AppActivity.nativeResume();
        String resumed = AppActivity.nativeDescribe();
        check(field(resumed, "pause").equals("true") && field(resumed, "music").equals("\"paused\"")
                  && field(resumed, "animating").equals("true"),
              "resume restarts the frame loop and leaves the game on its pause screen: " + resumed);
        tap(PAUSE_CLOSE);
        seconds(0.5);
        String playing = AppActivity.nativeDescribe();
        check(field(playing, "pause").equals("false") && field(playing, "music").equals("\"playing\""),
              "closing the pause screen goes on with the game and its music: " + playing);
    }

    static void check(boolean ok, String what) {
        System.out.println((ok ? "ok   " : "FAIL ") + what);
        if (!ok) failures++;
    }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) AppActivity.nativeFrame();
    }

    static void seconds(double s) {
        frames((int) Math.round(s * 60));
    }

    // Touch 0 down, one frame, up at the same point: the driver's tap.
    static void tap(float[] point) {
        AppActivity.nativeTouchDown(0, point[0], point[1]);
        AppActivity.nativeFrame();
        AppActivity.nativeTouchUp(0, point[0], point[1]);
    }

    static String scene() {
        return field(AppActivity.nativeDescribe(), "scene");
    }

    // The raw value of one key of a flat JSON object.
    static String field(String json, String key) {
        Matcher m = Pattern.compile("\"" + key + "\":(\"[^\"]*\"|[^,}]*)").matcher(json);
        return m.find() ? m.group(1) : "";
    }

    static List<String> recorded(String prefix) {
        List<String> found = new ArrayList<>();
        for (String c : AppActivity.calls) {
            if (c.startsWith(prefix)) found.add(c);
        }
        return found;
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
        List<String> found = new ArrayList<>();
        for (String l : logLines()) {
            if (l.contains(part)) found.add(l);
        }
        return found;
    }

    // The "tap X Y" and "wait S" lines the solver prints for stage 1 after
    // its "stage 1" line, split into words.
    static List<String[]> solverMoves(String solver) throws Exception {
        List<String[]> moves = new ArrayList<>();
        boolean started = false;
        for (String line : run(List.of(solver, "--script", "1"), "").split("\n")) {
            if (line.startsWith("stage ")) {
                started = true;
                continue;
            }
            String[] words = line.trim().split("\\s+");
            boolean tap = words.length == 3 && words[0].equals("tap");
            boolean wait = words.length == 2 && words[0].equals("wait");
            if (started && (tap || wait)) moves.add(words);
        }
        return moves;
    }

    // A user-defaults value as the desktop program reads it from the same
    // data folder, still JSON-escaped.
    static String storeValue(String relay, String data, String key) throws Exception {
        String out = run(List.of(relay, "--script", "-", "--data-dir", data), "store " + key + "\nquit\n");
        Matcher m = Pattern.compile("\"value\":\"(.*)\"\\}").matcher(out);
        return m.find() ? m.group(1) : "";
    }

    static String run(List<String> command, String input) throws Exception {
        ProcessBuilder builder = new ProcessBuilder(command);
        builder.redirectError(ProcessBuilder.Redirect.DISCARD);
        Process process = builder.start();
        try (OutputStream stdin = process.getOutputStream()) {
            stdin.write(input.getBytes(StandardCharsets.UTF_8));
        }
        StringBuilder out = new StringBuilder();
        try (BufferedReader reader =
                 new BufferedReader(new InputStreamReader(process.getInputStream(), StandardCharsets.UTF_8))) {
            for (String line; (line = reader.readLine()) != null;) out.append(line).append('\n');
        }
        process.waitFor();
        return out.toString();
    }

    // The store's hex text of an ASCII text.
    static String hex(String text) {
        StringBuilder out = new StringBuilder();
        for (byte b : text.getBytes(StandardCharsets.US_ASCII)) out.append(String.format("%02x", b));
        return out.toString();
    }
}
