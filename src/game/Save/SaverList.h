#pragma once

#include <functional>

#include "game/Save/IBaseSaver.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace hm {

/// Savers in the order in which they joined.
class SaverList {
public:
    /// A pass waits a frame after the member at this position, so that no frame takes more than ten.
    static constexpr bool RestsAfter(size_t position) { return position % 10 == 0; }

    void Add(Ref<IBaseSaver> saver);
    void Remove(const IBaseSaver& saver);

    /// Visits each member once. Members may leave meanwhile, and those that join are reached too.
    Routine Walk(std::function<void(IBaseSaver&)> visit);

private:
    std::vector<Ref<IBaseSaver>> members;  ///< One that leaves during a walk leaves a gap.
    bool walking = false;
};

}  // namespace hm
