/*
 * Has the caller's function draw into a multisampled framebuffer, resolves that into a plain one,
 * reads it back and encodes it as a PNG. An OpenGL context must be current, and framebuffer 0 is
 * bound afterwards.
 */
#include "engine/render/drawing/screenshot.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <stb_image_write.h>

namespace halvex {
namespace {

// Works on whichever framebuffer is bound for drawing, so bind that first. With 0 samples the
// storage is an ordinary, single-sampled one.
void Attach(GLenum attachment, GLuint buffer, GLenum format, int samples, const glm::ivec2& size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

/// Red, green and blue, from the top row down.
std::vector<char> ReadPixels(const glm::ivec2& size) {
    const auto width = static_cast<std::size_t>(size.x);
    // Four bytes a pixel keep each row a multiple of four, which is OpenGL's default row
    // alignment; three would bring padding at a width of 5, for one.
    std::vector<char> read(width * size.y * 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    std::vector<char> pixels;
    // OpenGL hands over the bottom row first, so the rows are copied in reverse.
    for (int row = size.y - 1; row >= 0; --row) {
        for (std::size_t x = 0; x < width; ++x) std::copy_n(&read[(row * width + x) * 4], 3, back_inserter(pixels));
    }
    return pixels;
}

}  // namespace

void SaveScreenshot(const std::filesystem::path& file, const glm::ivec2& size,
                    const std::function<void(GLuint)>& draw) {
    constexpr int kSamples = 4;
    const gl::Framebuffer sampled, resolved;
    const gl::Renderbuffer colors, depths, picture;
    glBindFramebuffer(GL_FRAMEBUFFER, sampled);
    Attach(GL_COLOR_ATTACHMENT0, colors, GL_RGBA8, kSamples, size);
    Attach(GL_DEPTH_ATTACHMENT, depths, GL_DEPTH_COMPONENT24, kSamples, size);
    draw(sampled);

    // A blit is clipped by the scissor test, which `draw` may have left on.
    glDisable(GL_SCISSOR_TEST);
    // Only the drawing side changes: the blit reads from the multisampled framebuffer, which
    // `draw` must therefore leave bound.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    Attach(GL_COLOR_ATTACHMENT0, picture, GL_RGBA8, 0, size);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    const std::vector<char> pixels = ReadPixels(size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* to, void* bytes, int count) {
        static_cast<std::ofstream*>(to)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded = stbi_write_png_to_func(write, &stream, size.x, size.y, 3, pixels.data(), size.x * 3) != 0;
    // The callback reports no failed writes, but the stream remembers them, and flushing brings
    // out those still held in its buffer.
    if (!encoded || !stream.flush()) throw std::runtime_error("Cannot write the screenshot " + file.string() + ".");
}

}  // namespace halvex
