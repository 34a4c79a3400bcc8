// The application package, as the other devices read it.
#pragma once

#include <memory>

#include "device/asset_manager.h"

AAssetManager* MountedPackage();

struct AssetCloser {
    void operator()(AAsset* asset) const { AAsset_close(asset); }
};
using Asset = std::unique_ptr<AAsset, AssetCloser>;

// Null when there is no such file.
inline Asset OpenAsset(AAssetManager* package, const char* name) {
    return Asset(AAssetManager_open(package, name, AASSET_MODE_UNKNOWN));
}
