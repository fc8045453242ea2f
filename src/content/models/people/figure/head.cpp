/*
 * Models the head on the head bone: neck, skull, face, nose, ears, beard, glasses, hair and hat.
 * The skull is a stack of slices, and the face is laid on it as thin patches whose layer number
 * decides which one shows on top. Hair and headwear are closed shells around the skull, sized to
 * enclose one another. ModelHead holds the builder's scope, so bone, smoothing and gloss set here
 * end with it.
 */
#include "content/models/people/figure/figure.h"
#include "content/models/people/figure/slices.h"
#include "content/models/people/human_skeleton.h"
#include "content/palette.h"

namespace halvex::human {
namespace {

using palette::kCream;
using palette::kInk;

constexpr float kEyeLine = 1.657f;
constexpr float kEyeSpacing = 0.039f;  ///< From the nose to the middle of an eye.
constexpr float kMouthLine = 1.573f;
// Three skull slices share this depth, which makes the face flat from 1.565 to 1.725. Eyes, brows
// and the living mouth all lie within that range.
constexpr float kFaceZ = 0.112f;

// Slices run from chin to crown, and each gives height, half width, front and back. The jaw factor
// touches only the two lowest, so hair and hats fit every build.
Profile Skull(const Dress& dress) {
    const float jaw = dress.build == Build::Woman ? 0.86f : dress.build == Build::StoutMan ? 1.1f : 1;
    return {{1.522f, 0.058f * jaw, 0.098f, 0.0f},
            {1.565f, 0.094f * jaw, kFaceZ, -0.055f},
            {1.635f, 0.112f, kFaceZ, -0.1f},
            {1.725f, 0.112f, kFaceZ, -0.108f},
            {1.785f, 0.075f, 0.07f, -0.075f}};
}

void LivingFace(MeshBuilder& b, const Profile& skull, const Dress& dress) {
    const bool woman = dress.build == Build::Woman;
    // Lowers the inner ends of the brows by 7 mm and leaves the outer ends where they are.
    const float frown = dress.face == Face::Stern ? 0.007f : 0;
    const float brow = woman ? 0.007f : 0.012f;
    const Color lips = woman ? Color::Hex(0xc2434e) : Mix(dress.skin.Shaded(0.5f), kWound, 0.4f);
    b.Mirrored([&] {
        FrontPatch(b, skull, Oval({kEyeSpacing, kEyeLine}, {0.04f, 0.028f}), kWhite);
        FrontPatch(b, skull, Oval({kEyeSpacing - 0.002f, kEyeLine}, {0.021f, 0.026f}), kInk, 2);
        const float y = kEyeLine + 0.023f;
        FrontPatch(b, skull, {{0.017f, y - frown}, {0.063f, y}, {0.061f, y + brow}, {0.017f, y + brow - frown}},
                   dress.hairColor.Shaded(0.75f), 3);
        // A lash line that runs past the outer corner of the eye, to 0.066 where the white ends
        // near 0.061.
        if (woman) FrontPatch(b, skull, {{0.02f, 1.668f}, {0.058f, 1.665f}, {0.066f, 1.674f}}, kInk, 3);
    });
    const float smile = dress.face == Face::Friendly ? 0.008f : 0.001f;
    // Layer 6 puts the mouth 12 mm before the face, at 0.124. That clears the moustache on layer 5
    // and the full beard, whose front reaches 0.12.
    FrontPatch(b, skull,
               {{-0.028f, kMouthLine + smile},
                {-0.013f, kMouthLine - 0.006f},
                {0.013f, kMouthLine - 0.006f},
                {0.028f, kMouthLine + smile}},
               dress.beard == Beard::Full ? dress.skin : lips, 6);
}

void UndeadFace(MeshBuilder& b, const Profile& skull, const Dress& dress) {
    // Loops over the sides instead of using Mirrored, because the two eyes differ: one is 18%
    // larger and 3 mm higher, the other as much smaller and lower.
    for (const Side& side : kSides) {
        const Vec2 eye{side.sign * kEyeSpacing, kEyeLine + side.sign * 0.003f};
        const float size = 1 + side.sign * 0.18f;
        FrontPatch(b, skull, Oval(eye, Vec2{0.05f, 0.05f * size}), dress.skin.Shaded(0.3f));
        // Ends with each turn of the loop, so the full glow stays on the eye and does not spread
        // to the mouth.
        const auto glowing = b.Push();
        FrontPatch(b.Glow(1), skull, Oval(eye, Vec2{0.027f, 0.025f} * size), Color::Hex(0xffe96a), 2);
    }
    FrontPatch(b, skull, {{-0.036f, 1.593f}, {-0.026f, 1.545f}, {0.02f, 1.54f}, {0.034f, 1.589f}}, kWound.Shaded(0.5f));
    for (const float x : {-0.02f, -0.003f, 0.02f})
        FrontPatch(b, skull, Oblong({x, 1.583f}, {0.012f, 0.014f}), kCream, 2);
    // The lowest corner, at 1.523, stays just above the skull's first slice at 1.522. Anything
    // below that slice would be cut off.
    FrontPatch(b, skull, {{-0.018f, 1.546f}, {-0.01f, 1.523f}, {0.004f, 1.544f}}, kWound, 2);
}

void NoseAndEars(MeshBuilder& b, const Dress& dress) {
    const float size = dress.build == Build::Woman ? 0.75f : 1;
    const Vec3 bridge{0, kEyeLine + 0.002f, kFaceZ};
    const Vec3 tip{0, 1.613f, kFaceZ + 0.028f * size};
    const Vec3 wing{0.019f * size, 1.604f, kFaceZ};
    b.Mirrored([&] {
        b.Triangle(bridge, tip, wing, dress.skin.Shaded(0.95f));
        b.Triangle(tip, {0, wing.y, kFaceZ}, wing, dress.skin.Shaded(0.8f));
        b.Box({0.114f, 1.64f, 0.004f}, {0.02f, 0.048f, 0.03f}, dress.skin.Shaded(0.94f));
    });
}

void Whiskers(MeshBuilder& b, const Profile& skull, const Dress& dress) {
    if (dress.beard == Beard::None) return;
    FrontPatch(b, skull, {{-0.04f, 1.579f}, {0.04f, 1.579f}, {0.024f, 1.602f}, {-0.024f, 1.602f}}, dress.hairColor, 5);
    if (dress.beard != Beard::Full) return;
    // Slice 1 of the skull is the jaw, so the beard widens with the build and stays 6 mm outside
    // it. Keep that index in step with Skull.
    const float jaw = skull[1].halfWidth;
    Solid(
        b,
        {{1.497f, 0.05f, 0.108f, 0.02f}, {1.55f, jaw + 0.006f, 0.12f, -0.04f}, {1.625f, 0.115f, 0.119f, -0.06f, -0.3f}},
        dress.hairColor);
}

/// What every hair style begins with: a cap from the nape to the hairline.
void Scalp(MeshBuilder& b, const Dress& dress) {
    // The fifth number is a slope that tilts a slice by its depth. The lowest one rises to 1.66 +
    // 0.66 * 0.113 = 1.735 at the forehead and falls to 1.66 - 0.66 * 0.092 = 1.6 at the nape.
    Profile hair{{1.66f, 0.113f, 0.113f, -0.092f, 0.66f}, {1.708f, 0.122f, 0.123f, -0.122f, 0.34f}};
    // Under a hat the cap of hair stops here, so that its crown can't break through the dome.
    if (dress.hat == Hat::None) {
        hair.push_back({1.772f, 0.113f, 0.108f, -0.115f, 0.1f});
        hair.push_back({1.812f, 0.07f, 0.065f, -0.07f, 0.05f});
    }
    Solid(b, hair, dress.hairColor);
}

/// Hair that hangs round the back and the sides, down to `end`.
void Mane(MeshBuilder& b, float end, Color color) {
    // The lower end moves with the length. At 1.53 its front is at 0.034, beside the cheeks; at
    // 1.36 it is at -0.06, behind the neck.
    Solid(b,
          {{end, 0.105f, -0.06f + (end - 1.36f) * 0.55f, -0.15f + (end - 1.36f) * 0.2f},
           {1.6f, 0.136f, 0.062f, -0.135f},
           {1.735f, 0.128f, 0.085f, -0.127f}},
          color);
}

void HairStyle(MeshBuilder& b, const Dress& dress) {
    const Color color = dress.hairColor;
    const bool bare = dress.hat == Hat::None;
    // Bald still means a fringe round the back and sides. It returns before Scalp, which would
    // cover the crown.
    if (dress.hair == Hair::Bald) {
        return Solid(b, {{1.6f, 0.1f, -0.01f, -0.095f}, {1.64f, 0.12f, 0.02f, -0.113f}, {1.7f, 0.118f, 0.03f, -0.114f}},
                     color);
    }
    Scalp(b, dress);
    switch (dress.hair) {
        case Hair::Quiff:
            // Reaches 0.152 forward, past the 0.13 of a hat's dome, so it is left out under any
            // hat. Curls are skipped for the same reason.
            if (!bare) break;
            Solid(b,
                  {{1.745f, 0.085f, 0.122f, -0.02f},
                   {1.795f, 0.092f, 0.152f, -0.07f, 0.1f},
                   {1.822f, 0.055f, 0.12f, -0.04f, 0.16f}},
                  color);
            break;
        case Hair::Curls:
            if (!bare) break;
            Solid(b,
                  {{1.665f, 0.12f, 0.112f, -0.115f, 0.55f},
                   {1.715f, 0.155f, 0.138f, -0.16f, 0.3f},
                   {1.8f, 0.148f, 0.128f, -0.155f, 0.1f},
                   {1.86f, 0.08f, 0.065f, -0.09f}},
                  color);
            break;
        case Hair::Bob: return Mane(b, 1.53f, color);
        case Hair::Long: return Mane(b, 1.36f, color);
        case Hair::Ponytail:
            Tube(b,
                 {{1.47f, 0.008f, -0.16f, -0.175f},
                  {1.6f, 0.042f, -0.135f, -0.21f},
                  {1.71f, 0.036f, -0.12f, -0.195f},
                  {1.745f, 0.02f, -0.1f, -0.15f}},
                 color);
            break;
        case Hair::Bun: return b.Sphere({0, 1.805f, -0.095f}, 0.062f, color, 6);
        default: break;
    }
}

void Headwear(MeshBuilder& b, const Dress& dress) {
    const Color color = dress.hat == Hat::HardHat ? palette::kYellow : dress.accent;
    // Wider than the scalp all round, 0.132 against 0.122, so the hair stays inside.
    const Profile dome{{1.705f, 0.132f, 0.13f, -0.133f, 0.14f},
                       {1.78f, 0.122f, 0.118f, -0.122f, 0.06f},
                       {1.83f, 0.06f, 0.06f, -0.065f}};
    switch (dress.hat) {
        case Hat::None: return;
        case Hat::Cap:
            Solid(b, dome, color);
            // The negative slope dips the peak: its underside falls from about 1.729 at the
            // forehead to 1.713 at the front edge.
            return Solid(b, {{1.735f, 0.098f, 0.225f, 0.06f, -0.1f}, {1.747f, 0.098f, 0.225f, 0.06f, -0.1f}},
                         color.Shaded(0.75f));
        case Hat::Beanie:
            Solid(b, dome, color);
            Solid(b, {{1.685f, 0.138f, 0.135f, -0.14f, 0.2f}, {1.73f, 0.138f, 0.135f, -0.14f, 0.2f}},
                  color.Shaded(0.8f));
            return b.Sphere({0, 1.85f, -0.01f}, 0.035f, kCream, 5);
        case Hat::Brimmed: {
            const Color felt = dress.top == Top::Suit ? dress.topColor : palette::kSand;
            Solid(b,
                  {{1.718f, 0.2f, 0.21f, -0.2f, 0.08f},
                   {1.735f, 0.128f, 0.128f, -0.13f, 0.08f},
                   {1.84f, 0.105f, 0.105f, -0.105f, 0.08f}},
                  felt);
            // An open ring is enough for the ribbon, since the crown fills it. It stands 4 mm
            // outside the crown.
            return Band(b, {{1.735f, 0.132f, 0.132f, -0.134f, 0.08f}, {1.768f, 0.125f, 0.125f, -0.126f, 0.08f}}, color);
        }
        case Hat::HardHat:
            // The gloss stays set for the brim too, and until ModelHead's scope ends. Pieces added
            // after Headwear would shine as well.
            Solid(b.Gloss(0.4f), dome, color);
            return Solid(b, {{1.703f, 0.148f, 0.18f, -0.145f, 0.1f}, {1.72f, 0.14f, 0.17f, -0.14f, 0.1f}}, color);
    }
}

void Glasses(MeshBuilder& b, const Dress& dress) {
    if (dress.eyewear == Eyewear::None) return;
    const Profile plane{{1.6f, 0, kFaceZ + 0.006f}, {1.7f, 0, kFaceZ + 0.006f}};
    FrontPatch(b, plane, Oblong({0, kEyeLine + 0.01f}, {0.16f, 0.008f}), kInk);
    b.Mirrored([&] {
        b.Beam({0.078f, kEyeLine + 0.01f, kFaceZ + 0.006f}, {0.119f, kEyeLine + 0.01f, 0.04f}, {0.006f, 0.008f}, kInk);
        FrontPatch(b, plane, Oval({0.042f, kEyeLine}, {0.062f, 0.046f}), kInk);
        // Shades stop at the dark lens. Spectacles get a pale lens, which is opaque, so the pupil
        // is drawn again on top.
        if (dress.eyewear != Eyewear::Spectacles) return;
        FrontPatch(b, plane, Oval({0.042f, kEyeLine}, {0.048f, 0.034f}), Mix(palette::kSky, kWhite, 0.7f), 2);
        FrontPatch(b, plane, Oval({0.04f, kEyeLine}, {0.019f, 0.023f}), kInk, 3);
    });
}

}  // namespace

void ModelHead(MeshBuilder& b, const Dress& dress) {
    const auto scope = b.Push();
    b.Bone(kHead).Smooth();
    const Profile skull = Skull(dress);
    const float neck = dress.build == Build::Woman ? 0.04f : 0.052f;
    // Ends at 1.59, inside the skull, which hides the seam.
    Tube(b, {{1.45f, neck, neck, -neck}, {1.59f, neck, neck + 0.01f, -neck}}, dress.skin.Shaded(0.88f));
    Solid(b, skull, dress.skin);
    (dress.face == Face::Undead ? UndeadFace : LivingFace)(b, skull, dress);
    NoseAndEars(b, dress);
    Whiskers(b, skull, dress);
    Glasses(b, dress);
    HairStyle(b, dress);
    Headwear(b, dress);
}

}  // namespace halvex::human
