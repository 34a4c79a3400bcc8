package com.Korvex.VN4S;

import java.io.IOException;
import java.nio.file.Path;

/** Runs the real library on the sample game for its first twenty seconds, tapping now and then. */
final class GameTest {
    /** Arguments: the phone's library, the game's, the application package and the data pack. */
    public static void main(String[] arguments) throws IOException {
        MainActivity activity =
                Phone.launch(arguments[0], arguments[1], Path.of(arguments[2]), Path.of(arguments[3]));

        for (int frame = 1; frame <= 200; ++frame) {
            activity.drawFrame(6, frame % 10 == 0);
            if (frame == 100) {
                activity.suspend();
                activity.resume();
            }
        }

        for (String method : new String[] {"K7iD_Init", "CARD_GetFilesDirName", "DL_GetFileName", "GL_LoadPNG"}) {
            Phone.check(MainActivity.wasCalled(method), method + " was not reached");
        }
    }
}
