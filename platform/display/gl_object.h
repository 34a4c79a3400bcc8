#pragma once

#include <GLES2/gl2.h>

#include <utility>

// Owns a GL name. Names are made on the render thread but may be dropped on either, so dropping one only
// queues it. Each remembers the context it was made in: a name of a lost context is never used or deleted
// in a new one, where it may belong to something else.
class GlObject {
public:
    // Render thread.
    static GlObject NewTexture();
    static GlObject NewProgram();

    // Render thread: deletes the names that have been dropped.
    static void DeleteDropped();

    GlObject() = default;
    GlObject(GlObject&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~GlObject() { Reset(); }

    // 0 when there is none, or when its context is known to be lost.
    GLuint Name() const;

    void Reset();

private:
    enum class Kind { Texture, Program };
    struct Handle {
        Kind kind = Kind::Texture;
        GLuint name = 0;
        unsigned context = 0;
    };
    struct Dropped;

    explicit GlObject(Handle handle) : handle_(handle) {}

    Handle handle_;
};
