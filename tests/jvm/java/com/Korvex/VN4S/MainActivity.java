package com.Korvex.VN4S;

import android.content.res.AssetManager;
import java.awt.image.BufferedImage;
import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Set;
import java.util.TreeSet;
import javax.imageio.ImageIO;

/** The least that the library needs. Each public method notes its call and gives a fixed answer. */
public final class MainActivity {
    /** Every distinct call so far, such as "MO_PauseMovie[true]". */
    static final Set<String> calls = new TreeSet<>();

    private final Path files;
    private final Path pack;
    private boolean movieWaiting;

    MainActivity(Path files, Path pack) {
        this.files = files;
        this.pack = pack;
    }

    native void render(int frames, int keys, int touchCount, float x0, float y0, float x1, float y1);
    native void setViewSize(int width, int height);
    native void suspend();
    native void resume();
    native int MO_CreateTexture(int width, int height);

    void drawFrame(int frames, boolean touching) {
        render(frames, 0, touching ? 1 : 0, Phone.WIDTH / 2, Phone.HEIGHT * 3 / 4, 0, 0);
        if (movieWaiting) {
            movieWaiting = false;
            Phone.check(MO_CreateTexture(160, 90) != 0, "no movie texture");
            render(0, 0, 0, 0, 0, 0, 0);
        }
    }

    static boolean wasCalled(String method) {
        return calls.stream().anyMatch(call -> call.startsWith(method + "["));
    }

    private static void note(Object... arguments) {
        String method = StackWalker.getInstance().walk(frames -> frames.map(StackWalker.StackFrame::getMethodName)
                .filter(name -> !name.equals("note") && !name.equals("answer")).findFirst().get());
        calls.add(method + Arrays.deepToString(arguments));
    }

    private static <T> T answer(T result, Object... arguments) {
        note(arguments);
        return result;
    }

    public static int[] GL_LoadPNG(byte[] png) throws IOException {
        BufferedImage image = ImageIO.read(new ByteArrayInputStream(png));
        int[] result = new int[2 + image.getWidth() * image.getHeight()];
        result[0] = image.getWidth();
        result[1] = image.getHeight();
        image.getRGB(0, 0, result[0], result[1], result, 2, result[0]);
        return answer(result);
    }

    public AssetManager getAssets() { return answer(new AssetManager()); }
    public String OS_GetAppVersion() { return answer("1.2.3"); }

    public String CARD_GetFilesDirName() { return answer(files.toString()); }
    public long CARD_GetAvailableBytes() { return answer(5_000_000_000L); }
    public void CARD_CreateDirectory(String path) { note(path); files.resolve(path).toFile().mkdirs(); }

    public void UI_StartEditText(String text, int maxLength) { note(text, maxLength); }
    public boolean UI_GetEditState() { return answer(false); }
    public String UI_GetEditText() { return answer("\u3042\uD83D\uDE00\0\uD800"); }
    public void UI_WebView(String url, int x, int y, int w, int h) { note(url, x, y, w, h); }
    public void UI_OpenBrowser(String url) { note(url); }
    public void UI_ExitApp() { note(); }
    public void UI_SetIdleTimerDisabled(boolean disabled) { note(disabled); }
    public void UI_ShowToast(String text) { note(text); }

    public boolean MO_PlayMovie(String asset) { return movieWaiting = answer(true, asset); }
    public boolean MO_PlayMovie(String file, int offset, int length) {
        return movieWaiting = answer(true, Path.of(file).getFileName(), offset, length);
    }
    public void MO_ReleaseMovie() { note(); }
    public void MO_PauseMovie(boolean pause) { note(pause); }
    public boolean MO_GetState() { return answer(false); }
    public int MO_GetPosition() { return answer(1500); }
    public void MO_SetVolume(float volume) { note(volume); }
    public float[] MO_UpdateTexture() { return answer(new float[16]); }

    public void NFC_Init() { note(); }
    public void NFC_Release() { note(); }
    public boolean NFC_Start() { return answer(true); }
    public boolean NFC_CheckSupported() { return answer(true); }
    public int NFC_GetState() { return answer(21); }
    public byte[] NFC_GetData() { return answer(new byte[] {1, 2, 3, -4, 5}); }
    public void NFC_End() { note(); }

    public boolean K7TOUCH_Start() { note(); throw new UnsupportedOperationException(); }
    public void K7TOUCH_End() { note(); }
    public int K7TOUCH_GetState() { return answer(22); }
    public byte[] K7TOUCH_GetData() { return answer(null); }

    public void PERMISSION_StartCheck() { note(); }
    public int PERMISSION_GetState() { return answer(0); }

    public void DL_Start(String key, byte[] salt) { note(key, salt); }
    public void DL_End() { note(); }
    public int DL_GetState() { return answer(11); }
    public int DL_GetTotalSize() { return answer(12); }
    public int DL_GetDownloadSize() { return answer(13); }
    public String DL_GetFileName() { return answer(pack.toString()); }

    public void K7iD_Init(String auth, String api, String save, String key, String version) {
        note(auth, api, save, key, version);
    }
    public void K7iD_SetUdkey(String key) { note(key); }
    public void K7iD_NeedSignature(boolean sign) { note(sign); }
    public boolean K7iD_Login() { return answer(true); }
    public boolean K7iD_IsEndRequest() { return answer(true); }
    public int K7iD_GetLastStatusCode() { return answer(31); }
    public String K7iD_GetUdkey() { return answer("udkey"); }
    public boolean K7iD_StartAutoLinkDevice() { return answer(true); }
    public void K7iD_SetWebViewCloseButtonText(String caption) { note(caption); }
    public boolean K7iD_CreateGdkey(boolean option) { return answer(true, option); }
    public int K7iD_GetUdkeyCount() { return answer(32); }
    public int K7iD_GetGdkeysCount(int device) { return answer(33, device); }
    public String K7iD_GetGdkey(int device, int index) { return answer("gdkey", device, index); }
    public boolean K7iD_IsLinkedAccount() { return answer(true); }
    public boolean K7iD_K7iDStatus(String key) { return answer(true, key); }
    public int K7iD_GetK7iDStatusCode() { return answer(34); }
    public boolean K7iD_UploadCloudSave(String key, String text) { return answer(true, key, text); }
    public boolean K7iD_DownloadCloudSave(String key) { return answer(true, key); }
    public String K7iD_GetCloudSaveData() { return answer("cloud"); }
    public String K7iD_GetRequestVersion() { return answer(null); }
}
