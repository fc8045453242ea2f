#pragma once

namespace halvex {

/// What the enter button acts on.
class IIteractable {
public:
    virtual void Interact() = 0;

protected:
    ~IIteractable() = default;
};

}  // namespace halvex
