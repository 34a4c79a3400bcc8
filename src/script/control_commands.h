// The commands that steer a run.
#pragma once

class ScriptRun;

void SCRIPT_CMD_IF(ScriptRun& run);
void SCRIPT_CMD_ELSEIF(ScriptRun& run);
void SCRIPT_CMD_ELSE(ScriptRun& run);
void SCRIPT_CMD_WHILE(ScriptRun& run);
void SCRIPT_CMD_Loop(ScriptRun& run);
void SCRIPT_CMD_ExitScript(ScriptRun& run);
