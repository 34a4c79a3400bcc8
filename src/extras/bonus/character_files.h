#pragma once

#include "src/fixed_vector.h"
#include "src/text/rubi.h"
#include "src/widgets/button.h"
#include "src/widgets/menu_scene.h"

// Two pages of portraits. A touch opens that person's file on the sub screen.
class ChrViewModeObject {
public:
    ChrViewModeObject();

    void Do();

private:
    static constexpr int kFilesPerPage = 20;

    struct Page {
        FixedVector<oButtonObject, kFilesPerPage> files;
        oButtonObject turnButton;  // leads to the other page
    };

    void DrawAll();
    bool Choose();
    // Files count from 1.
    void DoChrView(int file);
    void WriteFile(int file);

    MenuScene scene_;
    oButtonObject backButton_;
    std::array<Page, 2> pages_;
    int page_ = 0;
    bool fileShown_ = false;
    CRubi rubi_;
};
