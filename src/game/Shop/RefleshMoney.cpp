#include "game/Shop/Shop.h"
#include "platform/scene/Type.h"

namespace hm {

/// Keeps a balance display beside it up to date.
class RefleshMoney final : public Component {
public:
    static void Describe(Type<RefleshMoney>& type) {
        type.Operation("OnLoadDataComplete", &RefleshMoney::OnLoadDataComplete);
    }

    void OnLoadDataComplete() {
        if (Shop* shop = Shop::Instance()) shop->RefleshMoney();
    }

    void OnEnable() override { OnLoadDataComplete(); }
};

HM_COMPONENT(RefleshMoney);

}  // namespace hm
