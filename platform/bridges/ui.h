// The activity's user interface. Texts from it are cut to their destination.
#pragma once

#include <span>
#include <string_view>

#include "platform/geometry.h"

void OS_GetAppVersion(std::span<char> version);

// Opens the text editor; poll UI_GetEditState, which is true while it stays open.
void UI_StartEditText(std::string_view text, int maxLength);
bool UI_GetEditState();
void UI_GetEditText(std::span<char> text);

// `area` is in logical coordinates of the current layer's main screen.
void UI_StartWebView(std::string_view url, Rect area);
void UI_EndWebView();
void UI_OpenBrowser(std::string_view url);

void UI_ShowToast(std::string_view text);

// True keeps the display on.
void UI_SetIdleTimerDisabled(bool disabled);

// Asks the activity to close, and returns: frames go on until it does.
void UI_ExitApp();

// Only remembered; the activity is not told.
void UI_SetStatusBarStyle(int style);
int UI_GetStatusBarStyle();
