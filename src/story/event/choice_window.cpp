/*
 * Asks the player a question with two or three answers on the main screen and stores the answer in
 * the game state. The constructor reads whatever texts the current event has, and the load calls
 * can replace them and attach flags before one of the Ask methods runs. Ask puts the scene aside,
 * waits in a frame loop for a click, records the result and brings the scene back. Touch areas,
 * rows and choices share one index, from 0, and the stored answer is that index plus 1.
 */
#include "src/story/event/choice_window.h"

#include "src/core.h"
#include "src/fixed_vector.h"

namespace {

// The event's number comes first, then the text's: choice 2 of event 120 is read from
// /etext/sel120_2.txt.
constexpr std::string_view kTextPath = "/etext/sel%i_%i.txt";
constexpr int kQuestionNumber = 0;

constexpr int kQuestionY = 107;
constexpr int kTextX = 109;
constexpr int kAreaX = 64;
constexpr int kAreaWidth = 640;
constexpr int kAreaHeight = 65;
constexpr int kHeightPerExtraLine = 30;

Rect TouchArea(int y, std::string_view text) {
    FixedText<kTextSize> wrapped;
    const int lines = font.ReplaceString(text, wrapped, FontSize::Main);
    // The area grows downwards with the wrapped text: one line takes 65, two take 95 and three
    // take 125. The rows for three choices start about 112 apart, which leaves room for two lines.
    return {kAreaX, y, kAreaWidth, kAreaHeight + kHeightPerExtraLine * (lines - 1)};
}

}  // namespace

ChoiceWindow::ChoiceWindow() : question_(ReadIfPresent(kQuestionNumber)) {
    // Number 0 is the question, so the choices start at 1.
    int number = 1;
    for (Choice& choice : choices_) choice.text = ReadIfPresent(number++);
}

// Most events have no choices, so an absent text is no fault yet.
ChoiceWindow::ChoiceText ChoiceWindow::ReadIfPresent(int number) {
    // The placeholder stays when the file does not exist, and a later load replaces it.
    ChoiceText text("missing");
    const Path path = Format(kTextPath, systemData->currentEvent, number);
    if (systemDS.FileExists(path)) systemDS.LoadText(path, text);
    return text;
}

void ChoiceWindow::LoadQuestion() {
    systemDS.LoadText(Format(kTextPath, systemData->currentEvent, kQuestionNumber), question_);
}

void ChoiceWindow::LoadChoice(int number, int flag) {
    Choice& choice = choices_[number - 1];
    systemDS.LoadText(Format(kTextPath, systemData->currentEvent, number), choice.text);
    choice.flag = flag;
}

void ChoiceWindow::AskTwoWays() {
    constexpr Row kRows[] = {{217, 217}, {355, 355}};
    Ask(kRows);
}

void ChoiceWindow::AskThreeWays() {
    constexpr Row kRows[] = {{175, 195}, {287, 307}, {400, 420}};
    Ask(kRows);
}

void ChoiceWindow::Ask(std::span<const Row> rows) {
    draw.FadeOutOnly();
    // The overlay and the background are remembered before WaitForPick loads its own, because the
    // end of this method puts them back.
    const int sceneOverlay = overlayLayer->Type();
    overlayLayer->SetType(kOverlayChoice);
    bgManager.SaveCurrentBG();
    systemDS.sceneSpritesOn = false;

    const int pick = WaitForPick(rows);
    systemData->choiceResult = pick + 1;
    // The flag outlives the window, so the same choice shows in green when the question is asked
    // again.
    if (choices_[pick].flag != kNoFlag) systemData->SetBitFlag(choices_[pick].flag);

    draw.FadeOutOnly();
    systemDS.sceneSpritesOn = true;
    overlayLayer->SetType(sceneOverlay);
    // The scene is restored in a single frame between the fades, so the change is not seen.
    RunFrame([] {
        font.ClearFontScreenMain();
        bgManager.RestoreBG();
        bgManager.ReModifyPalette();
    });
    draw.FadeInOnlyMain();
}

// Answers an index into the choices.
int ChoiceWindow::WaitForPick(std::span<const Row> rows) {
    FixedVector<oButtonObject, 3> areas;
    // The size is read before Add raises it, so the first row takes choice 0, the second choice 1
    // and so on.
    for (const Row& row : rows) areas.Add(TouchArea(row.areaY, choices_[areas.size()].text), kSoundClick);
    const auto drawChoices = [&] {
        for (int i = 0; i < areas.size(); ++i) DrawChoice(choices_[i], rows[i].textY, areas[i].Pressing());
    };

    RunFrame([&] {
        bgManager.LoadBGXCache("choice_bg.bgx");
        drawChoices();
        font.StringCenter(question_, {.y = kQuestionY, .rubi = &rubi_});
    });
    draw.FadeInOnly();
    // The result reads -1 while the question is open, which sets it apart from an answer of 1 to
    // 3.
    systemData->choiceResult = -1;

    for (;;) {
        RunFrame([&] {
            // Areas are processed before the texts are drawn, so the pressed colour matches this
            // frame's pen. Without a valid pen the texts are not drawn again.
            for (oButtonObject& area : areas) area.Process();
            if (pen.Valid()) drawChoices();
        });
        if (const std::optional<int> pick = FirstClicked(areas)) return *pick;
    }
}

void ChoiceWindow::DrawChoice(const Choice& choice, int y, bool pressed) {
    // Being pressed comes before having been chosen, so a green choice also turns red under the
    // pen.
    const TextColor color = pressed ? kTextRed : systemData->BitFlag(choice.flag) ? kTextGreen : kTextBlack;
    font.colorIndex = color;
    // Ruby has its own colour beside black text, and otherwise follows the text.
    font.rubyColorIndex = color == kTextBlack ? kTextRuby : color;
    font.StringCenter(choice.text, {.x = LeftAt(kTextX), .y = y, .rubi = &rubi_});
    // The font is shared, so its usual colours are put back for whoever writes next.
    font.colorIndex = kTextBlack;
    font.rubyColorIndex = kTextRuby;
}
