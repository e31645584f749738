#include <algorithm>
#include <numeric>

#include "platform/steam/internal/steam_session.h"
#include "platform/steam/item_schema.h"

namespace {

constexpr uint32_t kMaxStackQuantity = 0xFFFF;
constexpr size_t kMaxPendingResults = 4096;

// Our rules beside the schema (docs/platform_steam.md).
constexpr int32_t kArcadePlay = 13011;
constexpr int32_t kBonusPoint = 10002;
constexpr int32_t kFirstEventPet = 8000;
constexpr int32_t kSecondEventPet = 8012;
// The winter event's placement rewards: together at most four a day, kept as the times of the
// last four grants under these keys of the grant record.
constexpr int32_t kFirstPlacementReward = 12001, kLastPlacementReward = 12004;
constexpr int32_t kPlacementGrantKeys[] = {-1, -2, -3, -4};
constexpr uint32_t kDaySeconds = 24 * 60 * 60;

bool In(int32_t v, int32_t low, int32_t high)
{
    return v >= low && v <= high;
}

// The schema the inventory works by; without it every request fails (logged once per reason).
bool SchemaReady(const CSteamServiceCore& core)
{
    static std::string logged;
    if (Steam_IsItemSchemaLoaded())
        return true;
    if (logged != Steam_ItemSchemaProblem()) {
        logged = Steam_ItemSchemaProblem();
        core.Log("inventory off: " + logged);
    }
    return false;
}

} // namespace

bool CSteamSession::LoadInventory()
{
    if (m_InventoryLoaded)
        return true;
    std::vector<SSteamItem> items;
    std::map<int32_t, uint32_t> grants;
    if (!m_Core.m_Store->LoadSealedInventory(m_User, items, grants))
        return false;
    m_Items = std::move(items);
    m_PromoGrants = std::move(grants);
    m_InventoryLoaded = true;
    return true;
}

SSteamItem* CSteamSession::FindStack(uint64_t instance)
{
    auto it = std::find_if(m_Items.begin(), m_Items.end(),
                           [instance](const SSteamItem& i) { return i.instanceId == instance; });
    return it == m_Items.end() ? nullptr : &*it;
}

SSteamItem* CSteamSession::NamedStack(uint64_t instance)
{
    SSteamItem* stack = FindStack(instance);
    if (!stack)
        m_Core.Log("inventory: user " + std::to_string(m_User) + " named stack " + std::to_string(instance) +
                   ", not one of theirs; refused");
    return stack;
}

bool CSteamSession::OwnsDefinition(int32_t definition) const
{
    return std::any_of(m_Items.begin(), m_Items.end(), [definition](const SSteamItem& i) {
        return i.definition == definition && i.quantity > 0;
    });
}

bool CSteamSession::CommitItems(const std::vector<SSteamItem>& changed,
                                const std::map<int32_t, uint32_t>& grants)
{
    if (!m_Core.m_Store->SaveItems(m_User, changed, grants))
        return false;
    for (const SSteamItem& c : changed) {
        SSteamItem* stack = FindStack(c.instanceId);
        if (c.quantity == 0) {
            m_Items.erase(std::remove_if(m_Items.begin(), m_Items.end(),
                                         [&c](const SSteamItem& i) { return i.instanceId == c.instanceId; }),
                          m_Items.end());
        } else if (stack) {
            *stack = c;
        } else {
            m_Items.push_back(c);
        }
    }
    for (const auto& [definition, time] : grants)
        m_PromoGrants[definition] = time;
    return true;
}

SteamItemResult CSteamSession::Answer(int32_t result, std::vector<SSteamItem> items, bool fullUpdate)
{
    if (m_Results.size() >= kMaxPendingResults)
        m_Results.erase(m_Results.begin()); // a game that never destroys its results
    SteamItemResult handle = m_Core.m_NextItemResult++;
    if (m_Core.m_NextItemResult <= 0)
        m_Core.m_NextItemResult = 1;
    m_Results[handle] = result == SteamResultOk ? std::move(items) : std::vector<SSteamItem>();
    if (fullUpdate && result == SteamResultOk)
        QueueAnswer(SSteamInventoryFullUpdate{handle});
    QueueAnswer(SSteamInventoryResultReady{handle, result});
    return handle;
}

// A generator becomes one of its prizes, by their odds (among the prizes the user lacks first
// when the generator says so); every other item is made as it is.
void CSteamSession::MakeItem(int32_t definition, uint16_t quantity, std::vector<SSteamItem>& made)
{
    const SItemDef* def = Steam_GetItemSchema().Find(definition);
    if (def && (def->kind == ItemKindGenerator || def->kind == ItemKindDropList) && !def->prizes.empty()) {
        std::vector<const SItemPrize*> pool;
        if (def->prizesNotOwnedFirst || def->kind == ItemKindDropList)
            for (const SItemPrize& p : def->prizes)
                if (!OwnsDefinition(p.definition))
                    pool.push_back(&p);
        if (pool.empty() && def->kind == ItemKindDropList)
            return;
        if (pool.empty())
            for (const SItemPrize& p : def->prizes)
                pool.push_back(&p);
        for (uint16_t n = 0; n < quantity; ++n) {
            uint64_t total = 0;
            for (const SItemPrize* p : pool)
                total += p->weight;
            uint64_t draw = total ? m_Core.NextRandom() % total : 0;
            const SItemPrize* prize = pool.front();
            for (const SItemPrize* p : pool) {
                if (draw < p->weight) {
                    prize = p;
                    break;
                }
                draw -= p->weight;
            }
            MakeItem(prize->definition, prize->quantity, made);
        }
        return;
    }
    made.push_back({m_Core.m_NextInstance++, definition, quantity});
}

SteamItemResult CSteamSession::GetAllItems()
{
    if (!IsLoggedOn())
        return kSteamNoItemResult;
    if (!SchemaReady(m_Core) || !LoadInventory())
        return Answer(SteamResultFail, {});
    return Answer(SteamResultOk, m_Items, true);
}

SteamItemResult CSteamSession::ConsumeItem(uint64_t instanceId, uint32_t quantity)
{
    if (!IsLoggedOn())
        return kSteamNoItemResult;
    if (!SchemaReady(m_Core) || !LoadInventory())
        return Answer(SteamResultFail, {});
    SSteamItem* stack = NamedStack(instanceId);
    if (!stack || quantity == 0 || stack->quantity < quantity)
        return Answer(SteamResultFail, {});
    SSteamItem after = *stack;
    after.quantity = uint16_t(after.quantity - quantity);
    if (!CommitItems({after}, {}))
        return Answer(SteamResultFail, {});
    return Answer(SteamResultOk, {after});
}

// Destroys exactly what one recipe of the generated item asks and makes the item: the changed
// stacks come first in the result, the made items last.
SteamItemResult CSteamSession::ExchangeItems(const std::vector<int32_t>& generateDefinitions,
                                             const std::vector<uint32_t>& generateQuantities,
                                             const std::vector<uint64_t>& destroyInstances,
                                             const std::vector<uint32_t>& destroyQuantities)
{
    if (!IsLoggedOn())
        return kSteamNoItemResult;
    if (!SchemaReady(m_Core) || !LoadInventory() || generateDefinitions.size() != 1 || generateQuantities.size() != 1 ||
        generateQuantities[0] != 1 || destroyInstances.empty() ||
        destroyInstances.size() != destroyQuantities.size())
        return Answer(SteamResultFail, {});
    const SItemDef* target = Steam_GetItemSchema().Find(generateDefinitions[0]);
    if (!target || target->recipes.empty())
        return Answer(SteamResultFail, {});
    // What is offered, by definition; each stack named once and holding enough.
    std::map<int32_t, uint32_t> offered;
    std::vector<SSteamItem> changed;
    for (size_t i = 0; i < destroyInstances.size(); ++i) {
        SSteamItem* stack = NamedStack(destroyInstances[i]);
        bool twice = std::any_of(changed.begin(), changed.end(), [&](const SSteamItem& c) {
            return c.instanceId == destroyInstances[i];
        });
        if (!stack || twice || destroyQuantities[i] == 0 || stack->quantity < destroyQuantities[i])
            return Answer(SteamResultFail, {});
        offered[stack->definition] += destroyQuantities[i];
        SSteamItem after = *stack;
        after.quantity = uint16_t(after.quantity - destroyQuantities[i]);
        changed.push_back(after);
    }
    const SItemSchema& schema = Steam_GetItemSchema();
    bool matched = false;
    for (const SItemRecipe& recipe : target->recipes) {
        std::map<int32_t, uint32_t> need;
        bool fits = true;
        for (const SItemInput& input : recipe.inputs) {
            if (input.anyOfGroup < 0) {
                need[input.definition] += input.quantity;
                continue;
            }
            // Any one definition of the group, all of the quantity.
            fits = fits && offered.size() == 1;
            if (fits) {
                const SItemDef* d = schema.Find(offered.begin()->first);
                fits = d && d->petGroup == input.anyOfGroup;
                need[offered.begin()->first] += input.quantity;
            }
        }
        if (fits && need == offered) {
            matched = true;
            break;
        }
    }
    if (!matched)
        return Answer(SteamResultFail, {});
    std::vector<SSteamItem> made;
    // Every play of the arcade also earns a bonus point, listed before the prize.
    if (target->definition == kArcadePlay)
        made.push_back({m_Core.m_NextInstance++, kBonusPoint, 1});
    MakeItem(target->definition, target->quantity, made);
    std::vector<SSteamItem> all = changed;
    all.insert(all.end(), made.begin(), made.end());
    if (!CommitItems(all, {}))
        return Answer(SteamResultFail, {});
    return Answer(SteamResultOk, all);
}

SteamItemResult CSteamSession::TransferItemQuantity(uint64_t source, uint32_t quantity,
                                                    uint64_t destination)
{
    if (!IsLoggedOn())
        return kSteamNoItemResult;
    if (!SchemaReady(m_Core) || !LoadInventory())
        return Answer(SteamResultFail, {});
    SSteamItem* from = NamedStack(source);
    SSteamItem* to = NamedStack(destination);
    if (!from || !to || from == to || from->definition != to->definition || quantity == 0 ||
        from->quantity < quantity || to->quantity + quantity > kMaxStackQuantity)
        return Answer(SteamResultFail, {});
    SSteamItem a = *from, b = *to;
    a.quantity = uint16_t(a.quantity - quantity);
    b.quantity = uint16_t(b.quantity + quantity);
    if (!CommitItems({a, b}, {}))
        return Answer(SteamResultFail, {});
    return Answer(SteamResultOk, {a, b});
}

// A promotion grants its item when the user may have it now: once ever, or again after its
// interval. A user who may not gets an empty answer, as one who already has it.
SteamItemResult CSteamSession::AddPromoItem(int32_t definition)
{
    if (!IsLoggedOn())
        return kSteamNoItemResult;
    if (!SchemaReady(m_Core) || !LoadInventory())
        return Answer(SteamResultFail, {});
    const SItemDef* def = Steam_GetItemSchema().Find(definition);
    if (!def || def->promo == ItemPromoNone)
        return Answer(SteamResultFail, {});
    const uint32_t now = GetServerRealTime();
    auto granted = m_PromoGrants.find(definition);
    bool may = false;
    if (def->promo == ItemPromoOnce)
        may = granted == m_PromoGrants.end() && !OwnsDefinition(definition);
    else
        may = granted == m_PromoGrants.end() || now - granted->second >= def->intervalSeconds ||
              now < granted->second;
    // The shop's promotion pets come only to a player who holds the first pet of their set.
    if (In(definition, 8001, 8005) && !OwnsDefinition(kFirstEventPet))
        may = false;
    if (In(definition, 8013, 8017) && !OwnsDefinition(kSecondEventPet))
        may = false;
    std::map<int32_t, uint32_t> grants = {{definition, now}};
    if (may && In(definition, kFirstPlacementReward, kLastPlacementReward)) {
        // The oldest of the last four placement grants makes room once it is a day old.
        int32_t oldestKey = kPlacementGrantKeys[0];
        uint32_t oldest = UINT32_MAX;
        for (int32_t key : kPlacementGrantKeys) {
            auto at = m_PromoGrants.find(key);
            const uint32_t t = at == m_PromoGrants.end() ? 0 : at->second;
            if (t < oldest) {
                oldest = t;
                oldestKey = key;
            }
        }
        if (oldest != 0 && (now < oldest || now - oldest < kDaySeconds)) // a clock that went back grants no more
            may = false;
        grants[oldestKey] = now;
    }
    if (!may)
        return Answer(SteamResultOk, {});
    std::vector<SSteamItem> made;
    MakeItem(definition, def->quantity, made);
    if (!CommitItems(made, grants))
        return Answer(SteamResultFail, {});
    return Answer(SteamResultOk, made);
}

SteamItemResult CSteamSession::TriggerItemDrop(int32_t dropListDefinition)
{
    if (!IsLoggedOn())
        return kSteamNoItemResult;
    if (!SchemaReady(m_Core) || !LoadInventory())
        return Answer(SteamResultFail, {});
    const SItemDef* def = Steam_GetItemSchema().Find(dropListDefinition);
    if (!def || def->kind != ItemKindDropList)
        return Answer(SteamResultFail, {});
    const uint32_t now = GetServerRealTime();
    auto last = m_PromoGrants.find(dropListDefinition);
    if (last != m_PromoGrants.end() && now >= last->second && now - last->second < def->intervalSeconds)
        return Answer(SteamResultOk, {});
    std::vector<SSteamItem> made;
    MakeItem(dropListDefinition, 1, made);
    if (made.empty())
        return Answer(SteamResultOk, {});
    if (!CommitItems(made, {{dropListDefinition, now}}))
        return Answer(SteamResultFail, {});
    return Answer(SteamResultOk, made);
}

bool CSteamSession::GetResultItems(SteamItemResult handle, std::vector<SSteamItem>* items) const
{
    auto it = m_Results.find(handle);
    if (it == m_Results.end() || !items)
        return false;
    *items = it->second;
    return true;
}

void CSteamSession::DestroyResult(SteamItemResult handle)
{
    m_Results.erase(handle);
}

bool CSteamSession::GrantFromService(int32_t definition, uint16_t quantity)
{
    if (!SchemaReady(m_Core) || !LoadInventory() || !Steam_GetItemSchema().Find(definition) || quantity == 0)
        return false;
    std::vector<SSteamItem> made;
    MakeItem(definition, quantity, made);
    return CommitItems(made, {});
}
