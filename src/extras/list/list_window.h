#pragma once

// While it lives, the main screen's text is clipped to a list's rows and lies behind the sprites.
class ListWindow {
public:
    explicit ListWindow(int bottom = 474);
    ~ListWindow();
    ListWindow(const ListWindow&) = delete;
    ListWindow& operator=(const ListWindow&) = delete;
};
