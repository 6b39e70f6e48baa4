/*
 * Keeps savers in joining order and lets a routine visit them over several frames while the list
 * changes under it. While `walking` is set, `Add` leaves the gaps in place, so that the indexes of
 * the walk stay valid.
 */
#include "game/Save/SaverList.h"

#include <algorithm>

namespace hm {

void SaverList::Add(Ref<IBaseSaver> saver) {
    if (std::ranges::find(members, saver.Get(), &Ref<IBaseSaver>::Get) != members.end()) return;
    if (!walking) std::erase_if(members, [](const Ref<IBaseSaver>& member) { return !member; });
    members.push_back(std::move(saver));
}

void SaverList::Remove(const IBaseSaver& saver) {
    const auto member = std::ranges::find(members, &saver, &Ref<IBaseSaver>::Get);
    if (member != members.end()) *member = nullptr;
}

Routine SaverList::Walk(std::function<void(IBaseSaver&)> visit) {
    walking = true;
    // A saver that an earlier one switches off and on again joins anew, and must not load twice.
    std::vector<Ref<IBaseSaver>> visited;
    const size_t firstLatecomer = members.size();
    for (size_t i = 0; i < members.size(); ++i) {
        IBaseSaver* saver = members[i];
        if (!saver) continue;
        // Members present at the start are distinct, since `Add` refuses duplicates, so the search
        // is needed just for later ones.
        if (i >= firstLatecomer &&
            std::ranges::find(visited, saver, &Ref<IBaseSaver>::Get) != visited.end()) {
            continue;
        }
        visited.push_back(members[i]);
        visit(*saver);
        // Positions 0, 10 and 20 rest, so the first frame takes one saver and the next ten.
        if (RestsAfter(visited.size() - 1)) co_await NextFrame();
    }
    walking = false;
}

}  // namespace hm
