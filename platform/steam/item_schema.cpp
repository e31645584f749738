#include "platform/steam/item_schema.h"

#include <algorithm>

namespace {

constexpr int32_t kArcadeToken = 10000;
constexpr int32_t kEventCurrency = 10001;
constexpr int32_t kBonusPoint = 10002;
constexpr int32_t kDailyToken = 15000;

int32_t PetGroup(int32_t pet)
{
    return pet < 107 ? (pet - 1) / 6 : 18 + (pet - 107) / 6;
}

SItemDef Plain(int32_t definition)
{
    SItemDef d;
    d.definition = definition;
    return d;
}

SItemDef Promo(int32_t definition, int32_t rule)
{
    SItemDef d = Plain(definition);
    d.promo = rule;
    return d;
}

SItemRecipe Recipe(int32_t definition, uint32_t quantity)
{
    return SItemRecipe{{SItemInput{definition, quantity, -1}}};
}

SItemSchema BuildSchema()
{
    SItemSchema s;
    auto& items = s.items;
    // Pets 1..232, grouped by six colours of one pet.
    for (int32_t pet = 1; pet <= 232; ++pet) {
        SItemDef d = Plain(pet);
        d.petGroup = PetGroup(pet);
        items.push_back(d);
    }
    // Pets 8000..8041: some are promotions of the shop and the events, five are bought with the
    // event currency, the first one comes from the campaign's item drop.
    for (int32_t def = 8000; def <= 8041; ++def) {
        bool promo = (def >= 8001 && def <= 8005) || (def >= 8013 && def <= 8017) ||
                     def == 8012 || def == 8018 || def == 8024 || def == 8030 || def == 8036;
        SItemDef d = Promo(def, promo ? ItemPromoOnce : ItemPromoNone);
        if (def >= 8007 && def <= 8011)
            d.recipes.push_back(Recipe(kEventCurrency, 200));
        items.push_back(d);
    }
    for (int32_t def : {kArcadeToken, kEventCurrency, kBonusPoint, 11000, 11001, 11002, 11003,
                        11004, 11020, 11021, 11030, 11040})
        items.push_back(Plain(def));
    // Results: one daily token becomes one reward.
    SItemDef reward = Plain(12000);
    reward.recipes.push_back(Recipe(kDailyToken, 1));
    items.push_back(reward);
    // Placement rewards of the winter event: its currency, by place.
    const uint16_t placeAmounts[] = {40, 37, 36, 35};
    for (int32_t i = 0; i < 4; ++i) {
        SItemDef d = Promo(12001 + i, ItemPromoRepeat);
        d.kind = ItemKindGenerator;
        d.prizes.push_back({kEventCurrency, placeAmounts[i], 1});
        items.push_back(d);
    }
    items.push_back(Promo(12010, ItemPromoOnce));
    // The arcade's play: any pet, or a party item about half of the time.
    SItemDef play = Plain(13011);
    play.kind = ItemKindGenerator;
    play.recipes.push_back(Recipe(kArcadeToken, 3));
    for (int32_t pet = 1; pet <= 232; ++pet)
        play.prizes.push_back({pet, 1, 2});
    for (int32_t party : {11001, 11002, 11003, 11004, 11020, 11021, 11030, 11040})
        play.prizes.push_back({party, 1, 58});
    items.push_back(play);
    // The arcade's bonus: always a pet.
    SItemDef bonus = Plain(13012);
    bonus.kind = ItemKindGenerator;
    bonus.recipes.push_back(Recipe(kBonusPoint, 10));
    for (int32_t pet = 1; pet <= 232; ++pet)
        bonus.prizes.push_back({pet, 1, 1});
    items.push_back(bonus);
    // Colour generators: two of one pet make another colour of it, one not owned yet if any.
    for (int32_t group = 0; group <= 38; ++group) {
        SItemDef d = Plain(14000 + group);
        d.kind = ItemKindGenerator;
        d.prizesNotOwnedFirst = true;
        d.recipes.push_back(SItemRecipe{{SItemInput{0, 2, group}}});
        for (int32_t pet = 1; pet <= 232; ++pet)
            if (PetGroup(pet) == group)
                d.prizes.push_back({pet, 1, 1});
        items.push_back(d);
    }
    items.push_back(Plain(kDailyToken));
    // The campaign's item drop: the first pet, to a user who lacks it.
    SItemDef drop = Plain(913017);
    drop.kind = ItemKindDropList;
    drop.prizes.push_back({8000, 1, 1});
    items.push_back(drop);
    // The daily promotion: one daily token a day.
    SItemDef daily = Promo(930006, ItemPromoRepeat);
    daily.kind = ItemKindGenerator;
    daily.intervalSeconds = 24 * 60 * 60;
    daily.prizes.push_back({kDailyToken, 1, 1});
    items.push_back(daily);
    std::sort(items.begin(), items.end(),
              [](const SItemDef& a, const SItemDef& b) { return a.definition < b.definition; });
    return s;
}

} // namespace

const SItemDef* SItemSchema::Find(int32_t definition) const
{
    auto it = std::lower_bound(items.begin(), items.end(), definition,
                               [](const SItemDef& d, int32_t v) { return d.definition < v; });
    return it != items.end() && it->definition == definition ? &*it : nullptr;
}

const SItemSchema& Steam_GetItemSchema()
{
    static const SItemSchema schema = BuildSchema();
    return schema;
}
