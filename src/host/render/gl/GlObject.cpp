/*
 * Makes each kind of OpenGL object as a GlObject that pairs the new name with the function that
 * deletes it. Kinds that OpenGL generates in batches go through one helper that asks for a single
 * name, while programs and shaders are created directly.
 */
#include "host/render/gl/GlObject.h"

namespace lumenfold::host {
namespace {

// The name starts at 0, so a call that writes nothing yields an empty GlObject.
GLuint generateOne(void (*generate)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generate(1, &name);
    return name;
}

}  // namespace

GlObject GlObject::buffer() {
    return {generateOne(glGenBuffers), [](GLuint name) { glDeleteBuffers(1, &name); }};
}

GlObject GlObject::framebuffer() {
    return {generateOne(glGenFramebuffers), [](GLuint name) { glDeleteFramebuffers(1, &name); }};
}

GlObject GlObject::program() {
    return {glCreateProgram(), [](GLuint name) { glDeleteProgram(name); }};
}

GlObject GlObject::renderbuffer() {
    return {generateOne(glGenRenderbuffers), [](GLuint name) { glDeleteRenderbuffers(1, &name); }};
}

GlObject GlObject::shader(GLenum stage) {
    return {glCreateShader(stage), [](GLuint name) { glDeleteShader(name); }};
}

GlObject GlObject::texture() {
    return {generateOne(glGenTextures), [](GLuint name) { glDeleteTextures(1, &name); }};
}

GlObject GlObject::vertexArray() {
    return {generateOne(glGenVertexArrays), [](GLuint name) { glDeleteVertexArrays(1, &name); }};
}

}  // namespace lumenfold::host
