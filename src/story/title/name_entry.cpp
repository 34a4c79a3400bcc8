/*
 * Runs the entry frame by frame: DrawFrame processes the buttons and draws the name, and Decide
 * acts on the clicks. A click on the name box leads into InputPad, a frame loop of its own that
 * copies the editor's text into name_ until the editor closes. The finished name is stored by the
 * game mode, which backing out has changed by then, so that nothing is stored in that case.
 */
#include "src/story/title/name_entry.h"

#include "platform/bridges/ui.h"
#include "src/core.h"
#include "src/text/utf8.h"

namespace {

constexpr Point2D kFrameLeftAt = {208, 199};
constexpr Point2D kFrameRightAt = {510, 199};
constexpr Rect kNameBox = {214, 208, 344, 74};
constexpr Point2D kFirstCellAt = {247, 218};
// Eight cells of 32 pixels from x = 247 end at 503, inside the name box, whose right edge is at
// 558.
constexpr int kCellWidth = 32;
constexpr int kBadNameY = 191;
constexpr Point2D kOkAt = {284, 324};
constexpr Point2D kBackAt = {531, 481};
constexpr Point2D kPressedOffset = {1, 1};

// The editor may cover the lower screen, so the name moves to the upper one.
constexpr Point2D kEditingFrameCenter = {kCenterX, 264};
constexpr Point2D kEditingFirstCellAt = {251, 245};
constexpr int kEditingBrightness = -8;

constexpr int kFrameAnimation = 6;
constexpr int kFrameRightAnimation = 7;
constexpr int kSpritesBehindText = 3;

constexpr int kMaxCharacters = 8;
constexpr int kEditorHasNoLimit = 0;

std::string_view SubBackground(Mode form) {
    if (form == Mode::SecretCode) return {};
    return form == Mode::DogName ? "name_sub3.bgx" : "name_sub.bgx";
}

// The editor is started without a limit, so the text is cut here. The loop counts characters, not
// bytes, and a Japanese name is never cut in the middle of a character.
FixedText<128> EditedName() {
    FixedText<128> edited;
    UI_GetEditText(edited);

    FixedText<128> name;
    std::string_view rest = edited;
    for (int count = 0; count < kMaxCharacters && !rest.empty(); ++count) {
        name += ltSetCode(TakeCharacter(rest));
    }
    return name;
}

}  // namespace

NameEntryObject::NameEntryObject()
    : frame_("nazo_input_frame.sbj", kEditingFrameCenter, kFrameAnimation),
      frameRight_("nazo_input_frame.spr", kFrameRightAt, kFrameRightAnimation),
      frameLeft_("nazo_input_frame.spr", kFrameLeftAt, kFrameAnimation),
      badName_("bad_name.spr", {0, kBadNameY}),
      nameBox_(kNameBox),
      okButton_(OkButton(kOkAt, kSoundDecide, kPressedOffset)),
      backButton_(BackButton(kBackAt, kPressedOffset)) {
    // The mode picks the background here, so it must be set before the object is made.
    MenuScene::Show({overlayLayer->Type(), "name_bg0.bgx", SubBackground(systemData->GameMode)});
    video.SetEventPriority();
    objTileManager.objPriority = kSpritesBehindText;
    badName_.CenterX();
}

void NameEntryObject::Do() {
    scene_.Run([this] { DrawFrame(false); }, [this] { return Decide(); });

    if (systemData->GameMode == Mode::Reset) systemData->SetName(name_);
    if (systemData->GameMode == Mode::DogName) systemData->SetDogName(name_);
    scene_.Close();
}

void NameEntryObject::DrawFrame(bool editing) {
    Process(editing);
    DrawNameAndCursor(editing);
}

void NameEntryObject::Process(bool editing) {
    backButton_.Process();
    // Without a name the OK button is not processed, and so cannot be clicked.
    if (!name_.empty()) okButton_.Process();
    if (editing) {
        frame_.PlayCenter();
    } else {
        nameBox_.Process();
        frameLeft_.Play();
        frameRight_.Play();
    }
}

void NameEntryObject::DrawNameAndCursor(bool editing) {
    font.colorIndex = kTextBlack;
    // Text stays on its canvas, so the last frame's name has to go before the new one is drawn.
    editing ? font.ClearFontScreenSub() : font.ClearFontScreenMain();

    Point2D cell = editing ? kEditingFirstCellAt : kFirstCellAt;
    for (std::string_view rest = name_; !rest.empty(); cell.x += kCellWidth) {
        const CharCode code = TakeCharacter(rest);
        // Centres the character in its cell: one that is 20 pixels wide moves right by 6.
        const Point2D at = {cell.x + (kCellWidth - font.LetterWidth(code)) / 2, cell.y};
        editing ? font.CharacterSub(at, code) : font.CharacterMain(at, code);
    }
}

bool NameEntryObject::Decide() {
    if (nameBox_.Clicked()) InputPad();

    okButton_.Picture().Select(name_.empty() || BadName() ? "ng" : "ok");
    // The name is tested again because InputPad may have emptied it since the button was
    // processed.
    if (okButton_.Clicked() && !name_.empty()) {
        if (!BadName()) return true;
        ErrorName();
    }

    if (!backButton_.Clicked()) return false;
    systemData->GameMode = systemData->GameMode == Mode::SecretCode ? Mode::OmakeMode : Mode::Title;
    return true;
}

void NameEntryObject::InputPad() {
    draw.SetBothBrightness(kEditingBrightness);
    // While editing, only the sub canvas is redrawn, so the name would otherwise remain on the
    // main one as well.
    font.ClearFontScreenMain();
    UI_StartEditText(name_, kEditorHasNoLimit);

    // The state is asked first, so that the text read last is the one that the editor closed with.
    for (bool open = true; open;) {
        RunFrame([this] { DrawFrame(true); });
        open = UI_GetEditState();
        name_ = EditedName();
    }
    draw.SetBothBrightness(0);
    font.ClearFontScreenSub();
}

// The two protagonists keep their names to themselves.
bool NameEntryObject::BadName() const {
    if (IsJapanese()) return name_ == "ドブリック" || name_ == "タモ";
    return CompareString(name_, "Dovric") || CompareString(name_, "Tamo");
}

void NameEntryObject::ErrorName() {
    font.ClearFontScreenMain();
    RunFramesUntil(Tapped, [this] { badName_.Play(); });
    // The refused name is dropped after the tap, and the player starts again from an empty one.
    name_.clear();
}
