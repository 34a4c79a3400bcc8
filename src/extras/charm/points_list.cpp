/*
 * Runs a list screen for its subclasses. Do hands DrawAll and HandleInput to the scene, which
 * repeats them until HandleInput answers true. Both call the subclass through DrawRow, DrawMore
 * and HandleMore, so they must not run before the subclass is constructed.
 */
#include "src/extras/charm/points_list.h"

#include "src/core.h"

namespace {

constexpr Point2D kCounterAt = {532, 52};

}  // namespace

PointsListScreen::PointsListScreen(const MenuScene::Look& look, const KineticList::Look& listLook)
    : scene_(look),
      list_(listLook, [this] { DrawAll(); }),
      closeButton_(BackButton(BackButtonPlace())),
      pointsCounter_(kCounterAt) {}

void PointsListScreen::Do() {
    scene_.Run([this] { DrawAll(); }, [this] { return HandleInput(); });
    font.colorIndex = kTextBlack;
    scene_.Close();
}

void PointsListScreen::DrawAll() {
    list_.bar.Process();
    list_.Draw([this](int entry, int y) { DrawRow(entry, y); });
    list_.ProcessButtons();
    closeButton_.Process();
    pointsCounter_.DrawAll();
    DrawMore();
}

bool PointsListScreen::HandleInput() {
    list_.FollowRowTaps();
    // Leaving comes before HandleMore, so a subclass gets no input in the frame that closes the
    // screen.
    if (closeButton_.Clicked()) return true;
    HandleMore();
    list_.FollowArrows();
    return false;
}

void PointsListScreen::WriteRow(Point2D at, std::string_view text, int grey, CRubi* rubi) {
    // The text colour goes back to its former value on return.
    const ScopedValue color(font.colorIndex, kTextUser);
    font.SetUserColor(grey, grey, grey);
    font.String(at, text, rubi);
}
