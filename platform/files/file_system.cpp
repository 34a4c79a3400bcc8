/*
 * Finds a file by trying name candidates in turn and records in an FSFile where its bytes lie. No
 * handle is kept: each read opens the asset or the pack anew from the stored path, and packOffset
 * decides which. That works because the pack's index accepts no offset inside its 20-byte header,
 * so a packed entry cannot have offset 0. Position and scramble stream move on together, so a file
 * has to be read front to back through FS_ReadFile.
 */
#include "platform/files/file_system.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <initializer_list>
#include <memory>

#include "device/asset_manager.h"
#include "platform/bridges/activity_call.h"
#include "platform/files/data_pack.h"
#include "platform/files/disk_file.h"
#include "platform/os.h"

namespace {

// By Language.
constexpr std::array<Locale, kLanguageCount> kLocales = {{
    {"ja", "JP", "JP"},
    {"en", "EU", "EU"},
    {"es", "EU", "EU"},
    {"fr", "EU", "EU"},
    {"it", "EU", "EU"},
    {"de", "EU", "EU"},
    {"ko", "EU", "EU"},
    {"en", "US", "US"},
    {"fr", "EU", "EU"},
    {"zh", "CN", "EU"},
    {"zh", "TW", "EU"},
}};

// Marks the place of a language's folder in a path; the prefixes do that job here.
constexpr std::string_view kLanguagePlaceholder = "?/";

// Movies lie plain in the pack, because the activity reads them itself.
constexpr std::string_view kPlainExtension = ".mp4";

// A file of the application package. One that is missing has no bytes.
class PackageFile {
public:
    explicit PackageFile(std::string_view name)
        : manager_(CallActivity<LocalRef>("getAssets", "()Landroid/content/res/AssetManager;")) {
        const Path terminated(name);
        AAssetManager* package = AAssetManager_fromJava(jniEnv, manager_.get());
        // A name that was cut to fit, or that contains a zero byte, would open a different asset,
        // so it counts as missing.
        if (!package || terminated != name) return;
        asset_.reset(AAssetManager_open(package, terminated.c_str(), AASSET_MODE_UNKNOWN));
    }

    int Length() const {
        const off_t length = asset_ ? AAsset_getLength(asset_.get()) : 0;
        // A length beyond int is reported as 0, which OpenCandidate takes for a missing asset.
        return length > INT_MAX ? 0 : static_cast<int>(length);
    }

    int Read(int position, std::span<uint8_t> buffer) const {
        if (!asset_ || position < 0 || AAsset_seek(asset_.get(), position, SEEK_SET) != position) return 0;
        std::span<uint8_t> rest = buffer;
        while (!rest.empty()) {
            const int count = AAsset_read(asset_.get(), rest.data(), rest.size());
            if (count <= 0) break;
            rest = rest.subspan(count);
        }
        return static_cast<int>(buffer.size() - rest.size());
    }

private:
    // Holds the Java object as long as the native manager is in use. Declared before asset_, it is
    // destroyed after it, so the asset is closed first.
    LocalRef manager_;
    std::unique_ptr<AAsset, void (*)(AAsset*)> asset_{nullptr, AAsset_close};
};

// Opens the file whose name these pieces make up.
bool OpenCandidate(FSFile* file, std::initializer_list<std::string_view> pieces) {
    const Path name = JoinPath(pieces);
    if (name.empty()) return false;
    // An asset of length 0 looks the same as a missing one here, so the search goes on in the
    // pack. A pack entry of length 0, by contrast, does count as found.
    if (const int length = FS_GetLength(name); length > 0) {
        *file = {.length = length, .path = name};
        return true;
    }
    const std::optional<PackedFile> entry = FindPackEntry(name);
    if (!entry) return false;
    *file = {.length = entry->length,
             .packOffset = entry->offset,
             .stream = ScrambleStream(kPackScrambleSeed + entry->offset),
             .scrambled = !name.view().ends_with(kPlainExtension),
             .path = Path(entry->packPath)};
    return true;
}

// For US English, "/script/logo.gds" is tried as "data-en-US/script/logo.gds",
// "data-en/script/logo.gds", "data-US/script/logo.gds" and "data/script/logo.gds"; the first hit
// ends the search. The record is reset beforehand, so after a failure it has length 0 and an empty
// path.
bool OpenLocalized(FSFile* file, std::string_view path) {
    const Locale& locale = FS_GetLocale();
    FS_InitFile(file);
    if (path.empty()) return false;
    return OpenCandidate(file, {"data-", locale.language, "-", locale.regionWithLanguage, path}) ||
           OpenCandidate(file, {"data-", locale.language, path}) ||
           OpenCandidate(file, {"data-", locale.regionAlone, path}) || OpenCandidate(file, {"data", path});
}

int ReadPackEntry(FSFile* file, std::span<uint8_t> buffer) {
    const DiskFile pack(file->path.c_str(), DiskFile::Access::Read);
    const size_t count = pack.Read(int64_t{file->packOffset} + file->position, buffer);
    // The stream gets just the bytes that arrived. FS_ReadFile advances the position by the same
    // count, which keeps the two in step after a short read.
    if (file->scrambled) file->stream.Apply(buffer.first(count));
    return static_cast<int>(count);
}

}  // namespace

const Locale& FS_GetLocale() { return kLocales[OS_GetLanguage()]; }

void FS_InitFile(FSFile* file) { *file = FSFile(); }

bool FS_OpenFile(FSFile* file, std::string_view path) {
    // The first placeholder is taken out: "/movie/?/a.mp4" becomes "/movie/" plus "a.mp4". If the
    // joined path is too long, JoinPath answers an empty one and the open fails.
    const size_t at = path.find(kLanguagePlaceholder);
    if (at == std::string_view::npos) return OpenLocalized(file, path);
    return OpenLocalized(file, JoinPath({path.substr(0, at), path.substr(at + kLanguagePlaceholder.size())}));
}

int FS_GetLength(const FSFile* file) { return file->length; }

int FS_ReadFile(FSFile* file, std::span<uint8_t> buffer) {
    // Limits the read to what is left of the file: at position 90 of 100, a 64-byte buffer gets 10
    // bytes and its other 54 stay untouched. For a packed file this also keeps the read from
    // running into the next entry.
    const std::span wanted = buffer.first(std::min<size_t>(buffer.size(), file->length - file->position));
    if (wanted.empty()) return 0;
    const int count =
        file->packOffset != 0 ? ReadPackEntry(file, wanted) : FS_LoadFile(wanted, file->path, file->position);

    // Nothing stale is left where the file's bytes should have been.
    std::ranges::fill(wanted.subspan(count), 0);
    file->position += count;
    return count;
}

bool FS_CloseFile(FSFile* file) {
    FS_InitFile(file);
    return true;
}

FileLocation FS_GetLocalizedFileName(std::string_view path) {
    FSFile file;
    // The result can be ignored, since a failed search leaves the empty record that the caller
    // expects.
    OpenLocalized(&file, path);
    return {file.path, file.packOffset, file.length};
}

int FS_GetLength(std::string_view assetName) { return PackageFile(assetName).Length(); }

int FS_LoadFile(std::span<uint8_t> buffer, std::string_view assetName, int position) {
    return PackageFile(assetName).Read(position, buffer);
}
