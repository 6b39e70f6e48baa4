#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <unordered_map>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/math/Math.h"
#include "platform/math/Pixel.h"

namespace hm {

class Mesh;
class Picture;
class SpriteBatch;
struct TextureFigures;

/// The device's copies of meshes, pictures and sprites. Addresses serve as keys only and are never followed,
/// so an original may die at any time; its copy goes with it, or once it has been unused for a while.
class GlUploads {
public:
    enum class Sampling {
        Flat,   ///< Drawn at about its own size, with its edges held.
        Tiled,  ///< Repeats, and has smaller levels for the distance.
    };

    /// Where one copy of a mesh goes in a draw of many copies.
    struct Instance {
        Mat4 toWorld;
    };

    GlUploads();
    ~GlUploads();
    GlUploads(const GlUploads&) = delete;
    GlUploads& operator=(const GlUploads&) = delete;

    void Bind(const Mesh& mesh);
    void Bind(const Picture& picture, Sampling sampling);
    void Upload(const SpriteBatch& sprites);
    void BindSprites() const { glBindVertexArray(spriteLayout); }
    /// Replaces the copies that instanced draws take their placements from; once a frame.
    void Upload(std::span<const Instance> instances);
    /// Lets the bound mesh's layout take one placement a copy, from `first` on, until `UnpointInstances`.
    void PointInstances(std::size_t first) const;
    void UnpointInstances() const;

    /// Drops what is gone or has long been unused, and adds the pictures' memory to `figures`.
    void EndFrame(TextureFigures& figures);

private:
    struct Copy {
        std::uint64_t revision = 0, lastFrame = 0;
        Watch original;
    };
    struct MeshCopy : Copy {
        GLuint layout = 0, vertices = 0, indices = 0;
    };
    struct PictureCopy : Copy {
        GLuint texture = 0;
        std::uint64_t bytes = 0;
        Sampling sampling = Sampling::Flat;
    };

    /// Uploads a picture with every smaller level, for sampling over the world.
    void UploadWithLevels(const Picture& picture);
    /// Drops the copies of originals that are gone, and of those unused since before `oldestKept`.
    void Drop(std::uint64_t oldestKept);

    std::unordered_map<const Mesh*, MeshCopy> meshes;
    std::unordered_map<const Picture*, PictureCopy> pictures;
    std::vector<Pixel> premultiplied;
    GLuint spriteLayout = 0, spriteVertices = 0, instances = 0;
    std::uint64_t frame = 0;
};

}  // namespace hm
