#pragma once

#include "src/graphics/animation_shell.h"
#include "src/story/opening/intro_scenery.h"
#include "src/story/speech_frame.h"
#include "src/story/window_motion.h"
#include "src/text/rubi.h"

// The drive's text window. It runs frames of its own, and draws the scenery in each.
class IntroWindow {
public:
    explicit IntroWindow(IntroScenery& scenery) : scenery_(scenery) {}

    // Opens, types a text to its voices, waits for the player and closes.
    void NewTextWindow(int text, IntroSpeaker speaker, SpeechFrame::Side side);

    int voiceIndex = 0;  // every window, and every pause in it, takes the next voice

private:
    void Open();
    void Type();
    void TypeByte(int index);
    int HurryToCode(int index);
    void Pause();
    void WaitForPlayer();
    void Close();

    void Speak();
    void HushAfterVoice();
    void PlayVoice();
    void DrawText(int from, int to);
    void DrawAll(int alpha = kOpaque);

    IntroScenery& scenery_;
    IntroSpeaker speaker_ = IntroSpeaker::Dovric;
    SpeechFrame window_;
    WaitCursor cursor_;
    AnimationShellObject dovricPlate_{"dovric_n.spr"};
    AnimationShellObject tamoPlate_{"tamo_n.spr"};
    FixedText<1024> text_;  // with its ruby taken out
    Point2D textAt_;
    CRubi rubi_;
};
