/*
 * Keeps device copies in step with meshes and pictures, uploading on first use and again when a
 * revision changes. Each bind stamps the copy with the current frame, and the end of the frame
 * uses the stamps to count memory and drop old copies. Sprites and instance placements have one
 * buffer each, refilled whole. The graphics context must be current throughout, from construction
 * to destruction.
 */
#include "backends/gles/GlUploads.h"

#include <algorithm>

#include "platform/geometry/Mesh.h"
#include "platform/render/SpriteBatch.h"
#include "platform/render/TextureFigures.h"

namespace hm {
namespace {

// Counted in frames, not time: about five seconds at 60 frames a second.
constexpr std::uint64_t kKeptFrames = 300;
constexpr int kRowsPerStrip = 64;
/// The attribute slots of a copy's placement: its four columns.
constexpr GLuint kFirstPlacementSlot = 4, kPlacementSlots = 4;

// Describes the buffer bound to `GL_ARRAY_BUFFER` and records it in the bound layout, so both must
// be bound first. Types other than float are normalised: an unsigned byte of 255 reads as 1.
void Attribute(GLuint slot, GLint count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(slot);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the interface passes offsets as pointers.
    const void* start = reinterpret_cast<void*>(offset);
    glVertexAttribPointer(slot, count, type, type != GL_FLOAT, GLsizei(stride), start);
}

// Slots 0 to 2 are laid out alike for meshes and sprites; slot 3 is the mesh's normal.
template <class Vertex>
void CommonAttributes() {
    Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

// Replaces the buffer's whole storage. An index buffer's binding belongs to the bound layout, so
// the right layout must be bound before filling one.
template <class Item>
void Fill(GLenum target, GLuint buffer, std::span<const Item> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(items.size_bytes()), items.data(), usage);
}

/// Filtering straight alpha would pull the colour of clear pixels into the edges.
Pixel Premultiply(Pixel pixel) {
    // Adding 127 rounds to the nearest: 255 at an alpha of 128 gives 32767 / 255 = 128. An alpha
    // of 255 leaves the channel as it is, and 0 clears it.
    const auto scale = [&](std::uint8_t channel) { return std::uint8_t((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

GlUploads::GlUploads() {
    glGenVertexArrays(1, &spriteLayout);
    glGenBuffers(1, &spriteVertices);
    glBindVertexArray(spriteLayout);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVertices);
    // Recorded once: later uploads refill the same buffer, so the layout stays valid.
    CommonAttributes<SpriteBatch::Vertex>();
    glGenBuffers(1, &instances);
}

GlUploads::~GlUploads() {
    // No copy was used later than `frame`, so this limit drops them all.
    Drop(frame + 1);
    glDeleteVertexArrays(1, &spriteLayout);
    glDeleteBuffers(1, &spriteVertices);
    glDeleteBuffers(1, &instances);
}

void GlUploads::Upload(std::span<const Instance> placements) {
    Fill(GL_ARRAY_BUFFER, instances, placements, GL_STREAM_DRAW);
}

// OpenGL ES 3.0 has no draw call that starts at a later instance, so the attributes themselves are
// moved to the batch's first placement. They go into the bound mesh's layout, so `Bind` comes
// first.
void GlUploads::PointInstances(std::size_t first) const {
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    const std::size_t start = first * sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column) {
        // A matrix takes four slots of one column each. For `first` 3 and column 1 the offset is 3
        // * 64 + 16 = 208 bytes.
        Attribute(kFirstPlacementSlot + column, 4, GL_FLOAT, sizeof(Instance),
                  start + offsetof(Instance, toWorld) + column * sizeof(Vec4));
    }
    // Steps once a copy instead of once a vertex.
    for (GLuint slot = kFirstPlacementSlot; slot < kFirstPlacementSlot + kPlacementSlots; ++slot)
        glVertexAttribDivisor(slot, 1);
}

// Needs the same layout still bound. The layout would otherwise keep these slots, and a later
// plain draw of the mesh would still have them enabled.
void GlUploads::UnpointInstances() const {
    for (GLuint slot = kFirstPlacementSlot; slot < kFirstPlacementSlot + kPlacementSlots; ++slot) {
        glVertexAttribDivisor(slot, 0);
        glDisableVertexAttribArray(slot);
    }
}

void GlUploads::Bind(const Mesh& mesh) {
    MeshCopy& copy = meshes[&mesh];
    // No layout has the name 0, so 0 marks an entry that the map has just made.
    const bool isNew = copy.layout == 0;
    if (isNew) {
        glGenVertexArrays(1, &copy.layout);
        glGenBuffers(1, &copy.vertices);
        glGenBuffers(1, &copy.indices);
    }
    // Bound even when nothing is uploaded, as the draw that follows relies on it. It must also
    // precede the uploads below, which record the index buffer and attributes in it.
    glBindVertexArray(copy.layout);
    copy.lastFrame = frame;
    // A new original may have taken the address of one that is gone.
    if (!copy.original.IsAlive()) copy.original = mesh.MakeWatch();
    if (!isNew && copy.revision == mesh.Revision()) return;

    copy.revision = mesh.Revision();
    // A mesh that changes after its first upload is expected to change again, which the driver is
    // told as a hint.
    const GLenum usage = isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    Fill(GL_ARRAY_BUFFER, copy.vertices, std::span(mesh.vertices), usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, std::span(mesh.indices), usage);
    CommonAttributes<MeshVertex>();
    // Four signed bytes, normalised to between -1 and 1.
    Attribute(3, 4, GL_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, packedNormal));
}

void GlUploads::Bind(const Picture& picture, Sampling sampling) {
    PictureCopy& copy = pictures[&picture];
    if (copy.texture == 0) glGenTextures(1, &copy.texture);
    // Binds to whichever texture unit is active, so the caller must have selected the picture
    // unit.
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    copy.lastFrame = frame;
    if (!copy.original.IsAlive()) copy.original = picture.MakeWatch();
    // A picture has one texture, holding one way of sampling. Asking for the other way uploads it
    // again, so alternating between them costs an upload each time.
    if (copy.revision == picture.Revision() && copy.sampling == sampling) return;

    copy.revision = picture.Revision();
    copy.sampling = sampling;
    copy.bytes = picture.Pixels().size_bytes();
    const int width = picture.Width(), height = picture.Height();
    const bool tiled = sampling == Sampling::Tiled;
    // A flat picture has no smaller levels, and the default filter, which expects them, would
    // leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, tiled ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (tiled) {
        UploadWithLevels(picture);
        return;
    }
    // Only reserves the storage; the strips below fill it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // In strips, so that the premultiplied pixels never take as much memory again as a large picture.
    for (int top = 0; top < height; top += kRowsPerStrip) {
        // The last strip may be shorter: a height of 150 goes up as 64, 64 and 22 rows.
        const int rows = std::min(kRowsPerStrip, height - top);
        const auto strip = picture.Pixels().subspan(std::size_t(top) * width, std::size_t(rows) * width);
        // Scratch space kept between uploads to spare allocations. Its contents matter only within
        // one upload.
        premultiplied.resize(strip.size());
        std::ranges::transform(strip, premultiplied.begin(), Premultiply);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        premultiplied.data());
    }
}

// The smaller levels are averaged here rather than by the driver, whose first mipmap costs a software
// renderer a shader compiled on the spot: a sixth of a second at the menu's first frame. The pictures that
// repeat over the world are small.
void GlUploads::UploadWithLevels(const Picture& picture) {
    int width = picture.Width(), height = picture.Height();
    premultiplied.resize(picture.Pixels().size());
    std::ranges::transform(picture.Pixels(), premultiplied.begin(), Premultiply);
    // Each round uploads a level and then halves it in place. An 8 by 2 picture goes on as 4 by 1,
    // 2 by 1 and 1 by 1; the chain must reach 1 by 1 to be complete.
    for (GLint level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     premultiplied.data());
        if (width == 1 && height == 1) break;
        // A side that has reached 1 stays there while the other goes on halving.
        const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
        for (int y = 0; y < halfHeight; ++y) {
            const int top = std::min(y * 2, height - 1) * width,
                      bottom = std::min(y * 2 + 1, height - 1) * width;
            for (int x = 0; x < halfWidth; ++x) {
                // In a picture one pixel wide, left and right are the same column, which then
                // counts twice. Rows above do likewise.
                const int left = std::min(x * 2, width - 1), right = std::min(x * 2 + 1, width - 1);
                const Pixel corners[] = {premultiplied[top + left], premultiplied[top + right],
                                         premultiplied[bottom + left], premultiplied[bottom + right]};
                const auto average = [&](std::uint8_t Pixel::*channel) {
                    // Starting at 2 rounds to the nearest: 10, 10, 11 and 11 give 44 / 4 = 11. The
                    // colours are premultiplied already, so clear pixels add no colour of their
                    // own.
                    int sum = 2;
                    for (const Pixel& corner : corners) sum += corner.*channel;
                    return std::uint8_t(sum / 4);
                };
                // Written over the level just read: each written pixel lies at or before those still to be
                // read.
                premultiplied[std::size_t(y) * halfWidth + x] = {average(&Pixel::r), average(&Pixel::g),
                                                                 average(&Pixel::b), average(&Pixel::a)};
            }
        }
        // The halved rows are packed at the new width, which the next round reads them by.
        width = halfWidth;
        height = halfHeight;
    }
}

void GlUploads::Upload(const SpriteBatch& sprites) {
    Fill(GL_ARRAY_BUFFER, spriteVertices, sprites.Vertices(), GL_STREAM_DRAW);
}

void GlUploads::EndFrame(TextureFigures& figures) {
    // At frame 1000, copies last used before frame 700 go. The check keeps the unsigned
    // subtraction from wrapping in the first frames, when only copies of dead originals are
    // dropped.
    Drop(frame > kKeptFrames ? frame - kKeptFrames : 0);
    for (const auto& [picture, copy] : pictures) {
        figures.total += copy.bytes;
        // All remaining pictures count towards the total, but only those bound in this frame as
        // desired.
        if (copy.lastFrame == frame) figures.desired += copy.bytes;
    }
    // Advanced last, since the stamps compared above belong to the frame just drawn.
    ++frame;
}

// The device's objects are deleted along with their entry, as the entry holds the only record of
// their names.
void GlUploads::Drop(std::uint64_t oldestKept) {
    std::erase_if(meshes, [&](const auto& entry) {
        const MeshCopy& copy = entry.second;
        if (copy.original.IsAlive() && copy.lastFrame >= oldestKept) return false;
        glDeleteVertexArrays(1, &copy.layout);
        glDeleteBuffers(1, &copy.vertices);
        glDeleteBuffers(1, &copy.indices);
        return true;
    });
    std::erase_if(pictures, [&](const auto& entry) {
        if (entry.second.original.IsAlive() && entry.second.lastFrame >= oldestKept) return false;
        glDeleteTextures(1, &entry.second.texture);
        return true;
    });
}

}  // namespace hm
