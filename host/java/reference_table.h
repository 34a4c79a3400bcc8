// The references that native code holds to Java objects. A reference names its slot and a serial number
// that is never used again, so one that is stale or belongs to another table is always noticed.
#pragma once

#include <jni.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "host/java/java_value.h"

using JavaObject = std::shared_ptr<JavaValue>;

// Says what native code did wrong and aborts, as a checking virtual machine would.
[[noreturn]] void JniMisuse(std::string_view what, std::string_view detail = {});

class ReferenceTable {
public:
    // Small, so that a reference that leaks with every call is soon found.
    static constexpr size_t kCapacity = 256;

    jobject Add(JavaObject object);
    void Remove(jobject reference);

    // Null when the reference is not alive in this table.
    const JavaObject* Find(jobject reference) const;

    // RemoveSince takes back every reference that was added after Mark.
    static uint64_t Mark();
    void RemoveSince(uint64_t mark);

private:
    struct Slot {
        uint64_t serial = 0;
        JavaObject object;
    };

    void Shrink();

    std::array<Slot, kCapacity> slots_;
    size_t end_ = 0;  // the slots from here on are free
};
