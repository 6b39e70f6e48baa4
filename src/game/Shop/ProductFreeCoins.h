#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

namespace hm {

class Shop;
class Text;

/// One step of the free-coins ladder.
struct FreeCoinsLevel {
    static void Describe(Fields<FreeCoinsLevel>& fields);

    const std::string& ProductDescription() const { return productDescription; }
    int ProductCurrentCoins() const { return productCurrentCoins; }

    std::string productDescription;  ///< A term whose "{0}" stands for the coins.
    int productCurrentCoins = 0;
};

/// Free coins for a rewarded advertisement, on a ladder that starts again after its last step. The step,
/// counted from 1, is stored under "CurrentProductLevel" and the id.
class ProductFreeCoins : public Component {
public:
    static void Describe(Type<ProductFreeCoins>& type);

    const std::string& ProductNameID() const { return productNameID; }

    /// For the rewarded advertisement's completion.
    void RewindComplete();
    virtual void RefleshInfo();
    void OnLocalize() { RefleshInfo(); }

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;

private:
    std::string LevelKey() const { return "CurrentProductLevel" + productNameID; }

    std::vector<FreeCoinsLevel> productLevels;
    std::string productNameID;
    Ref<Text> productCoinsText;
    Ref<Text> productDescriptionText;

    int currentProductLevel = 1;
    int maxLevels = 0;
    Ref<Shop> shop;
};

}  // namespace hm
