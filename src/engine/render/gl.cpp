/*
 * Compiles shader programs, describes vertex attributes and draws runs of triangles.
 * `FindExtensions` stores the driver's multi-draw function in one variable, which `DrawRuns` and
 * `SendsRunsTogether` read, so both change their answer once it has run.
 */
#include "engine/render/gl.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES2/gl2ext.h>

namespace halvex::gl {
namespace {

PFNGLMULTIDRAWELEMENTSEXTPROC multiDrawElements = nullptr;

bool Offers(std::string_view extension) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        // The driver may return null for a name, and a `string_view` must not be compared with a
        // null pointer.
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (name && name == extension) return true;
    }
    return false;
}

void AttachShader(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
    // GLSL wants the version before anything else, so the prelude, with its defines, can only
    // follow it.
    std::string text = "#version 300 es\nprecision highp float;\n";
    text.append(prelude).append("\n").append(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    std::array<char, 2048> message{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // An attached shader is only marked here. It goes when the program does.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + message.data());
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : id(glCreateProgram()) {
    AttachShader(id, GL_VERTEX_SHADER, prelude, vertexSource);
    AttachShader(id, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(id);

    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 2048> message{};
    glGetProgramInfoLog(id, message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("A shader does not link: ") + message.data());
}

// The extension list decides, because a lookup such as `eglGetProcAddress` may return a pointer
// even for a function that the driver does not support.
void FindExtensions(void* (*lookup)(const char* name)) {
    multiDrawElements = Offers("GL_EXT_multi_draw_arrays")
                            ? reinterpret_cast<PFNGLMULTIDRAWELEMENTSEXTPROC>(lookup("glMultiDrawElementsEXT"))
                            : nullptr;
}

// Both spans run in parallel and must be equally long, as only the size of `counts` is read.
// Without runs nothing is drawn.
void DrawRuns(std::span<const GLsizei> counts, std::span<const void* const> offsets) {
    if (multiDrawElements && counts.size() > 1) {
        multiDrawElements(GL_TRIANGLES, counts.data(), GL_UNSIGNED_INT, offsets.data(),
                          static_cast<GLsizei>(counts.size()));
        return;
    }
    for (std::size_t i = 0; i < counts.size(); ++i)
        glDrawElements(GL_TRIANGLES, counts[i], GL_UNSIGNED_INT, offsets[i]);
}

bool SendsRunsTogether() {
    return multiDrawElements != nullptr;
}

void Attribute(GLuint location, GLint components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised: a byte of 128 reaches the shader as 128 / 255, about
    // 0.502. The call also records the buffer bound at this moment, so bind that first.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          BufferOffset(offset));
}

}  // namespace halvex::gl
