package com.Korvex.VN4S;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;

/** Launches the activity as a phone would. */
final class Phone {
    static final int WIDTH = 320;
    static final int HEIGHT = 568;

    private static native void mountPackage(String directory);
    private static native boolean makeContext(int width, int height);

    static MainActivity launch(String phoneLibrary, String gameLibrary, Path appPackage, Path pack)
            throws IOException {
        System.load(phoneLibrary);
        mountPackage(appPackage.toString());
        check(makeContext(WIDTH, HEIGHT), "no GL context");
        System.load(gameLibrary);
        MainActivity activity = new MainActivity(scratchDirectory(), pack);
        activity.setViewSize(WIDTH, HEIGHT);
        return activity;
    }

    /** A new directory, removed again when the test ends. */
    static Path scratchDirectory() throws IOException {
        Path directory = Files.createTempDirectory("diptych-");
        Runtime.getRuntime().addShutdownHook(new Thread(() -> {
            try (var paths = Files.walk(directory)) {
                paths.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
            } catch (IOException e) {
                e.printStackTrace();
            }
        }));
        return directory;
    }

    static void check(boolean condition, String complaint) {
        if (!condition) throw new AssertionError(complaint);
    }
}
