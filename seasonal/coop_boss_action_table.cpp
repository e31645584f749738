// The co-op bosses' action table: each code's card, event kind and shown card, and the names.
#include <map>
#include <utility>

#include "board/field_names.h"
#include "database/card_def.h"
#include "database/unit_def.h"
#include "seasonal/coop_boss_controller.h"

namespace {

// Fills one slot for every code from -1 to 94, each written once; the order of the fields is card
// to resolve, event kind, shown card.
std::map<int32_t, SCoopActionSlot> BuildActionTable()
{
    std::map<int32_t, SCoopActionSlot> t;
    // Uses one id both as the card to resolve and as the shown card, with no event.
    const auto card = [&t](int32_t code, int32_t id) { t[code] = {id, 0, id}; };
    // Maps consecutive codes to consecutive cards: run(16, 21, 2503) gives 16 card 2503, 18 card
    // 2505 and 21 card 2508.
    const auto run = [&card](int32_t first, int32_t last, int32_t firstCard) {
        for (int32_t code = first; code <= last; ++code)
            card(code, firstCard + (code - first));
    };
    // An empty slot still makes the code a known one, so the executor accepts -1 and then does
    // nothing.
    t[-1] = {0, 0, 0};
    for (const auto& [code, id] : std::vector<std::pair<int32_t, int32_t>>{
             {0, 251}, {4, 253}, {5, 140}, {7, 132}, {8, 107}, {9, 101}, {10, 127}, {11, 261}, {13, 125}})
        card(code, id);
    t[1] = {0, 21, 0};
    t[2] = {0, 16, 0};
    t[3] = {0, 19, 0};
    t[6] = {0, 17, 0};
    t[22] = {0, 21, 2509};
    // Resolves card 135 but shows and logs card 2529.
    t[39] = {135, 0, 2529};
    t[92] = {0, 0, 0};
    t[94] = {0, 0, 111};
    card(12, 2538);
    card(14, 2502);
    card(15, 2515);
    run(16, 21, 2503);
    card(23, 2520);
    for (const auto& [code, id] : std::vector<std::pair<int32_t, int32_t>>{
             {24, 2510}, {25, 2512}, {26, 2513}, {27, 2514}, {28, 2516}, {29, 2517}, {30, 2518}, {31, 2520}})
        card(code, id);
    for (const auto& [code, id] : std::vector<std::pair<int32_t, int32_t>>{
             {32, 2521}, {33, 2523}, {34, 2524}, {35, 2525}, {36, 2526}, {37, 2527}, {38, 2528}})
        card(code, id);
    card(40, 2530);
    card(41, 2531);
    card(42, 2543);
    run(43, 45, 2532);
    card(46, 2536);
    card(47, 2535);
    card(48, 2537);
    run(49, 51, 2539);
    run(52, 56, 2549);
    run(57, 58, 2554);
    card(59, 2556);
    run(60, 62, 2558);
    run(63, 65, 2561);
    run(66, 68, 2564);
    card(69, 2568);
    card(70, 2569);
    run(71, 74, 2572);
    run(75, 76, 2577);
    card(77, 2579);
    run(78, 82, 2581);
    run(83, 84, 2589);
    card(85, 2587);
    run(86, 90, 2591);
    card(91, 2597);
    card(93, 2601);
    return t;
}

const std::map<int32_t, SCoopActionSlot>& Table()
{
    // Built on the first call and constant afterwards, so the returned reference stays valid.
    static const std::map<int32_t, SCoopActionSlot> table = BuildActionTable();
    return table;
}

// Yields an empty string for id 0, for an unknown card and for a card with fewer than two text
// entries.
std::string CardName(int32_t cardId)
{
    const SCardDef* def = cardId != 0 ? Db_FindCard(cardId) : nullptr;
    return def && def->texts.size() > 1 ? def->texts[1].name.text : std::string();
}

} // namespace

SCoopActionSlot Season_GetCoopBossActionSlot(int32_t code)
{
    // An unknown code gives a default-built slot; a caller that must tell it from an empty known
    // one asks Season_IsKnownCoopBossAction.
    const auto it = Table().find(code);
    return it == Table().end() ? SCoopActionSlot() : it->second;
}

bool Season_IsKnownCoopBossAction(int32_t code)
{
    return Table().count(code) != 0;
}

std::vector<int32_t> Season_ListCoopBossActionCodes()
{
    // The map is ordered, so the codes come out ascending, starting with -1.
    std::vector<int32_t> codes;
    for (const auto& entry : Table())
        codes.push_back(entry.first);
    return codes;
}

std::string Season_GetCoopBossActionName(int32_t code)
{
    // These codes have no shown card, so their names come from the field event texts. Code 22 also
    // queues an event, but is named by its card 2509.
    static const std::map<int32_t, int> kFieldEvents = {{1, 5}, {2, 2}, {3, 4}, {6, 7}};
    const auto event = kFieldEvents.find(code);
    if (event != kFieldEvents.end())
        return Board_GetFieldEventTexts(event->second).name.text;
    if (!Season_IsKnownCoopBossAction(code))
        return std::string();
    return CardName(Season_GetCoopBossActionSlot(code).shownCard);
}

int32_t Season_GetCoopBossUnitId(int32_t bossType)
{
    // Types 1 to 3 give 10027 to 10029; anything else falls back to 10026.
    return bossType >= 1 && bossType <= 3 ? 10026 + bossType : 10026;
}

std::string Season_GetCoopBossTypeName(int32_t bossType)
{
    // The range is checked here because the id lookup would turn a bad type into unit 10026 and
    // give it a name.
    if (bossType < 0 || bossType > 3)
        return std::string();
    return Db_GetUnitName(Season_GetCoopBossUnitId(bossType), false);
}
