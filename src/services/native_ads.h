#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace halvex {

struct NativeAdValue {
    double amount = 0;
    std::string currencyCode = "USD";
};

/// An ad that the game shows in a place of its own.
class NativeAd {
public:
    virtual ~NativeAd() = default;

    virtual NativeAdValue Value() const = 0;
    /// Puts its picture on an object: `size` metres across x and y, centred, to be seen from the +z side.
    virtual void Draw(SceneObject& face, const Vec2& size) const = 0;
};

/// The service that fills the boards of the city.
class NativeAds {
public:
    virtual ~NativeAds() = default;

    /// Answers later and on the main thread, with null when there is no ad. The ad lasts for that call.
    virtual void Fetch(Callback<const NativeAd*> done) = 0;
};

}  // namespace halvex
