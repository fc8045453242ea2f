#include "content/city/native_ad_board.h"

#include "ads/native/native_ad_exit_handler.h"
#include "content/layers.h"
#include "engine/physics/collider.h"
#include "services/native_ad_holder.h"

namespace halvex {
namespace {

constexpr Vec3 kZoneSize{70, 80, 70};  ///< Metres. It lies before the board, and reaches the ground from any roof.

}  // namespace

void AddNativeAd(SceneObject& board, const Vec3& faceCentre, const Vec2& size) {
    SceneObject& face = board.AddChild("NativeAd", faceCentre + kForward * 0.03f);
    face.layer = layers::kZone;
    face.AddComponent<Collider>(BoxShape{kZoneSize}, kForward * (kZoneSize.z / 2)).isTrigger = true;
    auto& holder = face.AddComponent<NativeAdHolder>();
    holder.face = face;
    holder.size = size;
    face.AddComponent<NativeAdExitHandler>();
}

}  // namespace halvex
