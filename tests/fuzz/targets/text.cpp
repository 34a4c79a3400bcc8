// A text, through formatting, ruby, every way of laying it out, and now and then an event's window.
// Input: the language, a number for counts and buffer sizes, the text.

#include "platform/bridges/modified_utf8.h"
#include "src/core.h"
#include "src/flow/runners.h"
#include "src/story/event/event_screen.h"
#include "src/text/utf8.h"
#include "tests/fuzz/stage.h"

namespace {

constexpr int kFrames = 200;
constexpr uint8_t kInWindow = 0xFF;  // in place of the language: the window is slow
constexpr size_t kSeedsOfFolder = 12;

void RequireEnded(const std::vector<char>& text) {
    Require(std::find(text.begin(), text.end(), '\0') != text.end(), "a text has its terminator");
}

// The buffer is on the heap, and exactly as large as it is said to be.
void FormatInto(size_t size, std::string_view text) {
    // The filling holds no zero, so a terminator found after the first call must have been written
    // by that call.
    std::vector<char> out(size, 'x');
    // The text is both the pattern and one of its own arguments, between a negative number and one
    // of ten digits, 1073741824.
    ReplaceText(out, text, {-7, text, 1 << 30});
    RequireEnded(out);
    // The syllable ends in a consonant, and the form of a Korean particle depends on such an
    // ending.
    ReplaceJoshiAndText(out, text, {text, "한", 3});
    RequireEnded(out);
    CRubi().SetRubi(text, out);
    RequireEnded(out);
    font.ReplaceString(text, out, FontSize::Question);
}

// The first three calls lay out the text as it came, the last four the copy that SetRubi has
// expanded. All share one CRubi, which the second SetRubi call fills for the typed layouts.
void LayOut(std::string_view text, int count) {
    CRubi rubi;
    font.StringCenter(text, {});
    font.StringScreenCenter(text, {.rubi = &rubi});
    font.StringYCenter({100, 100}, text, 0, &rubi);
    font.ClearFontScreen();

    FixedText<kTextSize> expanded;
    rubi.SetRubi(text, expanded);
    // Half of the characters are shown, rounded down: a count of 9 shows 4.
    const Typing typing = {.at = {80, 80}, .shown = count / 2, .count = count, .rubi = &rubi};
    font.String({}, expanded, &rubi);
    font.StringQuestion(expanded, typing);
    font.String2(expanded, typing);
    font.StringSub(expanded, typing);
    font.ClearFontScreen();
}

void ShowInWindow(Input text, uint8_t monkeySeed) {
    // Stands in for the event's own text until the function returns, and so covers all the frames
    // that Play runs.
    const ScopedData file("/etext/e1_t1.txt", text);
    Play(monkeySeed, kFrames, [&] {
        OS_SetLanguage(kEnglish);
        systemData->SetCurrentEvent(1);
        EventScreenObject scene;
        scene.AddSprite({}, "dovric.spr", "");
        scene.TextWindow(1, 0);
    });
}

}  // namespace

std::vector<Bytes> Seeds() {
    constexpr std::string_view kMarkup =
        "#R[名前/なまえ]#X a&b @1@p@c@w3@l &SetAni 0 *happy& %s#0 %s#1 %-05d%%\r\n";
    const Bytes markup(kMarkup.begin(), kMarkup.end());
    // These two bytes are what Fuzz takes off first: the window's mark, then 1 as the monkey's
    // seed. The other seeds put a language and UINT8_MAX there, which gives the whole text and the
    // largest buffer.
    std::vector<Bytes> seeds = {Joined({kInWindow, 1}, markup)};
    for (uint8_t language = 0; language < kLanguageCount; ++language) {
        seeds.push_back(Joined({language, UINT8_MAX}, markup));
    }
    for (const char* folder : {"etext", "qtext", "stext"}) {
        auto files = SampleFiles(folder, ".txt");
        // The smaller of both sizes is used because resize would otherwise pad a short list with
        // empty paths.
        files.resize(std::min(files.size(), kSeedsOfFolder));
        for (const auto& file : files) seeds.push_back(Joined({kEnglish, UINT8_MAX}, ReadBytes(file)));
    }
    return seeds;
}

void Fuzz(Input bytes) {
    const uint8_t language = TakeByte(bytes);
    const uint8_t number = TakeByte(bytes);
    // Has to be tested before the remainder below, which would turn the mark into an ordinary
    // language.
    if (language == kInWindow) return ShowInWindow(bytes, number);

    OS_SetLanguage(language % kLanguageCount);
    const std::string_view text = AsText(bytes);
    // Sizes run from 1 to 256, so there is always room for a terminator. The sum is an int and
    // does not wrap at 255.
    FormatInto(1 + number, text);
    LayOut(text, number == UINT8_MAX ? kWholeText : number);
    // The first decoding gets what the encoder made, the second gets raw input that may be
    // malformed. The results are dropped: only the calls themselves are under test.
    FromModifiedUtf8(ToModifiedUtf8(text));
    FromModifiedUtf8(text);
}
