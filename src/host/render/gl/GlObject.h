/*
 * Owns one OpenGL name and deletes it on destruction; it can be moved but not copied, so that a
 * name has one owner.
 */
#pragma once

#include <utility>

#include <epoxy/gl.h>

namespace lumenfold::host {

/// Owns an object of the current OpenGL context.
class GlObject {
public:
    GlObject() = default;
    GlObject(GlObject&& other) noexcept { *this = std::move(other); }
    // Swapping hands our old object to `other`, which deletes it when it is destroyed, not at
    // once. A moved-from source of the move constructor ends up with name 0.
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(mName, other.mName);
        std::swap(mDelete, other.mDelete);
        return *this;
    }
    ~GlObject() {
        if (mName != 0) {
            mDelete(mName);
        }
    }

    static GlObject buffer();
    static GlObject framebuffer();
    static GlObject program();
    static GlObject renderbuffer();
    static GlObject shader(GLenum stage);
    static GlObject texture();
    static GlObject vertexArray();

    /// 0 for none.
    GLuint name() const { return mName; }

private:
    using Delete = void (*)(GLuint name);

    GlObject(GLuint name, Delete destroy) : mName(name), mDelete(destroy) {}

    GLuint mName = 0;
    Delete mDelete = nullptr;
};

}  // namespace lumenfold::host
