/*
 * Drives the activity's movie player and draws its frames. MO_PlayMovie starts a movie,
 * MO_CreateTexture supplies the texture and the movie's size, and MO_Render asks for an update and
 * draws. movieState records only that a start succeeded and no stop followed, whereas MO_GetState
 * asks the activity.
 */
#include "platform/bridges/movie.h"

#include <cstdint>
#include <utility>

#include "platform/bridges/activity_call.h"
#include "platform/display/gl_object.h"
#include "platform/display/gl_renderer.h"
#include "platform/display/view.h"
#include "platform/files/file_system.h"
#include "platform/never_destroyed.h"

namespace {

constexpr float kSecondsPerMillisecond = 0.001f;

NeverDestroyed<GlObject> movieTex;
int movieW = 0;
int movieH = 0;
bool movieState = false;

// As large as the view allows, in the centre of its frame.
RectF FitInto(const ViewportInfo& view) {
    int64_t width = view.logical.w;
    int64_t height = view.logical.h;
    // Comparing cross products avoids fractions: a 1280 by 720 movie in a 256 by 192 view has
    // 245760 > 184320, so it keeps the full width and gets 184320 / 1280 = 144 rows.
    if (movieW * height > movieH * width) {
        height = movieH * width / movieW;
    } else {
        width = movieW * height / movieH;
    }
    Point2D frame = {view.parameters.wideWidth, view.parameters.midHeight};
    if (view.rotated) std::swap(frame.x, frame.y);
    return {static_cast<float>((frame.x - width) / 2), static_cast<float>((frame.y - height) / 2),
            static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

bool MO_PlayMovie(std::string_view path) {
    const FileLocation file = FS_GetLocalizedFileName(path);
    // A nonzero offset selects the Java overload that also takes offset and length; otherwise the
    // path goes alone.
    if (file.offset != 0) {
        movieState = CallActivity<bool>("MO_PlayMovie", "(Ljava/lang/String;II)Z", file.path, file.offset,
                                        file.length);
    } else {
        movieState = CallActivity<bool>("MO_PlayMovie", "(Ljava/lang/String;)Z", file.path);
    }
    return movieState;
}

void MO_StopMovie() {
    CallActivity("MO_ReleaseMovie", "()V");
    movieTex->Reset();
    movieState = false;
}

void MO_PauseMovie(bool pause) { CallActivity("MO_PauseMovie", "(Z)V", pause); }

bool MO_GetState() { return CallActivity<bool>("MO_GetState", "()Z"); }

float MO_GetPosition() {
    return static_cast<float>(CallActivity<int>("MO_GetPosition", "()I")) * kSecondsPerMillisecond;
}

void MO_SetVolume(float volume) { CallActivity("MO_SetVolume", "(F)V", volume); }

unsigned MO_CreateTexture(int width, int height) {
    *movieTex = GlObject::NewTexture();
    movieW = width;
    movieH = height;
    return movieTex->Name();
}

void MO_Render() {
    if (!movieState) return;
    Matrix transform{};
    const int received = JNI_CopyArray(transform, CallActivity<LocalRef>("MO_UpdateTexture", "()[F"));
    const ViewportInfo view = GX_GetViewport(kMainScreen);
    // FitInto divides by the movie's size, so this check has to come before it.
    if (movieW <= 0 || movieH <= 0 || view.logical.w <= 0 || view.logical.h <= 0) return;
    // The transform counts only when all its elements arrived; a null or short array, or a failed
    // copy, passes nullptr.
    GL_DrawMovie(*movieTex, FitInto(view), received == std::ssize(transform) ? &transform : nullptr);
}
