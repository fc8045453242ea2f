// Without a GPU every instruction of a fragment shader is paid for a million times a frame. So light is worked out for
// each vertex, and a pixel does no more than look up its shadow and take on haze.
#include "engine/render/drawing/shaders.h"

namespace halvex {
namespace {

// The block is filled with the raw bytes of `FrameUniforms`, so members must agree in order and
// std140 layout. `Clearness` is the share of a colour that survives the haze: the fraction halves
// it at the haze distance, and the clamp takes it to nothing at the far plane. With a far plane at
// 1000, the clamp gives 1 up to depth 600, 0.5 at 800 and 0 at 1000. `Mirrored` stands in for a
// reflection by blending ground and sky by the ray's height.
constexpr std::string_view kCommon = R"(
layout(std140) uniform Frame {
    mat4 toClip;
    mat4 toNearShadow;
    vec4 nearToFarScale, nearToFarOffset;
    vec4 eye, towardsSun, sunlight, skyLight, groundLight, zenith, horizon, haze;
};

float Clearness(float depth) {
    float thickness = depth * haze.x;
    return clamp(haze.y - haze.z * depth, 0.0, 1.0) / (1.0 + thickness * thickness);
}

vec3 Mirrored(vec3 ray) {
    vec3 sky = mix(horizon.rgb, zenith.rgb, clamp(0.2 + ray.y * 1.8, 0.0, 1.0));
    return mix(groundLight.rgb * 0.5, sky, clamp(0.65 + ray.y * 4.0, 0.0, 1.0));
}
)";

// Each transform is three rows, and a vector multiplied from the left takes its dot product with
// each. The bone arrives as a fraction of 255: 7/255 becomes 7, so its rows start at 21. The sky
// uses w = 0 to drop the camera's position, and takes its depth from w to land just inside the far
// plane. Sunlight travels apart from the other light so that the fragment shader can shadow it
// alone. The shadow point is moved off the surface along the normal, or surfaces would shade
// themselves. `WATER` needs `LIT`, whose branch writes its outputs.
constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 finish;  // Glow, gloss and bone.

uniform vec4 rows[3 * TRANSFORMS];
uniform vec4 tint;
uniform vec4 emission;  // w: the texture's offset along v.

#ifndef DEPTH
out vec4 shaded;  // The colour without the sun; w: the depth.
#endif
#ifdef LIT
out vec3 sunlit;  // What the sun adds.
out vec3 shadowPoint;
#endif
#ifdef BLENDED
out float opacity;
#endif
#ifdef TREADS
out float tread;
#endif
#ifdef WATER
out vec3 surfacePoint;
out vec2 swell;
#endif

void main() {
#if defined(JOINTED)
    int first = 3 * int(finish.z * 255.0 + 0.5);
#elif defined(INSTANCED)
    int first = 3 * gl_InstanceID;
#else
    const int first = 0;
#endif
    mat3x4 toWorld = mat3x4(rows[first], rows[first + 1], rows[first + 2]);
    vec3 world = vec4(position, 1.0) * toWorld;
#ifdef SKY
    gl_Position = (toClip * vec4(world, 0.0)).xyww;
    gl_Position.z *= 0.9999999;
#else
    gl_Position = toClip * vec4(world, 1.0);
#endif

#ifndef DEPTH
    vec3 albedo = color.rgb * tint.rgb;
    shaded = vec4(albedo + emission.rgb, gl_Position.w);
#endif
#ifdef BLENDED
    opacity = color.a * tint.a;
#endif
#ifdef LIT
    vec3 n = normalize(vec4(normal, 0.0) * toWorld);
    float facing = dot(n, towardsSun.xyz);
    // Walls in the shade still differ from one another, so that corners show.
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, n.y * 0.5 + 0.5) * (1.0 + 0.09 * (n.z * n.z - n.x * n.x));
    vec3 sun = sunlight.rgb * clamp(facing * 1.25, 0.0, 1.0);
    shadowPoint = (toNearShadow * vec4(world + n * 0.07, 1.0)).xyz;
#ifdef WATER
    surfacePoint = world;
    swell = n.xz;
    shaded.rgb = albedo * ambient;
    sunlit = albedo * sun * 0.7;
#else
    vec3 ray = normalize(world - eye.xyz);
    vec3 bounce = reflect(ray, n);
    float grazing = 1.0 - abs(dot(ray, n));
    float mirror = finish.y * finish.y * (0.42 + 0.45 * grazing * grazing);
    float glint = max(dot(bounce, towardsSun.xyz), 0.0);
    glint *= glint; glint *= glint; glint *= glint;
    shaded.rgb = mix(mix(albedo * ambient, Mirrored(bounce), mirror), albedo, finish.x) + emission.rgb;
    sunlit = sun * (albedo * (1.0 - mirror) + glint * finish.y * 0.7) * (1.0 - finish.x);
    sunlit *= max(1.2 - 0.55 * shaded.rgb, 0.0);  // Pale walls would burn out.
#endif
#endif
#ifdef TREADS
    tread = (uv.y + emission.w) * 4.0;
#endif
}
)";

// Both shadow maps share one texture. A point outside the left half's rim is rescaled to the far
// map and clamped to the right half, so that filtering never reaches across the seam. `Wave` is a
// cheap sine with a period of 1: a saw of 0.5 gives 0.5 * 0.5 * 4 = 1. Ripples flatten with depth,
// to about half at 91, where they would otherwise flicker. Blended colours leave multiplied by
// their opacity, as the blend function expects; `ADDITIVE` needs `BLENDED` and writes alpha 0, so
// that what is behind stays whole.
constexpr std::string_view kMeshFragment = R"(
#ifdef DEPTH
void main() {}
#else
in vec4 shaded;
out vec4 pixel;
#ifdef BLENDED
in float opacity;
#endif
#ifdef TREADS
in float tread;
#endif

#ifdef LIT
in vec3 sunlit;
in vec3 shadowPoint;
uniform highp sampler2DShadow shadows;  // The near map on the left and the far one on the right.

// The point is on the near map already; beyond the map's rim the far one takes over. Every pixel pays for this.
float Sunshine() {
    bool near = all(lessThan(abs(shadowPoint.xy - vec2(0.25, 0.5)), vec2(0.2495, 0.499)));
    vec2 far = clamp(shadowPoint.xy * nearToFarScale.xy + nearToFarOffset.xy, vec2(0.5005, 0.001), vec2(0.9995, 0.999));
    return texture(shadows, vec3(near ? shadowPoint.xy : far, shadowPoint.z));
}
#endif

#ifdef WATER
in vec3 surfacePoint;
in vec2 swell;

vec4 Wave(vec4 phase) {
    vec4 saw = fract(phase) * 2.0 - 1.0;
    return saw * (1.0 - abs(saw)) * 4.0;
}

vec3 Water(vec3 body, float sunshine) {
    vec2 p = surfacePoint.xz;
    vec4 broad = Wave(p.x * vec4(0.031, -0.023, 0.013, 0.057) + p.y * vec4(0.047, 0.071, -0.093, 0.029) + eye.w * 0.11);
    vec4 fine = Wave(p.x * vec4(0.19, -0.27, 0.08, 0.41) + p.y * vec4(0.31, 0.22, -0.53, 0.13) + broad.yzwx * 0.42 +
                     eye.w * vec4(0.37, -0.29, 0.43, 0.23));
    vec4 ripple = (fine * 0.035 + broad * 0.014) / (1.0 + shaded.w * shaded.w * 0.00012);
    vec3 n = normalize(vec3(swell.x + ripple.x - ripple.y + ripple.w, 1.0, swell.y + ripple.x + ripple.y - ripple.z));
    vec3 ray = normalize(surfacePoint - eye.xyz);
    vec3 bounce = reflect(ray, n);
    float grazing = 1.0 - abs(dot(ray, n));
    grazing *= grazing;
    vec3 sky = mix(horizon.rgb, zenith.rgb, clamp(0.45 + bounce.y * 1.6, 0.0, 1.0));
    float glint = clamp((dot(bounce, towardsSun.xyz) - 0.975) * 60.0, 0.0, 1.0);
    return mix(body * (1.0 + n.z * 0.9), sky, 0.08 + 0.6 * grazing * grazing) + sunlight.rgb * glint * sunshine;
}
#endif

void main() {
    vec3 color = shaded.rgb;
#ifdef LIT
    float sunshine = Sunshine();
    color += sunlit * sunshine;
#endif
#ifdef TREADS
    color *= fract(tread) < 0.45 ? 0.5 : 1.0;
#endif
#ifdef WATER
    color = Water(color, sunshine);
#endif
#if defined(SKY)
    pixel = vec4(color, 1.0);
#elif defined(ADDITIVE)
    pixel = vec4(color * opacity * Clearness(shaded.w), 0.0);
#else
    pixel = vec4(mix(horizon.rgb, color, Clearness(shaded.w)), 1.0);
#ifdef BLENDED
    pixel *= opacity;
#endif
#endif
}
#endif
)";

// A particle that covers less than 1 glows in its own colour, without the scene's light; others
// are lit, more strongly towards the top. The haze colour is scaled by the cover too, so that a
// distant particle melts into the horizon instead of brightening it.
constexpr std::string_view kParticleVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 corner;  // xy: from -1 to 1. z: how hard its edge is. w: how much it covers; below 1 it glows.
layout(location = 2) in vec4 color;
out vec3 disc;
out vec4 paint;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    float clearness = Clearness(gl_Position.w);
    vec3 lit = color.rgb * min(skyLight.rgb + sunlight.rgb * (0.55 + 0.3 * corner.y), 1.0);
    vec3 seen = mix(horizon.rgb * corner.w, corner.w < 1.0 ? color.rgb : lit, clearness);
    paint = vec4(seen, corner.w) * color.a;
    disc = corner.xyz;
}
)";

// The cover falls from the middle to nothing at the rim, which rounds the square off. A hardness
// of 2.2 keeps it full out to 0.74 of the radius. Squaring softens the edge: half becomes a
// quarter.
constexpr std::string_view kParticleFragment = R"(
in vec3 disc;
in vec4 paint;
out vec4 pixel;

void main() {
    float cover = clamp((1.0 - dot(disc.xy, disc.xy)) * disc.z, 0.0, 1.0);
    pixel = paint * cover * cover;
}
)";

// The prelude's defines come before the common code. Block binding 0 is where the renderer binds
// its uniform buffer, and shadows are read from texture unit 1. Setting a uniform affects the
// program in use, hence `Use` first; the new program is still in use on return.
std::unique_ptr<gl::Program> Make(std::string_view vertex, std::string_view fragment, std::string prelude) {
    auto program = std::make_unique<gl::Program>(vertex, fragment, prelude.append(kCommon));
    program->BindBlock("Frame", 0);
    program->Use();
    glUniform1i(program->Uniform("shadows"), 1);
    return program;
}

}  // namespace

// The defines choose the branches of both stages, so that vertex outputs and fragment inputs
// match. They must set `TRANSFORMS`, which sizes the array of rows.
std::unique_ptr<gl::Program> MakeMeshProgram(const std::string& defines) {
    return Make(kMeshVertex, kMeshFragment, defines);
}

std::unique_ptr<gl::Program> MakeParticleProgram() {
    return Make(kParticleVertex, kParticleFragment, {});
}

}  // namespace halvex
