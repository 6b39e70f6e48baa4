/*
 * Describes a component with a range of field kinds and three operations, and keeps the journal
 * that its instances share. Note appends to one text reached through Use<Journal>(), and
 * TakeJournal hands that text out and empties it.
 */
#include "support/Recorder.h"

#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

struct Journal {
    std::string text;
};

// A component type of its own through its registration below; its notes land in the same journal.
struct EarlyRecorder final : Recorder {
    static constexpr bool kGoesFirst = true;
};

}  // namespace

void Recorder::Describe(Type<Recorder>& type) {
    type.Field("count", &Recorder::count)
        .Field("size", &Recorder::size, Positive)
        .Field("mood", &Recorder::mood)
        .Field("key", &Recorder::key, UniqueInScene)
        .Field("id", &Recorder::id, UniqueAmongTemplates)
        .Field("term", &Recorder::term, IsTerm)
        .Field("object", &Recorder::object)
        .Field("peer", &Recorder::peer)
        .Field("spawn", &Recorder::spawn)
        .Field("plain", &Recorder::plain)
        .Field("counted", &Recorder::counted)
        .Operation("Note", &Recorder::Note)
        .Operation("Add", &Recorder::Add)
        .Operation("Meet", &Recorder::Meet);
}

HM_COMPONENT(Recorder);
HM_COMPONENT(EarlyRecorder);

std::string Recorder::TakeJournal() {
    return std::exchange(Use<Journal>().text, {});
}

void Recorder::Note(const std::string& what) const {
    std::string& text = Use<Journal>().text;
    // The space goes in only when an entry is already there, so the text never starts with one.
    text += (text.empty() ? "" : " ") + Object().Name() + ':' + what;
}

}  // namespace hm
