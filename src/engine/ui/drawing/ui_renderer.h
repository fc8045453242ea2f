#pragma once

#include <memory>

namespace halvex {

/// Draws all canvases over what is in the bound framebuffer, in one batch. It needs no context until it first draws.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();

    void Draw();

private:
    struct Pass;
    std::unique_ptr<Pass> pass;
};

}  // namespace halvex
