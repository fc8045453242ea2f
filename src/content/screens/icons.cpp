/*
 * Draws the icons as vector figures in a square of 24 by 24, with y running downwards and angles
 * in degrees clockwise from the top. A sprite is a list worked through in order: a figure marked
 * `Cut` takes away from what stands before it and leaves what follows, so reordering a list
 * changes the picture. The helpers repeat a figure round the middle or turn a whole drawing, so
 * that symmetrical and slanted icons can be written down upright.
 */
#include "content/screens/icons.h"

namespace halvex::icons {
namespace {

using F = Figure;

// The point that rosettes are built round; a spoke that should meet its fellows has to end here.
constexpr Vec2 kMiddle{12, 12};

/// The figure `count` times round the middle, between two lists of others.
Sprite Rosette(std::vector<Figure> before, const Figure& spoke, int count, std::initializer_list<Figure> after = {}) {
    // A count of 4 gives turns of 0, 90, 180 and 270 degrees; the first copy is the spoke as it
    // was written.
    for (int i = 0; i < count; ++i)
        before.push_back(spoke.Turned(360 * static_cast<float>(i) / static_cast<float>(count)));
    // These go last so that a cut among them bites through the spokes too.
    before.insert(before.end(), after);
    return Sprite(std::move(before));
}

// Turns a drawing as one piece by giving each figure the same angle. Positive is clockwise, so -20
// lifts the right-hand end of a gun that was drawn level.
Sprite Turned(float degrees, std::vector<Figure> figures) {
    for (Figure& figure : figures) figure = figure.Turned(degrees);
    return Sprite(std::move(figures));
}

// Drawn pointing up, since its tip at y = 8 is above its ends at 15. A turn of 90 therefore points
// right, 180 down and 270 left.
Sprite Chevron(float degrees) {
    return Turned(degrees, {F::Line({{5, 15}, {12, 8}, {19, 15}}, 3.4f)});
}

/// A palm's leaf: a crescent from the crown that droops towards its tip.
Figure Frond(Vec2 tip, float arch) {
    // The same point as the upper end of the trunk in `kPalm`; move one and the leaves come away
    // from the other.
    constexpr Vec2 kCrown{12.6f, 7};
    constexpr int kSteps = 8;
    std::vector<Vec2> edge;
    // Walks out along the upper edge and back along the lower one. `along` is 0 at step -8, 1 at
    // step 0 and 1/8 at step 7; step 8 is left out, as it would repeat the crown.
    for (int step = -kSteps; step < kSteps; ++step) {
        const float along = 1 - static_cast<float>(std::abs(step)) / kSteps;
        // A parabola that is 0 at both ends and reaches its full height halfway. For an arch of
        // 2.4 the upper edge rises 2.4 there and the lower one 0.7, so the leaf is 1.7 thick in
        // the middle and pointed at both ends.
        const float rise = 4 * along * (1 - along) * (step < 0 ? arch : arch - 1.7f);
        // Taken away from y, because a smaller y is higher. With a tip at (4, 11) the halfway
        // point (8.3, 9) gives (8.3, 6.6) above and (8.3, 8.3) below.
        edge.push_back(Lerp(kCrown, tip, along) - Vec2(0, rise));
    }
    return F::Polygon(edge);
}

}  // namespace

const Sprite kPlay{F::Polygon({{8, 5.5f}, {19, 12}, {8, 18.5f}}, 1.4f)};
// One arm from a corner to the middle, four times round, makes the whole cross.
const Sprite kClose = Rosette({}, F::Line({{6, 6}, kMiddle}, 3), 4);
const Sprite kBack{F::Line({{11, 5}, {4, 12}, {11, 19}}, 3), F::Line({{5, 12}, {20, 12}}, 3)};
// The teeth reach down to y = 6, past the disc's edge at 4, so that they join it. The hole is cut
// after them.
const Sprite kGear =
    Rosette({F::Disc(kMiddle, 8)}, F::Box({9.8f, 1.4f}, {14.2f, 6}, 1), 8, {F::Disc(kMiddle, 3.6f).Cut()});
// The arc from 40 to 320 leaves 80 degrees open at the top, where the upright stroke goes.
const Sprite kPower{F::Arc({12, 13}, 8, 2.8f, 40, 320), F::Line({{12, 3}, {12, 12}}, 2.8f)};
const Sprite kShield{
    F::Polygon({{12, 2.5f}, {20, 5.5f}, {19.5f, 13}, {17, 18}, {12, 21.5f}, {7, 18}, {4.5f, 13}, {4, 5.5f}}, 0.8f),
    F::Line({{8.2f, 11.8f}, {11, 14.6f}, {16, 9}}, 2.2f).Cut()};
// Both waves are centred on 90 degrees, which is to the right, away from the cone.
const Sprite kSpeaker{F::Polygon({{3, 9.5f}, {7, 9.5f}, {11.5f, 5}, {11.5f, 19}, {7, 14.5f}, {3, 14.5f}}, 0.8f),
                      F::Arc(kMiddle, 4.6f, 2, 50, 130), F::Arc(kMiddle, 9, 2, 45, 135)};
const Sprite kNote{F::Disc({6.5f, 18}, 3.4f), F::Disc({17, 16}, 3.4f),
                   F::Line({{8.9f, 18}, {8.9f, 6}, {19.4f, 3.6f}, {19.4f, 16}}, 2),
                   F::Line({{9.2f, 7.6f}, {19.1f, 5.3f}}, 2.6f)};
// A stroke as thick as 12 serves as the body of the switch, and the knob is a hole in it.
const Sprite kSwitchOn{F::Line({{6.5f, 12}, {17.5f, 12}}, 12), F::Disc({17.5f, 12}, 4.4f).Cut()};
// Cutting a stroke of 10.8 out of one of 12 leaves a rim of 0.6. The knob has to follow the cut,
// or it would be cut away as well.
const Sprite kSwitchOff{F::Line({{6.5f, 12}, {17.5f, 12}}, 12), F::Line({{6.5f, 12}, {17.5f, 12}}, 10.8f).Cut(),
                        F::Disc({6.5f, 12}, 3)};
// The arc is a full ring; the body covers its lower part, and what is left looks like the bow.
const Sprite kLock{F::Arc({12, 8}, 4.4f, 2.4f), F::Box({4.5f, 9.5f}, {19.5f, 21.5f}, 2.4f),
                   F::Line({{12, 14.2f}, {12, 17}}, 2.6f).Cut()};
const Sprite kVideo{F::Box({1.5f, 4.5f}, {22.5f, 19.5f}, 3.6f),
                    F::Polygon({{10, 8.8f}, {15.4f, 12}, {10, 15.2f}}, 0.6f).Cut()};
// The arc stops at the top, at (12, 5.5), which is where the middle of the arrowhead's back edge
// lies. The head points into the gap from 0 to 75 degrees.
const Sprite kRefresh{F::Arc({12, 13}, 7.5f, 2.8f, 75, 360), F::Polygon({{12, 1.5f}, {17.5f, 5.5f}, {12, 9.5f}}, 0.4f)};
const Sprite kSkyline{F::Box({1.5f, 10}, {7.5f, 21.5f}, 0.5f),
                      F::Polygon({{8.8f, 5}, {15.2f, 2}, {15.2f, 21.2f}, {8.8f, 21.2f}}, 0.3f),
                      F::Box({16.5f, 12.5f}, {22.5f, 21.5f}, 0.5f),
                      F::Line({{10.8f, 8}, {13.2f, 8}}, 1.3f).Cut(),
                      F::Line({{10.8f, 11.5f}, {13.2f, 11.5f}}, 1.3f).Cut(),
                      F::Line({{10.8f, 15}, {13.2f, 15}}, 1.3f).Cut(),
                      F::Line({{3.6f, 13}, {5.4f, 13}}, 1.3f).Cut(),
                      F::Line({{3.6f, 16.5f}, {5.4f, 16.5f}}, 1.3f).Cut(),
                      F::Line({{18.6f, 15.5f}, {20.4f, 15.5f}}, 1.3f).Cut()};
// The lines between the teeth run on to y = 23, past the jaw's edge at 22, so that they open at
// the bottom.
const Sprite kSkull{F::Box({3, 2}, {21, 18}, 7.6f),
                    F::Box({7, 14}, {17, 22}, 1.8f),
                    F::Disc({8.2f, 11}, 2.6f).Cut(),
                    F::Disc({15.8f, 11}, 2.6f).Cut(),
                    F::Polygon({{12, 13.8f}, {13.1f, 16}, {10.9f, 16}}, 0.2f).Cut(),
                    F::Line({{10.3f, 19.4f}, {10.3f, 23}}, 1).Cut(),
                    F::Line({{13.7f, 19.4f}, {13.7f, 23}}, 1).Cut()};
// Only the car is tilted, so its figures are turned one by one while the ramp stays as drawn. Each
// wheel is a cut of 2.6 with a disc of 1.9 inside, which leaves a gap of 0.7 round it; all of them
// need the same angle.
const Sprite kRamp{
    F::Polygon({{1, 21.5f}, {8, 19.6f}, {14, 16}, {14, 21.5f}}, 0.5f),
    F::Polygon({{7, 11}, {7, 8.6f}, {9.6f, 8}, {11.6f, 5.4f}, {16.4f, 5.4f}, {18.6f, 8}, {22.6f, 8.8f}, {22.6f, 11}},
               0.5f)
        .Turned(-22),
    F::Disc({10.6f, 11.4f}, 2.6f).Turned(-22).Cut(),
    F::Disc({19.2f, 11.4f}, 2.6f).Turned(-22).Cut(),
    F::Disc({10.6f, 11.4f}, 1.9f).Turned(-22),
    F::Disc({19.2f, 11.4f}, 1.9f).Turned(-22)};
const Sprite kPalm{F::Line({{10, 24}, {10.5f, 18}, {11.4f, 12}, {12.6f, 7}}, 0.9f),
                   Frond({4, 11}, 2.4f),
                   Frond({21.5f, 11.5f}, 2.4f),
                   Frond({4.5f, 5}, 2.2f),
                   Frond({21, 5.5f}, 2.2f),
                   Frond({9, 1}, 1.8f),
                   Frond({17, 1.2f}, 1.8f),
                   Frond({8, 13.5f}, 2.2f),
                   Frond({17, 14}, 2.2f)};

// The thumb is drawn over a wider cut: 4.8 against 3.4 leaves a gap of 0.7 on either side, which
// sets it off from the fingers and the palm.
const Sprite kFist{
    F::Line({{6, 7.4f}, {6, 11}}, 3.6f),
    F::Line({{10.2f, 5.4f}, {10.2f, 11}}, 3.6f),
    F::Line({{14.4f, 5.4f}, {14.4f, 11}}, 3.6f),
    F::Line({{18.6f, 6.8f}, {18.6f, 11}}, 3.6f),
    F::Polygon(
        {{5.2f, 12}, {19.4f, 12}, {19.4f, 15}, {16.4f, 18.6f}, {16.4f, 21}, {8.4f, 21}, {8.4f, 18.6f}, {5.2f, 15}}, 1),
    F::Line({{3, 13}, {11.6f, 13}}, 4.8f).Cut(),
    F::Line({{7, 17}, {4.6f, 13}, {11.6f, 13}}, 3.4f)};
const Sprite kPistol{F::Box({3, 6}, {22, 10.6f}, 0.8f), F::Polygon({{5.2f, 10}, {9.8f, 10}, {8, 19}, {3, 19}}, 0.7f),
                     F::Line({{9, 13.8f}, {12.4f, 13.8f}, {13.6f, 10.6f}}, 1.1f), F::Box({19.6f, 5}, {21, 7}, 0.3f),
                     F::Box({4, 5}, {5.6f, 7}, 0.3f)};
// Drawn level, with the muzzle to the right, and then tilted as a whole. Across nearly the full
// width of 24 the barrel would look flat; the tilt puts it on the diagonal, as with the other two
// long guns.
const Sprite kRifle = Turned(
    -20,
    {F::Polygon({{0.6f, 10.6f}, {6, 10.2f}, {6, 12}, {0.8f, 14.2f}}, 0.3f), F::Box({6, 9.2f}, {14.6f, 12.2f}, 0.5f),
     F::Box({14.9f, 9.4f}, {19, 11.8f}, 0.5f), F::Line({{19, 10.7f}, {23.4f, 10.7f}}, 0.9f),
     F::Line({{22, 10.6f}, {22, 9}}, 0.7f), F::Line({{8, 12}, {7, 15.4f}}, 1.7f),
     F::Polygon({{11, 12}, {13.2f, 12}, {13.8f, 14.4f}, {15.2f, 16.2f}, {13.4f, 17.6f}, {11.7f, 15.2f}}, 0.1f)});
const Sprite kSniper = Turned(
    -20,
    {F::Polygon({{0.6f, 11.6f}, {7, 11.4f}, {16, 11.2f}, {16, 12.6f}, {8, 13.2f}, {6.4f, 15}, {5, 13.8f}, {0.8f, 15}},
                0.3f),
     F::Line({{16, 11.6f}, {23.4f, 11.6f}}, 0.8f), F::Line({{22.2f, 11.6f}, {23.3f, 11.6f}}, 1.4f),
     F::Line({{7, 8.8f}, {13, 8.8f}}, 1.5f), F::Box({12.4f, 7.6f}, {15, 10}, 0.4f), F::Box({9, 9}, {11, 11.5f}),
     F::Line({{14.6f, 16.4f}, {15.6f, 12.6f}, {17.4f, 16.2f}}, 0.6f)});
const Sprite kLauncher = Turned(
    -20,
    {F::Polygon({{0.8f, 9}, {4, 10.2f}, {4, 11.8f}, {0.8f, 13}}, 0.3f), F::Box({3, 9.9f}, {17, 12.1f}),
     F::Box({6, 9.3f}, {11.5f, 12.7f}, 0.6f),
     F::Polygon({{16.2f, 10.2f}, {18.6f, 8.8f}, {20, 8.8f}, {23.6f, 11}, {20, 13.2f}, {18.6f, 13.2f}, {16.2f, 11.8f}},
                0.2f),
     F::Line({{10.4f, 12}, {9.8f, 15.8f}}, 1.6f), F::Line({{14, 12}, {13.6f, 15.4f}}, 1.5f),
     F::Box({12.2f, 7.4f}, {13.8f, 10}, 0.3f)});
// Drawn upright and turned so that the nose points up to the right. The gaps from 8 to 9.6 and
// from 19.4 to 20.4 keep tip, case and rim apart.
const Sprite kBullet =
    Turned(40, {F::Polygon({{12, 1.4f}, {14, 4}, {14.9f, 8}, {9.1f, 8}, {10, 4}}, 0.5f),
                F::Box({8.2f, 9.6f}, {15.8f, 19.4f}, 0.7f), F::Box({7.6f, 20.4f}, {16.4f, 22.4f}, 0.7f)});
// The spokes cross the ring and stop at y = 7, short of the dot, whose edge is at 10.4.
const Sprite kSight =
    Rosette({F::Arc(kMiddle, 7.6f, 1.9f), F::Disc(kMiddle, 1.6f)}, F::Line({{12, 1.6f}, {12, 7}}, 1.9f), 4);
const Sprite kJump{F::Line({{6, 9.5f}, {12, 3.5f}, {18, 9.5f}}, 2.8f), F::Line({{12, 4}, {12, 15}}, 2.8f),
                   F::Line({{5.5f, 20.5f}, {18.5f, 20.5f}}, 2.4f)};
const Sprite kBolt{F::Polygon({{14, 2}, {5, 13.5f}, {11.2f, 13.5f}, {10, 22}, {19, 10.5f}, {12.8f, 10.5f}}, 0.5f)};
const Sprite kHeart{F::Disc({7.6f, 9}, 5.4f), F::Disc({16.4f, 9}, 5.4f),
                    F::Polygon({{4.3f, 12.3f}, {12, 8}, {19.7f, 12.3f}, {12, 20.4f}}, 0.7f)};
const Sprite kCrosshair = Rosette({F::Disc(kMiddle, 1)}, F::Line({{12, 3}, {12, 7.4f}}, 1.2f), 4);
const Sprite kCrosshairEdge = Rosette({F::Disc(kMiddle, 1.6f)}, F::Line({{12, 3}, {12, 7.4f}}, 2.4f), 4);
// The strokes end at 7.6, well before the middle, so that the crosshair's dot stays in view.
const Sprite kHitMarker = Rosette({}, F::Line({{3.5f, 3.5f}, {7.6f, 7.6f}}, 1.3f), 4);
// The box goes 1 beyond the square on each side so that no thin edge is left open. The hole's
// radius of 11.4 in 12 becomes 342 in a lens of radius 360.
const Sprite kScopeMask{F::Box({-1, -1}, {25, 25}), F::Disc(kMiddle, 11.4f).Cut()};

const Sprite kWheel{F::Arc(kMiddle, 9, 2.6f), F::Disc(kMiddle, 3),
                    F::Line({{3.5f, 10.6f}, {12, 11.6f}, {20.5f, 10.6f}}, 2.4f), F::Line({kMiddle, {12, 20}}, 2.4f)};
const Sprite kExit{F::Line({{12, 4}, {4, 4}, {4, 20}, {12, 20}}, 2.4f), F::Line({{10, 12}, {21, 12}}, 2.4f),
                   F::Line({{17, 7.6f}, {21.4f, 12}, {17, 16.4f}}, 2.4f)};
const Sprite kUp = Chevron(0);
const Sprite kRight = Chevron(90);
const Sprite kDown = Chevron(180);
const Sprite kLeft = Chevron(270);
// The grooves widen with the pedal, from 4.8 at the top to 6 at the bottom.
const Sprite kPedal{F::Polygon({{8.6f, 3}, {15.4f, 3}, {16.6f, 21}, {7.4f, 21}}, 1.8f),
                    F::Line({{9.6f, 6}, {14.4f, 6}}, 1.4f).Cut(), F::Line({{9.4f, 10}, {14.6f, 10}}, 1.4f).Cut(),
                    F::Line({{9.2f, 14}, {14.8f, 14}}, 1.4f).Cut(), F::Line({{9, 18}, {15, 18}}, 1.4f).Cut()};
const Sprite kBrakePedal{F::Box({2, 5.5f}, {22, 18.5f}, 3), F::Line({{6.6f, 9}, {6.6f, 15}}, 1.5f).Cut(),
                         F::Line({{10.2f, 9}, {10.2f, 15}}, 1.5f).Cut(), F::Line({{13.8f, 9}, {13.8f, 15}}, 1.5f).Cut(),
                         F::Line({{17.4f, 9}, {17.4f, 15}}, 1.5f).Cut()};
// The outer arcs are centred on 90 and 270 degrees, which leaves the ring open above and below.
const Sprite kHandbrake{F::Arc(kMiddle, 7, 1.8f), F::Arc(kMiddle, 10.6f, 1.6f, 50, 130),
                        F::Arc(kMiddle, 10.6f, 1.6f, 230, 310), F::Line({{12, 8.4f}, {12, 12.4f}}, 2),
                        F::Disc({12, 15.6f}, 1.2f)};
const Sprite kTurnLeft{F::Arc({12, 15}, 8, 2.8f, -20, 115), F::Polygon({{10, 2.6f}, {3.4f, 8.6f}, {11, 12}}, 0.4f)};
// The mirror image of `kTurnLeft`: each x becomes 24 - x, and the angles change sign and places,
// so -20 to 115 becomes -115 to 20. Change both together.
const Sprite kTurnRight{F::Arc({12, 15}, 8, 2.8f, -115, 20), F::Polygon({{14, 2.6f}, {20.6f, 8.6f}, {13, 12}}, 0.4f)};
// Drawn nose up and turned by 45 to fly towards the upper right. The band is cut after the body
// and the fins, and the flame stands apart below them.
const Sprite kMissile = Turned(
    45, {F::Polygon({{12, 0.4f}, {14.4f, 4.6f}, {14.4f, 17}, {9.6f, 17}, {9.6f, 4.6f}}, 0.5f),
         F::Polygon({{12, 10.5f}, {18, 17}, {18, 19.4f}, {12, 16.6f}, {6, 19.4f}, {6, 17}}, 0.3f),
         F::Line({{8, 6}, {16, 6}}, 0.9f).Cut(), F::Polygon({{10.6f, 19.4f}, {13.4f, 19.4f}, {12, 23.6f}}, 0.3f)});

// The bolt comes after the screen has been cut out, so it stays solid inside the opening.
const Sprite kMobile{
    F::Box({5.5f, 1.5f}, {18.5f, 22.5f}, 2.8f), F::Box({7.4f, 4.4f}, {16.6f, 17.6f}, 0.6f).Cut(),
    F::Disc({12, 20}, 1.1f).Cut(),
    F::Polygon({{12.8f, 6.4f}, {9.4f, 11.6f}, {11.7f, 11.6f}, {11.2f, 15.6f}, {14.6f, 10.4f}, {12.3f, 10.4f}})};
// The arc's centre is at the upper right, so 182 to 268 degrees runs from the bottom round to the
// left. Two short strokes of 5 thicken its ends into earpiece and mouthpiece.
const Sprite kHandset{F::Arc({18.6f, 5.4f}, 13.6f, 3.4f, 182, 268), F::Line({{6, 5.2f}, {7, 7.6f}}, 5),
                      F::Line({{16.4f, 17}, {18.8f, 18}}, 5)};
const Sprite kBackspace{F::Polygon({{2, 12}, {8, 5.6f}, {21, 5.6f}, {21, 18.4f}, {8, 18.4f}}, 1),
                        F::Line({{11, 9}, {17, 15}}, 1.8f).Cut(), F::Line({{17, 9}, {11, 15}}, 1.8f).Cut()};

}  // namespace halvex::icons
