#pragma once

#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

/// Owners of OpenGL objects, for the engine's own sources. The context must be current for as long as one lives.
namespace halvex::gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Generate(1, &id); }
    ~Object() { Delete(1, &id); }
    Object(Object&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

class Program {
public:
    /// Each source gets the version line, a default precision and `prelude` put before it. Throws with the driver's
    /// message when they do not compile or link.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});
    ~Program() { glDeleteProgram(id); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }
    void BindBlock(const char* name, GLuint binding) const {
        glUniformBlockBinding(id, glGetUniformBlockIndex(id, name), binding);
    }

private:
    GLuint id = 0;
};

/// OpenGL takes a place in a buffer as a pointer.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Finds what the driver of the current context offers beyond OpenGL ES 3, through the window system's `lookup`.
/// Until then, and where the driver lacks it, `DrawRuns` sends each run in a call of its own.
void FindExtensions(void* (*lookup)(const char* name));

/// Draws runs of the bound element buffer's 32-bit indices as triangles, each given by its count and its offset in
/// bytes, in one call where the driver takes several at once. That spares a software driver the work that it does
/// for each call, while each run still goes through its own.
void DrawRuns(std::span<const GLsizei> counts, std::span<const void* const> offsets);
/// Whether `DrawRuns` sends several runs in one call.
bool SendsRunsTogether();

/// Enables an attribute of the bound vertex array and points it into the bound buffer. Bytes read as 0 to 1.
void Attribute(GLuint location, GLint components, GLenum type, std::size_t stride, std::size_t offset);

}  // namespace halvex::gl
