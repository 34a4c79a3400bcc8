/*
 * Compares the account's rank with the one last announced, shows the dialogs for the difference
 * and then saves the new rank as announced.
 */
#include "src/story/title/rank_news.h"

#include "src/core.h"
#include "src/state/param.h"
#include "src/widgets/dialog.h"

namespace {

FixedText<kTextSize> RankName(int rank) { return ReadText("/stext/k7idstatus_%d.txt", rank); }

}  // namespace

void AnnounceNewRank() {
    SRAMIndexObject& index = systemData->saveIndex;
    if (index.loginStatus == index.savedLoginStatus) return;

    const int rank = index.loginStatus;
    if (rank != 0) {
        oDialogObject(DialogSize::Small)
            .DoDialog(Format<kTextSize>(ReadText("/stext/sys_313.txt"), RankName(rank).view()));
    }
    // A rise from 2 to 5 goes through 3, 4 and 5. After a fall the loop does not run.
    for (int reached = index.savedLoginStatus + 1; reached <= rank; ++reached) {
        const int points = paramManager->GetK7iDPoint(reached);
        // Ranks without points get no dialog of their own.
        if (points == 0) continue;
        oDialogObject(DialogSize::Large)
            .DoDialog(Format<kTextSize>(ReadText("/stext/sys_314.txt"), RankName(reached).view(), points));
    }
    index.savedLoginStatus = index.loginStatus;
    index.Save();
}
