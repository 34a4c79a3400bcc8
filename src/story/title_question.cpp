/*
 * Asks with a yes-no dialog, and changes the game's state only on Yes.
 */
#include "src/story/title_question.h"

#include "src/core.h"
#include "src/widgets/dialog.h"

bool AskToReturnToTitle() {
    sound.PlaySound(kSoundClick);
    if (!oDialogObject(DialogSize::Small).DoYesNoDialog("/stext/sys_204.txt")) return false;
    systemData->skipLogo = true;
    systemData->GameMode = Mode::Reset;
    return true;
}
