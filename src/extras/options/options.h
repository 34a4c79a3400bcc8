#pragma once

#include <optional>

#include "src/extras/modal_window.h"
#include "src/extras/options/help.h"
#include "src/extras/options/volume_panel.h"
#include "src/fixed_vector.h"

// The options window. It shows the web site, the guide, the help and the volumes itself, and leaves the
// other commands to its caller.
class oOptionObject {
public:
    enum class Form {
        Full,  // at the title
        Half,  // in the bag: only the guide, the help and the volumes
    };
    enum class Command { Site, Guide, Help, Volume, Upload, Download, Language };

    explicit oOptionObject(Form form);

    // Answers Upload, Download or Language, or nothing when the player only closed the window.
    std::optional<Command> Process();

private:
    struct Row {
        Command command = Command::Site;
        oButtonObject button;
    };

    void DrawButtons();
    std::optional<Command> ClickedCommand();
    // False when it is the caller's to carry out.
    bool CarryOut(Command command);

    ModalWindow window_;
    oButtonObject closeButton_;
    FixedVector<Row, 7> rows_;
    VolumePanel volumePanel_;
    oHelpObject help_;
    oDialogObject messageDialog_{DialogSize::Large};
};
