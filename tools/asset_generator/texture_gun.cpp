// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/noise.h"
#include "tools/asset_generator/surface_math.h"
#include "tools/asset_generator/textures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {
namespace {

// A pump shotgun held at the right hip, seen from behind and a little above.
// The sprite sits in the lower right of the view; the gun points straight
// ahead, so in the picture its lines run from the lower right towards the
// vanishing point at the middle of the screen, which lies at the left edge of
// the picture a third of the way down. Parts are placed in gun coordinates
// (distance along the gun, sideways offset, radius) and projected with
// perspective, so the far parts come out narrower.

constexpr std::uint32_t kSeed = 0x5407Bu;
constexpr int kSubsamples = 4;  // per axis

constexpr float kVanishX = 0.0f;
constexpr float kVanishY = 0.333f;
constexpr float kRearX = 0.95f;     // where the gun's rear end would be drawn
constexpr float kRearY = 1.12f;
constexpr float kDepthRate = 4.0f;  // the muzzle is 1 + this times further away than the rear

enum class Material { Steel, DarkSteel, Wood, Grip, Port, Bead };

struct GunPart {
    float fromAlong;  // 0 at the rear end, 1 at the muzzle
    float toAlong;
    float offset;     // sideways from the bore line at the rear, + towards the gun's top
    float radius;     // half-width at the rear scale
    float flatness;   // 0 round tube, towards 1 a flat-sided box
    Material material;
};

// Back to front: later parts cover earlier ones.
constexpr GunPart kGunParts[] = {
    {-0.05f, 0.1f, -0.06f, 0.27f, 0.5f, Material::Wood},        // stock
    {0.22f, 0.92f, -0.15f, 0.09f, 0.0f, Material::DarkSteel},   // magazine tube
    {0.36f, 0.66f, -0.14f, 0.145f, 0.35f, Material::Grip},      // pump grip
    {0.22f, 1.0f, 0.0f, 0.1f, 0.0f, Material::Steel},           // barrel
    {0.02f, 0.26f, -0.04f, 0.235f, 0.8f, Material::DarkSteel},  // receiver
    {0.1f, 0.2f, 0.1f, 0.05f, 0.6f, Material::Port},            // ejection port in the receiver's side
    {0.96f, 0.995f, 0.115f, 0.026f, 0.0f, Material::Bead},      // front sight
};

// A part projected into the picture: a tapered band between two centres.
struct Part {
    float fromX, fromY;
    float toX, toY;
    float fromRadius;
    float toRadius;
    float flatness;
    Material material;
    float fromAlong;
    float toAlong;
};

Part Project(const GunPart& gun)
{
    const float axisX = kRearX - kVanishX;
    const float axisY = kRearY - kVanishY;
    const float length = std::sqrt(axisX * axisX + axisY * axisY);
    // The gun's top faces up and to the right of its line in the picture.
    const float topX = axisY / length;
    const float topY = -axisX / length;
    const auto scale = [](float along) { return 1.0f / (1.0f + kDepthRate * along); };
    const float s0 = scale(gun.fromAlong);
    const float s1 = scale(gun.toAlong);
    return {kVanishX + (axisX + topX * gun.offset) * s0, kVanishY + (axisY + topY * gun.offset) * s0,
            kVanishX + (axisX + topX * gun.offset) * s1, kVanishY + (axisY + topY * gun.offset) * s1,
            gun.radius * s0, gun.radius * s1, gun.flatness, gun.material, gun.fromAlong, gun.toAlong};
}

struct Hit {
    float across;  // -1..1 across the part, +1 on its upper right side
    float along;   // 0 at the rear end, 1 at the front
};

bool HitPart(const Part& part, float x, float y, Hit& hit)
{
    const float ax = part.toX - part.fromX;
    const float ay = part.toY - part.fromY;
    const float length2 = ax * ax + ay * ay;
    const float along = ((x - part.fromX) * ax + (y - part.fromY) * ay) / length2;
    if (along < 0.0f || along > 1.0f)
        return false;
    const float length = std::sqrt(length2);
    // Signed distance to the axis; the side along (-ay, ax), the gun's top, is positive.
    const float side = ((y - part.fromY) * ax - (x - part.fromX) * ay) / length;
    const float radius = part.fromRadius + (part.toRadius - part.fromRadius) * along;
    if (std::fabs(side) > radius)
        return false;
    hit = {side / radius, along};
    return true;
}

Colour BaseColour(Material material, const Hit& hit, float x, float y)
{
    switch (material) {
    case Material::Wood: {
        // Grain runs along the part.
        const float grain = TileableFbm(hit.along * 0.5f, 0.5f + 0.25f * hit.across, 2, 4, 0.6f, kSeed);
        const float streak = 0.5f + 0.5f * std::sin(40.0f * hit.across + 12.0f * grain);
        return Mix(Colour{0.36f, 0.19f, 0.08f}, Colour{0.55f, 0.32f, 0.14f}, 0.5f * streak + 0.5f * (grain + 0.5f));
    }
    case Material::Grip: {
        // Wood with grooves cut round it for the hand.
        const float grooves = 0.75f + 0.25f * std::cos(6.2831853f * 7.0f * hit.along);
        return Scaled(BaseColour(Material::Wood, hit, x, y), grooves);
    }
    case Material::Steel:
        return Colour{0.26f, 0.28f, 0.32f};
    case Material::DarkSteel: {
        const float wear = TileableFbm(x, y, 16, 2, 0.5f, kSeed + 1u);
        return Scaled(Colour{0.17f, 0.18f, 0.21f}, 1.0f + 0.2f * wear);
    }
    case Material::Port:
        return Colour{0.05f, 0.05f, 0.06f};
    case Material::Bead:
        return Colour{0.85f, 0.80f, 0.60f};
    }
    return {};
}

Colour ShadePart(const Part& part, const Hit& hit, float x, float y)
{
    // The surface normal across the part: a round tube bends it all the way,
    // a box keeps its sides flat and turns only near the edges.
    const float bend = part.flatness > 0.0f
                           ? std::copysign(std::pow(std::fabs(hit.across), 1.0f / (1.0f - part.flatness)), hit.across)
                           : hit.across;
    const float outward = std::sqrt(std::max(0.0f, 1.0f - bend * bend));
    // In picture axes the part's upper right side points along (ay, -ax).
    const float ax = part.toX - part.fromX;
    const float ay = part.toY - part.fromY;
    const float length = std::sqrt(ax * ax + ay * ay);
    const Vec3 normal{bend * -ay / length, bend * ax / length, outward};
    const Vec3 light = Normalised({0.1f, -0.8f, 0.6f});
    const Vec3 halfway = Normalised({light.x, light.y, light.z + 1.0f});
    const float diffuse = std::max(0.0f, Dot(normal, light));
    const bool metal = part.material != Material::Wood && part.material != Material::Grip;
    const float shine = std::pow(std::max(0.0f, Dot(normal, halfway)), metal ? 30.0f : 12.0f) * (metal ? 0.8f : 0.25f);
    const Colour base = BaseColour(part.material, hit, x, y);
    return Mix(Scaled(base, 0.3f + 1.1f * diffuse), Colour{0.95f, 0.95f, 0.92f}, std::min(1.0f, shine));
}

// The colour of the front-most part under a point, or none.
bool SampleGun(float x, float y, Colour& colour)
{
    bool any = false;
    static const std::vector<Part> parts = [] {
        std::vector<Part> projected;
        for (const GunPart& gun : kGunParts)
            projected.push_back(Project(gun));
        return projected;
    }();
    for (const Part& part : parts) {
        Hit hit{};
        if (HitPart(part, x, y, hit)) {
            colour = ShadePart(part, hit, x, y);
            any = true;
        }
    }
    return any;
}

}  // namespace

Image MakeGunTexture()
{
    Image image(kTileSize, kTileSize);
    constexpr float kStep = 1.0f / kSubsamples;
    constexpr float kSamples = kSubsamples * kSubsamples;
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            Colour sum{0.0f, 0.0f, 0.0f, 0.0f};
            for (int sy = 0; sy < kSubsamples; ++sy) {
                for (int sx = 0; sx < kSubsamples; ++sx) {
                    const float px = PictureFraction(x, (static_cast<float>(sx) + 0.5f) * kStep, kTileSize);
                    const float py = PictureFraction(y, (static_cast<float>(sy) + 0.5f) * kStep, kTileSize);
                    Colour c;
                    if (SampleGun(px, py, c))
                        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + 1.0f};
                }
            }
            // Colours are averaged over the covered samples only, so the
            // transparent edge keeps the gun's colour under filtering.
            const float covered = std::max(sum.a, 1.0f);
            image.At(x, y) = {sum.r / covered, sum.g / covered, sum.b / covered, sum.a / kSamples};
        }
    }
    return image;
}

}  // namespace assetgen
