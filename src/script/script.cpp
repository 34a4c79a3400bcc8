/*
 * Loads a script file into memory of its own and runs it against a target, with a do-nothing
 * MasterObject in that place when the caller names none.
 */
#include "src/script/script.h"

#include "platform/byte_reader.h"
#include "src/script/script_run.h"
#include "src/system.h"

bool isQuestionCheck = false;
bool isQuestionExist = false;
int NextEvent = 0;

ScriptObject::ScriptObject() {
    isQuestionCheck = false;
    isQuestionExist = false;
    NextEvent = 0;
}

void ScriptObject::Load(std::string_view path) {
    ByteReader file(systemDS.LoadFileToMem(path, FileBuffer).value_or(std::span<uint8_t>()));
    const auto stream = file.Bytes(file.U32());
    // Copied out, because another load into FileBuffer would overwrite a script that is still
    // running.
    stream_.assign(stream.begin(), stream.end());
}

void ScriptObject::Do(MasterObject& target) const { ScriptRun(stream_, target).Run(); }

void RunScript(std::string_view path, MasterObject& target) {
    ScriptObject script;
    script.Load(path);
    script.Do(target);
}

void RunScript(std::string_view path) {
    MasterObject nobody;
    RunScript(path, nobody);
}
