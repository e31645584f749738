/*
 * Wraps the match, camera, sound and rule calls that card effects use, fixing the arguments that
 * do not vary between handlers. Motions, popups, camera moves and given cards check the player
 * index and do nothing when it is invalid; damage, healing, stars and statuses pass it on as it
 * is. Events built here take effect only once they are put in the shared g_PlayerEventQueue.
 */
#include "rules/card_effect_helpers.h"

#include <algorithm>

#include "board/game_object.h"
#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "database/unit_def.h"
#include "match/presentation/match_pickup_view.h"
#include "match/presentation/match_popup_view.h"
#include "match/state/in_game_player.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/unit_motions.h"
#include "online/steam/steam_services.h"
#include "rules/damage_rules.h"
#include "rules/field_effects.h"
#include "rules/knock_out_hooks.h"
#include "rules/status_effects.h"
#include "shell/base/display_state.h"
#include "sound/effect_table.h"


void Fx_Motion(int player, int32_t kind, int32_t duration)
{
    if (Match_IsValidPlayerIndex(player))
        Match_SetPlayerMotion(player, kind, duration, 1.0f, 1.0f, 1.0f, 1.0f);
}

void Fx_Sound(int32_t n)
{
    Snd_PlayEffect(n);
}

void Fx_Popup(int32_t kind, int player, int32_t value, bool raise, float lower)
{
    if (!Match_IsValidPlayerIndex(player))
        return;
    const SVector3 pos = Match_GetPlayerUnitPos(player, raise);
    // The lower value is taken off z after the raised or unraised position is found, so the two
    // settings add up.
    Match_PopupView().AddPopup(kind, value, player, Board_Vector(pos.x, pos.y, pos.z - lower), 1, 200, false);
}

void Fx_Miss(int player, bool raise)
{
    // The popup and motion skip an invalid player, but the sound plays regardless.
    Fx_Popup(7, player, -1, raise);
    Fx_Sound(19);
    Fx_Motion(player, 2);
}

void Fx_CameraTo(int player, float zoom, float speed)
{
    if (Match_IsValidPlayerIndex(player))
        View_MoveCameraTo(Match_GetPlayerUnitPos(player, true), zoom, speed);
}

void Fx_CameraToCentre(float zoom, float speed)
{
    View_MoveCameraTo(Board_Vector(0.0f, 0.0f, 0.0f), zoom, speed);
}

int32_t Fx_Damage(int attacker, int target, int32_t amount, bool bypassModifiers, bool popup, bool motion,
                  bool voice)
{
    return Rule_DamagePlayer(attacker, target, amount, bypassModifiers, popup, motion, voice, false);
}

void Fx_KnockOut(int player)
{
    Rule_KnockOutPlayer(player, kKnockOutOther);
}

void Fx_Revive(int player)
{
    Rule_OnPlayerRevived(player);
}

int Fx_Heal(int player, int amount, bool overHeal)
{
    return Match_HealPlayer(player, amount, overHeal, true, false);
}

void Fx_GainStars(int player, int amount, int burst, int argument)
{
    // Amounts of 0 or less are dropped, so a negative gain cannot turn into a loss.
    if (amount > 0)
        Match_AddStars(player, amount, burst, argument, true, true);
}

int Fx_TakeStars(int player, int amount)
{
    // Returns what the removal reports, or 0 when nothing was asked for, so callers can pass the
    // result on as a gain.
    return amount > 0 ? Match_RemoveStars(player, amount, true) : 0;
}

void Fx_Draw(int player, int count)
{
    if (CInGamePlayer* r = Match_GetPlayer(player))
        Match_DrawCardsToHand(*r, count, false);
}

void Fx_DiscardHand(int player)
{
    CInGamePlayer* r = Match_GetPlayer(player);
    if (!r)
        return;
    // The loop walks a copy, so a change to r->hand during a discard cannot invalidate it.
    const std::vector<SHandCard> hand = r->hand;
    for (const SHandCard& c : hand)
        Match_DiscardCard(c.cardId, player, 3, c.toDiscard != 0);
    // Cleared only after the loop, which leaves the hand empty whatever the discards did to it.
    r->hand.clear();
}

void Fx_GiveCard(int player, int32_t cardId, uint8_t toDiscard)
{
    SHandCard entry;
    entry.cardId = cardId;
    entry.flipped = 0;
    entry.toDiscard = toDiscard;
    // Goes through Fx_GiveEntry for its index check.
    Fx_GiveEntry(player, entry);
}

void Fx_GiveEntry(int player, const SHandCard& entry)
{
    if (Match_IsValidPlayerIndex(player))
        Db_GiveCardToPlayer(player, entry, -1);
}

void Fx_Status(int player, int32_t cardId, int32_t turns, int32_t source, int32_t stacks, bool add, int32_t extra)
{
    // Rule_MakeStatusEffect takes extra before stacks, the reverse of this function's parameters.
    // All are integers, so a swap would compile unnoticed.
    Rule_ApplyStatusEffect(Rule_MakeStatusEffect(cardId, turns, source, extra, stacks), player, add, 999);
}

void Fx_FieldEffect(int32_t cardId, int32_t turns, int32_t source)
{
    Rule_AddFieldEffect(Rule_MakeStatusEffect(cardId, turns, source, -1, 1));
}

int32_t Fx_CardTurns(int32_t cardId)
{
    const SCardDef* def = Db_FindCard(cardId);
    // An unknown card lasts 0 turns.
    return def ? def->effectTurns : 0;
}

void Fx_Queue(const SPlayerEvent& event)
{
    g_PlayerEventQueue.push_back(event);
}

SPlayerEvent Fx_Event(int player, int32_t kind)
{
    // Only player and kind are set; the handler fills in what else it needs before passing the
    // event to Fx_Queue.
    SPlayerEvent e;
    e.player = player;
    e.kind = kind;
    return e;
}

int32_t Fx_Co(int32_t cardId)
{
    return Db_GetCoopCardVariant(cardId, true);
}

void Fx_StarSpritesFromCorner(int player, int count, int32_t motion, int owner, bool lossCorner)
{
    const CInGamePlayer* r = Match_GetPlayer(player);
    if (!r)
        return;
    const int dy = lossCorner ? 420 : 440;
    const int oy = lossCorner ? 210 : 220;
    // Slots 0 to 3 form a grid of two columns and two rows around the screen centre. At 1920 by
    // 1080, slot 3 starts at x = 600 + 960 - 300 = 1260 and y = 440 + 540 - 220 = 760, or 750 with
    // lossCorner.
    const float x = float((r->turnSlot % 2) * 600 + g_ResolutionWidth / 2 - 300);
    const float y = float((r->turnSlot / 2) * dy + g_ResolutionHeight / 2 - oy);
    for (int k = 0; k < count; ++k)
        Match_SpawnPickup(motion, owner, x, y, 0);
}

void Fx_StarSpritesFromCentre(int count, int32_t motion, int owner)
{
    for (int k = 0; k < count; ++k)
        Match_SpawnPickup(motion, owner, float(g_ResolutionWidth / 2), float(g_ResolutionHeight / 2), 0);
}

bool Fx_IsLocalHuman(int player)
{
    const CInGamePlayer* r = Match_GetPlayer(player);
    // A missing player counts as not local.
    return r && r->controllerKind == 1;
}

void Fx_Achievement(int32_t id)
{
    Net_UnlockAchievement(id);
}
