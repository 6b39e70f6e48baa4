/*
 * Builds a program from two shaders, each put together from the version line, the variant's
 * defines, shared code and its own source. Compile errors are not acted on at once but reported
 * with the link's failure. Once linked, the places of all uniforms are looked up, so that setters
 * need no names.
 */
#include "backends/gles/GlProgram.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "backends/gles/Shaders.h"

namespace hm {
namespace {

// In the order of `Uniform`, whose values index the locations. The assertion below catches a wrong
// count but not a wrong order.
constexpr std::array kUniformNames{"toWorld",      "toClip",      "normalToWorld", "toShadow", "eye",
                                   "sway",         "tint",        "tiling",        "emission", "skyLight",
                                   "equatorLight", "groundLight", "sunLight",      "toSun",    "softEdges",
                                   "air",          "moon",        "fog",           "coverage", "lights"};
static_assert(kUniformNames.size() == std::size_t(Uniform::Count));

using DriverLog = std::array<char, 1024>;

/// Returns what the compiler had to say.
DriverLog Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    DriverLog log{};
    // Longer messages are cut off to fit, with a closing zero.
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while attached, and goes with the program.
    glDeleteShader(shader);
    return log;
}

}  // namespace

GlProgram::GlProgram(std::string_view defines, const char* vertexSource, const char* fragmentSource)
    : id(glCreateProgram()) {
    // The version must be the very first line, and the defines must precede the code that tests
    // them.
    const std::string head = fmt::format("#version 300 es\n{}\n{}", defines, shaders::kCommon);
    const DriverLog vertexLog = Attach(id, GL_VERTEX_SHADER, head + shaders::kVertexCommon + vertexSource);
    const DriverLog fragmentLog =
        Attach(id, GL_FRAGMENT_SHADER, head + shaders::kFragmentCommon + fragmentSource);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        DriverLog linkLog{};
        glGetProgramInfoLog(id, linkLog.size(), nullptr, linkLog.data());
        // The destructor does not run for a constructor that throws.
        glDeleteProgram(id);
        throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}{}{}", vertexLog.data(),
                                             fragmentLog.data(), linkLog.data()));
    }
    // A uniform that the program lacks gets location -1, which the setters' calls silently ignore.
    std::ranges::transform(kUniformNames, locations.begin(),
                           [this](const char* name) { return glGetUniformLocation(id, name); });
    // Sampler units are set on the program in use, and stay with it: picture 0, shadow map 1.
    Use();
    glUniform1i(glGetUniformLocation(id, "picture"), kPictureUnit - GL_TEXTURE0);
    glUniform1i(glGetUniformLocation(id, "shadowMap"), kShadowUnit - GL_TEXTURE0);
}

}  // namespace hm
