/*
 * Loads the current puzzle's text once, at construction, and draws it whole or a few bytes at a
 * time, with the number row above it. The system state picks the file: the question, or on the
 * result screen the text for a right or a wrong answer, so that state must be set before an object
 * is built. Weekly puzzles have their own header and show no coins or carots.
 */
#include "src/puzzle/question_text.h"

#include "src/core.h"
#include "src/puzzle/puzzle_label.h"

namespace {

constexpr Point2D kTextAt = {74, 79};
constexpr Point2D kJapaneseTextAt = {89, 79};

constexpr int kRowMargin = 5;
constexpr int kDigitWidth = 15;
constexpr int kMainNumberX = 139;
constexpr int kMainCarotsX = 249;
constexpr int kSubNumberX = 121;
constexpr int kSubCarotsX = 284;
constexpr int kCoinsX = 644;

std::string_view TextFileFormat() {
    if (!systemData->questionTextResult) return "/qtext/q_%i.txt";
    return systemData->questionCorrect ? "/qtext/c_%i.txt" : "/qtext/f_%i.txt";
}

}  // namespace

oQuestionTextObject::oQuestionTextObject()
    : header_("q_bg_head.sbj", {}, systemData->InWeeklyPuzzle() ? 2 : 1),
      number_(ShownPuzzleNumber()),
      textAt_(IsJapanese() ? kJapaneseTextAt : kTextAt) {
    // Without a puzzle the text stays empty and QuestionLength is 0.
    if (systemData->currentQuestion > 0) {
        rubi_.SetRubi(ReadText(TextFileFormat(), systemData->currentQuestion), text_);
    }
}

void oQuestionTextObject::SetupSub() {
    bgManager.LoadSubBGXCache(systemData->InWeeklyPuzzle() ? "q_bg_wifi.bgx" : "q_bg.bgx");
    font.ClearFontScreenSub();
    DrawText(kSubScreen);
}

void oQuestionTextObject::DrawText(Screen screen) {
    font.StringQuestion(text_, {.at = textAt_, .screen = screen, .rubi = &rubi_});
}

void oQuestionTextObject::DrawText(int from, int to) {
    DrawPart({.shown = from, .count = to, .sound = true});
}

void oQuestionTextObject::DrawTextSub(int from, int to, bool typewriter) {
    DrawPart({.shown = from, .count = to, .screen = kSubScreen, .sound = typewriter});
}

void oQuestionTextObject::DrawPart(Typing typing) {
    // A range past the end draws nothing rather than a shortened part. With 5 bytes typed 2 at a
    // time, 4 to 6 is refused, and the last byte appears only once the whole text is drawn.
    if (typing.shown >= typing.count || typing.count > QuestionLength()) return;
    typing.at = textAt_;
    typing.rubi = &rubi_;
    font.StringQuestion(text_, typing);
}

void oQuestionTextObject::DrawNumber() {
    const int y = GetTopScreen(kMainScreen) + kRowMargin;
    DrawPuzzleNumber(numbers_, {kMainNumberX, y});
    if (systemData->InWeeklyPuzzle()) return;

    ::DrawNumber(numbers_, systemData->hintCoins, {{kCoinsX, y}, 3, kDigitWidth});
    if (showCarots) ::DrawNumber(numbers2_, carots, {{kMainCarotsX, y}, 3, kDigitWidth});
}

void oQuestionTextObject::DrawNumberObj() {
    const int top = GetTopScreen(kSubScreen);
    const int y = top + kRowMargin;
    header_.PlayAt({0, top});
    DrawPuzzleNumber(subNumbers_, {kSubNumberX, y});
    if (systemData->InWeeklyPuzzle()) return;

    ::DrawNumber(subNumbers_, systemData->hintCoins, {{kCoinsX, y}, 3, kDigitWidth});
    ::DrawNumber(subNumbers_, carots, {{kSubCarotsX, y}, 2, kDigitWidth});
}

void oQuestionTextObject::DrawPuzzleNumber(AnimationShellBaseObject& digits, Point2D at) const {
    NumberField field = {.at = at, .places = 3, .spacing = kDigitWidth, .leadingZeros = true};
    if (systemData->InWeeklyPuzzle()) {
        if (IsJapanese()) {
            digits.Select("w");
            digits.PlayAt(at);
        }
        // The first of the three places is left to the Japanese mark, or empty, so on the main
        // screen the digits start at 139 + 15 = 154.
        field.at.x += kDigitWidth;
        field.places = 2;
    }
    ::DrawNumber(digits, number_, field);
}
