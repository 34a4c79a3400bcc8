#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/fixed_text.h"
#include "src/text/format.h"

struct FSFile;

inline constexpr size_t kFileBufferSize = 0x50000;
inline constexpr size_t kTextSize = 2048;

// Scratch space that anyone may overwrite: nothing in it survives a call into another part of the game.
extern const std::span<uint8_t> FileBuffer;
void ClearFileBuffer();
extern FixedText<kTextSize> TmpStr;
extern FixedText<kTextSize> eStr;

// Start-up, the start of every frame, whole files and the backup memory.
class SystemObject {
public:
    // Starts every part of the game, and is therefore defined with the main flow.
    void Init();

    // Reads the keys and the pen, empties the current layer's draw lists and runs the scene sprites.
    void PreFrameProcess();

    bool FileExists(std::string_view path) const;

    // Answers the part of `buffer` that holds the file, with a zero byte behind it. A file that does not
    // fit counts as missing; one that cannot be read to its end comes back empty.
    std::optional<std::span<uint8_t>> LoadFileToMem(std::string_view path, std::span<uint8_t> buffer) const;

    // A text that is too long is cut. A missing one reads "missing" and answers false.
    bool LoadText(std::string_view path, std::span<char> text) const;

    // Zero-filled bytes, and their release; releasing none does nothing.
    static std::unique_ptr<uint8_t[]> Malloc(size_t size);
    static void Free(std::unique_ptr<uint8_t[]> bytes);

    bool ReadSRAM(int offset, std::span<uint8_t> buffer);

    // All or nothing. Answers whether the bytes are safely on the medium.
    bool WriteSRAM(int offset, std::span<const uint8_t> data);

    bool sceneSpritesOn = true;
    bool backupError = false;  // the last ReadSRAM failed

private:
    void InitBackupMemory();
    bool FinishBackupRequest() const;
    // Reads as much as fits, and answers how much that is: 0 when the read fails.
    size_t ReadAndClose(FSFile& file, std::string_view path, std::span<uint8_t> buffer) const;

    int lockId_ = 0;
    bool loadLogOn_ = true;
};

extern SystemObject systemDS;

// The text in a file, cut to fewer than N bytes: ReadText<128>("/qtext/t_%i.txt", puzzle).
template <size_t N = kTextSize, typename... Arguments>
FixedText<N> ReadText(std::string_view pathFormat, const Arguments&... arguments) {
    FixedText<N> text;
    systemDS.LoadText(Format(pathFormat, arguments...), text);
    return text;
}
