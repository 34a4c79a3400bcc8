/*
 * Runs a HintPanel as a screen of its own, drawing one frame before the fade in so that the
 * picture is there when the light comes up.
 */
#include "src/puzzle/hints/hint_screen.h"

#include "src/core.h"

oHintScreenObject::oHintScreenObject() : panel_({.textSize = 500}) {
    for (int hint = 0; hint < kHintsPerPuzzle; ++hint) panel_.AddHint(0);
}

void oHintScreenObject::OnHint() {
    const auto drawPanel = [this] { panel_.DrawAll(); };
    panel_.Open();
    RunFrame(drawPanel);
    draw.FadeInOnlyMain();

    RunFramesUntil([this] { return panel_.HandleInput(); }, drawPanel);

    draw.FadeOutOnlyMain();
    panel_.Close();
    RunFrame();
    SetPriorities(kMainScreen, {.bg0 = 1, .bg1 = 2});
}
