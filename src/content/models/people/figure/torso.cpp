/*
 * Builds a figure's torso out of octagonal slices: a trunk chosen by build, the hips or skirt
 * under it, and then clothing, luggage and tatters on its surface. ModelTorso picks one trunk
 * profile and hands it to every step, so that patches follow the same surface as the solid beneath
 * them. Overlapping patches are kept apart by their layer numbers: garments use up to 4 in front,
 * straps 5, and tatters up to 6. The hips go on their own bone, while the trunk and its patches go
 * on the chest's.
 */
#include "content/models/people/figure/figure.h"
#include "content/models/people/figure/slices.h"
#include "content/models/people/human_skeleton.h"
#include "content/palette.h"

namespace halvex::human {
namespace {

using palette::kCream;

// Every trunk below starts at kHem and ends at kCollar, whatever its build, so garments can use
// the same fixed heights on all of them.
constexpr float kHem = 0.975f;
constexpr float kCollar = 1.492f;

Profile Trunk(Build build) {
    switch (build) {
        case Build::Woman:
            return {{kHem, 0.15f, 0.095f, -0.105f},  {1.1f, 0.118f, 0.085f, -0.075f},
                    {1.22f, 0.135f, 0.1f, -0.085f},  {1.3f, 0.152f, 0.138f, -0.092f},
                    {1.435f, 0.195f, 0.07f, -0.08f}, {kCollar, 0.06f, 0.042f, -0.052f}};
        case Build::StoutMan:
            return {{kHem, 0.185f, 0.15f, -0.12f},   {1.1f, 0.198f, 0.185f, -0.12f}, {1.22f, 0.192f, 0.17f, -0.12f},
                    {1.33f, 0.19f, 0.138f, -0.122f}, {1.44f, 0.215f, 0.09f, -0.1f},  {kCollar, 0.08f, 0.055f, -0.066f}};
        default:
            return {{kHem, 0.16f, 0.108f, -0.108f},   {1.1f, 0.15f, 0.105f, -0.095f},
                    {1.22f, 0.165f, 0.118f, -0.105f}, {1.33f, 0.185f, 0.125f, -0.115f},
                    {1.44f, 0.212f, 0.085f, -0.095f}, {kCollar, 0.075f, 0.052f, -0.064f}};
    }
}

// It reaches up inside the top, so that no gap opens when the chest bends.
void Pelvis(MeshBuilder& b, const Profile& trunk, const Dress& dress) {
    // Shrunk by 12 mm, so that the trousers or skirt pass inside the top's hem instead of poking
    // through it.
    const Slice hem = Stretch(trunk, kHem - 0.01f, 1, -0.012f).front();
    const Slice inside{1.03f, 0.07f, 0.06f, -0.06f};
    const float hips = dress.build == Build::StoutMan ? 0.185f : 0.162f;
    // A skirt ends lower and flares to 0.2, wider than either hip width; otherwise the shape
    // narrows to 0.1 between the tops of the legs.
    const Slice bottom =
        dress.bottom == Bottom::Skirt ? Slice{0.6f, 0.2f, 0.11f, -0.125f} : Slice{0.81f, 0.1f, 0.05f, -0.06f};
    Solid(b.Bone(kHips), {bottom, {0.895f, hips, hem.front * 0.95f, -0.112f}, hem, inside}, dress.bottomColor);
}

// `depth` is measured down from kCollar and has to exceed 0.052, or the middle corner would no
// longer lie below its neighbours at 1.44. A depth of 0.13 puts the point at 1.362.
void Neckline(MeshBuilder& b, const Profile& trunk, float depth, Color color, int layer = 2) {
    FrontPatch(b, trunk, {{-0.04f, kCollar}, {-0.045f, 1.44f}, {0, kCollar - depth}, {0.045f, 1.44f}, {0.04f, kCollar}},
               color, layer);
}

void Collar(MeshBuilder& b, Color color) {
    Solid(b, {{1.465f, 0.098f, 0.045f, -0.09f, -0.2f}, {1.515f, 0.082f, 0.035f, -0.08f, -0.25f}}, color);
}

void Jacket(MeshBuilder& b, const Profile& trunk, const Dress& dress) {
    const Color trim = dress.topColor.Shaded(0.72f);
    Collar(b, trim);
    Band(b, Stretch(trunk, kHem, 1.015f, 0.003f), trim);
    // The strip runs up to 1.47 and so crosses the neckline, whose point is at 1.432. The neckline
    // therefore needs the higher layer, or the strip would cover the skin.
    FrontPatch(b, trunk, {{-0.035f, kHem}, {0.035f, kHem}, {0.046f, 1.47f}, {-0.046f, 1.47f}}, dress.accent, 3);
    Neckline(b, trunk, 0.06f, dress.skin, 4);
    b.Mirrored([&] { FrontPatch(b, trunk, {{0.04f, 1.31f}, {0.088f, 1.42f}, {0.04f, 1.47f}}, trim, 4); });
    // The player is mostly seen from behind, so the back gets a badge: a sun over two waves.
    BackPatch(b, trunk, Oval({0, 1.315f}, {0.115f, 0.105f}), dress.accent);
    BackPatch(b, trunk, Oblong({0, 1.235f}, {0.15f, 0.02f}), dress.accent);
    BackPatch(b, trunk, Oblong({0, 1.2f}, {0.09f, 0.02f}), dress.accent);
}

void Suit(MeshBuilder& b, const Profile& trunk, const Dress& dress) {
    Collar(b, kCream);
    // Three sheets: lapels on 1, shirt on 2, tie on 3. The shirt's point is at 1.492 - 0.29 =
    // 1.202, so a tie that ends at 1.21 stays just within it.
    FrontPatch(b, trunk, {{0, 1.13f}, {0.088f, 1.42f}, {-0.088f, 1.42f}}, dress.topColor.Shaded(0.75f));
    Neckline(b, trunk, 0.29f, kCream);
    if (dress.build == Build::Woman) return;
    FrontPatch(b, trunk, {{0, 1.21f}, {0.02f, 1.26f}, {0.011f, 1.47f}, {-0.011f, 1.47f}, {-0.02f, 1.26f}}, dress.accent,
               3);
}

void Hoodie(MeshBuilder& b, const Profile& trunk, const Dress& dress) {
    const Color trim = dress.topColor.Shaded(0.8f);
    // The hood's lowest slice lies wholly behind the neck, from z -0.08 to -0.14; the upper ones
    // reach round to the front.
    Solid(
        b,
        {{1.36f, 0.05f, -0.08f, -0.14f}, {1.46f, 0.125f, 0.06f, -0.165f, -0.1f}, {1.51f, 0.1f, 0.045f, -0.14f, -0.3f}},
        trim);
    FrontPatch(b, trunk, {{-0.07f, 1.02f}, {0.07f, 1.02f}, {0.05f, 1.13f}, {-0.05f, 1.13f}}, trim);
    b.Mirrored([&] { FrontPatch(b, trunk, Oblong({0.03f, 1.38f}, {0.009f, 0.14f}), kCream); });
}

void Garment(MeshBuilder& b, const Profile& trunk, const Dress& dress) {
    switch (dress.top) {
        case Top::Vest: return Neckline(b, trunk, 0.13f, dress.skin);
        case Top::TShirt:
            Neckline(b, trunk, 0.07f, dress.skin);
            return FrontPatch(b, trunk, Oval({0, 1.3f}, {0.115f, 0.1f}), dress.accent);
        case Top::Striped:
            for (const float y : {1.04f, 1.15f, 1.26f}) {
                // The band is 3 mm outside the trunk, so the two surfaces do not coincide. A cream
                // top gets navy stripes, as cream ones would not show.
                Band(b, Stretch(trunk, y, y + 0.04f, 0.003f), dress.topColor == kCream ? palette::kNavy : kCream);
            }
            return Neckline(b, trunk, 0.07f, dress.skin);
        case Top::Sweater:
            Band(b, Stretch(trunk, 1.23f, 1.3f, 0.003f), dress.accent);
            return Collar(b, dress.topColor.Shaded(0.8f));
        case Top::Hoodie: return Hoodie(b, trunk, dress);
        case Top::Jacket: return Jacket(b, trunk, dress);
        case Top::Suit: return Suit(b, trunk, dress);
    }
}

void Luggage(MeshBuilder& b, const Profile& trunk, const Dress& dress) {
    const Color strap = palette::kWood.Shaded(0.75f);
    if (dress.bag == Bag::Backpack) {
        // The front of the pack stays just inside even the flattest back, so no gap shows: at 1.42
        // it is at -0.08, and the woman's back is at about -0.081.
        Solid(b, {{1.08f, 0.125f, -0.07f, -0.235f}, {1.32f, 0.13f, -0.09f, -0.235f}, {1.42f, 0.085f, -0.08f, -0.17f}},
              dress.accent);
        b.Box({0, 1.17f, -0.24f}, {0.13f, 0.12f, 0.035f}, dress.accent.Shaded(0.75f));
        b.Mirrored([&] { FrontPatch(b, trunk, Oblong({0.075f, 1.33f}, {0.028f, 0.24f}), strap, 5); });
    } else if (dress.bag == Bag::Satchel) {
        const std::vector<Vec2> sash{{-0.09f, 1}, {-0.06f, 1}, {0.095f, 1.46f}, {0.065f, 1.46f}};
        FrontPatch(b, trunk, sash, strap, 5);
        BackPatch(b, trunk, sash, strap, 5);
        // The bag hangs from the hips' bone, so it does not swing out when the chest bends, though
        // its strap is on the chest.
        const auto onHip = b.Push({-0.11f, 0.94f, -0.135f}, Yaw(28));
        b.Bone(kHips).TaperedBox(kZero, {0.22f, 0.17f, 0.08f}, {0.2f, 0.05f}, palette::kWood);
    }
}

// The layers start above what garments use, 4 in front and 1 behind. Ribs take 6 because they lie
// on a wound at 5.
void Tatters(MeshBuilder& b, const Profile& trunk, const Dress& dress) {
    FrontPatch(b, trunk, {{-0.08f, kHem}, {0.02f, kHem}, {-0.045f, 1.13f}}, dress.skin, 5);
    FrontPatch(b, trunk, {{0, kHem}, {0.08f, kHem}, {0.055f, 1.06f}}, dress.skin, 5);
    FrontPatch(b, trunk, {{0.005f, 1.26f}, {0.04f, 1.16f}, {0.088f, 1.24f}, {0.08f, 1.35f}, {0.03f, 1.36f}}, kWound, 5);
    for (const float y : {1.23f, 1.27f, 1.31f}) FrontPatch(b, trunk, Oblong({0.05f, y}, {0.055f, 0.013f}), kCream, 6);
    FrontPatch(b, trunk, {{-0.05f, 1.44f}, {-0.035f, 1.3f}, {0, 1.44f}}, kWound, 5);
    BackPatch(b, trunk, {{-0.08f, 1.38f}, {-0.03f, 1.15f}, {0.03f, 1.27f}, {0, 1.37f}}, dress.skin, 3);
    BackPatch(b, trunk, {{-0.05f, 1.34f}, {-0.028f, 1.21f}, {-0.01f, 1.32f}}, kWound, 4);
    BackPatch(b, trunk, {{-0.02f, kHem}, {0.08f, kHem}, {0.04f, 1.1f}}, dress.skin, 3);
}

}  // namespace

void ModelTorso(MeshBuilder& b, const Dress& dress) {
    const auto scope = b.Push();
    const Profile trunk = Trunk(dress.build);
    Pelvis(b.Smooth(), trunk, dress);
    // The chest's bone stays chosen for the patches that follow, so Pelvis, which chooses the
    // hips', has to come first.
    Solid(b.Bone(kChest), trunk, dress.topColor);
    Garment(b, trunk, dress);
    Luggage(b, trunk, dress);
    if (dress.face == Face::Undead) Tatters(b, trunk, dress);
}

}  // namespace halvex::human
