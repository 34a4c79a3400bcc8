#pragma once

#include <cassert>
#include <memory>
#include <utility>

// A table of at most N elements, held in place, so that their addresses never change. Like all the game's
// tables it is silently full: an Add beyond N does nothing.
template <typename T, int N>
class FixedVector {
public:
    FixedVector() {}
    FixedVector(const FixedVector& other) { *this = other; }
    FixedVector& operator=(const FixedVector& other) {
        if (this == &other) return *this;
        clear();
        for (const T& element : other) Add(element);
        return *this;
    }
    ~FixedVector() { clear(); }

    // Answers the new element, or null when the table is full.
    template <typename... Arguments>
    T* Add(Arguments&&... arguments) {
        if (full()) return nullptr;
        T* element = std::construct_at(end(), std::forward<Arguments>(arguments)...);
        ++size_;
        return element;
    }
    T* Add(T&& element) { return Add<T>(std::move(element)); }

    // The element, or null for any other index: for numbers that come from outside.
    T* Find(int index) { return index >= 0 && index < size_ ? begin() + index : nullptr; }
    const T* Find(int index) const { return index >= 0 && index < size_ ? begin() + index : nullptr; }

    T& operator[](int index) {
        assert(Find(index));
        return elements_[index];
    }
    const T& operator[](int index) const {
        assert(Find(index));
        return elements_[index];
    }
    T& back() { return (*this)[size_ - 1]; }
    const T& back() const { return (*this)[size_ - 1]; }

    void pop_back() { std::destroy_at(begin() + --size_); }
    void clear() {
        while (!empty()) pop_back();
    }

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool full() const { return size_ == N; }

    T* begin() { return elements_; }
    T* end() { return elements_ + size_; }
    const T* begin() const { return elements_; }
    const T* end() const { return elements_ + size_; }

private:
    union {
        T elements_[N];
    };
    int size_ = 0;
};
