// Makes one of the process's file operations go wrong. The linker sends them through here.
#pragma once

enum class FileFault {
    Kill,   // the process dies before the operation, or halfway through a write
    Error,  // the operation fails, a write after half of its bytes
};

// Strikes the operation with this number, counting from 0 and from now on.
void ArmFileFault(FileFault fault, int operation);

// Answers whether the fault has struck.
bool DisarmFileFault();
