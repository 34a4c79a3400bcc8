/*
 * Puts the platform's files and backup memory behind simple calls, and runs the work at the start
 * of each frame. Texts pass through the shared FileBuffer: LoadText clears it, LoadFileToMem fills
 * it through ReadAndClose, and the result is copied out. Reads and writes of the backup memory
 * take the lock, start an asynchronous request and leave the waiting and unlocking to
 * FinishBackupRequest. They need the lock ID that InitBackupMemory obtains.
 */
#include "src/system.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/bridges/storage.h"
#include "platform/byte_reader.h"
#include "platform/files/card.h"
#include "platform/files/file_system.h"
#include "platform/os.h"
#include "src/graphics/object_manager.h"
#include "src/graphics/video.h"
#include "src/input/input.h"
#include "src/input/pen.h"

namespace {

constexpr int kLockPanicLine = 316;

std::array<uint8_t, kFileBufferSize> fileBufferBytes{};

void LogMissing(std::string_view path) { OS_Printf(" Can't find the file : %s ", Path(path).c_str()); }

}  // namespace

// Set at compile time, so initialisers in other source files can use it whatever order they run
// in.
constinit const std::span<uint8_t> FileBuffer = fileBufferBytes;

// One call, not a loop over the span: a build without optimisation would clear it a byte at a time.
void ClearFileBuffer() { std::memset(FileBuffer.data(), 0, FileBuffer.size()); }

FixedText<kTextSize> TmpStr;
FixedText<kTextSize> eStr;

SystemObject systemDS;

void SystemObject::InitBackupMemory() {
    CARD_Init();
    CARD_CreateDirectory(CARD_GetFileName("data"));
    lockId_ = OS_GetLockID();
    if (lockId_ == 0) OSi_Panic("src/system", kLockPanicLine, "demo fatal error! OS_GetLockID() failed");
    CARD_LockBackup(lockId_);
    CARD_IdentifyBackup(0);
    CARD_UnlockBackup(lockId_);
}

void SystemObject::PreFrameProcess() {
    input.Update();
    video.PreFrameProcess();
    pen.Process();
    // Turning the scene sprites off leaves the input and the draw lists running.
    if (!sceneSpritesOn) return;
    for (ObjectManagerObject* sprites : {objManager.get(), objSubManager.get()}) {
        sprites->ProcessAll();
        sprites->DrawAll();
    }
}

bool SystemObject::FileExists(std::string_view path) const {
    FSFile file;
    if (!FS_OpenFile(&file, path)) return false;
    FS_CloseFile(&file);
    return true;
}

std::optional<std::span<uint8_t>> SystemObject::LoadFileToMem(std::string_view path,
                                                              std::span<uint8_t> buffer) const {
    FSFile file;
    if (!FS_OpenFile(&file, path)) {
        LogMissing(path);
        return std::nullopt;
    }
    // A length equal to the buffer's is refused too, because the closing zero needs a byte: a
    // buffer of 100 takes a file of at most 99.
    if (FS_GetLength(&file) >= std::ssize(buffer)) {
        // A part of it would read as the whole.
        OS_Printf(" The file is too large : %s ", Path(path).c_str());
        FS_CloseFile(&file);
        return std::nullopt;
    }
    const size_t length = ReadAndClose(file, path, buffer);
    // After a failed read the length is 0, so the zero goes to the front and the answer is an
    // empty span, not nullopt.
    buffer[length] = 0;
    return buffer.first(length);
}

bool SystemObject::LoadText(std::string_view path, std::span<char> text) const {
    const Path name(path);  // the path may lie in `text` or in FileBuffer
    ClearFileBuffer();
    std::ranges::fill(text, '\0');

    const auto loaded = LoadFileToMem(name, FileBuffer);
    if (!loaded) {
        CopyText(text, "missing");
        return false;
    }
    CopyText(text, ByteReader(*loaded).Text(loaded->size()));
    return true;
}

// Takes over the open file and closes it whether or not the read succeeds, so callers must not
// close it again.
size_t SystemObject::ReadAndClose(FSFile& file, std::string_view path, std::span<uint8_t> buffer) const {
    const int length = FS_GetLength(&file);
    const auto wanted = buffer.first(std::min<size_t>(length, buffer.size()));
    // A short read counts as a failure, so the caller never gets part of a file as if it were
    // whole.
    const bool complete = FS_ReadFile(&file, wanted) == std::ssize(wanted);
    FS_CloseFile(&file);
    if (!complete) return 0;
    if (loadLogOn_) OS_Printf("### LoadFile [%7d] : %s\n", length, Path(path).c_str());
    return wanted.size();
}

std::unique_ptr<uint8_t[]> SystemObject::Malloc(size_t size) { return std::make_unique<uint8_t[]>(size); }

// Taking the pointer by value makes the caller move it in and give up ownership.
void SystemObject::Free(std::unique_ptr<uint8_t[]> bytes) { bytes.reset(); }

bool SystemObject::ReadSRAM(int offset, std::span<uint8_t> buffer) {
    CARD_LockBackup(lockId_);
    // The request may still be filling the buffer until FinishBackupRequest returns, so nothing
    // may read it before then.
    CARD_ReadEepromAsync(offset, buffer);
    backupError = !FinishBackupRequest();
    return !backupError;
}

// A failure shows only in the answer; backupError is left as the last read set it.
bool SystemObject::WriteSRAM(int offset, std::span<const uint8_t> data) {
    CARD_LockBackup(lockId_);
    CARD_WriteAndVerifyEepromAsync(offset, data);
    return FinishBackupRequest();
}

bool SystemObject::FinishBackupRequest() const {
    CARD_WaitBackupAsync();
    // Fetched while the lock is still held, so that the result belongs to this request.
    const bool succeeded = CARD_GetResultCode() == CardResult::Success;
    CARD_UnlockBackup(lockId_);
    return succeeded;
}
