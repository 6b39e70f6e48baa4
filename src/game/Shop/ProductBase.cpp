/*
 * Refuses a purchase when there is no shop, else gives the shop's answer.
 */
#include "game/Shop/ProductBase.h"

namespace hm {

bool ProductBase::TryBuy(int price, const Goods& goods) {
    Shop* shop = Shop::Instance();
    return shop && shop->Buy(price, goods);
}

}  // namespace hm
