/*
 * Loads the shared library and resolves each entry point by its exported name. It throws as soon
 * as one is absent, so a returned Library has no null entry.
 */
#include "host/library.h"

#include <dlfcn.h>

#include <string>

#include "host/player_error.h"

namespace {

template <typename Function>
void Find(void* handle, const char* name, Function& entry) {
    entry = reinterpret_cast<Function>(dlsym(handle, name));
    if (!entry) throw PlayerError(std::string("the library has no ") + name);
}

}  // namespace

Library LoadLibrary(const std::filesystem::path& file) {
    // RTLD_NOW makes an unresolved function fail here instead of at its first call.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw PlayerError(dlerror());

    Library library;
    Find(handle, "JNI_OnLoad", library.onLoad);
    Find(handle, "Java_com_Korvex_VN4S_MainActivity_render", library.render);
    Find(handle, "Java_com_Korvex_VN4S_MainActivity_setViewSize", library.setViewSize);
    Find(handle, "Java_com_Korvex_VN4S_MainActivity_suspend", library.suspend);
    Find(handle, "Java_com_Korvex_VN4S_MainActivity_resume", library.resume);
    // In a JNI name, _1 stands for an underscore: the Java method is MO_CreateTexture.
    Find(handle, "Java_com_Korvex_VN4S_MainActivity_MO_1CreateTexture", library.createMovieTexture);
    return library;
}
