/*
 * Maps the string keys of the "characterselect" section to numeric ids and lays their strings out
 * into a shared map, from which the getter serves them by id, so the load has to run before a
 * lookup finds anything.
 */
#include "frontend/character_select_texts.h"

#include "text/font_slots.h"
#include "text/screen_sections.h"

TextStringTable g_CharacterSelectStrings;
TextObjectMap g_CharacterSelectTexts;

namespace {

TEXT_SCREEN_SECTION("characterselect", Menu_LoadCharacterSelectTexts);

} // namespace

const TextKeyTable& Menu_GetCharacterSelectTextKeys()
{
    // Built on the first call, so it is ready however early that comes. The ids match
    // kStartingUnitTextIds.
    static const TextKeyTable keys = {{"CHARACTERSELECT_ZIB", 383},
                                      {"CHARACTERSELECT_PELLIRA", 384},
                                      {"CHARACTERSELECT_ODILE", 385},
                                      {"CHARACTERSELECT_TOREN", 386}};
    return keys;
}

void Menu_LoadCharacterSelectTexts()
{
    Text_LoadSectionTextObjects("characterselect", Menu_GetCharacterSelectTextKeys(),
                                g_FontSystemMedium, 620, 80, g_CharacterSelectStrings,
                                g_CharacterSelectTexts);
}

STextObject Menu_GetCharacterSelectText(int id)
{
    return Text_GetTextObjectById(g_CharacterSelectTexts, id);
}
