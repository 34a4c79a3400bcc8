#pragma once

#include <memory>

template <auto Release>
struct Releaser {
    template <typename Object>
    void operator()(Object* object) const {
        Release(object);
    }
};

// An object of a C library that is given back with the function `Release`.
template <typename Object, auto Release>
using Owned = std::unique_ptr<Object, Releaser<Release>>;
