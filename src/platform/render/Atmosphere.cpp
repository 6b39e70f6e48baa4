/*
 * Provides the light and fog settings in force. Each atmosphere registers itself on creation in
 * place of the one before, and Current hands out that one or else a shared fallback.
 */
#include "platform/render/Atmosphere.h"

#include "platform/core/Engine.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

struct Atmospheres {
    Ref<Atmosphere> ofScene;
    Atmosphere fallback;
};

}  // namespace

HM_COMPONENT(Atmosphere);

void Atmosphere::Describe(Type<Atmosphere>& type) {
    type.Field("ambientSkyColor", &Atmosphere::ambientSkyColor)
        .Field("ambientEquatorColor", &Atmosphere::ambientEquatorColor)
        .Field("ambientGroundColor", &Atmosphere::ambientGroundColor)
        .Field("fogColor", &Atmosphere::fogColor)
        .Field("fogStart", &Atmosphere::fogStart, NotNegative)
        .Field("fogEnd", &Atmosphere::fogEnd, Positive)
        .Field("zenithShade", &Atmosphere::zenithShade, NotNegative)
        .Field("moonHaze", &Atmosphere::moonHaze, NotNegative);
}

// The result can be written to, and a change made to the fallback is seen by later callers too.
Atmosphere& Atmosphere::Current() {
    Atmospheres& known = Use<Atmospheres>();
    return known.ofScene ? *known.ofScene : known.fallback;
}

// Nothing is undone on disabling, so an atmosphere that is switched off stays the current one.
void Atmosphere::OnCreate() {
    Use<Atmospheres>().ofScene = this;
}

}  // namespace hm
