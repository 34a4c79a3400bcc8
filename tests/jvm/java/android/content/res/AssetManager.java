package android.content.res;

/** Only its name matters: the library hands it straight to the asset manager. */
public final class AssetManager {}
