#pragma once

#include "platform/content/Fields.h"
#include "platform/store/StoredValue.h"

namespace hm {

/// The whole state of a campfire. Data may preset it.
struct CampfireSavedParameters {
    static void Describe(Fields<CampfireSavedParameters>& fields) {
        fields.Field("isFire", &CampfireSavedParameters::isFire)
            .Field("firstTime", &CampfireSavedParameters::firstTime)
            .Field("campfireID", &CampfireSavedParameters::campfireID);
    }

    static void StoredFields(auto& self, auto&& field) {
        field("isFire", self.isFire);
        field("woodFired", self.woodFired);
        field("woodTimerInSeconds", self.woodTimerInSeconds);
        field("firstTime", self.firstTime);
        field("campfireID", self.campfireID);
        field("serializationData", self.serializationData);
    }

    bool isFire = false;
    bool woodFired = false;         ///< A piece of wood is burning, and its timer runs.
    float woodTimerInSeconds = 50;  ///< What is left of that piece.
    bool firstTime = true;          ///< Never lit: it can be picked up, and comes with its own branches.
    std::string campfireID;         ///< Its key among the inventories' savers.
    StoredValue serializationData;  ///< Its inventory, as of the latest save.
};

}  // namespace hm
