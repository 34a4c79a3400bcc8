/*
 * Checks how sprite sheets are parsed, played, placed and released, and how scene sprites use
 * them. The parsing tests encode a small sheet, damage it and ask whether Parse still takes it.
 * The handle tests write sheets into the harness, play handles and read back the queued cells, and
 * the scene tests let the sprite managers do the drawing over whole frames.
 */
#include <random>

#include "src/graphics/animation_swap.h"
#include "src/graphics/sprite.h"
#include "src/graphics/sub_sprite.h"
#include "tests/core/core_test.h"

namespace {

using Kind = SpriteSheet::Kind;
using HandleTest = CoreTest;

// Frames read cell, duration, next, so walk goes round through cells 0, 1 and 2 with durations 0,
// 2 and 1, and hold stays on cell 2. The first cell is 24 by 8 and has three mask entries, solid,
// empty, solid; the 8 by 8 cells have one each.
SheetFile FullSheet() {
    return {.cells = {{0, 0, 24, 8}, {1, 0, 8, 8}, {2, 0, 8, 8}},
            .animations = {{"walk", {{0, 0, 1}, {1, 2, 2}, {2, 1, 0}}}, {"hold", {{2, SheetFile::kHold, 0}}}},
            .variables = {{"Pos", -3, 70}},
            .masks = {{1, 0, 1}, {1}, {1}}};
}

TEST(SheetTest, DamageIsRefused) {
    // There are three cells, and walk has three frames, so 3 is the first index out of range. A
    // cell 60000 wide would need far more mask entries than the sheet holds.
    const std::pair<const char*, void (*)(SheetFile&)> damages[] = {
        {"next too high", [](SheetFile& s) { s.animations[0].frames[1].next = 3; }},
        {"next negative", [](SheetFile& s) { s.animations[0].frames[1].next = -1; }},
        {"cell too high", [](SheetFile& s) { s.animations[1].frames[0].cell = 3; }},
        {"masks short", [](SheetFile& s) { s.cells[2].w = 60000; }},
    };
    for (const auto& [what, damage] : damages) {
        SheetFile sheet = FullSheet();
        damage(sheet);
        EXPECT_FALSE(SpriteSheet::Parse(EncodeSheet(sheet), Kind::Main)) << what;
    }

    const Bytes good = EncodeSheet(FullSheet());
    ASSERT_TRUE(SpriteSheet::Parse(good, Kind::Main));
    // Takes bytes off the end. Main needs the file to its last byte, Talking can lose 1 but not
    // 300, and Sub can lose 300 but not 700.
    const auto cut = [&](size_t lost, Kind kind) {
        return SpriteSheet::Parse(std::span(good).first(good.size() - lost), kind).has_value();
    };
    EXPECT_FALSE(cut(1, Kind::Main));
    EXPECT_TRUE(cut(1, Kind::Talking));
    EXPECT_FALSE(cut(300, Kind::Talking));
    EXPECT_TRUE(cut(300, Kind::Sub));
    EXPECT_FALSE(cut(700, Kind::Sub));

    Bytes endlessName = good;
    std::fill_n(std::ranges::search(endlessName, std::string_view("walk")).begin(), 30, 'x');
    EXPECT_FALSE(SpriteSheet::Parse(endlessName, Kind::Sub));
}

TEST(SheetTest, WhateverParsesHasItsIndicesInRange) {
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        Bytes file = EncodeSheet(FullSheet());
        // Up to two of the first 240 bytes change, and every fourth file is also cut short. As 3
        // and 4 share no factor, each kind gets cut files too. A refused file is fine, but one
        // that parses must hold valid indices.
        for (int i = 0; i < 2; ++i) file[random() % 240] = static_cast<uint8_t>(random());
        if (round % 4 == 0) file.resize(random() % file.size());
        const auto sheet = SpriteSheet::Parse(file, static_cast<Kind>(round % 3));
        if (!sheet) continue;
        for (const auto& frames : sheet->animations) {
            for (const auto& frame : frames) {
                ASSERT_TRUE(IsIndex(frame.next, frames) && IsIndex(frame.cell, sheet->cells));
            }
        }
    }
}

TEST_F(HandleTest, AFrameShowsForOneTickMoreThanItsDuration) {
    WriteSheet("a", FullSheet());
    AnimationShellObject handle("a.spr", {}, "WALK");
    EXPECT_EQ(handle.TotalAnimationTime(), 3);
    for (int tick = 0; tick < 9; ++tick, ++FrameClock) {
        handle.Select(1);  // the current one: no restart
        handle.Play();
    }
    // Cell 1 lasts 3 ticks and cell 2 lasts 2, one more than their durations. Cell 0, with
    // duration 0, shows twice at the start but once when the loop comes round.
    EXPECT_THAT(QueuedCells(), ElementsAre(0, 0, 1, 1, 1, 2, 2, 0, 1));

    FrameClock += 1000;
    handle.Play();
    EXPECT_EQ(handle.Frame(), 2) << "one step, however long the pause";
    handle.Reset();
    EXPECT_EQ(handle.Frame(), 0);
    for (const int absent : {0, -1, 3}) handle.Select(absent);
    EXPECT_EQ(handle.Animation(), 1);
}

TEST_F(HandleTest, EachFormPlacesItsCell) {
    WriteSheet("a", StillSheet({"one"}));
    // The x wraps at 16 bits to 100. Play takes the place as the top left corner; the scaled and
    // rotated forms take it as the centre, so a 40 by 20 cell at scale 2 covers 80 by 40 from (60,
    // 30). Mirroring shows as a negative width.
    AnimationShellObject main("a.spr", {0x10000 + 100, 50});
    main.Play(7);
    main.PlayMirror();
    main.PlayScale(2);
    main.PlayRotate(90.0f, true);
    main.PlayScaleShadow(0.5f, 9);
    const auto drawn = Queued();
    ASSERT_THAT(drawn, SizeIs(5));
    EXPECT_EQ(Whole(drawn[0].area), (Rect{100, 50, 40, 20}));
    EXPECT_EQ(drawn[0].color.a, 7);
    EXPECT_EQ(Whole(drawn[1].area), (Rect{140, 50, -40, 20}));
    EXPECT_EQ(Whole(drawn[2].area), (Rect{60, 30, 80, 40}));
    EXPECT_EQ(Whole(drawn[3].area), (Rect{120, 40, -40, 20}));
    EXPECT_EQ(drawn[3].rotation, kQuarterTurn);
    EXPECT_EQ(Whole(drawn[4].area), (Rect{90, 45, 20, 10}));
    EXPECT_EQ(drawn[4].color, (Rgba{0, 0, 0, 9}));

    AnimationShellOBJObject sub("a.sbj", {100, 50});
    sub.scale = 0.5f;
    sub.PlayScale();
    sub.PlayCenter();
    EXPECT_EQ(Whole(Queued(kSubScreen).at(0).area), (Rect{100, 50, 20, 10}));
    EXPECT_EQ(Whole(Queued(kSubScreen).at(1).area), (Rect{80, 40, 40, 20}));
}

TEST_F(HandleTest, OnlyAHandleFindsPlacesInEitherCase) {
    WriteSheet("a", FullSheet());
    EXPECT_EQ(AnimationShellObject("a.spr").GetVarXY("pos"), (Point2D{-3, 70}));
    EXPECT_EQ(AnimationSwapObject("a.spr").GetVariablePos("Pos"), (Point2D{-3, 70}));
    EXPECT_FALSE(AnimationSwapObject("a.spr").GetVariablePos("pos"));
}

TEST_F(HandleTest, AResetLeavesOldHandlesEmpty) {
    WriteSheet("a", StillSheet({"one"}));
    WriteSheet("b", StillSheet({"one"}));
    AnimationShellObject old("a.spr");
    AnimationShellOBJObject sub("a.sbj");
    EXPECT_EQ(AnimationShellObject("A.SPR").Sheet(), old.Sheet());

    aniMaster.ResetMain();
    // Loaded after the reset, so an old handle that went by its place alone could show this sheet
    // instead of nothing.
    const AnimationShellObject successor("b.spr");
    old.Play();
    sub.Play();
    EXPECT_THAT(Queued(), IsEmpty());
    EXPECT_EQ(old.CurrentWidth() + old.Animation() + old.Find("one"), 0);
    EXPECT_THAT(Queued(kSubScreen), SizeIs(1));
}

TEST_F(HandleTest, EachScreenHolds64Sheets) {
    for (int i = 0; i <= 64; ++i) {
        WriteSheet("s" + std::to_string(i), StillSheet({}));
        EXPECT_EQ(aniMaster.AddAnimation(Format("s%d.spr", i)).index, i < 64 ? i : -1);
    }
    EXPECT_EQ(aniMaster.AddAnimationOBJ("s64.spr").index, 0);
}

TEST_F(HandleTest, TouchingGoesByTheMask) {
    WriteSheet("a", FullSheet());
    const AnimationShellObject handle("a.spr", {200, 200});
    Loop();
    // The mask's empty middle shows at 210, between the hits at 209 and 218.
    for (const auto& [x, touching] : {std::pair{197, false},
                                      {198, true},
                                      {209, true},
                                      {210, false},
                                      {218, true},
                                      {222, true},
                                      {223, false}}) {
        game.Press({x, 200});
        EXPECT_EQ(handle.Touching(), touching) << x;
    }
}

TEST_F(HandleTest, NumbersFillTheirFieldFromTheRight) {
    WriteSheet("d", StillSheet({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    AnimationShellObject digits("d.spr");
    const auto shown = [&](int value, bool zeros) {
        G3X_Reset();
        DrawNumber(digits, value, {{0, 0}, 3, 20, zeros});
        std::string text = "   ";
        // Cell 1 is the digit 0, hence the 1 taken off, and the x over the spacing of 20 gives the
        // column.
        for (const auto& digit : Queued()) text.at(ToInt(digit.area.x) / 20) = '0' + digit.source.x - 1;
        return text;
    };
    EXPECT_EQ(shown(7, true), "007");
    EXPECT_EQ(shown(7, false), "  7");
    EXPECT_EQ(shown(0, false), "  0");
    EXPECT_EQ(shown(1045, false), "045");
}

class SceneSpriteTest : public CoreTest {
protected:
    SceneSpriteTest() {
        WriteSheet("talker", StillSheet({"*calm", "calm"}));
        WriteSheet("prop", StillSheet({"a", "b", "c"}));
    }

    static std::vector<int> NextFrame() {
        systemDS.PreFrameProcess();
        return QueuedCells();
    }
};

TEST_F(SceneSpriteTest, OnlyTheSpeakerMovesItsMouth) {
    oSpriteObject first({}, "talker.spr", "*calm");
    oSpriteObject second({}, "talker.spr", "calm");
    oSpriteObject bubble({}, "prop.spr", "c");
    bubble.SetType(kSpriteWhileSpeaking);
    for (MasterObject* sprite : {&first, &second, &bubble}) objManager->Add(sprite);

    objManager->SetCurrentKuchi(0);
    objManager->SetDrawKuchi(true);
    // Cell 2 is "calm", for the speaker, and cell 1 is "*calm", at rest, whichever of them the
    // sprite was made with. The bubble shows only when it is the speaker itself.
    EXPECT_THAT(NextFrame(), ElementsAre(2, 1));
    objManager->SetDrawKuchi(false);
    EXPECT_THAT(NextFrame(), ElementsAre(1, 1));
    objManager->SetCurrentKuchi(2);
    objManager->SetDrawKuchi(true);
    EXPECT_THAT(NextFrame(), ElementsAre(1, 1, 3));
    objManager->SetCurrentKuchi(99);
    objManager->SetDrawKuchi(false);
    EXPECT_THAT(NextFrame(), ElementsAre(1, 1));
}

TEST_F(SceneSpriteTest, WalksAndFades) {
    oSpriteObject sprite({0, 5}, "prop.spr", "a");
    objManager->Add(&sprite);
    sprite.SetState("move to target");
    sprite.target = {10, 0};
    sprite.speed = 3;
    sprite.offsetY = 100;
    sprite.fadeStep = -5;
    // These are x, y and alpha. Each axis moves by 3 and stops at its target on its own: y goes 5,
    // 2, 0, plus the offset of 100. Alpha falls by 5 from 31, and in the sixth frame nothing is
    // drawn.
    const std::array<int, 3> frames[] = {
        {3, 102, 26}, {6, 100, 21}, {9, 100, 16}, {10, 100, 11}, {10, 100, 6}};
    for (const auto& expected : frames) {
        NextFrame();
        const SpritePrimitive drawn = Queued().at(0);
        EXPECT_EQ((std::array{ToInt(drawn.area.x), ToInt(drawn.area.y), int{drawn.color.a}}), expected);
    }
    EXPECT_THAT(NextFrame(), IsEmpty());
    sprite.fadeStep = NAN;
    EXPECT_THAT(NextFrame(), IsEmpty());
}

TEST_F(SceneSpriteTest, ADestroyedSpriteLeavesItsList) {
    auto sprite = std::make_unique<oSubSpriteObject>(Point2D{}, "prop.sbj", "b");
    objSubManager->Add(sprite.get());
    NextFrame();
    EXPECT_THAT(QueuedCells(kSubScreen), ElementsAre(2));
    // The manager was given a plain pointer, so the destructor has to take the sprite off the list
    // before the next frame visits it.
    sprite.reset();
    NextFrame();
    EXPECT_THAT(QueuedCells(kSubScreen), IsEmpty());
}

}  // namespace
