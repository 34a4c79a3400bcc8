/*
 * Serves package files from a mounted directory through the Android asset functions. One
 * process-wide manager holds the directory, and opening a name checks it, joins it to that
 * directory and yields an asset that owns a descriptor. Reading and seeking then work on that
 * descriptor without the manager or its lock. DeviceMountPackage has to come first, as nothing
 * opens until a directory is set.
 */
#include "device/asset_manager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "device/package.h"

struct AAssetManager {
    std::mutex mutex;  // music is opened on the sound card's thread
    std::string directory;
};

struct AAsset {
    int descriptor = -1;
    off_t length = 0;
};

namespace {

// The added slashes let one search find ".." at the start, in the middle or at the end: "a/.."
// becomes "/a/../" and is refused, while "a..b" passes.
bool StaysInside(std::string_view name) {
    return !name.starts_with('/') && ("/" + std::string(name) + "/").find("/../") == std::string::npos;
}

}  // namespace

AAssetManager* MountedPackage() {
    // Never destroyed: the sound card's thread may outlive the statics.
    static AAssetManager* const manager = std::make_unique<AAssetManager>().release();
    return manager;
}

// Affects later opens only; assets already open keep their descriptors.
void DeviceMountPackage(const char* directory) {
    const std::lock_guard lock(MountedPackage()->mutex);
    MountedPackage()->directory = directory;
}

AAssetManager* AAssetManager_fromJava(JNIEnv* /*env*/, jobject assetManager) {
    return assetManager ? MountedPackage() : nullptr;
}

AAsset* AAssetManager_open(AAssetManager* manager, const char* name, int /*mode*/) {
    if (!manager || !StaysInside(name)) return nullptr;
    const std::lock_guard lock(manager->mutex);
    // With no directory, the joined path would start at the root of the file system.
    if (manager->directory.empty()) return nullptr;

    // Without O_NONBLOCK, a pipe of that name would hang the game.
    const int descriptor = open((manager->directory + '/' + name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    // Asks about the open descriptor, not the path, so the answer concerns the very file that will
    // be read. Directories and pipes are turned away here.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return nullptr;
    }
    return std::make_unique<AAsset>(AAsset{descriptor, status.st_size}).release();
}

off_t AAsset_getLength(AAsset* asset) { return asset->length; }

off_t AAsset_seek(AAsset* asset, off_t offset, int whence) {
    return lseek(asset->descriptor, offset, whence);
}

// May return fewer bytes than asked. The count is capped so that the result fits an int, and a
// read interrupted by a signal is repeated.
int AAsset_read(AAsset* asset, void* buffer, size_t count) {
    ssize_t result = 0;
    do {
        result = read(asset->descriptor, buffer, std::min<size_t>(count, INT_MAX));
    } while (result < 0 && errno == EINTR);
    return static_cast<int>(result);
}

void AAsset_close(AAsset* asset) {
    // Frees the structure on return, after the descriptor is closed. Null is accepted.
    const std::unique_ptr<AAsset> owned(asset);
    if (owned) close(owned->descriptor);
}
