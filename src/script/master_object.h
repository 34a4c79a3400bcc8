/*
 * Gives scripts one interface in which an operation that an object does not override has an empty
 * body or a fixed answer, so a command handler can call it without asking what kind of object it
 * drives. A ScriptRun keeps a reference to such an object and hands it out through Target(), on
 * which the handlers call NOPS and then their own operation. After HandOver the run looks at the
 * owner's pointer anew each time and falls back on a plain MasterObject while that pointer is
 * empty. The interface keeps no state, so whatever must outlast a call is stored by the overriding
 * object.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

// Whatever a script can drive. Most commands call the operation of the same name; an object overrides those
// that its scripts use, and the others do nothing. The arguments are the script's own and may be anything.
// A text is valid only during the call. Angles are in degrees.
class MasterObject {
public:
    using Text = std::string_view;

    // The class has to stay instantiable: RunScript without a target and ScriptRun's nobody_ both
    // create a plain MasterObject. A pure virtual operation would break both.
    MasterObject() = default;
    // Virtual because HandOver works with a std::unique_ptr<MasterObject>, which deletes a derived
    // object through this base.
    virtual ~MasterObject() = default;
    // A copy made through the base would keep only the empty operations and lose the overrides.
    // Deleting the copy operations also rules out moving, so objects are passed by reference or
    // pointer.
    MasterObject(const MasterObject&) = delete;
    MasterObject& operator=(const MasterObject&) = delete;

    // Before every command but CreateQuestion.
    virtual void NOPS() {}

    virtual void Process() {}
    virtual void Draw() {}
    // Runs a screen until the player leaves it.
    virtual void Do() {}

    // The tables of all puzzles.
    virtual void SetQuestionInfo(int puzzle, Text text1, Text text2) {}
    // The title is a view into the script's stream, which RunScript destroys on returning. An
    // override that shows it later has to copy the characters, not the view.
    virtual void SetPuzzleTitle(int puzzle, Text title) {}
    virtual void SetQuestionCarot(int puzzle, int first, int second, int third) {}

    // Puzzles of several kinds.
    virtual void AddHints(int count) {}
    // Differs from AddHints by one letter and also takes a single int, so the compiler cannot
    // notice when one is called or overridden for the other.
    virtual void AddHint(int type) {}
    virtual void SetType(int type) {}
    virtual void SetNumTouch(int moves) {}
    virtual void SetGridPosition(Point2D at) {}
    virtual void SetGridSize(int columns, int rows) {}
    virtual void SetBlockSize(int size) {}
    virtual void SetShapeSolutionPosition(Point2D at) {}

    // Typed answers.
    virtual void SetInputType(int type, int boxes) {}
    // The number of boxes arrives separately, through SetInputType, and nothing here compares the
    // two. An override that uses `box` as an index has to check it against its own array.
    virtual void SetAnswerBox(int box, Point2D at, int size) {}
    // An answer that is compared after the script has ended needs its own copy of the text.
    virtual void SetAnswer(int box, Text answer) {}
    virtual void SetDrawInputBG(Text name) {}

    // Buttons, markers and circling.
    virtual void AddOnOffButton(Point2D at, Text sheet, bool right, int unused) {}
    virtual void SetButtonAnswer(int button) {}
    virtual void SetTarget(Point2D at, Text sheet, float radius, int unused) {}
    virtual void AddTracePoint(Point2D at, float radius, bool right) {}

    // Coins, matches and dragged pictures.
    virtual void AddCoin(Point2D at, int kind) {}
    virtual void AddCoinSolution(Point2D at, int kind) {}
    virtual void AddMatch(Point2D at, float angle) {}
    // Angle, distance and tolerance are three floats in a row, so swapped arguments compile
    // without a word.
    virtual void AddMatchSolution(Point2D at, float angle, float distance, float tolerance) {}
    virtual void SetMaxDist(float distance) {}

    // Connecting letters.
    virtual void GridAddBlock(Rect cells) {}
    // The letter comes as a number rather than as Text, so it can be kept without copying any
    // characters.
    virtual void GridAddLetter(Point2D cell, int letter) {}

    // The balance.
    virtual void AddWeights(int count) {}
    virtual void RandomLightWeight() {}
    // The three random operations are independent. An object that overrides only one of them
    // silently ignores the commands for the other two.
    virtual void RandomHeavyWeight() {}
    virtual void RandomLightOrHeavyWeight() {}

    // The river.
    virtual void SetRiverCrossMode(int mode) {}
    virtual void AddChicken(Point2D at) {}
    virtual void AddWolf(Point2D at) {}
    virtual void AddMan(Point2D at) {}
    virtual void AddCabbage(Point2D at) {}
    virtual void AddSheep(Point2D at) {}

    // Cups.
    virtual void AddCup(Text sheet, Point2D at, int animation, int capacity, int goal) {}
    // Takes three loose ints, not the packed Rgb555 of SetLineColor. That format has five bits per
    // channel, so an override that packs them must first bring each into 0 to 31.
    virtual void SetLiquidColor(int r, int g, int b) {}

    // Queens.
    virtual void SetBoard(Point2D at, int board) {}
    virtual void SetQueenCheckMode(int mode) {}
    virtual void AddQueens(int count) {}
    virtual void AddGoldQueen(Point2D cell) {}

    // Tracing.
    virtual void AddInPoint(Point2D at) {}
    virtual void AddOutPoint(Point2D at) {}
    virtual void SetFillPos(Point2D at) {}
    virtual void SetTraceCorrectZone(Rect zone) {}

    // Tiles.
    virtual void AddTile(Point2D at, Text sheet, int animation) {}
    virtual void AddPoint(Point2D at, bool home) {}
    virtual void AddTileSolution(int tile, int solution) {}
    virtual void SetNumSolution(int count) {}
    virtual void AddRotateBox(Rect box) {}
    virtual void SetShapeSolutionRotation(float angle) {}
    virtual void SetShapeSolutionMirror(bool mirror) {}
    virtual void DisableResetButton() {}

    // Cutting.
    virtual void SetGridTypeRange(Point2D from, Point2D to, uint8_t type) {}
    virtual void AddTouchPoint(Point2D at) {}
    virtual void AddCheckLine(Point2D from, Point2D to) {}
    virtual void SetEnableNaname(bool diagonals) {}
    virtual void SetLineColor(Rgb555 color) {}
    virtual void SetPenColor(Rgb555 color) {}

    // Sliding blocks.
    virtual void AddBlock(Point2D cell, int kind, Text animation) {}
    virtual void AddSolutionType(Point2D cell, int type) {}
    virtual void SetShapeType(int type) {}

    // Rooms.
    virtual void SetMap(int place, int map, Point2D icon, int iconAnimation) {}
    virtual void AddChr(Point2D at) {}
    virtual void AddBGObject(Point2D at, Text sheet) {}
    virtual void AddExit(int picture, Rect area, int destination, Point2D onMap) {}
    virtual void SetExitSound(int exit, int type) {}
    virtual void AddTextObj(int picture, Rect area, int text, int unused) {}
    virtual void AddEvent(Rect area, int object, int event) {}
    virtual void SetQuestionEvent(int index) {}
    virtual void AddBabaQuestion(Rect area, int object) {}
    virtual void AddHintCoin(int coin, Rect area, int unused) {}
    virtual void OnHintMedal(int event) {}
    virtual void AddSecretCoin(int charm, Rect area, int unused) {}
    virtual void OnSecretMedal(int event) {}
    virtual void AddDogEvent(int event, Point2D at, bool mirror, int chance, int pose) {}
    virtual void AddDogCoin(int coin, Point2D at, bool mirror, int chance, int pose) {}

    // Events: text windows and choices.
    virtual void TextWindow(int text, int speaker) {}
    virtual void SetTextWindowLeft() {}
    virtual void SetTextWindowRight() {}
    virtual void SetTextWindowCenter() {}
    virtual void SetWinNum(int number) {}
    virtual void SetChoiceQuestion(Text unused) {}
    virtual void SetChoiceText1(Text unused, int flag) {}
    virtual void SetChoiceText2(Text unused, int flag) {}
    virtual void SetChoiceText3(Text unused, int flag) {}
    virtual void ChoiceWindow2() {}
    virtual void ChoiceWindow3() {}

    // Events: rewards and other screens.
    virtual void DoPrizeScreen(int item) {}
    // A script runs within one call, and its next command follows as soon as this returns. An
    // override that shows a screen therefore has to pass its frames in here; the empty body lets
    // the script go straight on.
    virtual void DoStockScreen() {}
    virtual void DoDogItemScreen(int part) {}
    virtual void DoJigsawScreen(int piece) {}
    virtual void DoFurnitureScreen(int furniture) {}
    virtual void DoHukamaruAddScreen(int entry) {}
    virtual void DoBabaAddScreen(int puzzle) {}
    virtual void DoSaveScreen() {}
    virtual void DoDownload(int unused) {}
    virtual void LoadBabaData() {}
    virtual void SetBabaParam(int puzzle, int furniture, int dogPart, int jigsawPiece) {}
    virtual void SetMovie(int movie) {}
    virtual void SetDovricChallenge(int place) {}

    // Scene sprites of the main screen, numbered as they are added.
    virtual void AddSprite(Point2D at, Text sheet, Text animation) {}
    // The parent is named by its number, and numbers follow the order of adding, so it has to be
    // added before its child. An extra sprite in the middle of a script shifts the numbers of all
    // that come after it.
    virtual void AddSpriteChild(Point2D at, Text sheet, Text animation, int parent) {}
    virtual void SetSpriteAnimation(int sprite, Text animation) {}
    virtual void SetSpriteAnimationChild(int sprite, Text animation) {}
    virtual void SetSpritePosition(int sprite, Point2D at) {}
    virtual void SpriteOn(int sprite) {}
    virtual void SpriteOff(int sprite) {}
    virtual void SetSpriteFade(int sprite, float step) {}
    virtual void SetSpriteAlpha(int sprite, float level) {}
    virtual void SetSpriteShake(int sprite, int frames) {}
    // The state is a text, so an override has to translate it into a value of its own or copy it
    // before returning.
    virtual void SetSpriteState(int sprite, Text state) {}
    virtual void SetSpriteTargetPosition(int sprite, Point2D target) {}
    virtual void SetSpriteSpeed(int sprite, int speed) {}
    virtual void SetSpriteFlip(int sprite, bool mirror) {}
    virtual void SetSpriteType(int sprite, int type) {}
    // The small first letter belongs to the name. A method spelled with a capital would be a new
    // one, and calls through this interface would still reach the empty body. Marking overrides
    // with `override` lets the compiler catch this.
    virtual void adjustCharaPosition() {}

    // And of the sub screen.
    virtual void AddSubSprite(Point2D at, Text sheet, Text animation) {}
    // Child sprites, fade, alpha, flip and type have no counterpart for the sub screen.
    virtual void SetSubSpriteAnimation(int sprite, Text animation) {}
    virtual void SetSubSpritePosition(int sprite, Point2D at) {}
    virtual void SubSpriteOn(int sprite) {}
    virtual void SubSpriteOff(int sprite) {}
    virtual void SetSubSpriteShake(int sprite, int frames) {}
    virtual void SetSubSpriteState(int sprite, Text state) {}
    virtual void SetSubSpriteTargetPosition(int sprite, Point2D target) {}
    virtual void SetSubSpriteSpeed(int sprite, int speed) {}

    // What the scene-sprite lists ask of their objects.
    virtual int GetType() const { return -1; }
    // An object without an override answers false and so counts as not closed, whether or not it
    // has a mouth at all.
    virtual bool MouthClosed() const { return false; }
    virtual void OpenMouth() {}
    virtual void SpriteNoTalkAnimation() {}

    // The hotel.
    struct Furniture {
        int item = 0;
        // Place and draw order come twice: `at` with `drawOrder` for a piece by itself, `onParent`
        // with `drawOrderOnParent` for one whose parent is in the room. The two points have no
        // initialiser here, so their starting values are up to Point2D.
        Point2D at;
        int drawOrder = 0;
        int parentItem = 0;  // the piece that it stands on, when that is in the room
        Point2D onParent;
        int drawOrderOnParent = 0;
        int parentAnimation = 0;
    };
    // Passed by value, so the receiver may store the piece after the call, unlike a Text.
    virtual void AddDovricFurniture(Furniture furniture) {}
    // The Dovric and Tamo operations come in pairs with the same parameters. An object that serves
    // both has to override both, as neither forwards to the other.
    virtual void AddTamoFurniture(Furniture furniture) {}
    virtual void AddDovricItemText(Text text) {}
    virtual void AddTamoItemText(Text text) {}
    virtual void AddDovricItemTextParent(Text text, int parentItem) {}
    virtual void AddTamoItemTextParent(Text text, int parentItem) {}
    virtual void AddDovricHint(Text text, int unused1, int unused2) {}
    virtual void AddTamoHint(Text text, int unused1, int unused2) {}
    virtual void SetItemName(int item, Text name) {}

    // The robot dog.
    virtual void AddDogPart(int id, Point2D at, int layer, Point2D flyTo) {}

    // The point tables.
    virtual void SetCharmPoint(int charm, int points, uint32_t itemId) {}
    virtual void SetK7iDPoint(int id, int points) {}
    virtual void SetTopSecretPoint(int id, int points) {}
};

#pragma GCC diagnostic pop
