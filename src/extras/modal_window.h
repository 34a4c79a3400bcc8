#pragma once

#include <string_view>

#include "src/frame.h"
#include "src/sound/sound_ids.h"
#include "src/widgets/dialog.h"

// A window over a dimmed screen, on a layer of its own: the frame of the options, the help pages, the
// account dialogs and the like. Its owner brings the buttons.
//
//     window_.Open();
//     window_.Heading("/stext/sys_920.txt");
//     window_.Run([&] { okButton_.Process(); }, [&] { return okButton_.Clicked(); });
//     window_.Close();
class ModalWindow {
public:
    static constexpr Point2D kCenter = {kCenterX, 568};
    static constexpr int kHeadingY = 120;

    // By default the tall frame with a bar for the heading.
    explicit ModalWindow(std::string_view sheet = "korvexid_frame_00.spr", Point2D center = kCenter);

    // Selects the layer, grows the window and clears the text canvas. A window that is open already keeps the
    // layer to return to.
    void Open(Layer layer = LAYER_SYSTEM);
    // Clears the text canvas, shrinks the window and returns to the layer that the first Open found.
    void Close();

    // The text of a file, centred on y. It stays until the window closes.
    void Heading(std::string_view textFile, int y = kHeadingY);
    void Body(std::string_view textFile, int y);

    // Draws the open window for this frame.
    void Play() { frameDialog_.Play(); }

    // Runs frames of the window and its contents until `leave` answers true. That handles the input within
    // the frame, so it may open further windows.
    template <typename Draw, typename Leave>
    void Run(Draw&& drawContents, Leave&& leave) {
        for (;; video.VSyncProcess()) {
            systemDS.PreFrameProcess();
            Play();
            drawContents();
            if (leave()) return;
        }
    }

private:
    oDialogObject frameDialog_;
    Layer previousLayer_ = LAYER_GAME;
    bool open_ = false;
    CRubi rubi_;
};

// The cross in a window's corner, by default the tall frame's. It also answers the Back key.
oButtonObject CloseButton(Point2D at = {616, 55});

// A button of a window, always drawn. Its animations are `name` followed by "0" and, while held, by "1".
oButtonObject CommandButton(std::string_view sheet, std::string_view name, Point2D at,
                            int clickSound = kSoundClick);
oButtonObject CenteredCommandButton(std::string_view sheet, std::string_view name, int y);

// The two panels behind the lower half of a tall frame that offers two commands.
AnimationShellObject CommandPanels();
