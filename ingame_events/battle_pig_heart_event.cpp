/*
 * Flies a heart picture from one combatant to a destination in the battle view, then records a
 * value for a player. Start fixes both ends from the combatants' screen places, and Update runs
 * three stages: a swaying rise, an arced flight, and a growing fade. Draw reads only the sprite
 * values that Update or Start wrote last. The value is recorded when the fade ends, just before
 * the event deactivates itself.
 */
#include "ingame_events/battle_pig_heart_event.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/texture.h"
#include "ingame_events/hyper_event_textures.h"
#include "match/state/battle_state.h"
#include "match/state/game_event_stack.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "shell/base/display_state.h"
#include "sound/effect_table.h"

namespace {

constexpr float kPi = 3.14159265f;

CTexture* (*g_BattleHeartPicture)() = nullptr;

} // namespace

void Evt_SetBattleHeartPicture(CTexture* (*picture)())
{
    g_BattleHeartPicture = picture;
}

CTexture* Evt_BattleHeartPicture()
{
    // The installed picture is used only once it is loaded; until then the heart item texture
    // stands in. The result can still be null, which Draw tests.
    if (g_BattleHeartPicture)
        if (CTexture* t = g_BattleHeartPicture(); t && t->IsLoaded())
            return t;
    Evt_LoadHeartItemTexture();
    return g_HeartItemTexture;
}

void Battle_GetCombatantScreenPos(int n, float out[2])
{
    const int side = std::clamp(n, 0, 1);
    // On a screen 1600 wide, side 0 is at 550 and side 1 at 1050, each shifted by the combatant's
    // own offset.
    out[0] = 500.0f * float(side) + float(g_ResolutionWidth) / 2.0f - 250.0f + g_Battle.combatants[side].offsetX;
    out[1] = float(g_ResolutionHeight) / 2.0f;
}

void Match_AddPigHeartEntry(int32_t value, int32_t player)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return;
    // Only values that are valid player indices are kept unique; other values may be added
    // repeatedly.
    if (Match_IsValidPlayerIndex(value) && p->eventVariables.Contains(value))
        return;
    p->eventVariables.Add(value);
}

CQZAGameEvent_VBK2019_BattlePigHeart::CQZAGameEvent_VBK2019_BattlePigHeart()
{
    m_DrawFlag = 1;
}

void CQZAGameEvent_VBK2019_BattlePigHeart::Start(int32_t destinationSlot, int32_t riseSlot, int32_t value,
                                                 int32_t player)
{
    m_Value = value;
    m_Player = player;
    m_Stage = 0;
    m_Speed = 0.5f;
    Battle_GetCombatantScreenPos(riseSlot, m_A);
    m_A[1] += 40.0f;
    m_Current[0] = m_A[0];
    m_Current[1] = m_A[1];
    m_Offset[0] = m_Offset[1] = 0.0f;
    m_Step[0] = m_Step[1] = 0.0f;
    Battle_GetCombatantScreenPos(destinationSlot, m_B);
    m_Arrived = 0;
    m_Scale = 0.0f;
    m_Direction = m_B[0] < m_A[0] ? 1 : 0;
    m_SpriteScale = 0.0f;
    m_SpritePos[0] = m_Current[0];
    m_SpritePos[1] = m_Current[1];
    m_Colour = 0xFFFFFFFFu;
    m_Blend = 1;
    m_Active = 1;
}

void CQZAGameEvent_VBK2019_BattlePigHeart::Update()
{
    switch (m_Stage) {
    case 0: {
        // Progress from 0 to 0.6 over a climb of 100 pixels, also used as the scale. At 50 pixels
        // it is 0.3 and the cosine is 0, so the heart sways away from its destination in the first
        // half and back in the second.
        const float s = 0.6f * (m_Current[1] - m_A[1]) / -100.0f;
        m_Current[1] -= 1.1f * m_Speed;
        m_Scale = std::min(s, 0.6f);
        const float swing = std::cos(kPi * s / 0.6f);
        m_Current[0] += m_Direction == 1 ? swing : -swing;
        if (m_Scale >= 0.6f) {
            // The start is moved to where the rise ended, so that the flight's steps and arc are
            // measured from there.
            m_A[0] = m_Current[0];
            m_A[1] = m_Current[1];
            m_Step[0] = (m_B[0] - m_A[0]) / 200.0f;
            m_Step[1] = (m_B[1] - m_A[1]) / 200.0f;
            SetStage(1, false);
        }
        break;
    }
    case 1: {
        m_Current[0] += m_Step[0] * m_Speed;
        m_Current[1] += m_Step[1] * m_Speed;
        const float span = m_B[0] - m_A[0];
        // The lift is 0 at both ends and 60 pixels halfway. The test for a zero span avoids a
        // division by zero.
        m_Offset[1] = span != 0.0f ? -60.0f * std::sin(kPi * (m_Current[0] - m_A[0]) / span) : 0.0f;
        const bool passed = m_Direction == 1 ? m_Current[0] < m_B[0] : m_Current[0] > m_B[0];
        // The time limit also ends a flight with no horizontal distance, where passing the
        // destination can't happen.
        if (m_StageTime >= 5.0f || passed) {
            m_Arrived = 1;
            m_Current[0] = m_B[0];
            m_Current[1] = m_B[1];
            m_Blend = 2;
            Snd_PlayEffect(10);
            SetStage(2, false);
        }
        break;
    }
    case 2:
        m_Scale += 0.04f;
        // Alpha falls from 255 at scale 0.6 to about half at 0.95 and 0 at 1.3. The last step
        // reaches about 1.32, where the unclamped result is negative and must not be cast to
        // unsigned.
        m_Colour = (uint32_t(std::clamp(255.0f - 255.0f * (m_Scale - 0.6f) / 0.7f, 0.0f, 255.0f)) << 24) |
                   0x00FFFFFFu;
        if (m_Scale >= 1.3f) {
            Match_AddPigHeartEntry(m_Value, m_Player);
            Deactivate();
        }
        break;
    default:
        break;
    }
    m_Speed += 0.007f;
    m_SpriteScale = m_Scale;
    m_SpritePos[0] = m_Current[0] + m_Offset[0];
    m_SpritePos[1] = m_Current[1] + m_Offset[1];
}

void CQZAGameEvent_VBK2019_BattlePigHeart::Draw()
{
    if (!IsActive())
        return;
    CTexture* t = Evt_BattleHeartPicture();
    if (!t)
        return;
    const float hw = float(t->GetWidth()) / 2.0f * m_SpriteScale, hh = float(t->GetHeight()) / 2.0f * m_SpriteScale;
    t->DrawRectRotated(int(m_SpritePos[0] - hw), int(m_SpritePos[1] - hh), int(m_SpritePos[0] + hw),
                       int(m_SpritePos[1] + hh), 0.0f, 0, 0, t->GetWidth(), t->GetHeight(), 0, m_Colour, m_Blend, 0,
                       0.5f, 0.5f);
}

std::unique_ptr<CQZAGameEvent_VBK2019_BattlePigHeart> Evt_MakeBattlePigHeart()
{
    return std::make_unique<CQZAGameEvent_VBK2019_BattlePigHeart>();
}

bool Evt_StartBattlePigHeart(int32_t destinationSlot, int32_t riseSlot, int32_t value, int32_t player)
{
    auto* event =
        dynamic_cast<CQZAGameEvent_VBK2019_BattlePigHeart*>(g_GameEventSlots[GameEventSlotBattlePigHeart]);
    // All checks come before Start, so a refused call leaves the event and the stack untouched.
    // The value itself is not checked.
    if (!event || !Match_IsValidPlayerIndex(player) || destinationSlot < 0 || destinationSlot > 1 || riseSlot < 0 ||
        riseSlot > 1)
        return false;
    event->Start(destinationSlot, riseSlot, value, player);
    g_GameEventStack.push_back(event);
    return true;
}
