/*
 * Puts a YES or NO question to one player, about fighting another unit or about helping a team
 * mate, and carries out a YES. Everything lives in g_BattleChallengePrompt, where choice is 0 for
 * YES, 1 for NO and -1 for none. View_StartBattleChallenge fills it; each
 * View_UpdateBattleChallenge then looks for a forced answer, the local human's click, the
 * computer's decision or a message from another machine, and acts in the same frame. Answers given
 * by a local human or computer are sent out, which is what the receiving branch waits for. The
 * drawing functions only read the prompt.
 */
#include "matchview/battle_challenge_prompt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/field_info.h"
#include "database/head_anchors.h"
#include "engine/debug_log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/shared_label_buttons.h"
#include "match/match_scene.h"
#include "match/state/coop_profile_calls.h"
#include "match/state/game_messages.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/norma_goals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_event.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/unit_motions.h"
#include "match/winner_check.h"
#include "matchview/board_view_services.h"
#include "matchview/effect_assets.h"
#include "matchview/game_message_texts.h"
#include "matchview/hp_plate.h"
#include "matchview/hud_draw.h"
#include "matchview/message_bubble.h"
#include "matchview/unit_draw_list.h"
#include "platform/d3dx/d3dx_shader.h"
#include "rules/status_effects.h"
#include "shell/base/display_state.h"
#include "shell/board_piece_textures.h"
#include "shell/interface_sheets.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"
#include "text/text_format.h"

namespace {

constexpr int kPromptYesStyle = 70;
constexpr int kPromptNoStyle = 71;
constexpr int kRevivalCostMessage = 317; // "GAME_MESSAGE_REVIVETEAMMATE", with the cost

// Serves two places: false makes the update answer YES without asking, and in ApplyYes it lets the
// challenger keep its remaining steps. A missing player also gives false.
bool CanDecline(int c)
{
    const CInGamePlayer* p = Match_GetPlayer(c);
    if (!p)
        return false;
    return p->unitId != 10027 && !Rule_RecordHasStatus(*p, 2558) && !Rule_RecordHasStatus(*p, 2590) &&
           !Rule_RecordHasStatus(*p, 2595);
}

bool OnTeam(int c, int t)
{
    const CInGamePlayer* p = Match_GetPlayer(c);
    return p && Match_IsSameTeam(*p, t);
}

void SendChoice(int challenger, int choice)
{
    // The choice travels in byte 8, the same byte the update reads back from a received message.
    SGamePacket message = Match_MakeGameMessage(kBattleChallengeMessageKind);
    message[8] = uint8_t(choice);
    Match_SendGameMessage(challenger, message, kBattleChallengeChannel);
}

// Counts the records of either side, those past the first four included. A knocked-out target has
// 0 HP and so is not among them.
int LivingOthers(int c)
{
    int n = 0;
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (int(i) != c && g_Players[i].hp > 0)
            ++n;
    return n;
}

// The computer's answer (0 YES, 1 NO).
int ComputerChoice(const SBattleChallengePrompt& b)
{
    const CInGamePlayer& c = g_Players[size_t(b.challenger)];
    const CInGamePlayer& t = g_Players[size_t(b.target)];
    // A wounded team mate is always healed. A revival is bought when it costs at most 20, or when
    // at most one other unit still stands: a cost of 25 with two others standing gives NO.
    if (b.rescue && !Match_IsCoopBoss(c)) {
        if (t.hp > 0)
            return t.hp < t.maxHp ? 0 : 1;
        if (b.cost <= 20)
            return 0;
        return LivingOthers(b.challenger) <= 1 ? 0 : 1;
    }
    // A co-op boss skips the rescue rules above, so its answer about a team mate is NO.
    if (OnTeam(b.challenger, b.target))
        return 1;
    // TODO(battle22): p = Rule_RateBattleForComputer(c, t, c's unit is not 20011) once the battle
    // model lands; until then the computer scores every battle 0 before the panel terms.
    int p = 0;
    const int panel = c.panel;
    // A position outside the board counts as kind 0, which adds nothing to the score.
    const int k = panel >= 0 && size_t(panel) < g_Board.panels.size() ? g_Board.panels[size_t(panel)].GetCurrentKind() : 0;
    switch (k) {
    case 6:
    case 10:
        p -= 15;
        [[fallthrough]];
    case 2:
    case 4:
    case 5:
    case 8:
    case 9:
        // With the norma reached and the challenger away from its home panel, the score rises by a
        // flat 40; otherwise lost HP drives it. At 2 of 5 HP that is 5 * 3 + 10 = 25, and on kinds
        // 6 and 10 the 15 taken off above leaves 10.
        if (Match_IsNormaReached(c.normaType, b.challenger, true) && c.panel != c.homePanel)
            p += 40;
        else
            p += 5 * (c.maxHp - c.hp) + 10;
        break;
    case 21:
    case 22:
    case 23:
    case 24:
        p += 10;
        break;
    default:
        // Kinds 3 and 20 add the neutral unit's term while one is met (not kept yet).
        break;
    }
    // p works as a chance in percent: rand() % 100 gives 0 to 99, so 25 passes for 25 of the 100
    // values, and 0 or less never passes.
    if (p > std::rand() % 100)
        return 0;
    // A boss that failed the roll still fights unless all three conditions hold. With status 2505
    // and 2 steps left, it lets a target with 3 HP go but attacks one with 2 HP.
    if (Match_IsCoopBoss(c)) {
        const bool hold = Rule_RecordHasStatus(c, 2505) && t.hp > 2 && c.stepsLeft > 1;
        return hold ? 1 : 0;
    }
    return 1;
}

// Carries out a YES and closes the prompt, whichever way it goes: battle, heal, revival or too few
// stars. The price is first compared with the stars here, so a YES the challenger cannot pay for
// ends with the failure sound and lines, and nobody is revived.
void ApplyYes(SBattleChallengePrompt& b)
{
    CInGamePlayer& c = g_Players[size_t(b.challenger)];
    CInGamePlayer& t = g_Players[size_t(b.target)];
    if (!b.rescue) {
        // The battle is not fought here; it is queued as an event that holds the target and the
        // panel where they met.
        SPlayerEvent e;
        e.player = b.challenger;
        e.kind = 2;
        e.param[0] = b.target;
        e.param[1] = 0;
        e.param[2] = c.panel;
        e.param[3] = 1;
        g_PlayerEventQueue.push_back(e);
        if (t.controllerKind == kControllerLocalHuman)
            g_LocalHumanChallenged = 1;
        // The challenge ends the move. A challenger that had no choice keeps its remaining steps.
        if (CanDecline(b.challenger))
            c.stepsLeft = 0;
    } else if (t.hp > 0) {
        // The stars depend on the amount healed, so a heal that restores nothing earns nothing.
        const int healed = Match_HealPlayer(b.target, 1, false, true, false);
        if (healed > 0 && c.unitId == 20029)
            Match_AddStars(b.challenger, 5, 2, -1, false, false);
    } else if (Match_GetStars(c) >= b.cost) {
        Match_RemoveStars(b.challenger, b.cost, false);
        // A challenger with steps left keeps its present motion.
        if (c.stepsLeft < 1)
            Match_SetPlayerMotion(b.challenger, 1, -1, 1.0f, 1.0f, 1.0f, 1.0f);
        // The effects are reset before the HP is filled, so t.hp takes maxHp as it stands after
        // the reset. Match_OnPlayerRevived has to come after the HP.
        Rule_ResetEffectsOnRevive(b.target);
        t.hp = t.maxHp;
        Match_SetPlayerMotion(b.target, 1, -1, 1.0f, 1.0f, 1.0f, 1.0f);
        t.koInBattle = 0;
        t.koMark = 0;
        Match_OnPlayerRevived(b.target);
        Snd_PlayEffect(14);
        Snd_PlayCharacterVoice(c.unitId, 38, c.controllerKind, b.challenger, -1, nullptr, -1.0f, false);
        Snd_PlayCharacterVoice(t.unitId, 5, t.controllerKind, b.target, -1, nullptr, -1.0f, false);
    } else {
        if (c.stepsLeft < 1)
            Match_SetPlayerMotion(b.challenger, 2, -1, 1.0f, 1.0f, 1.0f, 1.0f);
        Snd_PlayEffect(19);
        Snd_PlayCharacterVoice(c.unitId, 45, c.controllerKind, b.challenger, -1, nullptr, -1.0f, false);
        Snd_PlayCharacterVoice(t.unitId, 6, t.controllerKind, b.target, -1, nullptr, -1.0f, false);
    }
    View_SetMessageBubbleDuration(10);
    b.active = 0;
    View_ResetCameraPan();
}

constexpr int kRingMaskSlot = 5; // g_PlayerRings: the ring mask

// The face of a medallion: the head rectangle of the look in the given pose, taken from the
// player's second unit render through the ring mask, drawn mirrored into (x + a, y - b)-(x - a,
// y + b). Nothing without the render or the mask shader.
void DrawPortraitFace(int player, int x, int y, int a, int b, int expression, uint32_t colour)
{
    const CInGamePlayer& p = g_Players[size_t(player)];
    CTexture* render = Eng_GetIndexedRenderTarget(player, true);
    CPixelShader* shader = g_AlphaMaskCoordsShader;
    ID3DXConstantTable* table = shader ? shader->GetConstantTable() : nullptr;
    if (!render || !table)
        return;
    // The pose is changed on a copy, so the player's own look keeps its pose.
    SUnitLook posed = p.looks[p.activeLook == 1 ? 1 : 0];
    posed.pose = expression;
    // Under their status these two units use a second set of poses 6 further on: expression 4
    // becomes pose 10.
    if ((p.unitId == 20020 && Rule_HasStatusEffect(player, 3001)) ||
        (p.unitId == 20024 && Rule_HasStatusEffect(player, 3005)))
        posed.pose += 6;
    const SHeadRect s = Db_GetUnitHeadRect(p.unitId, posed, 120, 120);
    Eng_SetPixelShader(shader);
    Eng_SetTexture(g_PlayerRings[kRingMaskSlot], 1);
    // Passes the corner and size of the head rectangle as fractions of a 256 x 256 render. An x0
    // of 64 and an x1 of 184 give 0.25 and 0.46875.
    const float coords[4] = {float(s.x0) / 256.0f, float(s.y0) / 256.0f, float(s.x1 - s.x0) / 256.0f,
                             float(s.y1 - s.y0) / 256.0f};
    table->SetFloatArray(Eng_GetDevice(), "SamplerTexCoords", coords, 4);
    render->DrawRectInclusive(x + a, y - b, x - a, y + b, 0.0f, s.x0, s.y0, s.x1, s.y1, colour, 1);
    // The shader and texture stage 1 stay set on the device until changed, so both are cleared
    // before anything else is drawn.
    Eng_SetPixelShader(nullptr);
    Eng_SetTexture(nullptr, 1);
}

} // namespace

// Opens the prompt last, when both players are valid and the cost for a team mate is known.
// Whether the question is really put is settled by the first update, which may answer it at once.
void View_StartBattleChallenge(int challenger, int target)
{
    SBattleChallengePrompt& b = g_BattleChallengePrompt;
    b.timer = 0;
    b.choice = -1;
    b.challenger = challenger;
    b.target = target;
    b.decided = 0;
    b.rescue = 0;
    b.cost = 0;
    b.costText.clear();
    if (!Match_IsValidPlayerIndex(challenger) || !Match_IsValidPlayerIndex(target)) {
        // Nothing to ask: the prompt stays closed.
        Eng_DebugLog("  Battle challenge between %d and %d refused\n", challenger, target);
        return;
    }
    if (OnTeam(challenger, target)) {
        b.rescue = 1;
        // Unlock 19 is tested first and so wins over 18. A target at level 4 costs 15 without
        // either, 12 with unlock 18 and 9 with 19; at level 1 the revival is free.
        const int perLevel = Match_HasCoopUnlock(challenger, 19) ? 3 : Match_HasCoopUnlock(challenger, 18) ? 4 : 5;
        b.cost = std::max(0, perLevel * (g_Players[size_t(target)].level - 1));
        b.costText = Text_FormatNumbers(View_GetGameMessageText(kRevivalCostMessage).text, b.cost, 0);
    }
    b.active = 1;
    View_MoveCameraTo(Match_GetPlayerUnitPos(challenger, true), 1.0f, 0.05f);
}

void View_UpdateBattleChallenge()
{
    SBattleChallengePrompt& b = g_BattleChallengePrompt;
    if (!b.active)
        return;
    // Checked again in every frame, because the indexes go straight into g_Players from here on.
    if (!Match_IsValidPlayerIndex(b.challenger) || !Match_IsValidPlayerIndex(b.target)) {
        b.active = 0;
        return;
    }
    const int c = b.challenger, t = b.target;
    const CInGamePlayer& cp = g_Players[size_t(c)];
    const CInGamePlayer& tp = g_Players[size_t(t)];
    // While undecided, choice is only the button under the mouse. It is cleared each frame so that
    // the highlight goes when the mouse leaves.
    b.choice = -1;
    if (!b.decided) {
        if (b.rescue) {
            // Help needs unlock 16 and a target below full HP; otherwise the prompt closes with NO
            // in this same update, without showing a message.
            if (!Match_HasCoopUnlock(c, 16) || tp.hp >= tp.maxHp) {
                b.choice = 1;
                b.decided = 1;
            }
        } else if (!OnTeam(c, t)) {
            if (Rule_RecordHasStatus(tp, 135)) {
                Snd_PlayEffectWithAnnouncerFallback(89);
                b.choice = 0;
                b.decided = 1;
            } else if (!CanDecline(c) || (Match_IsCoopBoss(cp) && !Rule_RecordHasStatus(cp, 2505)) ||
                       (c >= 4 && cp.unitId == 10002)) {
                // This also takes every boss without status 2505, so ComputerChoice is asked about
                // a battle only for bosses that have it.
                b.choice = 0;
                b.decided = 1;
            }
        }
    }
    // A forced answer skips this whole block: no message is shown and nothing is sent.
    if (!b.decided) {
        const int w = g_ResolutionWidth, h = g_ResolutionHeight;
        if (!b.rescue)
            View_ShowGameMessage(315, w / 2, h / 2 - 150, -1, true, -1);
        else if (tp.hp > 0)
            View_ShowGameMessage(316, w / 2, h / 2 - 150, -1, true, -1);
        else
            View_ShowGameMessage(312, w / 2, h / 2 - 150, -1, true, -1); // the cost text
        const int32_t kind = cp.controllerKind;
        if (kind == kControllerLocalHuman) {
            int hovered = -1;
            View_HitTestPromptButtons(g_MatchInput, hovered, 140);
            b.choice = hovered;
            if (hovered >= 0 && g_MatchInput.leftButton == INPUT_PRESSED && !g_BoardInputHold) {
                // Marks the click as used, so that code reading this input later does not take it
                // for a fresh press.
                g_MatchInput.leftButton = INPUT_HELD;
                b.decided = 1;
            } else if (b.timer > 100 && cp.autoPlay) {
                // Under automatic play the player helps a team mate but declines a battle,
                // whatever the mouse points at.
                b.choice = b.rescue ? 0 : 1;
                b.decided = 1;
            }
            if (b.decided) {
                SendChoice(c, b.choice);
                Snd_PlayEffect(b.choice == 0 ? 1 : 2);
            }
        } else if (kind == kControllerLocalCpu) {
            // The computer waits about 100 frames, so the question can be seen. Its answer
            // contains a random roll, so the result is sent rather than left for each machine to
            // roll.
            if (b.timer > 100) {
                b.choice = ComputerChoice(b);
                b.decided = 1;
                SendChoice(c, b.choice);
            }
        } else {
            SGamePacket message{};
            if (Match_ReceiveGameMessage(c, message, kBattleChallengeChannel) &&
                Match_GetMessageWord(message, 0) == kBattleChallengeMessageKind) {
                const int choice = message[8];
                // Any other value is dropped and the prompt keeps waiting. If stored, it would
                // mark the prompt decided while neither branch below closed it.
                if (choice == 0 || choice == 1) {
                    b.choice = choice;
                    b.decided = 1;
                } else {
                    Eng_DebugLog("  Battle challenge answer of player %d refused: %d\n", c, choice);
                }
            }
        }
    }
    // The test of decided is essential: merely pointing at a button already puts 0 or 1 into
    // choice.
    if (b.decided && b.choice == 0) {
        ApplyYes(b);
    } else if (b.decided && b.choice == 1) {
        View_SetMessageBubbleDuration(10);
        if (g_GameMode == GameModeCandy)
            g_Players[size_t(c)].candyExchanged = 0;
        b.active = 0;
    }
    ++b.timer;
}

// At a height of 1080, scale 1 and dy 50 the row lies at 540 + 29 + 50 + 46 = 665. Zooming in to
// scale 2 halves the last term to 23. The row never comes closer than 220 pixels to the bottom,
// and a scale of 0 or less counts as 1 to avoid the division.
int View_PromptButtonRowY(int dy)
{
    const int h = g_ResolutionHeight;
    const float scale = View_GetCameraScale();
    const int y = h / 2 - int(float(h - 720) * -0.08333f) + dy + int(46.0f / (scale > 0.0f ? scale : 1.0f));
    return std::min(y, h - 220);
}

// Sets out to 0 over YES, 1 over NO and -1 elsewhere, or while the network sync is not idle, which
// blocks clicks too. At a width of 1280 and dx 140 the centres are x 500 and 780. The row offset
// is fixed at 50 here, so whoever draws the buttons must pass the same.
void View_HitTestPromptButtons(const SInputState& input, int& out, int dx)
{
    out = -1;
    View_DragCamera();
    const int y = View_PromptButtonRowY(50);
    for (int i = 0; i < 2; ++i) {
        const int x = g_ResolutionWidth / 2 - dx + 280 * i;
        if (x - 76 < input.mouseX && input.mouseX < x + 76 && y - 60 < input.mouseY && input.mouseY < y + 64 &&
            Match_IsNetworkSyncIdle())
            out = i;
    }
}

void View_DrawBattleChallenge()
{
    const SBattleChallengePrompt& b = g_BattleChallengePrompt;
    if (!b.active)
        return;
    const CInGamePlayer* t = Match_GetPlayer(b.target);
    if (!t)
        return;
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    View_DrawUnitPortrait(b.target, w / 2, h / 2, t->hp == 0 ? 4 : 0, 60, 60, 0xFFFFFFFFu, 0xFFFFFFFFu);
    Profile_DrawPlayerHpPlate(b.target, float(w / 2), float(h / 2 + 130), 0.0f, 0.8f, 0.8f, 1.0f, 0x99FFFFFFu);
    // 140 and 50 have to agree with the hit test, or the clickable areas would part from the drawn
    // buttons.
    View_DrawPromptButtons(&b.challenger, &b.choice, 140, 50);
}

void View_DrawUnitPortrait(int player, int x, int y, int expression, int widthSize, int heightSize,
                           uint32_t faceColour, uint32_t frameColour)
{
    if (!Match_IsValidPlayerIndex(player))
        return;
    constexpr float kTau = 6.28318531f;
    // The disc and frame scale with widthSize alone, 60 being full size; heightSize affects only
    // the face.
    const float s = float(widthSize) / 60.0f;
    // One full turn takes 5000 frames, so a counter of 1250 gives 90 degrees. The remainder keeps
    // the angle from growing and joins up without a jump.
    const float theta = kTau * float(g_MatchFrameCounter % 5000) / 5000.0f;
    const float degrees = theta * 180.0f / 3.14159265f;
    const int ci = View_GetColourIndex(player);
    // Colours 0 to 3 lie in a grid of two columns: colour 3 is column 1, row 1, with its disc at
    // (580, 330) and its frame at (180, 180). Colours from 4 up share one disc and one frame.
    const int col = ci % 2, row = ci / 2;
    // The disc, turning: mirrored and turning the other way in the left column's colours.
    const int r = int(64.0f * s);
    if (ci >= 4) {
        View_HudDrawTurned(g_HudPlayerSheet, {540, 0, 719, 179}, x - r, y - r, x + r, y + r, degrees, frameColour);
    } else {
        const SCardSheetRect disc = {400 + 180 * col, 150 + 180 * row, 579 + 180 * col, 329 + 180 * row};
        if (col == 1)
            View_HudDrawTurned(g_HudMenuSheet, disc, x - r, y - r, x + r, y + r, degrees, frameColour);
        else
            View_HudDrawTurned(g_HudMenuSheet, disc, x + r, y - r, x - r, y + r, -degrees, frameColour);
    }
    DrawPortraitFace(player, x, y, int(1.3f * float(widthSize)), int(1.3f * float(heightSize)), expression,
                     faceColour);
    // The frame, on a grey backing when it is drawn opaque.
    const SCardSheetRect frame =
        ci >= 4 ? SCardSheetRect{360, 0, 539, 179} : SCardSheetRect{180 * col, 180 * row, 180 * col + 179, 180 * row + 179};
    if ((frameColour >> 24) == 0xFF) {
        const int back = int(95.0f * s);
        View_HudDraw(g_HudPlayerSheet, frame, x - back, y - back, x + back, y + back, 0xFF808080u);
    }
    const int f = int(90.0f * s);
    // The frame turns against its disc for each colour: in column 0 the disc goes backwards and
    // the frame forwards, elsewhere the reverse.
    const bool backwards = ci >= 4 || ci % 2 == 1;
    View_HudDrawTurned(g_HudPlayerSheet, frame, x - f, y - f, x + f, y + f, backwards ? -degrees : degrees,
                       frameColour);
}

void View_DrawPromptButtons(const int* owner, const int* hovered, int dx, int dy)
{
    if (!owner)
        return;
    const CInGamePlayer* o = Match_GetPlayer(*owner);
    // Buttons appear only on the machine whose human is asked; for a computer or remote challenger
    // the prompt is drawn without them.
    if (!o || o->controllerKind != kControllerLocalHuman)
        return;
    const int y = View_PromptButtonRowY(dy);
    for (int i = 0; i < 2; ++i) {
        // The button objects are shared, so position, colour and pulse are set again before each
        // draw instead of relying on what the last user left.
        CQZALabelButton* b = Menu_GetSharedLabelButton(i == 0 ? kPromptYesStyle : kPromptNoStyle);
        b->SetPosition(float(g_ResolutionWidth / 2 - dx + 280 * i), float(y));
        b->SetColor(hovered && *hovered == i ? 0xFFFFFFFFu : 0xFF7F7F7Fu);
        b->SetPulseClock(&g_MatchFrameCounter, 0.2f);
        b->SetPulse(true);
        // The colour of the choice stands: no hover tint of the button's own.
        b->SetHoverHighlight(false);
        b->Draw();
    }
}
