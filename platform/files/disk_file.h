#pragma once

#include <cstdint>
#include <span>

// An open regular file of the device's storage. One that failed to open reads nothing and writes nothing.
class DiskFile {
public:
    enum class Access { Read, Update, Create };

    DiskFile(const char* path, Access access);
    ~DiskFile() { Close(); }
    DiskFile(const DiskFile&) = delete;
    DiskFile& operator=(const DiskFile&) = delete;

    bool IsOpen() const { return descriptor_ >= 0; }

    // As it was when the file was opened.
    int64_t Length() const { return length_; }

    // Answers the number of bytes that arrived before the end of the file or an error.
    size_t Read(int64_t offset, std::span<uint8_t> buffer) const;
    bool ReadAll(int64_t offset, std::span<uint8_t> buffer) const {
        return Read(offset, buffer) == buffer.size();
    }

    // Writes the bytes and closes the file. True only once they have reached the disk.
    bool WriteAndClose(std::span<const uint8_t> bytes);

private:
    bool Close();

    int descriptor_ = -1;
    int64_t length_ = 0;
};

// True only when there certainly is no such file, as opposed to one that cannot be reached.
bool IsMissingFile(const char* path);

// Gives a file this content, all or nothing, even if the process dies or the power fails meanwhile.
bool ReplaceFile(const char* path, std::span<const uint8_t> content);
