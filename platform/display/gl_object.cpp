#include "platform/display/gl_object.h"

#include <array>
#include <cstdio>
#include <vector>

#include "platform/never_destroyed.h"

namespace {

// GLES cannot say which context is current, and a new one hands out the same names again. So every context
// is marked with a shader that is never compiled, and whose source is the number we know that context by.
class ContextMark {
public:
    // The number of the context seen last; 0 before the first.
    unsigned Last() const { return number_; }

    // Render thread: the number of the current context, which is marked if it is new.
    unsigned Current() {
        if (!Present()) Place();
        return number_;
    }

private:
    using Text = std::array<char, 40>;

    bool Present() const {
        if (!glIsShader(shader_)) return false;
        Text found{};
        glGetShaderSource(shader_, found.size(), nullptr, found.data());
        return found == text_;
    }

    void Place() {
        std::snprintf(text_.data(), text_.size(), "// Diptych context %u", ++number_);
        const char* source = text_.data();
        shader_ = glCreateShader(GL_VERTEX_SHADER);
        glShaderSource(shader_, 1, &source, nullptr);
    }

    unsigned number_ = 0;
    GLuint shader_ = 0;
    Text text_{};
};

ContextMark contextMark;

}  // namespace

struct GlObject::Dropped {
    static std::vector<Handle>& List() {
        static NeverDestroyed<std::vector<Handle>> handles;
        return *handles;
    }
};

GlObject GlObject::NewTexture() {
    Handle handle = {.kind = Kind::Texture, .context = contextMark.Current()};
    glGenTextures(1, &handle.name);
    return GlObject(handle);
}

GlObject GlObject::NewProgram() {
    const unsigned context = contextMark.Current();
    return GlObject({Kind::Program, glCreateProgram(), context});
}

void GlObject::DeleteDropped() {
    std::vector<Handle>& dropped = Dropped::List();
    if (dropped.empty()) return;
    const unsigned context = contextMark.Current();
    for (const Handle& handle : dropped) {
        if (handle.context != context) continue;
        switch (handle.kind) {
            case Kind::Texture: glDeleteTextures(1, &handle.name); break;
            case Kind::Program: glDeleteProgram(handle.name); break;
        }
    }
    dropped.clear();
}

GLuint GlObject::Name() const { return handle_.context == contextMark.Last() ? handle_.name : 0; }

void GlObject::Reset() {
    if (Name() != 0) Dropped::List().push_back(handle_);
    handle_ = {};
}
