/*
 * Notes the engine's requests in the living EngineWatch and passes each wrapped call on to its
 * real function. The wrappers are free functions, so they find the object through one static
 * pointer and only forward when it is null. Cues arrive by a listener instead, which the
 * constructor sets and the destructor removes.
 */
#include "tests/harness/engine_watch.h"

#include <cstdarg>
#include <cstdio>

#include "device/audio_output.h"
#include "platform/files/file_system.h"
#include "tests/harness/wrapped.h"

namespace {

constexpr std::string_view kMissingPrefix = " Can't find the ";

EngineWatch* watch = nullptr;

void CheckPicture(std::string_view path) {
    if (!watch || !watch->checksPictures || path.empty()) return;
    FSFile file;
    if (!FS_OpenFile(&file, path)) watch->missing.insert("picture : " + std::string(path));
}

}  // namespace

EngineWatch::EngineWatch(bool checkPictures) : checksPictures(checkPictures) {
    watch = this;
    audio_output::SetCueListener({
        .started = [this](std::string_view name) { sounds.emplace_back(name); },
        .missing = [this](std::string_view name) { missing.insert("cue : " + std::string(name)); },
    });
}

EngineWatch::~EngineWatch() {
    // The listener's functions hold `this`, so they must go before the object does.
    audio_output::SetCueListener({});
    watch = nullptr;
}

void WrapPrintf(const char* format, ...) {
    std::array<char, 1024> buffer{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);

    const std::string_view line = buffer.data();
    // What follows the prefix is kept, such as "file : /stext/sys_1.txt".
    if (watch && line.starts_with(kMissingPrefix)) watch->missing.emplace(line.substr(kMissingPrefix.size()));
    // The text is already formatted; passed as the format itself, a percent sign in it would be
    // read again.
    RealPrintf("%s", buffer.data());
}

TextureId WrapLoadTexture(std::string_view path) {
    CheckPicture(path);
    return RealLoadTexture(path);
}

void WrapLoadBG(Screen screen, Plane plane, int slot, std::string_view path) {
    CheckPicture(path);
    // An empty path leaves the noted name alone, and the range check keeps at(plane) from
    // throwing.
    const bool loads = !path.empty() && plane >= kBG0 && plane < kPlaneCount;
    if (watch && loads && GX_GetLayer() == LAYER_GAME) watch->backgrounds.at(screen).at(plane) = path;
    RealLoadBG(screen, plane, slot, path);
}
