#pragma once

// A static whose destructor never runs, for state that the destructors of other statics still use while
// the library unloads.
template <typename T>
class NeverDestroyed {
public:
    NeverDestroyed() : value_() {}
    ~NeverDestroyed() {}

    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    union {
        T value_;
    };
};
