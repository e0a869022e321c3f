#include "platform/media/ShaderMaterial.h"

#include <array>
#include <cmath>
#include <string_view>

#include "platform/core/ScriptFault.h"

namespace careday {

float ShaderMaterial::getFloat(const std::string& key, float fallback) const {
    auto it = floats_.find(key);
    return it == floats_.end() ? fallback : it->second;
}

Rgba ShaderMaterial::getColour(const std::string& key, const Rgba& fallback) const {
    auto it = colours_.find(key);
    return it == colours_.end() ? fallback : it->second;
}

Picture ShaderMaterial::getPicture(const std::string& key) const {
    auto it = pictures_.find(key);
    return it == pictures_.end() ? Picture() : it->second;
}

std::vector<Vec3> ShaderMaterial::displace(const std::vector<Vec3>& vertices, const std::vector<Vec3>& uvs,
                                           double seconds) const {
    std::vector<Vec3> out = vertices;
    if (VertexShader stage = findVertexShader(shader_)) stage(vertices, uvs, *this, seconds, out);
    return out;
}

namespace {

struct ShaderRow {
    std::string_view name;
    VertexShader vertices;
};

constexpr std::array<ShaderRow, 1> kShaders{{
    {"Custom/WavySprite", &wavySpriteVertices},
}};

// The values of a material fresh from the wavy shader: the look the
// behaviour that drives it starts from.
constexpr float kWaveFrequency = 10.0f;
constexpr float kWaveForce = 0.03f;
constexpr float kWaveSpeed = 1.0f;
constexpr float kVerticalWave = 0.0f;
constexpr float kHorizontalWave = 1.0f;
constexpr float kBottomStill = 3.0f;

// How much of the swing a vertex takes at texture coordinate (u, v), by the
// _StaticSide number: nothing on the still side, all of it on the far side.
using SideWeight = float (*)(float u, float v);
constexpr std::array<SideWeight, 5> kSideWeights{{
    [](float, float) { return 1.0f; },     // 0 none
    [](float, float v) { return 1.0f - v; },  // 1 top
    [](float u, float) { return 1.0f - u; },  // 2 right
    [](float, float v) { return v; },         // 3 bottom
    [](float u, float) { return u; },         // 4 left
}};

float sideWeight(float staticSide, float u, float v) {
    const long side = std::lround(staticSide);
    // A number of no side keeps every vertex moving.
    if (side < 0 || side >= static_cast<long>(kSideWeights.size())) return 1.0f;
    return kSideWeights[static_cast<std::size_t>(side)](u, v);
}

}  // namespace

VertexShader findVertexShader(const std::string& shaderName) {
    for (const ShaderRow& row : kShaders)
        if (row.name == shaderName) return row.vertices;
    return nullptr;
}

void wavySpriteVertices(const std::vector<Vec3>& vertices, const std::vector<Vec3>& uvs,
                        const ShaderMaterial& material, double seconds, std::vector<Vec3>& out) {
    if (uvs.size() != vertices.size())
        throw ScriptFault("wavy mesh has " + std::to_string(uvs.size()) + " texture coordinates for " +
                          std::to_string(vertices.size()) + " vertices");
    const float frequency = material.getFloat("_WaveFrequency", kWaveFrequency);
    const float force = material.getFloat("_WaveForce", kWaveForce);
    const double speed = material.getFloat("_WaveSpeed", kWaveSpeed);
    const bool horizontal = std::lround(material.getFloat("_WaveDirection", kVerticalWave)) ==
                            std::lround(kHorizontalWave);
    const float staticSide = material.getFloat("_StaticSide", kBottomStill);
    // The phase in double: game time grows without bound.
    const double shift = speed * seconds;
    out.resize(vertices.size());
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        const Vec3& uv = uvs[k];
        const float along = horizontal ? uv.x : uv.y;
        const float swing = force * sideWeight(staticSide, uv.x, uv.y) *
                            static_cast<float>(std::sin(static_cast<double>(frequency * along) - shift));
        out[k] = vertices[k];
        if (horizontal)
            out[k].y += swing;
        else
            out[k].x += swing;
    }
}

}  // namespace careday
