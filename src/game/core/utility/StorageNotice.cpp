/*
 * Looks at the store on each frame and picks at most one term to show, in the order locked out,
 * failing, set aside. The first two last as long as their cause. The third is shown until its
 * count of real seconds reaches kTellingSeconds, when the store is told that the player knows.
 */
#include "game/core/utility/StorageNotice.h"

#include "game/Save/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/scene/Type.h"
#include "platform/store/Store.h"
#include "platform/widgets/Text.h"

namespace hm {
namespace {

/// How long the files that have been set aside have been told of, on whichever screens.
struct KeptAsideTold {
    double seconds = 0;
};

bool WasKeptAside(const Store& store, std::string_view name) {
    return std::ranges::find(store.KeptAside(), name) != store.KeptAside().end();
}

}  // namespace

HM_COMPONENT(StorageNotice);

void StorageNotice::Describe(Type<StorageNotice>& type) {
    type.Field("notice", &StorageNotice::notice).Field("words", &StorageNotice::words);
}

void StorageNotice::OnFrame() {
    Store* store = Provided<Store>();
    std::string term;
    if (store && store->IsLockedOut()) {
        term = "ProfileInUse";
    } else if (store && store->IsFailing()) {
        term = "StorageFailing";
    } else if (store) {
        const bool settings = WasKeptAside(*store, Store::kDefaultFileName);
        const bool run = WasKeptAside(*store, SaveManager::SaveDataFileName);
        term = settings && run ? "SettingsAndRunKeptAside"
               : settings      ? "SettingsKeptAside"
               : run           ? "RunKeptAside"
                               : "";
        // The count is shared between screens, so 5 seconds on one leave 7 for the next. It stands
        // still while a term from the branches above is shown.
        KeptAsideTold& told = Use<KeptAsideTold>();
        if (term.empty()) told.seconds = 0;
        if (!term.empty() && (told.seconds += Time::RealDelta()) >= kTellingSeconds) {
            store->Told(Store::kDefaultFileName);
            store->Told(SaveManager::SaveDataFileName);
            told.seconds = 0;
            // With the term cleared, the notice is hidden in this same frame.
            term.clear();
        }
    }
    // The words are set only when the term changes, and they are left alone while the notice
    // hides.
    if (words && !term.empty() && term != shownTerm) words->SetTerm(term);
    if (!term.empty()) shownTerm = term;
    const bool shown = !term.empty();
    if (notice && notice->IsActiveSelf() != shown) notice->SetActive(shown);
}

}  // namespace hm
