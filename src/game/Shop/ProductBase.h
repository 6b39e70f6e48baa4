#pragma once

#include "game/Shop/Shop.h"

namespace hm {

/// The root of the shop's rows.
class ProductBase : public Component {
public:
    /// Pays through the scene's shop, storing the goods in the same step.
    virtual bool TryBuy(int price, const Goods& goods);
};

}  // namespace hm
