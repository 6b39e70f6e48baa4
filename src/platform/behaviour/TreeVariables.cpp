/*
 * Fetches the shared variables through the engine's `Use`.
 */
#include "platform/behaviour/TreeVariables.h"

#include "platform/core/Engine.h"

namespace hm {

TreeVariables& TreeGlobals() {
    return Use<TreeVariables>();
}

}  // namespace hm
