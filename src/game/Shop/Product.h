#pragma once

#include "game/Shop/ProductBase.h"
#include "platform/content/Fields.h"

namespace hm {

/// One level of an upgrade.
struct ProductLevels {
    static void Describe(Fields<ProductLevels>& fields);

    const std::string& ProductDescription() const { return productDescription; }
    int ProductPrice() const { return productPrice; }
    int ProductCustomValue() const { return productCustomValue; }

    std::string productDescription;  ///< A term.
    int productPrice = 0;            ///< In coins.
    int productCustomValue = 0;      ///< What the game scene applies, such as a percentage.
};

/// An upgrade bought one level at a time. The value of the highest level owned is stored under its id, the
/// number of levels owned under "CurrentProductLevel" and the id.
class Product : public ProductBase {
public:
    static void Describe(Type<Product>& type);

    const std::string& ProductNameID() const { return productNameID; }

    virtual void RefleshInfo();
    virtual bool TryBuyProduct();
    /// For a button.
    void Buy() { TryBuyProduct(); }

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;

private:
    std::string LevelKey() const { return "CurrentProductLevel" + productNameID; }

    std::vector<ProductLevels> productLevels;
    std::string productNameID;  ///< Also the term of its name.
    Ref<Text> productNameText;
    Ref<Text> productDescriptionText;
    Ref<Text> productPriceText;

    int currentProductLevel = 0;  ///< Levels owned.
    int maxLevels = 0;
};

}  // namespace hm
