// Movies, which the activity decodes into a texture that is drawn under the game's main screen.
#pragma once

#include <string_view>

// Starts the movie at a path of the data tree; false when the activity cannot play it.
bool MO_PlayMovie(std::string_view path);
void MO_StopMovie();
void MO_PauseMovie(bool pause);

// True until the movie has ended.
bool MO_GetState();

// In seconds.
float MO_GetPosition();

// From 0 to 1.
void MO_SetVolume(float volume);

// Render thread: replaces the movie texture and answers its GL name.
unsigned MO_CreateTexture(int width, int height);

// Render thread: draws the newest frame, fitted into the current layer's main view.
void MO_Render();
