/*
 * Replaces the amount of a hit with a random one between two bounds, scaled by a multiplier,
 * before the target takes it.
 */
#include "platform/character/health/Health.h"
#include "platform/content/Variant.h"
#include "platform/core/Random.h"

namespace hm {
namespace {

/// Deals a random amount of its own in place of the weapon's.
class MultiplierDamageProcessor final : public DamageProcessor {
public:
    static void Describe(Fields<MultiplierDamageProcessor>& fields) {
        fields.Field("m_MinAmount", &MultiplierDamageProcessor::m_MinAmount, NotNegative)
            .Field("m_MaxAmount", &MultiplierDamageProcessor::m_MaxAmount, NotNegative)
            .Field("multiplier", &MultiplierDamageProcessor::multiplier, NotNegative);
    }

    void Process(Health& target, DamageData damage) const override {
        // Bounds of 10 and 20 with a multiplier of 1.5 give 15 to 30. `damage` is this method's
        // own copy, so the caller's data keeps its amount.
        damage.amount = Random::Range(m_MinAmount, m_MaxAmount) * multiplier;
        target.Damage(damage);
    }

private:
    float m_MinAmount = 0;
    float m_MaxAmount = 0;
    float multiplier = 1;
};

}  // namespace

HM_VARIANT(DamageProcessor, MultiplierDamageProcessor);

}  // namespace hm
