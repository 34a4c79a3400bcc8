/*
 * Passes user interface requests to the activity and copies its texts into the caller's buffers.
 * Web view areas are first converted from logical coordinates to window pixels through the main
 * screen's viewport. The status bar style is the one value held on this side.
 */
#include "platform/bridges/ui.h"

#include <cstdint>

#include "platform/bridges/activity_call.h"
#include "platform/display/view.h"

namespace {

int statusBarStyle = 0;

// Each edge is truncated by itself, so that neighbouring areas meet.
Rect ToWindowPixels(Rect area) {
    const ViewportInfo view = GX_GetViewport(kMainScreen);
    if (view.logical.w <= 0 || view.logical.h <= 0) return {};
    const WidePoint from = GX_LPtoDP(view, WidePoint{area.x, area.y});
    // The far edge is converted as a point, and the size is the difference. At a scale of 1.5, x
    // from 0 to 1 gives pixels 0 to 1, and x from 1 to 2 gives 1 to 3, without a gap. The sums are
    // in 64 bits because x + w may exceed an int.
    const WidePoint to = GX_LPtoDP(view, WidePoint{int64_t{area.x} + area.w, int64_t{area.y} + area.h});
    return {.x = static_cast<int>(from.x),
            .y = static_cast<int>(from.y),
            .w = static_cast<int>(to.x - from.x),
            .h = static_cast<int>(to.y - from.y)};
}

// A template, so that nullptr reaches CallActivity as a null string and not as a string_view.
void SetWebView(const auto& url, Rect pixels) {
    CallActivity("UI_WebView", "(Ljava/lang/String;IIII)V", url, pixels.x, pixels.y, pixels.w, pixels.h);
}

}  // namespace

void OS_GetAppVersion(std::span<char> version) {
    JNI_CopyJavaString(version, AskActivityForText("OS_GetAppVersion"));
}

void UI_StartEditText(std::string_view text, int maxLength) {
    CallActivity("UI_StartEditText", "(Ljava/lang/String;I)V", text, maxLength);
}

bool UI_GetEditState() { return CallActivity<bool>("UI_GetEditState", "()Z"); }

void UI_GetEditText(std::span<char> text) { JNI_CopyJavaString(text, AskActivityForText("UI_GetEditText")); }

void UI_StartWebView(std::string_view url, Rect area) { SetWebView(url, ToWindowPixels(area)); }

// Ending goes through the same Java method, with a null string and an all-zero area.
void UI_EndWebView() { SetWebView(nullptr, {}); }

void UI_OpenBrowser(std::string_view url) { CallActivity("UI_OpenBrowser", "(Ljava/lang/String;)V", url); }

void UI_ShowToast(std::string_view text) { CallActivity("UI_ShowToast", "(Ljava/lang/String;)V", text); }

void UI_SetIdleTimerDisabled(bool disabled) { CallActivity("UI_SetIdleTimerDisabled", "(Z)V", disabled); }

void UI_ExitApp() { CallActivity("UI_ExitApp", "()V"); }

void UI_SetStatusBarStyle(int style) { statusBarStyle = style; }

int UI_GetStatusBarStyle() { return statusBarStyle; }
