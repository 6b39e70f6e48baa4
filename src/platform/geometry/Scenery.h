#pragma once

namespace hm {

/// Marks a kind of component that never moves, hides or recolours its object, so that the object's meshes may
/// be combined with others. An object with any other component is left as it is, with everything below it.
class Scenery {};

}  // namespace hm
