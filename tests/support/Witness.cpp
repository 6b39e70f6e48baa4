/*
 * Describes the test component to the scene system and holds the one journal in which all its
 * instances write. The life cycle overrides in the class call Note, so entries stand in the order
 * in which the steps happened, across objects.
 */
#include "support/Witness.h"

#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

struct Journal {
    std::string text;
};

struct EarlyWitness final : Witness {
    static constexpr bool kGoesFirst = true;
};

}  // namespace

void Witness::Describe(Type<Witness>& type) {
    type.Field("count", &Witness::count)
        .Field("size", &Witness::size, Positive)
        .Field("mood", &Witness::mood)
        .Field("key", &Witness::key, UniqueInScene)
        .Field("id", &Witness::id, UniqueAmongTemplates)
        .Field("term", &Witness::term, IsTerm)
        .Field("object", &Witness::object)
        .Field("peer", &Witness::peer)
        .Field("spawn", &Witness::spawn)
        .Field("plain", &Witness::plain)
        .Field("counted", &Witness::counted)
        .Operation("Note", &Witness::Note)
        .Operation("Add", &Witness::Add)
        .Operation("Meet", &Witness::Meet);
}

HM_COMPONENT(Witness);
HM_COMPONENT(EarlyWitness);

std::string Witness::TakeJournal() {
    // Emptying while reading means that each call returns only the entries since the one before.
    return std::exchange(Use<Journal>().text, {});
}

void Witness::Note(const std::string& what) const {
    std::string& text = Use<Journal>().text;
    // An object "A" that is created and then enabled leaves "A:create A:enable".
    text += (text.empty() ? "" : " ") + Object().Name() + ':' + what;
}

}  // namespace hm
