#include "platform/behaviour/Task.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneEvent.h"

namespace hm {
namespace {

/// Runs for `seconds` of game time, or for a random time between that and `upTo`.
class Wait final : public Task {
public:
    static void Describe(Fields<Wait>& fields) {
        fields.Field("seconds", &Wait::seconds, NotNegative).Field("upTo", &Wait::upTo, NotNegative);
    }

private:
    void OnStart() override {
        due = Time::Now() + (upTo ? Random::Range(seconds.Get(), *upTo) : seconds.Get());
    }
    TaskStatus OnUpdate() override {
        return Time::Reached(Time::Now(), due) ? TaskStatus::Success : TaskStatus::Running;
    }

    Shared<float> seconds = 1;
    std::optional<float> upTo;
    double due = 0;
};

/// Fires a scene event, whose references are seen from the tree's object.
class Call final : public Task {
public:
    static void Describe(Fields<Call>& fields) { fields.Field("calls", &Call::calls); }

private:
    TaskStatus OnUpdate() override {
        calls.Fire();
        return TaskStatus::Success;
    }

    SceneEvent calls;
};

/// Fires a scene event with a number: `value`, multiplied by `times`, less the share `reducedBy` of that.
class PassNumber final : public Task {
public:
    static void Describe(Fields<PassNumber>& fields) {
        fields.Field("value", &PassNumber::value)
            .Field("times", &PassNumber::times)
            .Field("reducedBy", &PassNumber::reducedBy)
            .Field("calls", &PassNumber::calls);
    }

private:
    TaskStatus OnUpdate() override {
        calls.Fire(value.Get() * times.Get() * (1 - Clamp01(reducedBy.Get())));
        return TaskStatus::Success;
    }

    Shared<float> value;
    Shared<float> times = 1;
    Shared<float> reducedBy;
    SceneEventOf<float> calls;
};

/// Succeeds while a flag has the value `is`.
class Flag final : public Task {
public:
    static void Describe(Fields<Flag>& fields) {
        fields.Field("name", &Flag::flag).Field("is", &Flag::wanted);
    }

private:
    TaskStatus OnUpdate() override { return SuccessIf(flag.Get() == wanted); }

    Shared<bool> flag;
    bool wanted = true;
};

class SetFlag final : public Task {
public:
    static void Describe(Fields<SetFlag>& fields) {
        fields.Field("name", &SetFlag::flag).Field("to", &SetFlag::value);
    }

private:
    TaskStatus OnUpdate() override {
        flag.Set(value);
        return TaskStatus::Success;
    }

    Shared<bool> flag;
    bool value = true;
};

/// Writes into `position` where `target` is, or without one the place `at`; fails if its target is gone.
class Locate final : public Task {
public:
    static void Describe(Fields<Locate>& fields) {
        fields.Field("target", &Locate::target).Field("at", &Locate::at).Field("position", &Locate::position);
    }

private:
    TaskStatus OnUpdate() override {
        if (target.IsBound() && !target.Get()) return TaskStatus::Failure;
        position.Set(target.Get() ? target.Get()->Position() : at.Get());
        return TaskStatus::Success;
    }

    SharedObject target;
    Shared<Vec3> at;
    Shared<Vec3> position;
};

HM_VARIANT(Task, Wait);
HM_VARIANT(Task, Call);
HM_VARIANT(Task, PassNumber);
HM_VARIANT(Task, Flag);
HM_VARIANT(Task, SetFlag);
HM_VARIANT(Task, Locate);

}  // namespace
}  // namespace hm
