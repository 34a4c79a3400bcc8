/*
 * Drives a KineticList through a Harness with simulated pens and keys, and checks where its bar
 * comes to rest. The fixture runs the list's frame loop as the game's function. The test body
 * steps that loop with Swipe, Tap, Key and Frames, then reads the bar's offset and speed between
 * frames. Open has to come first, as list is empty until the loop has started. Offsets are
 * negative, 50 to a row, so 40 entries run from 0 to -1950.
 */
#include "src/extras/list/kinetic_list.h"

#include "src/core.h"
#include "tests/harness/harness.h"

namespace {

constexpr int kX = 400;
constexpr int kThumbX = 650;

struct FlickedList : testing::Test {
    ~FlickedList() override {
        // The loop in Open ends on done alone, so done is set before Finish. The loop also uses
        // list and done through this, and has to end before those members are destroyed.
        done = true;
        game.Finish();
    }

    void Open(int entries) {
        game.Start([this, entries] {
            video.SetViewSize();
            const auto drawAll = [this] {
                list->bar.Process();
                list->Draw([](int, int) {});
                list->ProcessButtons();
            };
            // The same drawing goes to the list and to RunFrame. It reaches the list through this,
            // so it works only while list holds a value.
            list.emplace(KineticList::Look{}, drawAll);
            list->bar.SetMax(entries);
            while (!done) {
                RunFrame(drawAll);
                list->FollowRowTaps();
                list->FollowArrows();
            }
            list.reset();
        });
    }

    // A frame at each y, and one for the release.
    void Swipe(const std::vector<int>& ys, int x = kX) {
        game.Press({x, ys.front()});
        // The first height is spent on the press, so ys must not be empty; with one height there
        // are no moves at all.
        for (const int y : std::span(ys).subspan(1)) game.Move({x, y});
        game.Release();
    }

    float Settle() {
        game.Frames(200);
        EXPECT_TRUE(list->bar.AtRest());
        return list->bar.Offset();
    }

    Harness game;
    std::optional<KineticList> list;
    bool done = false;
};

TEST_F(FlickedList, TheLastStepOfADragGivesItsSpeedAndTheListSnapsToARow) {
    // Speed is 25 for each pixel of the last step: 10 pixels give 250 and 120 give 3000. One pixel
    // would give 25, which is doubled to 50, while 121 pixels are cut to 500.
    const struct {
        std::vector<int> ys;
        float speed;
        float offset;  // from -500
    } swipes[] = {
        {{400, 375, 375, 375, 375}, 0, -500},  // held still: the nearer row, the earlier on a tie
        {{400, 374, 374, 374, 374}, 0, -550},
        {{400, 390, 389}, -50, -550},  // a gentle flick is doubled, and goes on to the next row
        {{400, 410, 411}, 50, -450},
        {{400, 390, 390}, -250, -900},  // one still frame does not spoil a flick
        {{400, 279}, -500, -1500},      // a wild one is tamed
        {{400, 280}, -3000, -1950},     // the list ends
        {{200, 320}, 3000, 0},
    };
    Open(40);
    for (const auto& swipe : swipes) {
        SCOPED_TRACE(testing::PrintToString(swipe.ys));
        // Row 10 is offset 10 * -50 = -500. It is set in each pass, or a swipe would start where
        // the last one settled.
        list->bar.SetScrollPos(10);
        Swipe(swipe.ys);
        EXPECT_EQ(list->bar.Speed(), swipe.speed);
        EXPECT_EQ(Settle(), swipe.offset);
    }
}

TEST_F(FlickedList, ATouchCatchesAMovingList) {
    Open(40);
    Swipe({400, 360});
    game.Frames(3);
    game.Press({kX, 200});
    const float caught = list->bar.Offset();
    game.Frames(20);
    // The drag itself covers only 40 pixels, so an offset below -200 shows that the list ran on by
    // itself before it was caught.
    EXPECT_LT(caught, -200);
    EXPECT_EQ(list->bar.Offset(), caught);
    game.Release();
}

TEST_F(FlickedList, AListCaughtAHairPastARowSnapsBackToIt) {
    Open(40);
    Swipe({400, 347});
    game.Frames(7);
    game.Press({120, 200});  // beside the rows
    game.Frames(4);
    EXPECT_GT(list->bar.Offset(), -901);
    EXPECT_LT(list->bar.Offset(), -900);
    game.Release();
    bool snapped = false;
    // The way back is less than one unit and may take a single frame, so Moved is asked after each
    // frame and the answers are gathered.
    for (int frame = 0; frame < 20; ++frame) {
        game.Frames(1);
        snapped = snapped || list->bar.Moved();
    }
    EXPECT_TRUE(snapped);
    EXPECT_EQ(Settle(), -900);
}

TEST_F(FlickedList, ARowBeyondTheListGivesWayAtTheNextFrame) {
    Open(40);
    for (const int row : {-1, 40}) {
        list->bar.SetScrollPos(row);
        // SetScrollPos takes the row as it is: -1 gives 50 and 40 gives -2000. The next frame
        // brings them back to 0 and -1950.
        EXPECT_EQ(list->bar.Offset(), row * -50.f);
        game.Frames(1);
        EXPECT_EQ(list->bar.Offset(), row < 0 ? 0 : -1950);
    }
}

TEST_F(FlickedList, TheThumbSpansTheListAndLetsGoOnAWholeRow) {
    Open(40);
    game.Press({kThumbX, 140});
    game.Move({kThumbX, 300});
    EXPECT_TRUE(list->bar.ThumbHeld());
    EXPECT_EQ(list->bar.Offset(), -987);
    EXPECT_THAT(game.TakeSounds(), testing::Contains("SE_190"));
    game.Release();
    // The row is cut off, not rounded: 987 / 50 is 19.74, which gives row 19 at -950, though row
    // 20 is nearer.
    EXPECT_EQ(list->bar.Offset(), -950);

    Swipe({300, 560}, kThumbX);
    EXPECT_EQ(list->EntryInBand(), 39);
}

TEST_F(FlickedList, ATappedRowAndTheArrowsScrollTenFramesToARow) {
    // Six equal heights make a pen that stays still. The parentheses matter, since braces would
    // make a vector of the two numbers 6 and y.
    const auto tap = [&](int y) { Swipe(std::vector(6, y)); };
    Open(40);
    tap(160);  // above the first entry
    tap(310);  // the band
    EXPECT_EQ(Settle(), 0);
    EXPECT_THAT(game.TakeSounds(), testing::IsEmpty());

    // The height 410 is two rows below the band at 310, hence 100 units, covered in twenty frames.
    tap(410);
    game.Frames(20);
    EXPECT_EQ(list->bar.Offset(), -100);
    EXPECT_EQ(Settle(), -100);
    tap(480);  // behind the frame
    EXPECT_EQ(Settle(), -100);

    game.Key(KEY_DOWN);
    EXPECT_EQ(Settle(), -150);
    game.Tap({140, 530});
    EXPECT_EQ(Settle(), -100);
}

struct ShortList : FlickedList, testing::WithParamInterface<int> {};

TEST_P(ShortList, StaysPutAndHasNoThumb) {
    Open(GetParam());
    Swipe({400, 300});
    EXPECT_EQ(Settle(), 0);
    Swipe({200, 300});
    game.Key(KEY_UP);
    EXPECT_EQ(Settle(), 0);

    game.Press({kThumbX, 140});
    EXPECT_FALSE(list->bar.ThumbHeld());
    EXPECT_THAT(game.Sprites("/ani/jiten_scroll.png"), testing::IsEmpty());
    game.Release();
    // With no entries the band holds nothing; with one it holds that entry, although the list
    // cannot scroll.
    EXPECT_EQ(list->EntryInBand().has_value(), GetParam() == 1);
}

INSTANTIATE_TEST_SUITE_P(Entries, ShortList, testing::Values(0, 1));

}  // namespace
