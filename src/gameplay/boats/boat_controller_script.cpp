#include "gameplay/boats/boat_controller_script.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"

namespace halvex {

void BoatControllerScript::OnUpdate() {
    Balance();
    const float response = movementThresold > 0 ? Clamp01(Time::Delta() / movementThresold) : 1;

    verticalInput = Input::Axis("Vertical");
    movementFactor = Lerp(movementFactor, verticalInput, response);
    Object().SetPosition(Object().Position() + Object().Forward() * (movementFactor * speed));

    horizontalInput = Input::Axis("Horizontal");
    steerFactor = Lerp(steerFactor, horizontalInput * verticalInput, response);
    Object().SetRotation(Object().Rotation() * Yaw(steerFactor * steerSpeed));
}

void BoatControllerScript::Balance() {
    if (!m_COM) m_COM = Object().AddChild("COM");
    m_COM->SetPosition(COM);
    // Not read back from the marker, whose rounding would have the body rebuilt at every step.
    GetComponent<Rigidbody>()->centreOfMass = COM;
}

}  // namespace halvex
