/*
 * Stands between the program and the system's file calls and makes one chosen call fail or kill
 * the process. Each wrapper asks Strikes once, which counts the call and says whether it is the
 * one. ArmFileFault starts the count, and DisarmFileFault reads from the same counter whether it
 * went past the chosen call.
 */
#include "tests/faults/file_faults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <optional>

namespace {

std::optional<FileFault> armed;
int operationsLeft = 0;

bool Due() { return armed && operationsLeft == 0; }

// Counts an operation. True when it is to fail.
bool Strikes(int error) {
    const bool due = Due();
    // Armed with 2, the counter lets two calls pass and strikes the third at 0. It then stands at
    // -1 and keeps falling, so no later call is struck.
    if (armed) --operationsLeft;
    if (!due) return false;
    if (armed == FileFault::Kill) std::raise(SIGKILL);
    errno = error;
    return true;
}

}  // namespace

void ArmFileFault(FileFault fault, int operation) {
    armed = fault;
    operationsLeft = operation;
}

bool DisarmFileFault() {
    armed.reset();
    return operationsLeft < 0;
}

// A struck call never reaches the real function, so a failed rename leaves both names as they
// were.
#define DIPTYCH_MAY_FAIL(Result, name, parameters, arguments) \
    Result __real_##name parameters;                          \
    Result __wrap_##name parameters { return Strikes(EIO) ? -1 : __real_##name arguments; }

extern "C" {

DIPTYCH_MAY_FAIL(int, lstat, (const char* path, struct stat* status), (path, status))
DIPTYCH_MAY_FAIL(int, fstat, (int file, struct stat* status), (file, status))
DIPTYCH_MAY_FAIL(ssize_t, pread, (int file, void* bytes, size_t size, off_t at), (file, bytes, size, at))
DIPTYCH_MAY_FAIL(int, fsync, (int file), (file))
DIPTYCH_MAY_FAIL(int, close, (int file), (file))
DIPTYCH_MAY_FAIL(int, rename, (const char* from, const char* to), (from, to))
DIPTYCH_MAY_FAIL(int, unlink, (const char* path), (path))

int __real_open(const char* path, int flags, ...);
int __wrap_open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    // Callers pass a mode along with O_CREAT; fetching an argument that was not passed is
    // undefined.
    const mode_t mode = flags & O_CREAT ? va_arg(arguments, mode_t) : 0;
    va_end(arguments);
    return Strikes(EIO) ? -1 : __real_open(path, flags, mode);
}

ssize_t __real_write(int file, const void* bytes, size_t size);
ssize_t __wrap_write(int file, const void* bytes, size_t size) {
    // Half is written before Strikes, because a Kill does not return from it. Due does not count,
    // so the call still counts once.
    if (Due()) __real_write(file, bytes, size / 2);
    return Strikes(ENOSPC) ? -1 : __real_write(file, bytes, size);
}
}
