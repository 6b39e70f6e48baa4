/*
 * Reads a recipe and reports one that lacks a side or repeats an ingredient.
 */
#include "platform/inventory/crafting/Recipe.h"

#include <algorithm>

namespace hm {

HM_ASSET(Recipe, "recipe");

void Recipe::Describe(Fields<Recipe>& fields) {
    fields.Field("ingredients", &Recipe::ingredients).Field("output", &Recipe::output);
}

void Recipe::OnRead(Reader& reader, const Node& node) {
    if (ingredients.empty() || output.empty()) reader.Error(node, "a recipe needs ingredients and an output");
    for (const ItemAmount& each : ingredients) {
        // Crafting checks each entry against the whole stock, so two entries of 2 would both pass
        // with only 3 held. Null items are not compared.
        if (each.item && std::ranges::count(ingredients, each.item, &ItemAmount::item) > 1) {
            return reader.Error(node["ingredients"], "an ingredient is listed twice");
        }
    }
}

}  // namespace hm
