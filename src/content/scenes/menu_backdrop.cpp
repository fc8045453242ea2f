#include "content/scenes/menu_backdrop.h"

#include "content/city/city.h"
#include "content/city/sites.h"
#include "content/models/people/human.h"
#include "content/models/vehicles/vehicle_templates.h"
#include "content/palette.h"
#include "engine/render/camera.h"

namespace halvex {
namespace {

/// Where the hero stands, and the way that the camera looks.
constexpr sites::Spot kStage{{20, 0, -139}, 20};

/// Swings its object slowly to and fro about its own y axis.
class Sway : public Component {
public:
    float reach = 7;    ///< Degrees to each side.
    float period = 26;  ///< Seconds.

private:
    void OnLateUpdate() override {
        phase = std::fmod(phase + Time::Delta() / period, 1.0f);
        Object().SetLocalRotation(Yaw(reach * std::sin(2 * kPi * phase)));
    }

    float phase = 0;
};

}  // namespace

void AddMenuBackdrop() {
    AddCityBackdrop();
    SceneObject& stage = SceneObject::Create("Stage");
    stage.SetPose(kStage.ToPose());

    AddHuman(stage.AddChild("Hero", kZero, Yaw(200)), HeroDress(), Role::Player);
    const Pose parked{stage.ToWorld({1.9f, 0, 2.2f}), stage.Rotation() * Yaw(222)};
    Instantiate(ShowCarTemplate({cars::kRoadster, palette::kRed}), parked, stage);

    SceneObject& boom = stage.AddChild("Boom");
    boom.AddComponent<Sway>();
    boom.AddChild("Camera", {-0.5f, 0.95f, -4.4f}, Euler(-6, 0, 0)).AddComponent<Camera>().fieldOfView = 46;
}

}  // namespace halvex
