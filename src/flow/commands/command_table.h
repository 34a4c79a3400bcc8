#pragma once

// Fills the interpreter's handlerTable. Comes before any script runs.
void SetupScriptCommands();
