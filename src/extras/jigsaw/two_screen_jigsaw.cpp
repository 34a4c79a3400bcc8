/*
 * Runs the side story as a loop over mode_, which alternates between choosing a piece in the tray
 * and placing it on the board until it becomes Leave. Each pass draws one whole frame through
 * DrawAll, which also feeds the buttons and the board, and then acts on what was clicked. A chosen
 * piece is handed from the tray to the board by a short animation during which the pieces take no
 * input. The board writes the result to the game state, and the check for a finished picture reads
 * it from there.
 */
#include "src/extras/jigsaw/two_screen_jigsaw.h"

#include "src/core.h"
#include "src/extras/named_button.h"
#include "src/sound/sound_ids.h"
#include "src/widgets/menu_scene.h"

namespace {

constexpr Rect kBackButtonFromBottom = {564, -42, 135, 60};
constexpr RowsOfFive kTrayPictures = {{107, 61}, {97, 97}};
constexpr RowsOfFive kTrayCells = {{139, 93}, {97, 97}};

// A piece leaves the tray's screen at the top, and rises into the board's from below.
constexpr int kFlightX = 334;
constexpr int kFlightSpeed = 15;
constexpr int kFlightEndY = -135;
constexpr int kFlightLeadY = 80;         // added to its height in the tray, for the sideways speed
constexpr int kFlightPixelsPerStep = 6;  // likewise
constexpr int kArrivalStartY = 551;
constexpr int kArrivalFrames = 10;

constexpr int kSoundPieceLeaves = 600;
constexpr int kSoundPieceArrives = 601;

// A finished picture asks for its event once, until it has been seen unfinished again.
bool completionReported = false;

bool JustCompleted() {
    if (!systemData->FinishedJigsaw()) {
        completionReported = false;
        return false;
    }
    // The exchange answers true once and leaves the flag set. The flag lives outside the object,
    // so entering the jigsaw again does not repeat the request.
    return !systemData->EventViewed(kEventJigsawFinished) && !std::exchange(completionReported, true);
}

// In the middle of the screen's lower edge.
oButtonObject ModeButton(Screen screen, std::string_view sheet, std::string_view name) {
    oButtonObject button =
        NamedButton(ButtonNames::OffOn(name), {.sheet = sheet, .clickSound = kSoundClick, .screen = screen});
    // The height comes from the button's own picture, so the position can be set just after the
    // button is built.
    button.SetPosition({0, GetUnderScreen(kMainScreen) - button.Area().h});
    button.CenterX(kCenterX);
    return button;
}

}  // namespace

qJigsawObject::qJigsawObject()
    : backButton_(kBackButtonFromBottom + Point2D{0, GetUnderScreen(kMainScreen)}, kSoundCancel),
      mainBackSprite_("jigsaw_sub_back.spr", backButton_.Area().Origin(), "back_off"),
      subBackSprite_("jigsaw_sub_back.sbj", backButton_.Area().Origin(), "back_off"),
      pictureButton_(ModeButton(kSubScreen, "jigsaw_sub_meiga.sbj", "jigsaw_sub_meiga")),
      selectButton_(ModeButton(kMainScreen, "jigsaw_main_select.spr", "select")) {
    backButton_.backKey = true;

    overlayLayer->SetType(kOverlayJigsaw);
    bgManager.LoadBGXCache("jigsaw_main_bg.bgx");
    bgManager.LoadSubBGXCache("jigsaw_sub_bg.bgx");
    SetPriorities(kMainScreen, {.bg0 = 1, .bg2 = 0});
    GX_SetDispSelect(GXDispSelect::MainAbove);
    font.ClearFontScreen();
    MenuScene::PlaySideStoryMusic(kSoundsOfJigsaw);
    systemData->newJigsawMark = false;
}

void qJigsawObject::Do() {
    G2_SetBlendAlpha(kMaskBG0, kMaskBG0 | kMaskBG1 | kMaskBG3, 15, 15);
    // Drawn without input, so that the picture is in place before the fade shows it.
    RunFrames(2, [this] { DrawAll(false); });
    draw.FadeInOnly();
    while (mode_ != Step::Leave) {
        if (mode_ == Step::Select) {
            DoSelect();
        } else {
            DoPlace();
        }
    }
    Leave();
}

void qJigsawObject::Leave() {
    video.DisableAlphaBlend();
    board_.UpdateSystemData();
    draw.FadeOutOnly();
    MenuScene::ReturnToRoomMusic();
    G2_SetBlendAlpha(kMaskBG0, kMaskBackdrop, 0, 0);
    GX_SetDispSelect(GXDispSelect::MainBelow);
    video.ClearAll();
    video.VSyncProcess();
}

void qJigsawObject::SwitchModes() {
    // Leave would turn into Select here, so a caller that ends the loop sets mode_ directly
    // instead of switching.
    mode_ = mode_ == Step::Select ? Step::Place : Step::Select;
    GX_SetDispSelect(mode_ == Step::Place ? GXDispSelect::MainBelow : GXDispSelect::MainAbove);
}

void qJigsawObject::DoSelect() {
    RunFrame([this] { DrawAll(true); });
    // A piece under the lifted pen comes before the buttons, and one frame acts on one choice at
    // most.
    if (const auto cell = pen.Released() ? GetSelectedPiece() : std::nullopt) {
        sound.PlaySound(kSoundPieceTaken);
        DoMovePieceToSub(*cell);
    } else if (pictureButton_.Clicked()) {
        SwitchModes();
    } else if (backButton_.Clicked()) {
        mode_ = Step::Leave;
    }
}

std::optional<int> qJigsawObject::GetSelectedPiece() {
    // A touch cell is as large as the pitch, so neighbouring cells meet without a gap.
    constexpr Rect kCell = {0, 0, kTrayCells.pitch.x, kTrayCells.pitch.y};
    for (int cell = 0; cell < kJigsawPieces; ++cell) {
        if (pen.InArea(kCell + kTrayCells[cell]) && board_.Tile(trayPlace[cell]).InTray()) return cell;
    }
    return std::nullopt;
}

void qJigsawObject::DoMovePieceToSub(int cell) {
    oTileJigsawObject& tile = board_.Tile(trayPlace[cell]);
    // Once lifted, the piece no longer counts as in the tray, so DrawSub stops drawing it there
    // while FlyOutOfTray draws it on its way.
    tile.Lift();
    sound.PlaySound(kSoundPieceLeaves);
    FlyOutOfTray(cell);

    board_.Receive(tile);
    // Set after Receive, which lays the piece on the placing spot; the other way round, the start
    // of the rise would be lost. The modes switch before the rise, so that the board's screen is
    // already the lower one.
    tile.at = {kFlightX, kArrivalStartY};
    SwitchModes();
    RunFrames(kArrivalFrames, [&] {
        tile.at.y -= kFlightSpeed;
        DrawAll(false);
    });
    sound.PlaySound(kSoundPieceArrives);
}

void qJigsawObject::FlyOutOfTray(int cell) {
    Point2D at = kTrayPictures[cell];
    const int steps = (at.y + kFlightLeadY) / kFlightPixelsPerStep;
    // The sideways speed is a whole number of pixels a frame. For cell 0, a height of 61 gives 141
    // / 6 = 23 steps, and 195 pixels over 23 steps make 8 a frame. Lower rows give more steps, so
    // the divisor stays above zero.
    const int speedX = std::abs(kTrayCells[cell].x - kFlightX) / steps;
    for (at.y -= kFlightSpeed; at.y > kFlightEndY; at.y -= kFlightSpeed) {
        RunFrame([&] {
            DrawAll(false);
            DrawTrayPiece(board_.Tile(trayPlace[cell]), at);
        });
        at.x = Approach(at.x, kFlightX, speedX);
    }
}

void qJigsawObject::DoPlace() {
    RunFrame([this] { DrawAll(true); });
    // While the pen is down the game state keeps the earlier board, so a picture cannot count as
    // finished before the pen is lifted. Writing comes before JustCompleted, which reads that
    // state.
    if (!pen.Valid()) board_.UpdateSystemData();

    if (JustCompleted()) {
        CelebrateJigsaw([this] { DrawAll(false); });
        mode_ = Step::Leave;
        return;
    }

    // Until the pieces have settled on quarter turns, neither button is looked at.
    if (!board_.AlignRotations()) return;
    if (selectButton_.Clicked()) {
        board_.ClearPlacingSpot();
        SwitchModes();
    } else if (backButton_.Clicked()) {
        // A piece still waiting on the spot goes back to the tray before Leave writes the board
        // for the last time.
        board_.ClearPlacingSpot();
        mode_ = Step::Leave;
    }
}

// The whole frame of the screen, in drawing order. With `process` it also takes the pen.
void qJigsawObject::DrawAll(bool process) {
    DrawSub(process);
    board_.DrawWaitingShadow();
    if (mode_ == Step::Place) {
        // The select button is processed first, because TakePlaceTouch asks whether it is pressed.
        DrawPlaceButtons(process);
        if (process) TakePlaceTouch();
    }
    board_.DrawPiecesAtRest();
    board_.DrawHeldShadow();
    // Without input the held piece is not moved at all. In the frame of a drop, DrawSelected is
    // left out.
    const bool dropped = process && board_.MoveHeldPiece();
    if (!dropped) board_.DrawSelected();
    board_.DrawMarks();
    board_.DrawPlacingSpot();
    DrawBackButton();
}

void qJigsawObject::DrawSub(bool process) {
    for (int cell = 0; cell < kJigsawPieces; ++cell) {
        const oTileJigsawObject& tile = board_.Tile(trayPlace[cell]);
        if (tile.InTray()) DrawTrayPiece(tile, kTrayPictures[cell]);
    }
    // The tray's pieces are drawn in both modes, since its screen stays in view above the board;
    // its buttons belong to Select.
    if (mode_ != Step::Select) return;
    subBackSprite_.Play();
    pictureButton_.Process(process);
}

void qJigsawObject::DrawTrayPiece(const oTileJigsawObject& tile, Point2D at) {
    // One sprite serves all the pieces, so picture, place and angle are set anew for each. Its
    // pictures count from 1, and the pieces from 0.
    traySprite_.Select(tile.Piece() + 1);
    traySprite_.Position(at);
    traySprite_.SetRot(tile.rotation);
    traySprite_.PlayRotate();
}

void qJigsawObject::DrawPlaceButtons(bool process) {
    mainBackSprite_.Play();
    selectButton_.Process(process);
}

void qJigsawObject::TakePlaceTouch() {
    board_.Settle();
    board_.ChooseAndTurn(!selectButton_.Pressed());
}

void qJigsawObject::DrawBackButton() {
    const std::string_view backPicture = backButton_.Pressing() ? "back_on" : "back_off";
    // Both sheets change together, so the button looks the same after a switch of modes.
    mainBackSprite_.Select(backPicture);
    subBackSprite_.Select(backPicture);
    backButton_.Process();
}
