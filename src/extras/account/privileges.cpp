/*
 * Lists the gifts up to the account's rank and pays out the one in the band when the claim button
 * is clicked. The list is built once, in the constructor, from the rank in `loginStatus`. Claims
 * are kept in `systemData` by claim group, and both the grey of a row and the refusal of a second
 * claim go by them.
 */
#include "src/extras/account/privileges.h"

#include "src/core.h"
#include "src/extras/charm/charms.h"
#include "src/extras/named_button.h"
#include "src/state/param.h"

namespace {

constexpr int kClaimX = 284;
constexpr int kFirstRowY = 96;
// In a row.
constexpr Point2D kIconAt = {184, 12};
constexpr Point2D kTextAt = {254, -2};

constexpr int kClaimedGrey = 18;

// A game and its automatic copy share their claims. None without a game in play.
std::optional<int> ClaimGroup() {
    const int slot = systemData->saveIndex.cSlot;
    // Slots that lie kPlayerSlots apart leave the same remainder and so fall into the same group.
    return IsSaveSlot(slot) ? std::optional(slot % kPlayerSlots) : std::nullopt;
}

bool Claimed(int privilege) {
    return ClaimGroup() && systemData->FoundK7IDPrivilege(privilege, *ClaimGroup());
}

}  // namespace

K7IDPrivilegeObject::K7IDPrivilegeObject()
    : PointsListScreen({kOverlayPrivileges, "k7id_bg.bgx", "k7id_bg_sub.bgx"}, {.firstY = kFirstRowY}),
      claimButton_(NamedButton(
          ButtonNames::Numbered(0),
          {.at = {kClaimX, BackButtonPlace().y}, .sheet = "k7id_btn.spr", .clickSound = kSoundClick})) {
    CreateList();
    list_.bar.SetMax(entries_.size());
}

void K7IDPrivilegeObject::CreateList() {
    // The smaller of the two keeps `id` within the gifts that paramManager counts. Ids start at 1,
    // so a rank of 3 lists 1, 2 and 3, and a rank of 0 lists none.
    const int unlocked = std::min<int>(systemData->saveIndex.loginStatus, paramManager->GetK7iDPointNum());
    for (int id = 1; id <= unlocked; ++id) {
        Entry entry = {.points = paramManager->GetK7iDPoint(id), .id = id};
        entry.text = TextWithNumber("/stext/sys_308.txt", entry.points).view();
        entries_.Add(entry);
    }
}

void K7IDPrivilegeObject::DrawRow(int entry, int y) {
    const Point2D row = {0, y};
    const Entry& privilege = entries_[entry];
    WriteRow(row + kTextAt, privilege.text, Claimed(privilege.id) ? kClaimedGrey : 0);
    rankIcon_.Select(Format("%d", privilege.id));
    rankIcon_.Position(row + kIconAt);
    rankIcon_.PlayScale(1);
}

void K7IDPrivilegeObject::HandleMore() {
    // A click while the list is still moving is dropped, because the entry in the band is not
    // settled yet.
    if (!list_.bar.AtRest() || !claimButton_.Clicked()) return;
    const std::optional<int> chosen = list_.EntryInBand();
    Claim(chosen ? entries_[*chosen] : Entry{});
}

void K7IDPrivilegeObject::Claim(const Entry& entry) {
    if (!ClaimGroup()) return;
    if (Claimed(entry.id)) return messageDialog_.DoDialog("/stext/sys_309.txt");
    messageDialog_.DoDialog(PointsReceivedText(entry.points));
    // This mark sends the next claim of the same gift to the refusal above, so a group gets the
    // points once.
    systemData->SetFoundK7IDPrivilege(entry.id, *ClaimGroup());
    systemData->secretAutoSavePending = true;
    systemData->AddCharmPoints(entry.points);
}
