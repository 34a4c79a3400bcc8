/*
 * Hands out the rewards of an event: each function updates the game state and then announces the
 * change in the shared RewardWindow. Numbers come from scripts and count from 1, while some of the
 * stores behind them count from 0. Dog parts, jigsaw pieces and furniture are checked for range
 * and ownership before anything is changed or loaded. The functions return after the player has
 * dismissed the last window.
 */
#include "src/story/event/rewards.h"

#include "src/core.h"
#include "src/state/story_ids.h"
#include "src/story/event/reward_text.h"

namespace {

constexpr Point2D kPictureAt = {354, 242};
constexpr Point2D kCursorAt = {594, 360};
constexpr int kRowBelowPicture = 340;
constexpr int kRowAlone = 295;
constexpr int kInfoRow = 297;
constexpr Point2D kInfoCursorAt = {594, 362};

constexpr Point2D kAskedFurnitureAt = {164, 235};
constexpr Point2D kFurnitureQuestionAt = {239, 260};
constexpr Point2D kDovricButtonAt = {164, 330};
constexpr Point2D kTamoButtonAt = {404, 330};

constexpr int kDogParts = 32;
constexpr int kInfoEntries = 10;
constexpr int kJigsawPictures = 3;
constexpr int kPiecesPerRoom = 20;

Point2D Lowered(Point2D at, int offsetY) { return {at.x, at.y + offsetY}; }

FixedText<kTextSize> TextWithName(std::string_view path, std::string_view name) {
    return Format<kTextSize>(ReadText(path), name);
}

// In the open window.
void ShowWithPicture(RewardWindow& window, int offsetY, std::string_view path,
                     AnimationShellObject& picture) {
    // Set here because a piece of furniture comes from the question with its picture still at
    // kAskedFurnitureAt.
    picture.Position(Lowered(kPictureAt, offsetY));
    window.Write(ReadText(path), kRowBelowPicture + offsetY);
    window.Dismiss(Lowered(kCursorAt, offsetY), [&] { picture.Play(); });
}

void ShowNotice(RewardWindow& window, int offsetY, std::string_view text) {
    window.Open(offsetY);
    window.Write(text, kRowAlone);
    window.Dismiss(kCursorAt);
}

oButtonObject RoomButton(Point2D at, std::string_view sheet) {
    return oButtonObject(ButtonSetup{
        .at = at, .sheet = sheet, .animation = "off", .pressed = "on", .clickSound = kSoundClick});
}

// A new piece of a collection, shown in its picture once the sheet has come in.
void ShowNewPiece(RewardWindow& window, int offsetY, std::string_view path, AnimationShellObject& picture) {
    video.VSyncProcess();
    window.Open(offsetY);
    ShowWithPicture(window, offsetY, path, picture);
}

// True for Dovric's.
bool AskWhoseRoom(RewardWindow& window, int offsetY, int furniture, AnimationShellObject& picture) {
    oButtonObject dovricButton = RoomButton(kDovricButtonAt, "dovric_button.spr");
    oButtonObject tamoButton = RoomButton(kTamoButtonAt, "tamo_button.spr");

    window.Open(offsetY);
    window.WriteBeside(TextWithName("/stext/sys_303.txt", ReadPrizeName("/htext/i_%i.txt", furniture)),
                       kFurnitureQuestionAt);
    // Dovric's button is passed first, so a true answer means his room.
    const bool toDovric = window.Choose(dovricButton, tamoButton, &picture);
    window.Close();
    return toDovric;
}

}  // namespace

void GiveItem(RewardWindow& window, int offsetY, int item) {
    AnimationSwapObject prizeSprite("prize.spr", kPictureAt);
    prizeSprite.Select(item);

    window.Open(offsetY);
    systemData->AddItem(item);
    window.Write(TextWithName("/stext/sys_300.txt", ReadPrizeName("/stext/p_%i.txt", item)),
                 kRowBelowPicture);
    window.Dismiss(kCursorAt, [&] { prizeSprite.Play(); });
}

void GiveDogPart(RewardWindow& window, int offsetY, int part) {
    // Refuses 0, -1 and anything above 32 before the number is used for a lookup or a sheet's
    // name.
    if (!InRange(part, 1, kDogParts) || systemData->FindDogPart(part)) return;
    systemData->AddDogPart(part);
    systemData->newDogMark = true;

    AnimationShellObject picture(Format("dogi_%i.spr", part));
    ShowNewPiece(window, offsetY, "/stext/sys_301.txt", picture);
}

void GiveJigsawPiece(RewardWindow& window, int offsetY, int piece) {
    // Scripts count pieces from 1 and the state from 0, so piece 1 is looked up and stored as 0.
    // The range check comes first, or a piece of 0 would be looked up as -1.
    if (!InRange(piece, 1, kJigsawPieces) || systemData->FindJigsawPiece(piece - 1)) return;
    systemData->AddJigsawPiece(piece - 1);
    // Recorded apart from ownership, so that what is new can be told from what was there before.
    systemData->AddNewJigsawPiece(piece - 1);
    systemData->newJigsawMark = true;

    AnimationShellObject picture("jicon.spr");
    // The picture is picked at random and does not show which piece was won.
    picture.Select(1 + Random(kJigsawPictures));
    ShowNewPiece(window, offsetY, "/stext/sys_302.txt", picture);
}

void GiveFurniture(RewardWindow& window, int offsetY, int furniture) {
    HotelItems& dovricRoom = systemData->hotelItemsDovric;
    HotelItems& tamoRoom = systemData->hotelItemsTamo;
    // The size of Dovric's room sets the range for both, as one index serves the two rooms.
    if (!InRange(furniture, 1, std::ssize(dovricRoom))) return;
    const int place = furniture - 1;
    const bool dovricFull = systemData->NumHotelItemsDovric() >= kPiecesPerRoom;
    const bool tamoFull = systemData->NumHotelItemsTamo() >= kPiecesPerRoom;
    // Furniture that stands in either room is refused, so this function never puts one piece in
    // both. With both rooms full there is nowhere to put it, and nothing is announced.
    if ((dovricFull && tamoFull) || dovricRoom[place] || tamoRoom[place]) return;

    systemData->newHotelMark = true;
    AnimationShellObject picture(Format("f_%i.spr", furniture), kAskedFurnitureAt);
    video.VSyncProcess();

    // The question is asked only when both rooms have space. With 20 pieces at Dovric's and 5 at
    // Tamo's, the first test fails and the piece goes to Tamo; with the numbers the other way
    // round, tamoFull settles it for Dovric.
    const bool toDovric = !dovricFull && (tamoFull || AskWhoseRoom(window, offsetY, furniture, picture));
    (toDovric ? dovricRoom : tamoRoom)[place] = 1;

    window.Reopen();
    ShowWithPicture(window, 0, toDovric ? "/stext/sys_304.txt" : "/stext/sys_305.txt", picture);
}

void GiveInfoEntry(RewardWindow& window, int offsetY, int entry) {
    if (!InRange(entry, 1, kInfoEntries)) return;
    // Entry 1 takes the flag kFlagInfoEntries itself and entry 10 the one nine further on.
    systemData->SetBitFlag(kFlagInfoEntries + entry - 1);

    auto text = ReadText("/stext/sys_200.txt");
    // The name is a temporary that lives until the end of this statement, so its view must not be
    // kept for later. The text is both the source and the target.
    ReplaceJoshiAndText(text, text, {ReadPrizeName("/storytext/it_%i.txt", entry).view()});
    window.Open(offsetY);
    window.Write(text, kInfoRow + offsetY);
    window.Dismiss(Lowered(kInfoCursorAt, offsetY));
}

void AnnounceStock(RewardWindow& window, int offsetY) {
    auto text = ReadText("/stext/sys_201.txt");
    WithPuzzleName(systemData->currentQuestion,
                   [&](FormatArguments name) { ReplaceJoshiAndText(text, text, name); });
    ShowNotice(window, offsetY, text);
    // The first notice has been dismissed and closed by now, so the same window can be opened
    // again.
    if (systemData->AllPuzzleClear()) ShowNotice(window, offsetY, ReadText("/stext/sys_202.txt"));
}
