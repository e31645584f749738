/*
 * Keeps one string table for the arcade, filled by Arcade_LoadTexts and read by id through
 * Arcade_GetText. Reading does not load, so Arcade_LoadTexts has to run first.
 */
#include "shop/arcade_texts.h"

#include "text/screen_sections.h"

namespace {

TextStringTable& Texts()
{
    // Built at the first call, so it exists even if another file's static initialiser asks for it.
    static TextStringTable texts;
    return texts;
}

void ReloadTexts()
{
    // Without this, Arcade_LoadTexts would find the table filled and return, keeping the old
    // words.
    Texts().clear();
    Arcade_LoadTexts();
}

TEXT_SCREEN_SECTION("arcade", ReloadTexts);

} // namespace

const TextKeyTable& Arcade_GetTextKeys()
{
    static const TextKeyTable keys = {
        {"ITEMDEF_PET_DISPLAY_TYPE", 826},      {"ITEMDEF_TOKEN_DISPLAY_TYPE", 827},
        {"RARITY_COMMON", 828},                 {"RARITY_UNCOMMON", 829},
        {"RARITY_RARE", 830},                   {"RARITY_SUPER_RARE", 831},
        {"PET_SELECT_NOPET", 832},              {"ARCADE_VORN_GET", 833},
        {"ARCADE_PET_GET", 834},                {"ARCADE_COMMON_GET", 835},
        {"ARCADE_NEW_PET_COLOR", 836},          {"ARCADE_PLAY", 837},
        {"ARCADE_EXCHANGE", 838},               {"ARCADE_LOADING", 839},
        {"ARCADE_EXCHANGE_NOPET", 840},         {"ARCADE_EXCHANGE_CONFIRM", 841},
        {"ARCADE_ERROR_STEAM", 842},            {"ARCADE_ERROR_MISC", 843},
        {"ARCADE_ERROR_EXCHANGE_QUANTITY", 845}, {"ARCADE_ERROR_TIMEOUT", 846},
        {"ARCADE_ERROR_TOKEN_COUNT", 844},      {"ARCADE_TOOLTIP_PETCATCHER", 847},
        {"ARCADE_TOOLTIP_EXCHANGE", 848}};
    return keys;
}

void Arcade_LoadTexts()
{
    // An empty table counts as not loaded, so a load that yielded nothing is tried again.
    if (!Texts().empty())
        return;
    Texts() = Text_LoadStringTable("arcade", Arcade_GetTextKeys(), std::string(), false);
}

std::string Arcade_GetText(int id)
{
    return Text_GetById(Texts(), id);
}
