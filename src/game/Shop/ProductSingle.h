#pragma once

#include "game/Shop/ProductBase.h"

namespace hm {

/// A good bought once, such as the one that halves a spawner's timer. Owned while its id is a key of the
/// settings.
class ProductSingle : public ProductBase {
public:
    static void Describe(Type<ProductSingle>& type);

    void RefleshInfo();
    void TryBuyProduct();
    void OnLocalize() { RefleshInfo(); }

    void OnStart() override;
    void OnEnable() override;

private:
    bool Owned() const;

    std::string productNameID;  ///< Also the term of its name.
    std::string productDescription;
    int productPrice = 0;
    Ref<Text> productNameText;
    Ref<Text> productDescriptionText;
    Ref<Text> productPriceText;
};

}  // namespace hm
