/*
 * Builds the city's ad boards from a table of places and four frame shapes. SolidsOf turns a frame
 * into boxes that serve as colliders, as the drawn structure and as the base of the mesh's extent,
 * so the three agree. Each board then gets a native ad just in front of its poster, and its object
 * is stored in the manager's matching field.
 */
#include "content/city/ad_boards.h"

#include "content/city/buildings/facade.h"
#include "content/city/native_ad_board.h"
#include "content/city/sites.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/city/immersive_rc_manager.h"

namespace halvex {
namespace {

using namespace palette;
using Manager = ImmersiveRcManager;

// Pictures must be twice as wide as they are high, since ModelBoard draws the poster in that ratio
// whatever the size says.
struct Frame {
    Vec2 size;
    float clearance;  ///< Metres from the ground to the picture.
    float legSpread;  ///< Metres from the middle to each leg; 0 for a single mast.
    float legWidth;
};

constexpr Frame kHoarding{{4.4f, 2.2f}, 1.1f, 1.8f, 0.16f};
constexpr Frame kRoadside{{7, 3.5f}, 7.6f, 0, 0.45f};
constexpr Frame kTrackside{{12, 6}, 3, 4.5f, 0.5f};
// Its one board has its foot at 8.4 m, so with this clearance the picture spans 9.6 to 19.6 m
// above zero.
constexpr Frame kMega{{20, 10}, 1.2f, 7, 0.7f};

struct Board {
    const char* name;
    // A pointer to the member lets the loop in AddAdBoards fill a different field of the manager
    // for each row.
    Ref<SceneObject> Manager::*field;
    Frame frame;
    sites::Spot spot;  ///< It faces the way that the picture looks.
};

constexpr Board kBoards[]{
    {"Im_hs_1", &Manager::Im_hs_1, kHoarding, {{54, 0, -92}, 200}},
    {"Im_hs_2", &Manager::Im_hs_2, kHoarding, {{20, 0, -148.5f}, 0}},
    {"Im_hs_3", &Manager::Im_hs_3, kHoarding, {{110, 0, -68.5f}, 180}},
    {"Im_hs_4", &Manager::Im_hs_4, kHoarding, {{-14, 0, -253}, 0}},
    {"im_mega_bilbrd", &Manager::im_mega_bilbrd, kMega, {{40, 8.4f, -69.6f}, 180}},
    {"im_ramp_end_1", &Manager::im_ramp_end_1, kTrackside, {{358, 0, -160}, 15}},
    {"im_ramp_end_2", &Manager::im_ramp_end_2, kTrackside, {{402, 0, -160}, 345}},
    {"im_ramp_strt_1", &Manager::im_ramp_strt_1, kTrackside, {{279, 0, -140}, 160}},
    {"im_ramp_strt_2", &Manager::im_ramp_strt_2, kTrackside, {{321, 0, -140}, 200}},
    {"im_front_road_bilbrd_1", &Manager::im_front_road_bilbrd_1, kRoadside, {{5.5f, 0, -43.5f}, 180}},
    {"im_front_road_bilbrd_2", &Manager::im_front_road_bilbrd_2, kRoadside, {{-5.5f, 0, 43.5f}, 180}},
    {"im_left_road_bilbrd_1", &Manager::im_left_road_bilbrd_1, kRoadside, {{-36.5f, 0, -74.5f}, 90}},
    {"im_left_road_bilbrd_2", &Manager::im_left_road_bilbrd_2, kRoadside, {{-123.5f, 0, -85.5f}, 90}},
    {"im_left_road_bilbrd_3", &Manager::im_left_road_bilbrd_3, kRoadside, {{-196.5f, 0, -74.5f}, 90}},
};

constexpr float kThickness = 0.3f;

Vec3 MiddleOf(const Frame& frame) {
    // For kHoarding this is 1.1 + 2.2 / 2 = 2.2 m up.
    return kUp * (frame.clearance + frame.size.y / 2);
}

std::vector<Bounds> SolidsOf(const Frame& frame) {
    const Vec3 leg{frame.legWidth, frame.clearance, frame.legWidth};
    // The backing is larger than the picture by 8% of its height in both directions, which leaves
    // an even rim: 0.088 m on each edge for kHoarding.
    std::vector solids{Bounds::Around(MiddleOf(frame), {frame.size + frame.size.y * 0.08f, kThickness}),
                       Standing(leg, kRight * frame.legSpread)};
    // With no spread, a second leg would fall exactly on the first.
    if (frame.legSpread > 0) solids.push_back(Standing(leg, kRight * -frame.legSpread));
    return solids;
}

/// Both sides carry the city's own poster, which an ad then covers on the front.
void ModelBoard(MeshBuilder& b, const Frame& frame) {
    for (const Bounds& solid : SolidsOf(frame)) b.Box(solid.Centre(), solid.Size(), kCharcoal);
    for (const float yaw : {0.0f, 180.0f}) {
        // The scale makes the picture one unit high, so the coordinates and text sizes below fit
        // every frame. Depth keeps a scale of 1, so z stays in metres.
        const auto face = b.Push(MiddleOf(frame), Yaw(yaw), {frame.size.y, frame.size.y, 1});
        const float z = -kThickness / 2 - 0.03f;
        b.Glow(0.7f).Quad({-1, -0.5f, z}, {-1, 0.5f, z}, {1, 0.5f, z}, {1, -0.5f, z}, kOrange, kPlum);
        b.Text("HALVEX CITY", {0, 0.13f, z - 0.03f}, 0.2f, kCream);
        b.Text("YOUR AD HERE", {0, -0.2f, z - 0.03f}, 0.12f, kInk);
    }
}

}  // namespace

void AddAdBoards(SceneObject& parent) {
    SceneObject& boards = parent.AddChild("AdBoards");
    auto& manager = boards.AddComponent<Manager>();
    for (const Board& board : kBoards) {
        // The mesh is modelled lazily, so its function captures a copy of the frame rather than a
        // reference to this local.
        const Frame frame = board.frame;
        SceneObject& object = boards.AddChild(board.name, board.spot.position, Yaw(board.spot.yaw));
        object.layer = layers::kBuilding;
        Bounds extent;
        for (const Bounds& solid : SolidsOf(frame)) {
            object.AddComponent<Collider>(BoxShape{solid.Size()}, solid.Centre());
            // The poster and its lettering stand out from the backing, up to 0.21 m from the
            // middle. The margin takes the extent to 0.25 m, which holds them.
            extent.Include({solid.min - 0.1f, solid.max + 0.1f});
        }
        AddMesh(object, Mesh::Lazy(extent, [frame](MeshBuilder& b) { ModelBoard(b, frame); })).isStatic = true;
        // At 0.15 + 0.08 = 0.23 m the ad lies 0.02 m in front of the poster's lettering, which it
        // would otherwise cut through.
        AddNativeAd(object, MiddleOf(frame) + kForward * (kThickness / 2 + 0.08f), frame.size);
        manager.*board.field = object;
    }
}

}  // namespace halvex
