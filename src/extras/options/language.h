#pragma once

#include <optional>

#include "src/extras/modal_window.h"
#include "src/fixed_vector.h"

// The language window. It offers the languages that are published together with the current one.
class oLanguageObject {
public:
    // False for the languages that are published alone.
    static bool HasChoice();

    oLanguageObject();

    // Answers whether a language was set, and saved. The first run's window cannot be closed, and takes a
    // choice without asking.
    bool DoSelect(bool firstRun);

private:
    struct Row {
        Language language = kEnglish;
        oButtonObject button;
    };

    void DrawAll(bool firstRun);
    std::optional<Language> ChosenLanguage(bool firstRun);

    ModalWindow window_{"option_window_full.spr"};
    AnimationShellObject title_;
    AnimationShellObject selectFrame_;
    oButtonObject closeButton_;
    FixedVector<Row, kLanguageCount> rows_;
    oDialogObject confirmDialog_{DialogSize::Large};
};
