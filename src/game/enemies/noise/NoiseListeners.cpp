#include "game/enemies/noise/CanHearHelper.h"
#include "game/enemies/noise/Manok.h"
#include "game/enemies/noise/Signal.h"
#include "platform/behaviour/Task.h"
#include "platform/core/Time.h"

namespace hm {
namespace {

/// A condition that holds in the frame of a noise and in the next, unless it has ended in between. It listens
/// from its first start on.
class NoiseListener : public Task {
public:
    static void Describe(Fields<NoiseListener>& fields) {
        fields.Field("distance", &NoiseListener::distance);
    }

protected:
    virtual void Listen() = 0;

    void NoteNoise() { noiseFrame = Time::Frame(); }
    bool HasNoise() const { return noiseFrame && *noiseFrame >= Time::Frame() - 1; }
    bool IsInEarshot(Vec3 place) const { return length(place - Object().Position()) <= distance.Get(); }

private:
    void OnStart() override {
        if (!std::exchange(subscribe, true)) Listen();
    }
    void OnEnd() override { noiseFrame.reset(); }

    Shared<float> distance = 20;
    bool subscribe = false;
    std::optional<std::int64_t> noiseFrame;
};

/// Hears shots, and hands on the marker of the last.
class FireListener final : public NoiseListener {
public:
    static void Describe(Fields<FireListener>& fields) {
        fields.Base<NoiseListener>().Field("sharedFirePosition", &FireListener::sharedFirePosition);
    }

private:
    void Listen() override {
        CanHearHelper::OnShootableItemUse.Subscribe(*this, [this](SceneObject& marker) {
            if (!IsInEarshot(marker.Position())) return;
            m_Originator = marker;
            NoteNoise();
        });
    }

    TaskStatus OnUpdate() override {
        if (HasNoise()) sharedFirePosition.Set(m_Originator);
        return SuccessIf(HasNoise());
    }

    SharedObject sharedFirePosition;
    Ref<SceneObject> m_Originator;
};

/// Hears a noise that is only a place. The place is handed on however far it is.
class PlaceListener : public NoiseListener {
protected:
    void ListenTo(Event<Vec3>& noise) {
        noise.Subscribe(*this, [this](Vec3 where) {
            place.Set(where);
            NoteNoise();
        });
    }

    Shared<Vec3> place;

private:
    TaskStatus OnUpdate() override { return SuccessIf(HasNoise() && IsInEarshot(place.Get())); }
};

class ManokListener final : public PlaceListener {
public:
    static void Describe(Fields<ManokListener>& fields) {
        fields.Base<NoiseListener>().Field("sharedManokPosition", &ManokListener::place);
    }

private:
    void Listen() override { ListenTo(Manok::onMagicAction); }
};

class SignalListener final : public PlaceListener {
public:
    static void Describe(Fields<SignalListener>& fields) {
        fields.Base<NoiseListener>().Field("sharedSignalPosition", &SignalListener::place);
    }

private:
    void Listen() override { ListenTo(Signal::onSignalAction); }
};

HM_VARIANT(Task, FireListener);
HM_VARIANT(Task, ManokListener);
HM_VARIANT(Task, SignalListener);

}  // namespace
}  // namespace hm
