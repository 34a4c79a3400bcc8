/*
 * Wraps a POSIX descriptor for positioned reads and for writing a file in one go. The constructor
 * leaves either an open regular file with its length or descriptor -1, on which later system calls
 * simply fail. ReplaceFile writes and syncs a sibling, renames it over the target and then syncs
 * the directory. The sync has to precede the rename, or a power cut could leave the name on
 * incomplete content.
 */
#include "platform/files/disk_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

namespace {

constexpr mode_t kNewFileMode = 0666;

int OpenFlags(DiskFile::Access access) {
    switch (access) {
        case DiskFile::Access::Read: return O_RDONLY;
        case DiskFile::Access::Update: return O_RDWR;
        case DiskFile::Access::Create: return O_WRONLY | O_CREAT | O_TRUNC;
    }
    return O_RDONLY;
}

template <typename SystemCall>
auto Uninterrupted(SystemCall call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

void SyncDirectoryOf(const std::string& path) {
    // "/a/b.new" gives "/a/."; without a slash, npos + 1 wraps to 0 and the result is ".", the
    // working directory.
    const std::string directory = path.substr(0, path.rfind('/') + 1) + '.';
    const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    Uninterrupted([&] { return fsync(descriptor); });
    close(descriptor);
}

}  // namespace

// Without O_NONBLOCK, a pipe of that name would hang the game.
DiskFile::DiskFile(const char* path, Access access)
    : descriptor_(Uninterrupted(
          [&] { return open(path, OpenFlags(access) | O_CLOEXEC | O_NONBLOCK, kNewFileMode); })) {
    struct stat status {};
    if (IsOpen() && fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode)) {
        length_ = status.st_size;
    } else {
        Close();
    }
}

size_t DiskFile::Read(int64_t offset, std::span<uint8_t> buffer) const {
    std::span<uint8_t> rest = buffer;
    while (!rest.empty()) {
        // One pread may deliver less than was asked for, hence the loop; 0 is the end of the file,
        // a negative count an error.
        const ssize_t count =
            Uninterrupted([&] { return pread(descriptor_, rest.data(), rest.size(), offset); });
        if (count <= 0) break;
        offset += count;
        rest = rest.subspan(count);
    }
    return buffer.size() - rest.size();
}

bool DiskFile::WriteAndClose(std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t count = Uninterrupted([&] { return write(descriptor_, bytes.data(), bytes.size()); });
        if (count <= 0) return false;
        bytes = bytes.subspan(count);
    }
    return Uninterrupted([&] { return fsync(descriptor_); }) == 0 && Close();
}

// The member becomes -1 before close runs, so a second call cannot close a number that another
// open has reused. EINTR is not retried, because Linux has released the descriptor even then.
bool DiskFile::Close() { return IsOpen() && close(std::exchange(descriptor_, -1)) == 0; }

bool IsMissingFile(const char* path) {
    // Not stat: a link whose target is out of reach is no proof that there is no file.
    struct stat status {};
    return *path != '\0' && lstat(path, &status) != 0 && errno == ENOENT;
}

bool ReplaceFile(const char* path, std::span<const uint8_t> content) {
    const std::string sibling = std::string(path) + ".new";
    const bool written = DiskFile(sibling.c_str(), DiskFile::Access::Create).WriteAndClose(content);
    if (!written || std::rename(sibling.c_str(), path) != 0) {
        unlink(sibling.c_str());
        return false;
    }
    // The new content is in place by now, so a directory that cannot be synced is no failure.
    SyncDirectoryOf(sibling);
    return true;
}
