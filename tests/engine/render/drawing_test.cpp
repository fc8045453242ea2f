/*
 * Draws real frames and judges them by pixels read back, or uploads meshes directly and judges
 * them by the number of triangles a draw call reports as sent. The Drawing fixture loads a floor,
 * a camera looking down and a red cube to copy; DrawingScenery adds a hundred boxes behind a wall
 * with a slit. Reading a pixel or taking a picture draws a frame first, so changes made to the
 * scene just before it are included. The culling tests count by plain geometry which triangles
 * face the eye, and compare.
 */
#include <SDL2/SDL.h>

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/drawing/gpu_mesh.h"
#include "engine/render/drawing/mesh_painter.h"
#include "engine/render/drawing/sky.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/template.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f};
constexpr Color kRed{0.8f, 0, 0};

/// A grey floor seen from above.
class Drawing : public testing::Test, public TestEngine {
protected:
    Drawing() {
        LoadScene([this] {
            MeshBuilder b;
            b.Tile(kZero, {900, 900}, kGrey);
            MeshRenderer& floor = AddMesh(SceneObject::Create("Floor"), b.Build());
            floor.isStatic = true;
            floor.castsShadow = false;
            camera = SceneObject::Create("Camera").AddComponent<Camera>();
            camera->Object().SetPose({kUp * 30.0f, Euler(90, 0, 0)});
            b.Box(kZero, Vec3(2), kRed);
            cube = b.Build();
        });
    }

    MeshRenderer& AddCube(const Vec3& position, bool isStatic = false) {
        const Template recipe{"Cube", [&](SceneObject& object) { AddMesh(object, cube).isStatic = isStatic; }};
        return *Instantiate(recipe, {position}).GetComponent<MeshRenderer>();
    }
    // Draws a frame, then finds the pixel that shows the point. In the camera's space, x and y are
    // divided by the half extent of the view at that depth, which gives -1 to 1, and then mapped
    // to 1280 by 720: a point straight ahead lands on (640, 360). The point must lie in front of
    // the camera and within the view, and nothing may cover it.
    glm::ivec3 PixelAt(const Vec3& point) {
        engine.Draw();
        const Vec3 seen = camera->Object().ToLocal(point);
        const glm::ivec2 place = (Vec2(seen) / (camera->HalfExtent() * seen.z) + 1.0f) * Vec2(640, 360);
        std::array<std::uint8_t, 4> pixel{};
        glReadPixels(place.x, place.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        return {pixel[0], pixel[1], pixel[2]};
    }
    bool IsRedAt(const Vec3& point) { return PixelAt(point).g < 30; }
    // Follows the sunlight through the caster down to y = 0, where the floor is: going caster.y /
    // sun.y times along sun takes off exactly caster.y. This needs the sun above the horizon.
    bool IsShadedBy(const Vec3& caster) {
        const Vec3 sun = Weather().TowardsSun();
        return PixelAt(caster - sun * (caster.y / sun.y)).r < 110;
    }

    Ref<Camera> camera;
    SharedMesh cube;
};

TEST_F(Drawing, ShadowsFollowWhatMovesAndWhatIsSwitchedOffAndReachFarAway) {
    constexpr Vec3 kHere{-8, 5, 0}, kThere{6, 5, 3}, kFixed{0, 5, -9};
    SceneObject& mover = AddCube(kHere).Object();
    SceneObject& fixed = AddCube(kFixed, true).Object();
    EXPECT_TRUE(IsShadedBy(kHere));
    mover.SetPosition(kThere);
    EXPECT_FALSE(IsShadedBy(kHere));
    EXPECT_TRUE(IsShadedBy(kThere));
    EXPECT_TRUE(IsShadedBy(kFixed));

    // About 155 away from the fixed cube, where its shadow still has to be drawn.
    camera->Object().SetPose({{-130, 90, 0}, Euler(35, 90, 0)});
    EXPECT_TRUE(IsShadedBy(kFixed));
    fixed.SetActive(false);
    EXPECT_FALSE(IsShadedBy(kFixed));
}

TEST_F(Drawing, EachInstanceBoneAndLevelOfDetailIsDrawnInItsPlace) {
    // Rows of ten, 4 apart: 13 gives x = 3 * 4 - 20 = -8 and z = 4.
    const auto place = [](int i) {
        return Vec3(static_cast<float>(i % 10 * 4 - 20), 1, static_cast<float>(i / 10 * 4));
    };
    for (int i = 0; i < 30; ++i) AddCube(place(i));
    for (const int i : {0, 13, 29}) EXPECT_TRUE(IsRedAt(place(i))) << i;

    struct Shifter : Component, PoseProvider {
        void WriteBonePoses(std::span<Pose> bones) override { bones[kMaxBones - 1].position = kRight * 9.0f; }
    };
    MeshRenderer& jointed = AddCube({0, 1, -8});
    MeshBuilder b;
    b.Bone(kMaxBones - 1).Box(kZero, Vec3(2), kRed);
    jointed.parts[0].mesh = b.Build();
    jointed.poseProvider = jointed.Object().AddComponent<Shifter>();
    EXPECT_TRUE(IsRedAt({9, 1, -8}));
    // The camera is about 30 away, beyond farDistance, so the plain cube is drawn at the object's
    // own place and the bone's shift of 9 no longer shows. A drawDistance of 20 then hides it
    // altogether.
    jointed.farMesh = cube;
    jointed.farDistance = 10;
    EXPECT_FALSE(IsRedAt({9, 1, -8}));
    EXPECT_TRUE(IsRedAt({0, 1, -8}));
    jointed.drawDistance = 20;
    EXPECT_FALSE(IsRedAt({0, 1, -8}));
}

TEST_F(Drawing, AJointedThingIsPosedOnceAFrameAndCastsTheShadowOfThatPose) {
    struct Counter : Component, PoseProvider {
        int posed = 0;
        void WriteBonePoses(std::span<Pose> bones) override {
            ++posed;
            bones[kMaxBones - 1].position = kRight * 9.0f;
        }
    };
    MeshRenderer& jointed = AddCube({0, 5, -8});
    MeshBuilder b;
    b.Bone(kMaxBones - 1).Box(kZero, Vec3(2), kRed);
    jointed.parts[0].mesh = b.Build();
    Counter& counter = jointed.Object().AddComponent<Counter>();
    jointed.poseProvider = counter;
    EXPECT_TRUE(IsShadedBy({9, 5, -8}));
    EXPECT_FALSE(IsShadedBy({0, 5, -8}));
    // Each of the two shadow checks draws one frame. Posing again for the shadow as well as for
    // the picture would give 4.
    EXPECT_EQ(counter.posed, 2);
}

TEST_F(Drawing, MaterialsAndParticlesChangeThePicture) {
    Material& material = AddCube(kUp).MaterialAt();
    material.emission = {0, 0, 1};
    EXPECT_LT(PixelAt(kUp).b, 30);
    material.SetKeyword("_EMISSION", true);
    EXPECT_GT(PixelAt(kUp).b, 220);

    // Assigning a whole material also drops the emission and the keyword set above.
    material = {.shading = Shading::Treads};
    const int bar = PixelAt(kUp).r;
    material.SetTextureOffset("_MainTex", {0, 0.15f});
    EXPECT_GT(PixelAt(kUp).r, bar + 60);

    material = {.tint = kWhite.WithAlpha(0.5f)};
    EXPECT_NEAR(PixelAt(kUp).g, 60, 25);

    const Emitter flash{.shape = ParticleShape::Glow, .burst = 1, .speed{0, 0}, .size{4, 4}, .offset = kUp * 5.0f};
    SceneObject::Create("Flash").AddComponent<ParticleEffect>(std::vector{flash});
    RunFrames(1);
    EXPECT_GT(PixelAt(kUp).g, 220);
}

TEST_F(Drawing, NeighboursKeepTheirOwnTintsFromFrameToFrame) {
    constexpr Vec3 kLeft{-3, 1, 0}, kRight{3, 1, 0};
    Material& left = AddCube(kLeft).MaterialAt();
    Material& right = AddCube(kRight).MaterialAt();
    // The dark tint changes sides each round, so a tint kept from the frame before, or taken from
    // the neighbour, would show in the comparison.
    for (const bool leftIsDark : {false, true, false}) {
        (leftIsDark ? left : right).tint = kWhite.Shaded(0.4f);
        (leftIsDark ? right : left).tint = kWhite;
        const int bright = PixelAt(leftIsDark ? kRight : kLeft).r;
        EXPECT_GT(bright, PixelAt(leftIsDark ? kLeft : kRight).r + 40) << leftIsDark;
    }
}

/// Rows of boxes of many heights and colours, standing beyond a tall wall with a slit in it.
class DrawingScenery : public Drawing {
protected:
    static constexpr int kRows = 10;

    static Bounds Standing(const Vec3& size, const Vec3& base) {
        return Bounds::Around(base + kUp * (size.y / 2), size);
    }

    // Ten to a row, 8 apart both ways, with heights from 2 to 12. For 23: x = 3 * 8 - 36 = -12, z
    // = 2 * 8 + 40 = 56, and 161 % 11 = 7 makes it 9 high.
    static Bounds BoxAt(int i) {
        const Vec3 base(static_cast<float>(i % kRows * 8 - 36), 0, static_cast<float>(i / kRows * 8 + 40));
        return Standing({3, static_cast<float>(2 + i * 7 % 11), 4}, base);
    }
    // The three remainders repeat together only after 5 * 7 * 3 = 105, so the hundred boxes all
    // differ in colour.
    static Color ColorOf(int i) {
        return {static_cast<float>(i % 5) / 5, static_cast<float>(i % 7) / 7, static_cast<float>(i % 3) / 3};
    }
    static SharedMesh Boxes(int first, int end) {
        MeshBuilder b;
        for (int i = first; i < end; ++i) b.Box(BoxAt(i).Centre(), BoxAt(i).Size(), ColorOf(i));
        return b.Build();
    }
    SceneObject& AddScenery(const SharedMesh& mesh, const std::vector<Bounds>& occluders = {}) {
        const Template recipe{"Scenery", [&](SceneObject& object) {
                                  MeshRenderer& renderer = AddMesh(object, mesh);
                                  renderer.isStatic = true;
                                  renderer.occluders = occluders;
                              }};
        return Instantiate(recipe, {});
    }
    // The halves span x from -41 to -1 and from 1 to 41, which leaves a slit 2 wide. The wall's
    // mesh and its occluders both come from here, so they agree.
    static std::vector<Bounds> WallHalves() {
        return {Standing({40, 30, 2}, {-21, 0, 20}), Standing({40, 30, 2}, {21, 0, 20})};
    }
    void AddWall() {
        MeshBuilder b;
        for (const Bounds& half : WallHalves()) b.Box(half.Centre(), half.Size(), kGrey);
        AddScenery(b.Build(), WallHalves());
    }
    std::vector<std::uint8_t> Picture(const Pose& pose) {
        camera->Object().SetPose(pose);
        engine.Draw();
        std::vector<std::uint8_t> pixels(std::size_t{1280} * 720 * 4);
        glReadPixels(0, 0, 1280, 720, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
    // Counts bytes, not pixels: one changed pixel can add up to four. Both pictures must be of the
    // same size.
    static int Differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        int count = 0;
        for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
        return count;
    }

    const std::array<Pose, 3> poses{{{{0, 2, 0}, kUnturned},  // Through the slit.
                                     {{-60, 50, 20}, Euler(40, 60, 0)},
                                     {{30, 25, 150}, Euler(30, 200, 0)}}};
};

TEST_F(DrawingScenery, ScenerySeenInPartOrThroughAGapLooksAsIfDrawnBoxByBox) {
    AddWall();
    std::vector<std::vector<std::uint8_t>> bare;
    for (const Pose& pose : poses) bare.push_back(Picture(pose));

    SceneObject& merged = AddScenery(Boxes(0, kRows * kRows));
    std::vector<std::vector<std::uint8_t>> whole;
    for (const Pose& pose : poses) whole.push_back(Picture(pose));

    merged.SetActive(false);
    for (int i = 0; i < kRows * kRows; ++i) AddScenery(Boxes(i, i + 1));
    for (std::size_t view = 0; view < poses.size(); ++view) {
        const auto single = Picture(poses[view]);
        // The boxes must visibly change each view, or the exact match below could come from two
        // pictures without them.
        EXPECT_GT(Differing(single, bare[view]), 2000) << view;
        EXPECT_EQ(Differing(single, whole[view]), 0) << view;
    }
}

TEST_F(DrawingScenery, RunsSentInOneCallDrawWhatTheyDrawOneByOne) {
    AddWall();
    AddScenery(Boxes(0, kRows * kRows));
    std::vector<std::vector<std::uint8_t>> together;
    for (const Pose& pose : poses) together.push_back(Picture(pose));
    ASSERT_TRUE(gl::SendsRunsTogether());

    const auto driverLacksIt = [](const char*) -> void* { return nullptr; };
    // A lookup that finds nothing forces the other way of drawing. The asserts on either side make
    // sure that the two sets of pictures really come from different ways.
    gl::FindExtensions(driverLacksIt);
    ASSERT_FALSE(gl::SendsRunsTogether());
    for (std::size_t view = 0; view < poses.size(); ++view) {
        EXPECT_EQ(Differing(Picture(poses[view]), together[view]), 0) << view;
    }
    // What was found is kept outside the fixture, so it has to be looked up again for the tests
    // that follow.
    gl::FindExtensions(SDL_GL_GetProcAddress);
}

TEST_F(DrawingScenery, OnlyThePartsOfAMeshThatMayShowAreSent) {
    // Modelled a column after another, so that a column hidden behind the wall is a run that can be skipped.
    MeshBuilder b;
    // Swaps row and column: 0, 1, 2 become boxes 0, 10, 20, which share an x and stand one behind
    // another.
    for (int i = 0; i < kRows * kRows; ++i) {
        const Bounds box = BoxAt(i % kRows * kRows + i / kRows);
        b.Box(box.Centre(), box.Size(), kRed);
    }
    engine.Draw();
    GpuMesh uploaded;
    uploaded.Upload(*b.Build());
    const auto sent = [&](const Pose& pose, const Vec2& low = Vec2(-1), const Vec2& high = Vec2(1),
                          const Horizon* horizon = nullptr) {
        camera->Object().SetPose(pose);
        const View view = View::Of(*camera);
        return uploaded.DrawFacing(view, {}, view.Within(low, high), horizon);
    };
    const int all = uploaded.TriangleCount();
    EXPECT_EQ(all, kRows * kRows * 12);
    // From high above, all are in view, but the undersides and the outer sides look away.
    const int overhead = sent({{0, 800, 76}, Euler(90, 0, 0)});
    // The eye at x = 0, z = 76 is above a gap between boxes, so each box turns three sides to it,
    // its top and two walls: 6 of its 12 triangles, 600 in all. Some that look away may be sent
    // too, up to 1000.
    EXPECT_GE(overhead, kRows * kRows * 6);
    EXPECT_LE(overhead, kRows * kRows * 10);
    // Close above a corner of the rows, a few of the boxes.
    const Pose corner{{-36, 20, 40}, Euler(90, 0, 0)};
    const int near = sent(corner);
    EXPECT_GT(near, 0);
    EXPECT_LT(near, all / 10);
    EXPECT_LT(sent(corner, {-0.1f, -0.1f}, {0.1f, 0.1f}), near);
    EXPECT_EQ(sent({{0, 6, 0}, Euler(0, 180, 0)}), 0);

    // From behind the wall, only what shows through the slit.
    const Pose behind{{0, 2, 0}, kUnturned};
    Horizon horizon;
    // The horizon is built from the same pose and half extent as the view it is used with, and
    // closed once both halves are in.
    horizon.Reset(behind, camera->HalfExtent());
    for (const Bounds& half : WallHalves()) horizon.Add(half);
    horizon.Close();
    const int open = sent(behind);
    const int through = sent(behind, Vec2(-1), Vec2(1), &horizon);
    EXPECT_GT(through, 0);
    EXPECT_LT(through, open / 4);
}

TEST_F(DrawingScenery, NothingThatLooksAwayIsSentBetweenWhatShows) {
    // A row of boxes seen from above and in front: each face of a box is a run of its own, and those that look away
    // lie between those that show. The row is placed as it is, and turned as a car would be: turned, it runs away
    // from the eye, whose side it then hides.
    MeshBuilder b;
    for (int i = -2; i <= 2; ++i) b.Box({static_cast<float>(i) * 15, 1, 0}, Vec3(2), ColorOf(i + 2));
    const SharedMesh mesh = b.Build();
    engine.Draw();
    GpuMesh uploaded;
    uploaded.Upload(*mesh);
    const Vec3 eye{0, 50, -20};
    camera->Object().SetPose({eye, Euler(60, 0, 0)});
    const View view = View::Of(*camera);
    for (const Pose& placed : {Pose{}, Pose{{0, 0, 2}, Euler(0, 90, 0)}, Pose{{-4, 2, 1}, Euler(10, 35, -5)}}) {
        int facing = 0;
        const auto& points = mesh->Vertices();
        const auto& corners = mesh->Triangles();
        const auto world = [&](std::uint32_t i) { return placed.position + placed.rotation * points[i].position; };
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Vec3 a = world(corners[i]);
            // A triangle faces the eye if its normal, by its winding, points to the eye's side of
            // its plane; each such one adds 1.
            facing += glm::dot(glm::cross(world(corners[i + 1]) - a, world(corners[i + 2]) - a), eye - a) > 0;
        }
        EXPECT_GE(facing, 5 * 2 * 2);
        // The count above ignores the edges of the view, so a default Frustum is passed in place
        // of the camera's own. The match is exact.
        EXPECT_EQ(uploaded.DrawFacing(view, placed, Frustum{}), facing) << placed.position.x;
    }
}

TEST_F(Drawing, OfAJointedThingOnlyWhatItsBonesTurnTowardsTheViewIsSent) {
    // Boxes on bones of their own, turned, scaled unevenly and mirrored, seen from a point and along the sun's way.
    struct Bone {
        Pose pose;
        Vec3 scale;
    };
    const std::array<Bone, 5> bones{{{{{0, 1, 0}, kUnturned}, kOne},
                                     {{{3, 1, 2}, Euler(0, 40, 0)}, kOne},
                                     {{{-3, 2, 1}, Euler(30, -70, 15)}, {2, 1, 0.5f}},
                                     {{{1, 1, -3}, Euler(-20, 130, 0)}, {-1, 1, 1}},
                                     {{{-2, 3, -2}, Euler(170, 10, 60)}, {1, -0.7f, 1}}}};
    MeshBuilder b;
    for (std::size_t i = 0; i < bones.size(); ++i) b.Bone(static_cast<int>(i)).Box(kZero, Vec3(1), kRed);
    const SharedMesh mesh = b.Build();
    engine.Draw();
    GpuMesh uploaded;
    uploaded.Upload(*mesh);
    // Three rows a bone, holding a 3 by 4 matrix: the scaled and turned axes are its columns and
    // the position fills w. Bone 3 takes rows 9 to 11; rows of unused bones stay zero.
    std::vector<Vec4> rows(3 * std::size_t{kMaxBones}, Vec4(0));
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const auto& [pose, scale] = bones[i];
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 unit(0);
            unit[axis] = scale[axis];
            const Vec3 column = pose.rotation * unit;
            for (int row = 0; row < 3; ++row) rows[3 * i + row][axis] = column[row];
        }
        for (int row = 0; row < 3; ++row) rows[3 * i + row].w = pose.position[row];
    }
    const auto world = [&](std::uint32_t i) {
        const Vertex& vertex = mesh->Vertices()[i];
        const auto& [pose, scale] = bones[vertex.bone];
        return pose.position + pose.rotation * (scale * vertex.position);
    };
    const auto facing = [&](const View& view) {
        int count = 0;
        const auto& corners = mesh->Triangles();
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Vec3 a = world(corners[i]);
            const Vec3 towardsEye = view.parallel ? view.pose.rotation * -kForward : view.pose.position - a;
            const Vec3 scale = bones[mesh->Vertices()[corners[i]].bone].scale;
            const float side = glm::dot(glm::cross(world(corners[i + 1]) - a, world(corners[i + 2]) - a), towardsEye);
            // Mirroring along an odd number of axes reverses the winding, so the sign of the
            // scale's product turns it back: for {-1, 1, 1} that is -1. The first corner's bone
            // will do, as each box has a single bone.
            count += side * scale.x * scale.y * scale.z > 0;
        }
        return count;
    };
    camera->Object().SetPose({{4, 9, -12}, Euler(35, -15, 0)});
    const View fromPoint = View::Of(*camera);
    const View fromSun = View::Parallel({kZero, LookRotation(-Weather().TowardsSun())}, Vec3(100));
    for (const View& view : {fromPoint, fromSun}) {
        // A box shows at most three of its six sides, so no more than 30 of the 60 triangles can
        // face a view.
        EXPECT_LE(facing(view), uploaded.TriangleCount() * 3 / 5);
        EXPECT_EQ(uploaded.DrawJointed(view, rows), facing(view)) << view.parallel;
    }
}

TEST_F(Drawing, OfTheSkyOnlyTheDirectionsInViewAreSent) {
    engine.Draw();
    GpuMesh sky;
    sky.Upload(*PaintSky(Weather()));
    int seen = 0;
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        camera->Object().SetPose({{40, 300, -70}, Euler(0, yaw, 0)});
        Frustum directions = camera->GetFrustum();
        // Moves the frustum's apex to the origin, since the sky is tested by direction from the
        // eye. A plane n, w holds for x + eye when n, w + dot(n, eye) holds for x.
        for (Vec4& plane : directions.planes) plane.w += glm::dot(Vec3(plane), camera->Object().Position());
        const int sent = sky.DrawWithin(directions);
        EXPECT_LT(sent, sky.TriangleCount() / 2) << yaw;
        seen += sent;
    }
    // The four views take in all of the sky round the horizon between them.
    EXPECT_GT(seen, sky.TriangleCount() / 2);
}

TEST(DrawingScissor, NeighboursShareARectangleWhileItAddsFewPixels) {
    const auto within = [](std::optional<glm::ivec4> scissor) {
        DrawList::Item item{};
        item.scissor = scissor;
        return item;
    };
    // Rectangles are x, y, width and height. The first two join to 100 to 350 by 100 to 220, which
    // is 30000 pixels, no more than their two areas added up. Taking in the third would make it
    // 1020 by 520, over 530000.
    const std::vector<DrawList::Item> items{
        within(glm::ivec4(100, 100, 200, 100)), within(glm::ivec4(250, 120, 100, 100)),
        within(glm::ivec4(1100, 600, 20, 20)), within(glm::ivec4(260, 130, 10, 10))};
    // The first two overlap; the third is far off and would widen theirs many times over.
    EXPECT_EQ(SharedScissor(items), glm::ivec4(100, 100, 250, 120));
    // Starting from the third, the fourth is the one far off, so the third's rectangle stands
    // alone.
    EXPECT_EQ(SharedScissor(std::span(items).subspan(2)), glm::ivec4(1100, 600, 20, 20));
    // One that may show anywhere ends the run.
    EXPECT_EQ(SharedScissor(std::vector{items[0], within(std::nullopt), items[1]}), items[0].scissor);
}

TEST_F(Drawing, AScreenshotIsWrittenOrItsFailureIsTold) {
    engine.SaveScreenshot(folder.path / "shot.png");
    EXPECT_GT(std::filesystem::file_size(folder.path / "shot.png"), 1000u);
    // The folder "missing" was not made, so the file cannot be opened, and the caller must hear of
    // it as an exception.
    EXPECT_THROW(engine.SaveScreenshot(folder.path / "missing" / "shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace halvex
