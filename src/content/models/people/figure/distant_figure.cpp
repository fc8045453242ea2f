#include "content/models/people/figure/figure.h"
#include "content/models/people/human_skeleton.h"
#include "content/palette.h"

namespace halvex::human {
namespace {

/// An upright stick of three sides and no ends.
void Stick(MeshBuilder& b, const Vec3& top, float bottom, float topRadius, float bottomRadius, Color color) {
    // Only x and y of `top` count; the stick stands upright at z = 0. Both rings list their
    // corners in the same order, so that the loft joins them without a twist.
    const auto ring = [&top](float y, float radius) {
        return std::vector<Vec3>{
            {top.x, y, radius}, {top.x + radius, y, -radius / 2}, {top.x - radius, y, -radius / 2}};
    };
    b.Loft({ring(bottom, bottomRadius), ring(top.y, topRadius)}, color, false);
}

// Has to agree with Headwear on hat colours, or a hat would change colour with distance.
Color CrownColor(const Dress& dress) {
    switch (dress.hat) {
        case Hat::None: return dress.hair == Hair::Bald ? dress.skin : dress.hairColor;
        case Hat::HardHat: return palette::kYellow;
        case Hat::Brimmed: return dress.top == Top::Suit ? dress.topColor : palette::kSand;
        default: return dress.accent;
    }
}

}  // namespace

void ModelDistantFigure(MeshBuilder& b, const Dress& dress) {
    const float width = dress.build == Build::Woman ? 0.27f : dress.build == Build::StoutMan ? 0.37f : 0.3f;
    b.Smooth();
    b.Bone(kHips).Box({0, 0.9f, 0}, {0.31f, 0.18f, 0.19f}, dress.bottomColor);
    b.Bone(kChest).TaperedBox({0, 1.22f, 0}, {width, 0.5f, 0.21f}, {0.37f, 0.19f}, dress.topColor);
    b.Bone(kHead).TaperedBox({0, 1.61f, 0.015f}, {0.14f, 0.24f, 0.16f}, {0.21f, 0.2f}, dress.skin);
    // Long hair and bobs are told apart from the rest only by how low the back corner of this
    // piece hangs.
    const float nape = dress.hair == Hair::Long || dress.hair == Hair::Bob ? 1.5f : 1.62f;
    b.Extrude({{0.12f, 1.72f}, {0.07f, 1.81f}, {-0.11f, 1.8f}, {-0.11f, nape}}, -0.112f, 0.112f, CrownColor(dress));
    for (const Side& side : kSides) {
        // Each upper stick ends 2 or 3 cm below its joint, overlapping the next one, because the
        // sticks have no ends to close a gap.
        Stick(b.Bone(side.arm), side.Mirror(kShoulder + kUp * 0.05f), kElbow.y - 0.02f, 0.07f, 0.055f,
              dress.top == Top::Vest ? dress.skin : dress.topColor);
        Stick(b.Bone(side.arm + 1), side.Mirror(kElbow), 0.77f, 0.055f, 0.04f,
              HasLongSleeves(dress) ? dress.topColor : dress.skin);
        Stick(b.Bone(side.leg), side.Mirror(kHip), kKnee.y - 0.03f, 0.1f,
              dress.bottom == Bottom::Skirt ? 0.13f : 0.075f, dress.bottomColor);
        Stick(b.Bone(side.leg + 1), side.Mirror(kKnee), 0.04f, 0.075f, 0.05f,
              dress.bottom == Bottom::Trousers ? dress.bottomColor : dress.skin);
        b.Bone(side.leg + 2)
            .TaperedBox(side.Mirror({kAnkle.x, 0.04f, 0.05f}), {0.1f, 0.08f, 0.24f}, {0.08f, 0.1f}, dress.shoeColor,
                        {0, -0.05f});
    }
}

}  // namespace halvex::human
