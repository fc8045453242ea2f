/*
 * Turns a number into a look. PedestrianDress wraps the number, seeds a random stream with it,
 * fills a Dress from tables and rolls, and lets DressMan or DressWoman add what depends on the
 * build. FighterDress and ZombieDress start from a pedestrian and alter it. Equal numbers give
 * equal dresses, which is what lets figures share meshes. One stream serves all rolls in order, so
 * adding or moving a roll changes the ones after it.
 */
#include "content/models/people/dress.h"

#include <array>
#include <cstdlib>

#include "content/palette.h"
#include "engine/core/random.h"

namespace halvex {
namespace {

using namespace palette;

constexpr std::array kSkins{Color::Hex(0xf8d2b4), Color::Hex(0xeebb94), Color::Hex(0xdca074), Color::Hex(0xbd8256),
                            Color::Hex(0x96603e), Color::Hex(0x774a32), Color::Hex(0xf2c5a0)};
constexpr Color kBlackHair = Color::Hex(0x2b2329);
constexpr Color kBrownHair = Color::Hex(0x553626);
constexpr Color kGreyHair = Color::Hex(0xcfcbc8);
// Repeated entries weight the pick: three of the four are black.
constexpr std::array kDarkHair{kBlackHair, kBlackHair, kBlackHair, kGreyHair};
constexpr std::array kAnyHair{kBlackHair,           kBrownHair,           kBrownHair, Color::Hex(0xe2b659),
                              Color::Hex(0xb5562b), Color::Hex(0x8a5a33), kGreyHair};
constexpr std::array kDeadSkins{Color::Hex(0x9dbb7f), Color::Hex(0x8fb3a0), Color::Hex(0xb3bf8a)};

constexpr std::array kBrightCloth{kCoral, kYellow, kTeal, kCream, kBlue, kPink, kMint, kRed, kPlum, kSky, kLeaf};
constexpr std::array kSuitCloth{kNavy, kCharcoal, kSteel, kWood};
constexpr std::array kLegCloth{kNavy, kGlass, kCharcoal, kSand, kOlive, kWood, kGlass};
constexpr std::array kShoes{kCream, kInk, kWood, kCream, kBrick};
constexpr std::array kTops{Top::TShirt, Top::Jacket, Top::Striped, Top::Hoodie, Top::Suit, Top::Vest, Top::Sweater};

void DressMan(Dress& dress, RandomStream& random) {
    dress.build = random.Chance(0.3f) ? Build::StoutMan : Build::Man;
    dress.hair = random.Pick(std::array{Hair::Crop, Hair::Crop, Hair::Quiff, Hair::Quiff, Hair::Curls, Hair::Bald});
    dress.beard = random.Pick(std::array{Beard::None, Beard::None, Beard::None, Beard::Moustache, Beard::Full});
    if (random.Chance(0.4f)) dress.hat = random.Pick(std::array{Hat::Cap, Hat::Beanie, Hat::Brimmed, Hat::HardHat});
    // Needs the top to be set already and relies on the order of Top: only Vest, TShirt and
    // Striped compare this low.
    if (dress.top <= Top::Striped && random.Chance(0.6f)) dress.bottom = Bottom::Shorts;
}

void DressWoman(Dress& dress, RandomStream& random) {
    dress.build = Build::Woman;
    dress.hair = random.Pick(std::array{Hair::Bob, Hair::Long, Hair::Long, Hair::Ponytail, Hair::Bun, Hair::Curls});
    dress.bottom = random.Pick(std::array{Bottom::Trousers, Bottom::Skirt, Bottom::Skirt, Bottom::Shorts});
    if (dress.hair != Hair::Bun && random.Chance(0.2f)) dress.hat = random.Pick(std::array{Hat::Brimmed, Hat::Beanie});
    // Makes skirt and top look like one piece. It overwrites the leg colour, so both colours must
    // be chosen before this function runs.
    if (dress.bottom == Bottom::Skirt && random.Chance(0.5f)) dress.bottomColor = dress.topColor;
}

}  // namespace

Dress HeroDress() {
    return {.face = Face::Stern,
            .hair = Hair::Quiff,
            .top = Top::Jacket,
            .skin = kSkins[1],
            .hairColor = kBrownHair,
            .topColor = kOrange,
            .bottomColor = kNavy,
            .shoeColor = kCream,
            .accent = kCream};
}

// Tops, skins and colours go round tables of different lengths, so that neighbours in a crowd never look alike.
Dress PedestrianDress(int number) {
    // Taking the remainder before abs keeps even the lowest int valid. Both -3 and 43 end up as 3.
    const auto n = static_cast<std::size_t>(std::abs(number % kPedestrianDresses));
    RandomStream random(n + 101);
    // Skins and tops both number seven, so without n / 7 each top would be tied to one skin.
    // Numbers 0 and 7 both wear a TShirt, but with tones 0 and (21 + 1) % 7 = 1.
    const std::size_t tone = (n * 3 + n / kSkins.size()) % kSkins.size();
    Dress dress{.top = kTops[n % kTops.size()],
                .skin = kSkins[tone],
                .topColor = kBrightCloth[n % kBrightCloth.size()],
                .accent = kBrightCloth[(n + 3) % kBrightCloth.size()]};
    dress.hairColor = dress.skin.g < 0.55f ? random.Pick(kDarkHair) : random.Pick(kAnyHair);
    dress.bottomColor = random.Pick(kLegCloth);
    dress.shoeColor = random.Pick(kShoes);
    if (random.Chance(0.3f)) dress.eyewear = random.Pick(std::array{Eyewear::Spectacles, Eyewear::Shades});
    if (random.Chance(0.35f)) dress.bag = random.Pick(std::array{Bag::Backpack, Bag::Satchel});
    (n % 2 == 0 ? DressMan : DressWoman)(dress, random);

    dress.stature = random.Range(-0.025f, 0.025f) + (dress.build == Build::Woman ? 0.955f : 1.005f);

    // Must follow the build's own choices, since it overrules them. Shorts can only come from
    // DressWoman here, as DressMan gives none with a suit; a skirt stays.
    if (dress.top == Top::Suit) {
        dress.topColor = dress.bottomColor = random.Pick(kSuitCloth);
        dress.shoeColor = kInk;
        if (dress.hat != Hat::Brimmed) dress.hat = Hat::None;
        if (dress.bottom == Bottom::Shorts) dress.bottom = Bottom::Trousers;
    }
    return dress;
}

Dress FighterDress(int number) {
    Dress dress = PedestrianDress(number);
    dress.face = Face::Stern;
    return dress;
}

Dress ZombieDress(int number) {
    const int n = std::abs(number % kZombieDresses);
    // Steps of three wrap round the 40 pedestrians without a repeat among 20 zombies: 13 takes
    // pedestrian 39, and 14 takes 42, which is 2.
    Dress dress = PedestrianDress(n * 3);
    dress.face = Face::Undead;
    dress.eyewear = Eyewear::None;
    dress.beard = Beard::None;
    dress.bag = Bag::None;
    dress.skin = kDeadSkins[n % kDeadSkins.size()];
    // The skin is not in this list, so the dead tone stays as picked.
    for (Color* worn : {&dress.topColor, &dress.bottomColor, &dress.shoeColor, &dress.accent, &dress.hairColor}) {
        *worn = Mix(*worn, Color::Hex(0x5d5850), 0.4f);
    }
    return dress;
}

}  // namespace halvex
