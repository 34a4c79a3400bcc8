/*
 * Follows a chain of events by running each script dry and reading NextEvent, until a puzzle turns
 * up, the number leaves the valid range or an event comes round again: 5, 9, 5 stops after two
 * runs.
 */
#include "src/story/room/look_ahead.h"

#include "src/core.h"

bool IsEventGotoQuestion(int event, MasterObject& target) {
    BitSet<kEventCount> followed;
    do {
        followed.Set(event);
        systemData->eventMode = EventMode::Story;
        ScriptObject script;
        // Scoped to one pass, so the flag is back to its former value whenever the loop's
        // condition is tested.
        const ScopedValue dryRun(isQuestionCheck, true);
        script.Load(Format("/script/event/e%d.gds", event));
        script.Do(target);
        event = NextEvent;
    } while (!isQuestionExist && InRange(event, 1, kEventCount - 1) && !followed.Test(event));
    return isQuestionExist;
}
