#pragma once

// Render thread: draws every layer into the window, then the loupe.
void GX_Render();

// Shows, for one displayed frame, what lies under the finger in a circle above it.
void GX_SetLoupe();
inline void GX_UpdateLoupe() {}
