#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <span>
#include <string_view>

#include "platform/math/Math.h"

namespace hm {

/// Every uniform of every shader; a program ignores those that it does not have.
enum class Uniform {
    ToWorld,
    ToClip,
    NormalToWorld,
    ToShadow,
    Eye,
    Sway,
    Tint,
    Tiling,
    Emission,
    SkyLight,
    EquatorLight,
    GroundLight,
    SunLight,
    ToSun,
    SoftEdges,
    Air,
    Moon,
    Fog,
    Coverage,
    Lights,
    Count
};

inline constexpr GLenum kPictureUnit = GL_TEXTURE0;
inline constexpr GLenum kShadowUnit = GL_TEXTURE1;

/// A linked pair of shaders. Setters act on the program in use.
class GlProgram {
public:
    /// Throws `std::runtime_error` with the driver's words when the shaders do not compile.
    GlProgram(std::string_view defines, const char* vertexSource, const char* fragmentSource);
    ~GlProgram() { glDeleteProgram(id); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(id); }

    void Set(Uniform name, float value) const { glUniform1f(At(name), value); }
    void Set(Uniform name, const Vec3& value) const { glUniform3fv(At(name), 1, &value.x); }
    void Set(Uniform name, const Vec4& value) const { glUniform4fv(At(name), 1, &value.x); }
    void Set(Uniform name, std::span<const Vec4> values) const {
        glUniform4fv(At(name), GLsizei(values.size()), &values[0].x);
    }
    void Set(Uniform name, const Mat3& value) const {
        glUniformMatrix3fv(At(name), 1, GL_FALSE, &value[0].x);
    }
    void Set(Uniform name, const Mat4& value) const {
        glUniformMatrix4fv(At(name), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint At(Uniform name) const { return locations[std::size_t(name)]; }

    GLuint id;
    std::array<GLint, std::size_t(Uniform::Count)> locations;
};

}  // namespace hm
