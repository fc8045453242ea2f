/*
 * Tests modelled solids through their signed volume, then lazy modelling and the upkeep of plain
 * meshes. The solids come from one table, each modelled flat and smooth inside a mirrored, turned
 * and stretched frame, and VolumeFrom checks each triangle's winding against its normal on the
 * way. A hole makes the volume depend on the point it is taken from.
 */
#include "engine/render/mesh_builder.h"

#include <gtest/gtest.h>

namespace halvex {
namespace {

/// Positive when the faces look outwards, and the same from any point only when the surface is closed.
float VolumeFrom(const Mesh& mesh, const Vec3& point) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.Vertices()[mesh.Triangles()[i + k]]; };
        const Vec3 area = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        EXPECT_GT(glm::dot(area, corner(0).normal), 0) << "triangle " << i / 3;
        // The cross product is twice the triangle's area, and a tetrahedron holds a third of base
        // times height, hence the 6.
        volume += glm::dot(area, corner(0).position - point) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsAlsoWhenMirroredOrSmooth) {
    using B = MeshBuilder;
    // Volumes are worked out by hand: the bevel takes 12 edges of 0.1 * 0.1 / 2 * 2 off 8, leaving
    // about 7.88, and the notched profile is a square of 4 less a triangle of 1, times a depth of
    // 2.
    const struct {
        const char* name;
        void (*model)(B&);
        float volume;
    } cases[]{
        {"box",
         [](B& b) {
             b.Box(kUp, {1, 2, 3}, kWhite);
         },
         6},
        {"bevelled box",
         [](B& b) {
             b.BevelBox(kUp, {2, 2, 2}, 0.1f, kWhite);
         },
         7.88f},
        {"pyramid",
         [](B& b) {
             b.TaperedBox(kUp, {2, 3, 2}, {0, 0}, kWhite, {1, 0});
         },
         4},
        {"upright beam",
         [](B& b) {
             b.Beam(kZero, kUp * 4.0f, {1, 0.5f}, kWhite);
         },
         2},
        {"cone", [](B& b) { b.Cone(kZero, kRight * 3.0f, 1, 0, kWhite, 32); }, kPi},
        {"sphere", [](B& b) { b.Sphere(kUp, 1, kWhite, 32); }, kPi * 4 / 3},
        {"torus", [](B& b) { b.Torus(kZero, kForward, 2, 0.5f, kWhite, 48); }, kPi * kPi},
        {"notched profile",
         [](B& b) {
             b.Extrude({{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}}, 0, 2, kWhite);
         },
         6},
        {"the same backwards",
         [](B& b) {
             b.Extrude({{0, 2}, {1, 1}, {2, 2}, {2, 0}, {1, 0}, {0, 0}}, 2, 0, kWhite);
         },
         6},
        {"loft along z",
         [](B& b) {
             b.LoftZ({{kZero, {1, 2}}, {kForward, {1, 2}}}, kWhite, 4, 1);
         },
         2},
    };
    for (const auto& solid : cases) {
        for (const bool smooth : {false, true}) {
            SCOPED_TRACE(solid.name);
            MeshBuilder b;
            b.Smooth(smooth).Mirrored([&] {
                const auto frame = b.Push({1, 2, 3}, Euler(20, 50, 10), {1, 1, 1.5f});
                solid.model(b);
            });
            const SharedMesh mesh = b.Build();
            for (const Vec3& point : {kZero, Vec3(9, -7, 5)}) {
                // Two solids, the model and its mirror image, each stretched by 1.5, make 3
                // volumes. The tolerance leaves room for round shapes built from flat faces.
                EXPECT_NEAR(VolumeFrom(*mesh, point), 3 * solid.volume, 0.08f * solid.volume);
            }
        }
    }
}

TEST(Mesh, ALazyOneIsModelledOnceAndOnlyWhenItsVerticesAreRead) {
    int modelled = 0;
    const SharedMesh mesh = Mesh::Lazy(Bounds::Around(kZero, kOne), [&](MeshBuilder& b) {
        ++modelled;
        b.Box(kZero, kOne, kWhite);
    });
    EXPECT_EQ(mesh->GetBounds().Size(), kOne);
    EXPECT_EQ(modelled, 0);
    // Six faces of two triangles give 36 indices; four vertices a face, unshared because the
    // normals differ, give 24.
    EXPECT_EQ(mesh->Triangles().size(), 36u);
    EXPECT_EQ(mesh->Vertices().size(), 24u);
    EXPECT_EQ(modelled, 1);
}

TEST(Mesh, NormalsFollowRewrittenVerticesAndStrayIndicesAreRefused) {
    Mesh mesh;
    mesh.SetPositions(std::array{kZero, kForward, kRight});
    mesh.SetTriangles({0, 1, 2});
    mesh.SetPositions(std::array{kZero, kForward, kRight + kUp});
    mesh.RecalculateNormals();
    // The new edges (0, 0, 1) and (1, 1, 0) have the cross product (-1, 1, 0), which is up less
    // right.
    EXPECT_LT(Distance(mesh.Vertices()[1].normal, Normalized(kUp - kRight)), 1e-5f);
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), std::invalid_argument);
}

}  // namespace
}  // namespace halvex
