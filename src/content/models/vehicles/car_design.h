#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace halvex {

class MeshBuilder;

/// What lies behind a car's front seats.
enum class Cabin {
    Glazed,    ///< A rear bench under glass.
    Panelled,  ///< A closed load space.
    Pickup,    ///< A wall, and then an open bed.
    Roadster,  ///< A deck, and no roof at all.
};

/// A kind of car, in metres: heights from the ground, and places along z from midway between the axles.
struct CarDesign {
    std::string_view name;
    float length = 4.4f;
    float width = 1.9f;
    float wheelBase = 2.7f;
    float wheelRadius = 0.36f;

    float noseHeight = 0.8f;
    float beltHeight = 1;  ///< Of the windows' lower edge.
    float tailHeight = 0.97f;
    float roofHeight = 1.6f;

    Cabin cabin = Cabin::Glazed;
    float cowl = 0.88f;  ///< The foot of the windscreen, where the doors are hinged.
    float roofFront = 0.32f;
    float roofRear = -0.98f;
    float deck = -1.48f;  ///< The foot of the rear window.

    bool whiteDoors = false;
    /// Models what only this kind has: signs, racks, wings.
    void (*trim)(MeshBuilder&, const CarDesign&, Color paint) = nullptr;

    float mass = 1500;        ///< Kilograms.
    float topSpeed = 34;      ///< Metres a second.
    float acceleration = 10;  ///< Metres a second squared, from rest.
    float cornering = 17;     ///< Metres a second squared, sideways.

    constexpr float Nose() const { return length / 2; }
    constexpr float Side() const { return width / 2; }
    constexpr float Sill() const { return wheelRadius * 0.66f; }
    constexpr float ArchRadius() const { return wheelRadius + 0.07f; }
    constexpr float ArchTop() const { return wheelRadius + ArchRadius(); }
    constexpr float DoorRear() const { return roofFront - 0.72f; }
    constexpr float TailLampHeight() const { return tailHeight - 0.17f; }
    /// The hub of the front right wheel; the others mirror it.
    constexpr Vec3 Hub() const { return {Side() - 0.11f, wheelRadius, wheelBase / 2}; }
    constexpr Vec3 DoorHinge() const { return {-Side(), 0, cowl}; }
    /// On the floor below the driver's hips, on the left.
    constexpr Vec3 SitPoint() const { return {-0.38f, beltHeight - 0.56f, roofFront - 0.38f}; }
};

namespace cars {

extern const CarDesign kSaloon;
extern const CarDesign kHatchback;
extern const CarDesign kTaxi;
extern const CarDesign kPolice;
extern const CarDesign kRoadster;
extern const CarDesign kOffRoader;
extern const CarDesign kPickup;
extern const CarDesign kVan;

}  // namespace cars

}  // namespace halvex
