#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/media/Picture.h"

namespace careday {

// How a mesh is drawn: a shader, known by name, and the named values it reads
// (numbers, colours and pictures). Made by code and shared between the mesh
// views that draw with it.
class ShaderMaterial {
public:
    explicit ShaderMaterial(std::string shaderName) : shader_(std::move(shaderName)) {}

    std::string name;

    const std::string& shader() const { return shader_; }

    void setFloat(const std::string& key, float value) { floats_[key] = value; }
    void setColour(const std::string& key, const Rgba& value) { colours_[key] = value; }
    void setPicture(const std::string& key, const Picture& value) { pictures_[key] = value; }

    bool hasFloat(const std::string& key) const { return floats_.count(key) != 0; }
    // A value never set reads as the fallback.
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    Rgba getColour(const std::string& key, const Rgba& fallback = {}) const;
    Picture getPicture(const std::string& key) const;

    // The mesh's vertices (in its object's space) as the shader places them
    // at that many game seconds; a shader that moves nothing, or one with no
    // code of ours, gives them unchanged. uvs has one entry per vertex.
    std::vector<Vec3> displace(const std::vector<Vec3>& vertices, const std::vector<Vec3>& uvs,
                               double seconds) const;

private:
    std::string shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, Rgba> colours_;
    std::map<std::string, Picture> pictures_;
};

// The vertex stage of a shader: writes the displaced vertices into out (sized
// as vertices).
using VertexShader = void (*)(const std::vector<Vec3>& vertices, const std::vector<Vec3>& uvs,
                              const ShaderMaterial& material, double seconds, std::vector<Vec3>& out);
// nullptr for a shader with no vertex stage of ours.
VertexShader findVertexShader(const std::string& shaderName);

// "Custom/WavySprite": waves a grid mesh like a flag, water or hair. Reads
// _WaveFrequency (radians per unit of texture coordinate), _WaveForce (how
// far a vertex swings, in mesh units), _WaveSpeed (radians per second),
// _WaveDirection (0: the wave runs up the picture and swings it sideways; 1:
// it runs across and swings it up and down) and _StaticSide (1 top, 2 right,
// 3 bottom, 4 left, 0 none: the side that stays still, the swing growing
// towards the far side). Its colour is _MainTex's times _Color.
void wavySpriteVertices(const std::vector<Vec3>& vertices, const std::vector<Vec3>& uvs,
                        const ShaderMaterial& material, double seconds, std::vector<Vec3>& out);

}  // namespace careday
