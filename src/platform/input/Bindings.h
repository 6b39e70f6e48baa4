#pragma once

namespace hm {

class Input;

/// Binds the keys and the mouse as the data's `bindings` assets say.
void ApplyBindings(Input& input);

}  // namespace hm
