/*
 * Runs the larger screen parts in a simulated game and counts frames, texts, boxes and sprites.
 * Dialogs block until answered, so they are started with game.Start and then steered from outside
 * while frames pass. The other parts are called once per frame, either by a loop or directly, and
 * what they queued for drawing is inspected afterwards. Several tests pin exact positions, so a
 * change of layout shows up here.
 */
#include "src/widgets/auto_save_icon.h"
#include "src/widgets/band.h"
#include "src/widgets/comment_text.h"
#include "src/widgets/dialog.h"
#include "src/widgets/save_screen.h"
#include "tests/core/core_test.h"

namespace {

using DialogTest = CoreTest;
using WidgetTest = CoreTest;

TEST_F(DialogTest, OpensInEightFramesAndClosesInNineteen) {
    game.WriteFile("/ask.txt", "Ready?");
    int answer = -1;
    game.Start([&] { answer = oDialogObject(DialogSize::Medium).DoYesNoDialog("/ask.txt"); });
    game.Frames(7);
    EXPECT_FALSE(game.Shows("Ready?"));
    game.Frames(1);
    EXPECT_EQ(game.Text(kMainScreen, LAYER_DIALOG), "Ready?");

    game.HoldKeys(KEY_B);
    // Finish counts from the start of the dialog: eight frames to open, one that sees the key, and
    // nineteen to close.
    EXPECT_EQ(game.Finish(), 8 + 1 + 19);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(GX_GetLayer(), LAYER_GAME);
    EXPECT_FALSE(game.Shows("Ready?"));
    // The dialog's layer has to be selected again to see that no box was left on it.
    const ScopedLayer layer(LAYER_DIALOG);
    EXPECT_THAT(Queued<BoxPrimitive>(), IsEmpty());
}

TEST_F(DialogTest, ItsButtonsAnswer) {
    int answer = -1;
    game.Start([&] {
        // "Sure." is shown as it is, whereas a literal that names a file, as in the test above, is
        // replaced by the file's contents.
        answer = oDialogObject(DialogSize::Large).DoYesNoDialog("Sure.");
        // Passed as a FixedText, the same kind of path is plain text and is shown literally.
        oDialogObject(DialogSize::Small).DoDialog(FixedText<32>("/named/after.txt"));
    });
    game.WaitForText("Sure.");
    game.Tap({414, GetDialogY() + 146});
    game.WaitForText("/named/after.txt");
    EXPECT_EQ(answer, 1);

    // A dialog without a choice ignores the back key; it takes a tap on its button to end it.
    game.Key(KEY_B);
    game.Frames(30);
    EXPECT_TRUE(game.Running());
    game.Tap({kCenterX, GetDialogY() + 46});
    game.Finish();
}

TEST_F(WidgetTest, TheSaveListShowsItsSlots) {
    WriteSheet("file_numbers", StillSheet({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "clear"}));
    game.WriteFile("/storytext/map7.txt", "Quay");
    game.WriteFile("/stext/sys_600.txt", "-");
    SaveHeader& index = systemData->saveIndex;
    // Slot 2 has just an automatic save. It still reads as empty and gets no icon, so a single
    // icon is expected, the one of slot 1.
    index.used[1] = index.used[AutoSaveSlot(1)] = index.used[AutoSaveSlot(2)] = index.clearedMarks[1] = true;
    index.playerNames[1] = "Ann";
    index.info[1] = 7;
    index.playMinutes[1] = 5;
    index.solvedPuzzles[1] = 12;

    axDrawSaveScreenText();
    // One piece per slot: "-" for the empty slots 0 and 2, and the player's name with the place
    // name from map7 for slot 1.
    EXPECT_EQ(game.Text(), "-AnnQuay-");
    EXPECT_EQ(font.wrapWidth, 560);

    SaveScreenObject list;
    std::optional<int> chosen;
    Loop([&] {
        list.DrawAll();
        chosen = list.ProcessSlots();
    });
    EXPECT_THAT(Queued<BoxPrimitive>(), SizeIs(1 + 3 + 1));
    ASSERT_THAT(game.Sprites("/ani/save_icon.png"), SizeIs(1));
    EXPECT_EQ(game.Sprites("/ani/save_icon.png")[0].Origin(), (Point2D{64, 231}));
    EXPECT_THAT(game.Sprites("/ani/file_numbers.png"), SizeIs(6 + 8 + 6));
    game.Tap({300, 400});
    EXPECT_EQ(chosen, 2);

    // The mark of the game in play stands among its own slot's marks.
    index.used[0] = index.used[AutoSaveSlot(0)] = true;
    systemData->saveSlot = 0;
    game.Frames(1);
    std::vector<Point2D> marks;
    for (const Rect& area : game.Sprites("/ani/save_icon.png")) marks.push_back(area.Origin());
    // Slots are 120 apart, so slot 0 has its icon at 111 and slot 1 at 231. The mark of the
    // current game comes between them in drawing order.
    EXPECT_THAT(marks, ElementsAre(Point2D{64, 111}, Point2D{82, 139}, Point2D{64, 231}));
}

TEST_F(WidgetTest, ACommentAppearsInItsSecondFrameAndStays) {
    oCommentTextObject comment;
    comment.SetText("Cosy");
    // The first call after SetText draws nothing yet; the text shows from the second call on.
    comment.Process();
    EXPECT_EQ(game.Text(kSubScreen), "");
    for (int frame = 0; frame < 12; ++frame) {
        comment.Process();
        EXPECT_EQ(game.Text(kSubScreen), "Cosy");
    }
    comment.SetText(std::string(5000, 'i'));
    comment.Process();
    comment.Process();
    // The new text replaces the old one and is cut to 255 characters.
    EXPECT_EQ(game.Text(kSubScreen), std::string(255, 'i'));
}

TEST_F(WidgetTest, TheAutoSaveIconWalksForItsFrames) {
    WriteSheet("save_effect", StillSheet({"save_effect_01", "save_effect_02"}));
    oAutoSaveIconObject icon;
    SetAutoSaveIcon(90);
    for (int frame = 0; frame < 100; ++frame) icon.Process();
    const auto drawn = Queued();
    // Two sprites per frame for 90 frames; the last ten calls draw nothing. Index 2 * 44 + 1 is
    // therefore the second sprite of frame 45.
    ASSERT_THAT(drawn, SizeIs(2 * 90));
    const int bottom = GetUnderScreen(kMainScreen);
    EXPECT_EQ(Whole(drawn[1].area).Center(), (Point2D{77, bottom - 18}));
    EXPECT_EQ(Whole(drawn[2 * 44 + 1].area).Center(), (Point2D{83, bottom - 16}));
    EXPECT_EQ(drawn[2 * 44 + 1].rotation, DegreesToAngle(340));
}

TEST_F(WidgetTest, TheBandsNeedAnOverlayAndOutliveAReset) {
    WriteSheet("safe_frame_top", StillSheet({"top_200", "top_220"}));
    const auto shown = [](int id) {
        // The queue is emptied first, so each call reports the cells of its own band alone.
        G3X_Reset();
        extraBand->SetBandID(id);
        extraBand->Process();
        return QueuedCells(kSubScreen);
    };
    // The room band stays hidden until the overlay has a type, while the opening band does without
    // one.
    EXPECT_THAT(shown(kBandRoom), IsEmpty());
    EXPECT_THAT(shown(kBandOpening), ElementsAre(1));
    overlayLayer->SetType(kOverlayRoom);
    EXPECT_THAT(shown(kBandRoom), ElementsAre(2));
    EXPECT_THAT(Queued(), IsEmpty()) << "the window is too short for the bottom band";
    // Resetting the animations must not cost the band its sheet: the same cell is drawn
    // afterwards.
    aniMaster.Reset();
    EXPECT_THAT(shown(kBandRoom), ElementsAre(2));
    EXPECT_THAT(shown(kBandNone), IsEmpty());
}

}  // namespace
