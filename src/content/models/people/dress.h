#pragma once

#include "engine/core/color.h"

namespace halvex {

enum class Build { Man, StoutMan, Woman };
enum class Hair { Bald, Crop, Quiff, Curls, Bob, Long, Ponytail, Bun };
enum class Beard { None, Moustache, Full };
enum class Hat { None, Cap, Beanie, Brimmed, HardHat };
enum class Eyewear { None, Spectacles, Shades };
enum class Top { Vest, TShirt, Striped, Sweater, Hoodie, Jacket, Suit };
enum class Bottom { Trousers, Shorts, Skirt };
enum class Bag { None, Backpack, Satchel };
enum class Face { Friendly, Stern, Undead };

/// How somebody looks. Figures in the same dress share their meshes.
struct Dress {
    Build build = Build::Man;
    float stature = 1;  ///< Scales what is seen, not sockets or strides: keep it close to 1.
    Face face = Face::Friendly;
    Hair hair = Hair::Crop;
    Beard beard = Beard::None;
    Hat hat = Hat::None;
    Eyewear eyewear = Eyewear::None;
    Top top = Top::TShirt;
    Bottom bottom = Bottom::Trousers;
    Bag bag = Bag::None;
    Color skin;
    Color hairColor;
    Color topColor;
    Color bottomColor;
    Color shoeColor;
    Color accent;  ///< Hat, bag, stripes and tie.

    bool operator==(const Dress&) const = default;
};

/// How many different pedestrians and zombies there are; higher numbers repeat them.
inline constexpr int kPedestrianDresses = 40;
inline constexpr int kZombieDresses = 20;

Dress HeroDress();
Dress PedestrianDress(int number);
/// The pedestrian of that number, in a temper.
Dress FighterDress(int number);
Dress ZombieDress(int number);

}  // namespace halvex
