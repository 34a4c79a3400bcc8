/*
 * Lists the charms set in systemData->tagCharms, each with its number, picture and name. The
 * constructor collects the rows once, and the base class then runs the screen and calls DrawRow
 * and DrawMore in its frames.
 */
#include "src/extras/charm/history.h"

#include "src/core.h"
#include "src/extras/charm/charms.h"
#include "src/state/param.h"

namespace {

// In a row.
constexpr Point2D kNumberAt = {126, -2};
constexpr Point2D kPictureAt = {194, 12};
constexpr Point2D kNameAt = {224, -2};
constexpr int kNumberPlaces = 2;
constexpr float kPictureScale = 0.8f;

// On the upper screen.
constexpr Point2D kReadAt = {450, 396};
constexpr Point2D kListedAt = {540, 396};
constexpr Point2D kPercentAt = {512, 450};

}  // namespace

NFCHistoryObject::NFCHistoryObject()
    : PointsListScreen({kOverlayCharmHistory, "nfc_history_bg.bgx", "nfc_history_bg_sub.bgx"}, {}) {
    CreateList();
    // The bar's range comes from the number of rows, so the list has to be filled first.
    list_.bar.SetMax(entries_.size());
}

void NFCHistoryObject::CreateList() {
    for (int charm = 1; charm <= paramManager->GetCharmNum(); ++charm) {
        if (!systemData->tagCharms.Test(charm)) continue;
        entries_.Add(Entry{.name = Name(CharmName(charm)), .charm = charm});
    }
}

void NFCHistoryObject::DrawRow(int entry, int y) {
    const Point2D row = {0, y};
    const auto& [name, charm] = entries_[entry];
    CRubi rubi;
    Name base;
    // The stored name still has its ruby in it. WriteRow wants the expanded text and the ruby list
    // apart.
    rubi.SetRubi(name, base);
    WriteRow(row + kNameAt, base, 0, &rubi);
    rowCharm_.Select(SmallCharmPicture(charm));
    rowCharm_.Position(row + kPictureAt);
    rowCharm_.PlayScale(kPictureScale);
    DrawNumber(listDigits_, charm, {row + kNumberAt, kNumberPlaces, kCharmDigitWidth, true});
}

void NFCHistoryObject::DrawMore() {
    const int listed = paramManager->GetCharmNum();
    DrawCharmCount(countDigits_, kReadAt, entries_.size());
    DrawCharmCount(countDigits_, kListedAt, listed);
    // The division rounds down, so 2 charms of 3 show 66. An empty charm list shows 0 rather than
    // dividing by zero.
    DrawCharmCount(countDigits_, kPercentAt, listed > 0 ? entries_.size() * 100 / listed : 0);
}
