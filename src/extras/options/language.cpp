/*
 * Lets the player pick one of the languages grouped with the current one, then sets and saves it.
 * The rows are built once, in the constructor, from the group of the language set at that time.
 * DoSelect runs the window and keeps the choice until the frame loop has ended.
 */
#include "src/extras/options/language.h"

#include <span>

#include "src/core.h"

namespace {

constexpr std::string_view kSheet = "menu_language.spr";

constexpr int kTitleY = 170;
constexpr int kHeadingY = 205;
constexpr Point2D kCloseAt = {594, 89};
constexpr Point2D kSelectFrameOffset = {-2, -2};
constexpr Point2D kPressedOffset = {0, 4};

struct Offer {
    Language language;
    std::string_view animation;
    int y;
};
// Rows are 120 apart and centred on y 577 in each group: five run from 337 to 817, two stand at
// 517 and 637.
constexpr Offer kEuropean[] = {{kEnglish, "btn_01", 337},
                               {kFrench, "btn_03", 457},
                               {kSpanish, "btn_02", 577},
                               {kItalian, "btn_04", 697},
                               {kGerman, "btn_00", 817}};
constexpr Offer kAmerican[] = {{kEnglishUS, "btn_01", 517}, {kFrenchAlternate, "btn_03", 637}};
constexpr Offer kChinese[] = {{kChineseMainland, "btn_05", 517}, {kChineseTaiwan, "btn_06", 637}};
constexpr std::span<const Offer> kGroups[] = {kEuropean, kAmerican, kChinese};

// A language that is in none of the groups gives an empty span, which is what HasChoice tests.
std::span<const Offer> CurrentGroup() {
    for (const std::span<const Offer> group : kGroups) {
        if (std::ranges::count(group, OS_GetLanguage(), &Offer::language) > 0) return group;
    }
    return {};
}

// The running system and the save data both hold the language and have to change together.
void TakeLanguage(Language language) {
    OS_SetLanguage(language);
    systemData->saveIndex.language = static_cast<uint8_t>(language);
    systemData->saveIndex.Save();
}

}  // namespace

bool oLanguageObject::HasChoice() { return !CurrentGroup().empty(); }

oLanguageObject::oLanguageObject()
    : title_(kSheet, {0, kTitleY}, "title"),
      selectFrame_(kSheet, {}, "frame"),
      closeButton_(CloseButton(kCloseAt)) {
    title_.CenterX();
    for (const Offer& offer : CurrentGroup()) {
        // The x of 0 is a placeholder until CenterX sets it.
        oButtonObject button(ButtonSetup{.at = {0, offer.y},
                                         .sheet = kSheet,
                                         .animation = offer.animation,
                                         .alwaysDraw = true,
                                         .pressedOffset = kPressedOffset,
                                         .clickSound = kSoundClick});
        button.CenterX(kCenterX);
        rows_.Add({offer.language, button});
    }
}

bool oLanguageObject::DoSelect(bool firstRun) {
    // Such a window would have no way out.
    if (firstRun && rows_.empty()) {
        // The current language is still saved, and the caller is told that one was set.
        TakeLanguage(OS_GetLanguage());
        return true;
    }

    std::optional<Language> chosen;
    window_.Open();
    window_.Heading("/stext/sys_212.txt", kHeadingY);
    window_.Run([&] { DrawAll(firstRun); },
                [&] {
                    chosen = ChosenLanguage(firstRun);
                    // The first run ignores the close button, which DrawAll does not process then
                    // either, so only a choice ends the loop.
                    return chosen || (!firstRun && closeButton_.Clicked());
                });
    if (chosen) TakeLanguage(*chosen);
    window_.Close();
    // Close has returned to the layer that Open found; this selects the game's layer whichever
    // that was.
    GX_SetLayer(LAYER_GAME);
    return chosen.has_value();
}

void oLanguageObject::DrawAll(bool firstRun) {
    title_.Play();
    if (!firstRun) closeButton_.Process();
    for (Row& row : rows_) {
        // The mark follows the saved language, and that row's button is processed with false.
        const bool current = row.language == systemData->saveIndex.language;
        row.button.Process(!current);
        if (current) selectFrame_.PlayAt(row.button.Area().Origin() + kSelectFrameOffset);
    }
}

std::optional<Language> oLanguageObject::ChosenLanguage(bool firstRun) {
    for (Row& row : rows_) {
        if (!row.button.Clicked()) continue;
        // The question runs frames of its own inside the window's leave test. After a refusal
        // nothing is chosen, and the window stays open.
        if (firstRun || confirmDialog_.DoYesNoDialog("/stext/sys_213.txt")) return row.language;
        break;
    }
    return std::nullopt;
}
