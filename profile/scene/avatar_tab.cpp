/*
 * Keeps the avatar being edited in g_ProfileScene, apart from the save: set-up copies unit, looks,
 * dice skin and home mark out of g_SaveData, the look editor and the picker change that copy, and
 * the commit writes it back. Set-up comes first, since the picker and the editor work on the list
 * and fields it fills. The replay fills the campaign globals and asks for a change of scene. The
 * statistics tab settles at set-up whether the user counts as signed in, and each draw then
 * chooses the page or the offline picture.
 */
#include "profile/scene/avatar_tab.h"

#include <algorithm>

#include "database/card_def.h"
#include "database/outfits.h"
#include "engine/debug_log.h"
#include "engine/graphics/texture.h"
#include "campaign/scenario_dispatch.h"
#include "frontend/look_editor.h"
#include "frontend/menu_character.h"
#include "frontend/menu_interactable_character.h"
#include "frontend/ui/button.h"
#include "frontend/ui/label_button.h"
#include "frontend/ui/window_box.h"
#include "frontend/unit_picker.h"
#include "online/steam/steam_services.h"
#include "platform/steam/steam_services.h"
#include "profile/profile_texts.h"
#include "profile/scene/profile_scene.h"
#include "profile/scene/stats_page.h"
#include "room/room_random_picks.h"
#include "shell/base/display_state.h"
#include "shell/community_flags.h"
#include "shell/game_globals.h"
#include "shell/daily_challenge_slots.h"
#include "shell/profile_voices.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "shell/texture_registry.h"
#include "shell/unit_availability.h"
#include "sound/character_voices.h"
#include "text/font_slots.h"

const std::vector<std::string> g_GalleryEndingNames = {
    "originalboxart", "newboxart",    "toren",       "zib",          "pellira",       "odile",
    "dazuzuzarar",    "vovarizovere", "dizarove",    "dozodazero",   "school",        "summer2018",
    "halloween2018",  "christmas2018", "vbk2019",    "spring2019",   "summer2019"};
CButton g_StatsOfflinePicture;

namespace {

// The look editor's own list holds the one unit shown; its index into that list.
int32_t s_EditorIndex = 0;
CTexture* s_OfflineTexture = nullptr;

SUnitLook DefaultLook()
{
    return Match_InitUnitLook(0, -1, -1, 0, 0);
}

SUnitLook SavedLook(int j)
{
    const std::vector<SUnitLook>& looks = g_SaveData.UnitLooks;
    return size_t(j) < looks.size() ? looks[size_t(j)] : DefaultLook();
}

void ShowPreview()
{
    const SProfileScene& p = g_ProfileScene;
    g_SharedCharacterFigures[0].Clear();
    g_SharedCharacterFigures[0].SetLooks(Match_MakeUnitLookList(p.avatarUnit, p.avatarLooks[0], p.avatarLooks[1]), 1);
}

// Leaves *index alone when the unit is not found, so callers keep the value they had before.
bool InList(int32_t unit, int32_t* index = nullptr)
{
    const auto& units = g_ProfileScene.avatarUnits;
    auto it = std::find(units.begin(), units.end(), unit);
    if (it == units.end())
        return false;
    if (index)
        *index = int32_t(it - units.begin());
    return true;
}

} // namespace

void Profile_BuildAvatarUnitList()
{
    SProfileScene& p = g_ProfileScene;
    p.avatarUnits.clear();
    // Set before the search below, so a unit missing from the list leaves the index at the first
    // entry.
    p.avatarIndex = 0;
    for (int32_t card : Game_ListSelectableUnitCards(false, true))
        if (const SCardDef* c = Db_FindCard(card))
            p.avatarUnits.push_back(c->unitId);
    InList(p.avatarUnit, &p.avatarIndex);
    Menu_BuildUnitPicker(p.avatarUnits, true, nullptr, true);
}

void Profile_SetUpAvatar()
{
    SProfileScene& p = g_ProfileScene;
    p.avatarUnit = g_SaveData.CurrentUnit;
    Profile_BuildAvatarUnitList();
    const bool listed = InList(p.avatarUnit);
    // A saved unit that is not in the list gives way to the starting unit. The saved looks belong
    // to the other unit, so both figures then take the default look; the looks of a listed unit
    // are kept but validated.
    if (!listed) {
        Eng_DebugLog("  Profile: unit %d is not selectable; the avatar is the starting unit %d\n", int(p.avatarUnit),
                     int(g_SaveData.StartingUnit));
        p.avatarUnit = g_SaveData.StartingUnit;
        InList(p.avatarUnit, &p.avatarIndex);
    }
    for (int j = 0; j < 2; ++j) {
        p.avatarLooks[j] = SavedLook(j);
        if (listed)
            Game_ValidateUnitLook(p.avatarUnit, p.avatarLooks[j]);
        else
            p.avatarLooks[j] = DefaultLook();
    }
    p.dice = g_SaveData.SelectedDice;
    p.homeMark = g_SaveData.SelectedHomeMark;
    ShowPreview();
    if (!Shop_IsDiceOwned(p.dice))
        p.dice = 0;
    if (!Shop_IsHomeMarkOwned(p.homeMark))
        p.homeMark = 0;
    p.lookEditorCursor = 0;
    Eng_DebugLog("Profile: the avatar is unit %d\n", int(p.avatarUnit));
}

// The editor receives pointers into g_ProfileScene, so its edits land there without copying back.
// The unit itself is copied into a list of one, which is why the index is s_EditorIndex and not
// avatarIndex, and why a change of avatarUnit needs a new bind.
void Profile_BindLookEditor()
{
    SProfileScene& p = g_ProfileScene;
    SLookEditor& e = g_LookEditor;
    s_EditorIndex = 0;
    e.units = {p.avatarUnit};
    e.currentIndex = &s_EditorIndex;
    e.looks = p.avatarLooks;
    e.diceSkin = &p.dice;
    e.homeMark = &p.homeMark;
    e.editedFigure = &p.lookEditorCursor;
    e.lastSeenIndex = 0;
}

void Profile_ClearAvatarPreview()
{
    g_SharedCharacterFigures[0].Clear();
}

// 0 picks at random; another value has to be in the list or nothing changes. Both ways reset the
// looks, as the old ones belong to the previous unit, and bind the editor before telling it the
// unit.
void Profile_ApplyAvatarPick(int32_t unit)
{
    SProfileScene& p = g_ProfileScene;
    int32_t i = 0;
    if (unit != 0) {
        if (!InList(unit, &i))
            return;
        p.avatarIndex = i;
        p.avatarUnit = unit;
        p.avatarLooks[0] = p.avatarLooks[1] = DefaultLook();
        Profile_BindLookEditor();
        Menu_SetLookEditorUnit(unit, false);
    } else {
        if (p.avatarUnits.empty())
            return;
        // The clamp keeps an index outside the list from being used as a subscript; the list is
        // not empty here, so the upper bound is at least 0.
        i = std::clamp(Text_PickRandomUnitIndex(std::vector<int32_t>(p.avatarUnits), true, false), 0,
                       int32_t(p.avatarUnits.size()) - 1);
        p.avatarIndex = i;
        p.avatarUnit = p.avatarUnits[size_t(i)];
        p.avatarLooks[0] = p.avatarLooks[1] = DefaultLook();
        if (Net_IsSteamAvailable())
            for (SUnitLook& l : p.avatarLooks) {
                int32_t hair = -1;
                // The colour variant is picked first because hair colour and hat are chosen for
                // it. Each of the two looks gets its own picks.
                l.colourVariant = Text_PickRandomColorVariant(p.avatarUnit, hair);
                l.hairColour = Text_PickRandomHairColor(p.avatarUnit, l.colourVariant);
                l.hat = Text_PickRandomHat(p.avatarUnit, l.colourVariant);
                l.extraValue = Text_PickRandomOutfit(p.avatarUnit);
            }
        Profile_BindLookEditor();
        Menu_SetLookEditorUnit(p.avatarUnit, false);
        Snd_PlayCharacterVoice(p.avatarUnit, 26, 1, -1, -1, nullptr, -1.0f, false);
    }
    p.lookEditorCursor = 0;
    // The click that made the pick now counts as held, so code that reads this input later and
    // waits for a press does not act on it again.
    p.input.leftButton = INPUT_HELD;
    Eng_DebugLog("Profile: avatar unit %d\n", int(p.avatarUnit));
}

void Profile_UpdateAvatarPicker()
{
    if (Menu_UpdateUnitPicker() == 1)
        Profile_ApplyAvatarPick(Menu_GetPickedUnit());
}

// Compares the profile's copy with the save and carries over what differs, so the file is written
// at most once, at the end. Availability is checked only for a changed unit; the one already saved
// passes without it.
void Profile_CommitAvatar()
{
    SProfileScene& p = g_ProfileScene;
    SSaveData& d = g_SaveData;
    const int32_t before = d.CurrentUnit;
    if (p.avatarUnit != d.CurrentUnit && !Game_IsUnitAvailable({p.avatarUnit, 1, 1, 0})) {
        Eng_DebugLog("  Profile: unit %d may not be chosen; the starting unit %d is kept\n", int(p.avatarUnit),
                     int(d.StartingUnit));
        p.avatarUnit = d.StartingUnit;
        for (SUnitLook& l : p.avatarLooks)
            Game_ValidateUnitLook(p.avatarUnit, l);
    }
    bool changed = false;
    if (d.UnitLooks.size() < 2)
        d.UnitLooks.resize(2, DefaultLook());
    for (int j = 0; j < 2; ++j) {
        // The first pass may store a new unit, after which the unit test holds for look 1 too.
        // Look 1 is then written only if it differs; if it is skipped, the save already has the
        // same look.
        if (p.avatarUnit == d.CurrentUnit && p.avatarLooks[j] == d.UnitLooks[size_t(j)])
            continue;
        d.CurrentUnit = p.avatarUnit;
        if (d.SlotIndex >= 0 && d.SlotIndex < kSaveSlots)
            d.SlotUnits[d.SlotIndex] = p.avatarUnit;
        g_ProfileUnitId = p.avatarUnit;
        d.UnitLooks[size_t(j)] = p.avatarLooks[j];
        g_ProfileUnitLooks[j] = p.avatarLooks[j];
        changed = true;
    }
    // The voices loaded are those of the unit saved before; another committed unit needs its own.
    if (d.CurrentUnit != before)
        g_ProfileVoicesReload = true;
    if (changed) {
        g_MainMenuCharacter.Clear();
        g_MainMenuCharacter.SetLooks(Match_MakeUnitLookList(d.CurrentUnit, d.UnitLooks[0], d.UnitLooks[1]), 1);
    }
    if (p.dice != d.SelectedDice && Shop_IsDiceOwned(p.dice)) {
        d.SelectedDice = int16_t(p.dice);
        g_ProfileDiceSkin = p.dice;
        changed = true;
    }
    if (p.homeMark != d.SelectedHomeMark && Shop_IsHomeMarkOwned(p.homeMark)) {
        d.SelectedHomeMark = int16_t(p.homeMark);
        g_ProfileHomeMark = p.homeMark;
        changed = true;
    }
    // The pet picked in the look editor is the save's choice already; the file is behind it.
    const int32_t savedPet =
        d.SlotIndex >= 0 && size_t(d.SlotIndex) < d.SlotPets.size() ? d.SlotPets[size_t(d.SlotIndex)] : -1;
    if (d.SelectedPet != savedPet)
        changed = true;
    // Written now, so that closing the game from the main menu keeps the choice.
    if (changed)
        Game_WriteSaveFile(d.SlotIndex, false);
    Eng_DebugLog("Profile: avatar unit %d kept%s\n", int(d.CurrentUnit), changed ? ", the save written" : "");
}

// Sets the campaign globals, then only requests the change: the profile goes to PROFILE_LEAVING
// with the story as its next scene, and a fade starts.
void Profile_ReplayScenario(int32_t scenario, int32_t backdropField)
{
    Story_BuildScenarioScript(scenario);
    g_CampaignStageId = scenario;
    g_CampaignScenarioBefore = scenario;
    g_IsCampaignStage = 1;
    g_CampaignReplay = 1;
    g_CampaignFlowState = 1000;
    g_CampaignStageField = backdropField;
    SProfileScene& p = g_ProfileScene;
    p.state = PROFILE_LEAVING;
    p.nextScene = SCENE_STORY;
    Game_StartScreenFade(0);
}

void Profile_SetUpStatsTab()
{
    const SProfileContentRect& r = g_ProfileContentRect;
    if (!s_OfflineTexture)
        s_OfflineTexture = Game_LoadRegistryTexture("qzaadd/statsScreenOffline");
    CButton& b = g_StatsOfflinePicture;
    b = CButton();
    b.SetTexture(s_OfflineTexture);
    b.SetSourceRect(0.0f, 0.0f, 512.0f, 256.0f);
    // The source is 512 x 256, so the height is half the width, and the space left over is split
    // above and below. A content area of 800 x 600 gives 800 x 400, placed 100 below the top.
    const float w = float(r.right - r.left), h = w / 2.0f;
    b.SetSize(w, h, 0.0f);
    b.SetPivot(0.0f, 0.0f, 0.0f);
    b.SetPosition(float(r.left), float(r.top) + (float(r.bottom - r.top) - h) / 2.0f);
    // Taken once a visit: the page shows only when the user was signed in and the statistics had
    // arrived (before that every statistic reads -1).
    ISteamServices* services = Net_GetSteamServices();
    g_ProfileSignedIn = services && services->IsLoggedOn() && Game_AreSteamStatsReady(false);
}

void Profile_ReleaseStatsTab()
{
    // The button lets go of the texture before its slot is released, and the null pointer makes
    // the next set-up load it again.
    g_StatsOfflinePicture.SetTexture(nullptr);
    Game_ReleaseRegistrySlot(s_OfflineTexture);
    s_OfflineTexture = nullptr;
}

bool Profile_ShowsStatsPage()
{
    return g_ProfileSignedIn && Profile_IsStatsPageBuilt();
}

void Profile_DrawStatsTab()
{
    if (Profile_ShowsStatsPage()) {
        Profile_DrawStatsPage();
        return;
    }
    const SProfileContentRect& r = g_ProfileContentRect;
    Profile_DrawWindowBox(float(r.x), float(r.y), float(r.width), float(r.height));
    g_StatsOfflinePicture.Draw();
    const float s = Profile_UiScale();
    STextObject message = Text_SetTextObject(g_FontGameSystemMedium, Profile_GetProfileString(560), r.right - r.left,
                                             r.bottom - r.top);
    const int x = int(g_StatsOfflinePicture.GetX() + 20.0f * s);
    // The line of text is centred 40 scaled pixels above the picture's bottom edge, hence the half
    // line height taken off below.
    const int y = int(g_StatsOfflinePicture.GetY() + g_StatsOfflinePicture.GetHeight() - 40.0f * s);
    Text_Draw(message, x, y - message.fontLineHeight / 2, 0.0f, 0xFFFFFFFFu, true, false);
}
