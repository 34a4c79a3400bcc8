package com.Korvex.VN4S;

import java.awt.image.BufferedImage;
import java.io.IOException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import javax.imageio.ImageIO;

/** Runs probe.cpp, and checks that every method of the activity was reached with the right arguments. */
final class BridgeTest {
    private static final String[] CALLS_WITH_ARGUMENTS = {
        "UI_StartEditText[\u00E9\uD83D\uDE00, 8]",
        "UI_WebView[page.html, 0, 5, 320, 250]",
        "UI_WebView[null, 0, 0, 0, 0]",
        "UI_OpenBrowser[https://example.com]",
        "UI_ShowToast[a\uFFFD\uFFFDz\uFFFD\uFFFD\uFFFD]",
        "UI_SetIdleTimerDisabled[true]",
        "CARD_CreateDirectory[folder]",
        "DL_Start[key, [1, -1" + ", 0".repeat(18) + "]]",
        "K7iD_Init[auth, api, save, key, 1.0.0]",
        "K7iD_SetUdkey[device]",
        "K7iD_NeedSignature[false]",
        "K7iD_SetWebViewCloseButtonText[Close]",
        "K7iD_CreateGdkey[true]",
        "K7iD_K7iDStatus[game]",
        "K7iD_UploadCloudSave[game, text]",
        "K7iD_DownloadCloudSave[game]",
        "K7iD_GetGdkeysCount[1]",
        "K7iD_GetGdkey[1, 2]",
        "MO_PlayMovie[data/loose.mp4]",
        "MO_PlayMovie[game.pack, 60, 4]",
        "MO_PauseMovie[true]",
        "MO_SetVolume[0.25]",
    };

    /** Arguments: the phone's library and the probe's. */
    public static void main(String[] arguments) throws IOException {
        Path root = Phone.scratchDirectory();
        writePackage(Files.createDirectory(root.resolve("data")));
        Path pack = Files.write(root.resolve("game.pack"), packWithOneMovie());
        MainActivity activity = Phone.launch(arguments[0], arguments[1], root, pack);

        for (int frame = 0; frame < 12; ++frame) {
            activity.drawFrame(1, false);
            activity.suspend();
            activity.resume();
        }

        for (Method method : MainActivity.class.getDeclaredMethods()) {
            if (!Modifier.isPublic(method.getModifiers())) continue;
            Phone.check(MainActivity.wasCalled(method.getName()), method + " was not reached");
        }
        for (String call : CALLS_WITH_ARGUMENTS) {
            Phone.check(MainActivity.calls.contains(call), call + " is not among " + MainActivity.calls);
        }
    }

    private static void writePackage(Path data) throws IOException {
        Files.writeString(data.resolve("loose.mp4"), "film");
        BufferedImage dot = new BufferedImage(1, 1, BufferedImage.TYPE_INT_ARGB);
        dot.setRGB(0, 0, 0x80112233);
        ImageIO.write(dot, "png", data.resolve("dot.png").toFile());
    }

    private static byte[] packWithOneMovie() {
        ByteBuffer pack = ByteBuffer.allocate(64).order(ByteOrder.LITTLE_ENDIAN);
        pack.put("ARC1".getBytes(StandardCharsets.US_ASCII)).putInt(64).putInt(20).putInt(40).putInt(0);
        pack.putInt(1).putInt(16).putInt(60).putInt(4).put("data/packed.mp4".getBytes(StandardCharsets.US_ASCII));
        scramble(pack.array(), 0, 20);
        scramble(pack.array(), 20, 60);
        return pack.array();
    }

    private static void scramble(byte[] bytes, int start, int end) {
        int state = 0x44505443 + start;
        for (int i = start; i < end; ++i) {
            state = state * 1664525 + 1013904223;
            bytes[i] ^= state >>> 24;
        }
    }
}
