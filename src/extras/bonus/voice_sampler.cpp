/*
 * Lets the player step through two lists of voice lines and play the current one, with its text on
 * the screen. Each panel ties one speaker's constant data to three buttons and a current line.
 * That line indexes the voice list, and line + 1 numbers the text file, so the lists and the texts
 * must keep the same order. Choose acts on the panels and answers whether to leave.
 */
#include "src/extras/bonus/voice_sampler.h"

#include <span>

#include "src/core.h"
#include "src/extras/bonus/option_button.h"

// Holds views, not copies: the voice arrays must outlive it, and it must outlive the Panel that
// keeps a reference to it. Constants at namespace scope meet both needs.
struct VoiceModeObject::Speaker {
    std::string_view name;  // of the play button's animation, and in the texts' paths
    Point2D textAt;
    Point2D playAt;
    Point2D previousAt;
    Point2D nextAt;
    std::span<const int> japaneseVoices;
    std::span<const int> otherVoices;

    std::span<const int> Voices() const { return IsJapanese() ? japaneseVoices : otherVoices; }
};

namespace {

constexpr int kDovricJapanese[] = {102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 113, 114, 116, 117,
                                   119, 122, 123, 124, 126, 128, 131, 132, 133, 135, 137, 139, 140};
constexpr int kDovricOthers[] = {102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 113, 114, 117, 118,
                                 120, 123, 124, 125, 127, 129, 132, 133, 134, 136, 138, 140, 141};
// The two lists differ in length, 13 lines here and 14 in the other, so the length must be taken
// from Voices() and not from a shared constant.
constexpr int kTamoJapanese[] = {101, 112, 115, 118, 120, 121, 125, 127, 129, 130, 134, 136, 138};
constexpr int kTamoOthers[] = {101, 112, 115, 116, 119, 121, 122, 126, 128, 130, 131, 135, 137, 139};

constexpr VoiceModeObject::Speaker kDovric = {
    .name = "dovric",
    .textAt = {229, 129},
    .playAt = {154, 269},
    .previousAt = {91, 424},
    .nextAt = {231, 424},
    .japaneseVoices = kDovricJapanese,
    .otherVoices = kDovricOthers,
};

constexpr VoiceModeObject::Speaker kTamo = {
    .name = "tamo",
    .textAt = {546, 129},
    .playAt = {471, 269},
    .previousAt = {409, 424},
    .nextAt = {549, 424},
    .japaneseVoices = kTamoJapanese,
    .otherVoices = kTamoOthers,
};

oButtonObject VoiceButton(Point2D at, std::string_view animation, int clickSound = 0) {
    return OptionButton(
        {.at = at, .sheet = "voicemode_btn.spr", .animation = animation, .clickSound = clickSound});
}

}  // namespace

VoiceModeObject::Panel::Panel(const Speaker& who)
    : speaker(who),
      playButton(VoiceButton(who.playAt, who.name)),
      previousButton(VoiceButton(who.previousAt, "mae", kSoundPage)),
      nextButton(VoiceButton(who.nextAt, "next", kSoundPage)) {}

VoiceModeObject::VoiceModeObject()
    : scene_({kOverlayVoices, "voicemode_bg.bgx", "voicemode_sub.bgx"}),
      backButton_(BackButton(BackButtonPlace())),
      panels_{Panel(kDovric), Panel(kTamo)} {
    MenuScene::StopMenuMusic();
    sound.ForceBGMLoad();
    sound.LoadOtherGroup(kSoundsOfMenus);
    DrawText();
}

void VoiceModeObject::Do() {
    scene_.Run([this] { DrawAll(); }, [this] { return Choose(); });
    // A line may still be playing when the back button is clicked, so it is ended before the scene
    // closes.
    sound.EndVoice();
    scene_.Close();
}

void VoiceModeObject::DrawAll() {
    for (Panel& panel : panels_) {
        panel.playButton.Process();
        panel.previousButton.Process();
        panel.nextButton.Process();
    }
    backButton_.Process();
}

bool VoiceModeObject::Choose() {
    for (Panel& panel : panels_) {
        if (panel.playButton.Clicked()) Play(panel);
        if (panel.previousButton.Clicked()) Step(panel, -1);
        if (panel.nextButton.Clicked()) Step(panel, 1);
    }
    return backButton_.Clicked();
}

void VoiceModeObject::Play(const Panel& panel) {
    sound.PlayVoice(Format("SP_V_OP_%i", panel.speaker.Voices()[panel.line]));
}

void VoiceModeObject::Step(Panel& panel, int step) {
    const int count = static_cast<int>(panel.speaker.Voices().size());
    panel.line = (panel.line + count + step) % count;
    DrawText();
}

void VoiceModeObject::DrawText() {
    // The clear wipes the texts of both speakers, so both are written again even when one line
    // changed.
    font.ClearFontScreenMain();
    for (const Panel& panel : panels_) {
        const Speaker& speaker = panel.speaker;
        font.StringScreenCenter(ReadText<64>("/otext/%sv%i.txt", speaker.name, panel.line + 1),
                                {.x = speaker.textAt.x, .y = speaker.textAt.y, .rubi = &rubi_});
    }
}
