/*
 * Builds both arms and both legs, each from tubes on its own bones, with a hand or a shoe at the
 * end. ModelLimbs goes over the two sides; Arm and Leg move and mirror the builder for one limb,
 * and that change ends when they return. Clothing is either a colour on the limb itself or a
 * slightly thicker tube over bare skin.
 */
#include "content/models/people/figure/figure.h"
#include "content/models/people/figure/slices.h"
#include "content/models/people/human_skeleton.h"
#include "content/palette.h"

// Limbs are modelled for the right side on x = 0. Each piece ends in a dome round its joint, which fills the gap when
// the joint bends.
namespace halvex::human {
namespace {

constexpr Slice Round(float y, float radius, float z = 0) {
    return {y, radius, z + radius, z - radius};
}

void Hand(MeshBuilder& b, const Dress& dress) {
    Tube(b,
         {{0.755f, 0.022f, 0.034f, -0.028f},
          {0.785f, 0.034f, 0.047f, -0.042f},
          {0.835f, 0.031f, 0.044f, -0.04f},
          Round(0.885f, 0.026f)},
         dress.skin);
    // The thumb, on the side towards the body.
    b.Beam({-0.008f, 0.85f, 0.03f}, {-0.024f, 0.795f, 0.056f}, {0.024f, 0.024f}, dress.skin.Shaded(0.95f));
}

void Arm(MeshBuilder& b, const Side& side, const Dress& dress) {
    const float girth = dress.build == Build::Woman ? 0.82f : dress.build == Build::StoutMan ? 1.1f : 1;
    // A negative x scale turns the right arm into the left. Girth leaves y alone, so the joints
    // keep their height on the skeleton.
    const auto place = b.Push(side.Mirror({kShoulder.x, 0, 0}), kUnturned, {side.sign * girth, 1, girth});
    const Profile upper{Round(1.095f, 0.028f), Round(1.135f, 0.047f), Round(1.3f, 0.057f), Round(1.4f, 0.06f),
                        Round(1.442f, 0.028f)};
    const Profile lower{Round(0.875f, 0.033f), Round(1.06f, 0.048f), Round(1.135f, 0.046f), Round(1.165f, 0.026f)};
    // The undead lose the sleeve on one side and the trouser leg on the other, as Leg tests the
    // opposite sign.
    const bool torn = dress.face == Face::Undead && side.sign > 0;
    const bool sleeved = HasLongSleeves(dress) && !torn;

    b.Bone(side.arm);
    if (sleeved || dress.top == Top::Vest) {
        Tube(b, upper, sleeved ? dress.topColor : dress.skin);
    } else {
        // Skin runs up to 1.28 and the short sleeve starts at 1.26, 6 mm thicker, so no gap shows
        // at the hem.
        Tube(b, Stretch(upper, upper.front().y, 1.28f), dress.skin);
        Tube(b, Stretch(upper, 1.26f, upper.back().y, 0.006f), dress.topColor);
    }
    Tube(b.Bone(side.arm + 1), lower, sleeved ? dress.topColor : dress.skin);
    if (sleeved) {
        const Color cuff = dress.top == Top::Suit ? palette::kCream : dress.topColor.Shaded(0.72f);
        // Starts 2 mm below the forearm's end at 0.875, to cover its edge.
        Tube(b, Stretch(lower, 0.873f, 0.905f, 0.005f), cuff);
    }
    if (torn) Tube(b, Stretch(lower, 0.97f, 1.02f, 0.002f), kWound);
    Hand(b.Bone(side.arm + 2), dress);
}

void Shoe(MeshBuilder& b, const Dress& dress) {
    const Profile shoe{{0, 0.052f, 0.18f, -0.065f},
                       {0.045f, 0.054f, 0.18f, -0.068f},
                       {0.075f, 0.046f, 0.11f, -0.06f},
                       {0.105f, 0.034f, 0.04f, -0.042f}};
    Solid(b, shoe, dress.shoeColor);
    // The sole: the lowest 22 mm of the shoe, 3 mm wider all round.
    Band(b, Stretch(shoe, 0, 0.022f, 0.003f),
         dress.shoeColor == palette::kCream ? palette::kBrick : dress.shoeColor.Shaded(0.6f));
}

void Leg(MeshBuilder& b, const Side& side, const Dress& dress) {
    const float girth = dress.build == Build::Woman ? 0.9f : dress.build == Build::StoutMan ? 1.1f : 1;
    const auto place = b.Push(side.Mirror({kHip.x, 0, 0}), kUnturned, {side.sign * girth, 1, girth});
    const bool torn = dress.face == Face::Undead && side.sign < 0;
    const bool trousered = dress.bottom == Bottom::Trousers && !torn;
    // Bare legs are 9 mm thinner than trousered ones. The two top slices of the thigh keep their
    // size, because shorts or a skirt cover them.
    const float slim = trousered ? 0 : -0.009f;
    const Profile thigh{Round(0.445f, 0.036f + slim), Round(0.495f, 0.063f + slim), Round(0.76f, 0.082f + slim),
                        Round(0.89f, 0.078f), Round(0.945f, 0.04f)};
    const Profile shin{Round(0.085f, trousered ? 0.056f : 0.033f), Round(0.35f, 0.063f + slim, -0.008f),
                       Round(0.49f, 0.062f + slim), Round(0.53f, 0.034f)};

    b.Bone(side.leg);
    if (trousered) {
        Tube(b, thigh, dress.bottomColor);
    } else {
        Tube(b, Stretch(thigh, thigh.front().y, 0.7f), dress.skin);
        // Each thigh carries its half of a skirt, so that no stride breaks through it.
        const Slice hem = dress.bottom == Bottom::Skirt ? Slice{0.57f, 0.135f, 0.125f, -0.135f} : Round(0.58f, 0.079f);
        // Starts well below the bare thigh's end at 0.7 and is wider there. A torn trouser leg
        // also comes this way and ends like shorts.
        Tube(b, {hem, Round(0.88f, 0.083f), thigh.back()}, dress.bottomColor);
    }
    Tube(b.Bone(side.leg + 1), shin, trousered ? dress.bottomColor : dress.skin);
    Shoe(b.Bone(side.leg + 2), dress);
}

}  // namespace

void ModelLimbs(MeshBuilder& b, const Dress& dress) {
    const auto scope = b.Push();
    b.Smooth();
    for (const Side& side : kSides) {
        Arm(b, side, dress);
        Leg(b, side, dress);
    }
}

}  // namespace halvex::human
