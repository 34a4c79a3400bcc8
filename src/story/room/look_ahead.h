#pragma once

class MasterObject;

// Whether an event, or the chain of events that it starts, would lead to a puzzle as the game stands now.
// The scripts are run dry against `target`, each at most once.
bool IsEventGotoQuestion(int event, MasterObject& target);
