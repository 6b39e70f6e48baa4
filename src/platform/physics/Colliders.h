#pragma once

#include "platform/physics/Collider.h"

namespace hm {

class Model;

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);
    void OnRead(Reader& reader, const Node& node);

private:
    CollisionShape ShapeAt(Vec3 scale) const override;

    Vec3 size{1};
    const Model* around = nullptr;  ///< Gives `size` and `center` from the model's extent.
};

class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

private:
    CollisionShape ShapeAt(Vec3 scale) const override;

    float radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    enum class Axis { x, y, z };

    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return radius; }
    /// From tip to tip.
    float Height() const { return height; }
    /// Moves the upper tip and leaves the lower one.
    void SetHeight(float newHeight);

private:
    CollisionShape ShapeAt(Vec3 scale) const override;
    Quat ShapeRotation() const override;

    float radius = 0.5f;
    float height = 2;
    Axis axis = Axis::y;
};

/// The solid triangles of a model. It is a shell: what lies wholly inside does not touch it.
class MeshCollider final : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

private:
    CollisionShape ShapeAt(Vec3 scale) const override;

    const Model* model = nullptr;
};

}  // namespace hm
