#pragma once

#include <memory>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

// For calling C libraries.

template <auto Release>
struct Releaser {
    template <typename Object>
    void operator()(Object* object) const {
        Release(object);
    }
};

// An object that is given back with the function `Release`.
template <typename Object, auto Release>
using Owned = std::unique_ptr<Object, Releaser<Release>>;

// The font libraries keep caches for the life of the process, in ways that look like leaks. What this thread
// allocates while one of these lives is not reported.
class [[maybe_unused]] ScopedForeignAllocations {
#ifdef __SANITIZE_ADDRESS__
    __lsan::ScopedDisabler disabler_;
#endif
};
