#include "frontend/ui/menu_texts.h"

#include <vector>

#include "shell/base/display_state.h"
#include "text/font_slots.h"
#include "text/screen_sections.h"

TextObjectMap g_MenuTexts;

namespace {

struct SKeyLine {
    int firstId;
    std::vector<std::string> keys;
};

// "stem" followed by the numbers first..last, each as two digits at least.
std::vector<std::string> Numbered(const std::string& stem, int first, int last)
{
    std::vector<std::string> keys;
    for (int n = first; n <= last; ++n)
        keys.push_back(stem + (n < 10 ? "0" : "") + std::to_string(n));
    return keys;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<std::string> Prefixed(const std::string& prefix, std::initializer_list<const char*> names)
{
    std::vector<std::string> out;
    for (const char* n : names)
        out.push_back(prefix + n);
    return out;
}

std::vector<SKeyLine> KeyLines()
{
    const std::string event = "PLAYMENU_EVENT_";
    return {
        {582, {"MENU_CLICKPROCEED"}},
        {583, Prefixed("MAINMENU_", {"NEWGAME", "LOADGAME", "CONFIGURATION", "EXIT"})},
        {587, Prefixed("PLAYMENU_", {"FREEBATTLE", "SHOP", "CAMPAIGN", "PROFILE", "MANUAL", "WIKI",
                                     "EXIT"})},
        {594, Prefixed("PLAYMENU_TOOLTIP_", {"FREEPLAY", "SHOP", "CAMPAIGN", "PROFILE", "MANUAL",
                                             "WIKI", "CHALLENGES", "EXIT"})},
        {602, Prefixed("MENU_BUTTON_",
                       {"OK", "BACK", "HOME", "CANCEL", "READY", "BEGIN", "RETRY", "NEXT",
                        "PREVIOUS", "CLEAR", "YES", "NO", "STORY", "REFRESH", "SEARCH", "CHAT",
                        "CREATE", "JOIN", "SPECTATE", "DIFFICULTY_CASUAL", "DIFFICULTY_NORMAL",
                        "DIFFICULTY_ORIGINAL", "DIFFICULTY_EXTREME", "LOBBYLIST_LOBBYNAME",
                        "LOBBYLIST_PUBLIC", "LOBBYLIST_PLAYERS", "LOBBYLIST_SPEED",
                        "LOBBYLIST_EVENTS", "LOBBYLIST_FIELDNAME", "GAME_RETURN", "GAME_CONFIG",
                        "GAME_RETIRE", "GAME_MOVE", "GAME_CARD", "GAME_INFO", "GAME_PROTECT",
                        "GAME_GIFT", "GAME_THROW", "GAME_FURY", "GAME_GUARDIANSPIRIT",
                        "GAME_RESTORINGLIGHT", "GAME_FROMBEYOND", "GAME_DEAL", "GAME_DEMAND",
                        "GAME_CLICK", "GAME_DEFEND", "GAME_EVADE", "GAME_END"})},
        {650, Join({Prefixed(event + "XMAS2017_", {"GIFTPROGRESS", "STAGEPROGRESS", "COMPLETE"}),
                    Numbered(event + "XMAS2017_INSTRUCTION_", 1, 4)})},
        {657, Join({{event + "VALENTINE2018_INSTRUCTION_MAIN"},
                    Numbered(event + "VALENTINE2018_INSTRUCTION_", 1, 3),
                    {event + "VALENTINE2018_COMPLETE"}})},
        {662, Prefixed(event, {"BONUSITEMS", "VIEWPROGRESS", "MILESTONE", "NEXT_GOAL",
                               "FINAL_GOAL", "DATE_MONTH"})},
        {668, Join({{event + "SPRING2018_INSTRUCTION_MAIN"},
                    Numbered(event + "SPRING2018_INSTRUCTION_", 1, 6),
                    {event + "SPRING2018_COMPLETE"}})},
        {676, {event + "STORYREPLAYBUTTON_BEGINNING", event + "STORYREPLAYBUTTON_ENDING",
               "PLAYMENU_LOADING_TEXT", "PLAYMENU_CONNECTING_TEXT",
               "PLAYMENU_INVENTORY_STACKING_TEXT"}},
        {681, Join({{event + "SUMMER2018_INSTRUCTION_MAIN"},
                    Numbered(event + "SUMMER2018_INSTRUCTION_", 1, 9),
                    Prefixed(event + "SUMMER2018_",
                             {"COMPLETE", "CLASSINFO_ATTACKER", "CLASSINFO_DEFENDER",
                              "CLASSINFO_SUPPORT", "CLASSINFO_AVENGER", "AVENGER_UNLOCK"})})},
        {697, Join({{event + "HALLOWEEN2018_INSTRUCTION_MAIN"},
                    Numbered(event + "HALLOWEEN2018_INSTRUCTION_", 1, 5),
                    {event + "HALLOWEEN2018_COMPLETE"}})},
        {704, Join({{event + "XMAS2018_INSTRUCTION_MAIN"},
                    Numbered(event + "XMAS2018_INSTRUCTION_", 1, 10),
                    {event + "XMAS2018_COMPLETE"}})},
        {716, Join({{event + "VBK2019_INSTRUCTION_MAIN"},
                    Numbered(event + "VBK2019_INSTRUCTION_", 1, 3), {event + "VBK2019_COMPLETE"}})},
        {721, Join({{event + "SPRING2019_INSTRUCTION_MAIN"},
                    Numbered(event + "SPRING2019_INSTRUCTION_", 1, 13),
                    {event + "SPRING2019_COMPLETE"}})},
        {736, {event + "SUMMER2019_INSTRUCTION_MAIN", event + "SUMMER2019_COMPLETE"}},
        {738, Prefixed("RANDOMFILTER_", {"EVENTS", "MAPS", "CHARACTERS"})},
        {741, Prefixed("MENU_BOSS_DIFFICULTY_", {"CASUAL", "NORMAL", "EXTREME", "HYPER"})},
        {745, Prefixed("MENU_COOPUNLOCK_", {"LEVEL", "ABILITY", "VORNS", "DECKPOINT", "ROLEHYPER",
                                            "NEWBOSS", "HYPERDIFFICULTY", "NEWCLASS"})},
        {753, Prefixed("MENU_COOPCLASS_", {"ATTACKER", "GUARDIAN", "SUPPORT", "AVENGER", "DEALER"})},
        {758, {"PLAYMENU_TOOLTIP_5YEARANNIVERSARY"}},
        {759, {"MENU_UNLOCK_FIELD"}},
    };
}

// s = min(W / 800, H / 600).
float LayoutScale()
{
    const float sx = float(g_ResolutionWidth) / 800.0f, sy = float(g_ResolutionHeight) / 600.0f;
    return sx < sy ? sx : sy;
}

STextObject Fitted(int fontId, const std::string& text, int k)
{
    const float s = LayoutScale();
    STextFitSpec spec;
    spec.text = text;
    spec.scale = float(g_ResolutionHeight) / 900.0f;
    spec.maxWidth = int(float(k) * s);
    spec.maxHeight = int(22.0f * s);
    return Text_MakeFittedTextObject(fontId, spec);
}

TEXT_SCREEN_SECTION("menuscreens", Menu_LoadMenuTexts);

} // namespace

const TextKeyTable& Menu_GetMenuTextKeys()
{
    static const TextKeyTable keys = [] {
        TextKeyTable table;
        for (const SKeyLine& line : KeyLines()) {
            int id = line.firstId;
            for (const std::string& key : line.keys)
                table[key] = id++;
        }
        return table;
    }();
    return keys;
}

std::string Menu_GetMenuTextKey(int id)
{
    for (const auto& [key, value] : Menu_GetMenuTextKeys())
        if (value == id)
            return key;
    return std::string();
}

STextObject Menu_LayoutMenuText(int id, const std::string& text)
{
    if (id == 582)
        return Text_SetTextObject(g_FontSystemLarger, text, 340, 34);
    if (id >= 583 && id <= 586)
        return Text_SetTextObject(g_FontMainMenu, text, 340, 52);
    if (id >= 587 && id <= 590)
        return Fitted(g_FontMainMenu, text, 170);
    if (id == 591 || id == 592)
        return Fitted(g_FontSystemLarger, text, 72);
    if (id == 593)
        return Fitted(g_FontSystemLarger, text, 52);
    if (id == 663)
        return Fitted(g_FontSystemMedium, text, 94);
    if (id >= 738 && id <= 740)
        return Text_SetTextObject(g_FontMainMenu, text, 400, 34);
    if (id >= 741 && id <= 744)
        return Text_SetTextObject(g_FontSystemMedium, text, 160, 22);
    return Text_SetTextObject(g_FontMainMenu, text, 256, 34);
}

void Menu_LoadMenuTexts()
{
    const TextStringTable strings =
        Text_LoadStringTable("menuscreens", Menu_GetMenuTextKeys(), std::string(), false);
    g_MenuTexts.clear();
    for (const auto& [id, text] : strings)
        g_MenuTexts[id] = Menu_LayoutMenuText(id, text);
}

STextObject Menu_GetMenuText(int id)
{
    auto it = g_MenuTexts.find(id);
    return it == g_MenuTexts.end() ? STextObject() : it->second;
}

std::string Menu_GetMenuString(int id)
{
    auto it = g_MenuTexts.find(id);
    return it == g_MenuTexts.end() ? std::string() : it->second.text;
}

STextObject* Menu_FindMenuText(int id)
{
    auto it = g_MenuTexts.find(id);
    return it == g_MenuTexts.end() ? nullptr : &it->second;
}
