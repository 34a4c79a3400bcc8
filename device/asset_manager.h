// Read access to the files of the application package, which here is a directory.
#pragma once

#include <jni.h>
#include <sys/types.h>

#include <cstddef>

struct AAssetManager;
struct AAsset;

inline constexpr int AASSET_MODE_UNKNOWN = 0;

extern "C" {

// The manager of the mounted package; null for a null Java object.
AAssetManager* AAssetManager_fromJava(JNIEnv* env, jobject assetManager);

// Null when the package holds no such file. No name reaches outside the package.
AAsset* AAssetManager_open(AAssetManager* manager, const char* name, int mode);

off_t AAsset_getLength(AAsset* asset);

// Like lseek: the new position, or -1.
off_t AAsset_seek(AAsset* asset, off_t offset, int whence);

// The bytes read: 0 at the end, negative on an error.
int AAsset_read(AAsset* asset, void* buffer, size_t count);

void AAsset_close(AAsset* asset);

// For the host: makes this directory the application package.
void DeviceMountPackage(const char* directory);
}
