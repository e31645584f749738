// What the players see of a snowball fight over the board: the intro with the two sides' faces
// sliding in on the stage band and the logo building up, then the team panel below the middle
// with every participant's face, the team labels, the round plate, the thinking bubbles, the
// played cards and the card button; and the dropped snow. The fight's pictures are loaded with
// the mode's graphics.
#include <algorithm>
#include <cmath>
#include <string>

#include "board/board_sprites.h"
#include "engine/graphics/texture.h"
#include "ingame_events/card_select_event.h"
#include "ingame_events/snowball_fight_event.h"
#include "ingame_events/snowball_fight_looks.h"
#include "match/state/game_event_stack.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"

namespace {

// These values index both kTextureNames and g_FightTextures, so a new picture needs its entry at
// the same place in the enum and in the name list. The three thinking entries must stay next to
// each other, because DrawPanel adds the bubble frame to TexThinking0.
enum : int {
    TexIcon, TexBase, TexSnowball, TexShowdown, TexBall, TexVersus, TexBand, TexTeam1, TexTeam2, TexRound,
    TexCardButton, TexThinking0, TexThinking1, TexThinking2, TexSnowflake, TexCount
};

// In enum order. TexIcon and TexBall name the same picture but fill separate slots:
// GetLogoBallTexture hands out the first, DrawIntro draws the second.
const char* const kTextureNames[TexCount] = {
    "events/xmas2018/snowfight/snowball_logo_ball",     "events/xmas2018/snowfight/snowball_logo_base",
    "events/xmas2018/snowfight/snowball_logo_snowball", "events/xmas2018/snowfight/snowball_logo_showdown",
    "events/xmas2018/snowfight/snowball_logo_ball",     "events/xmas2018/snowfight/snowball_logo_vs",
    "events/xmas2018/backgroundshape_snowball",         "events/xmas2018/snowfight/snowball_ui_team1",
    "events/xmas2018/snowfight/snowball_ui_team2",      "events/xmas2018/snowfight/snowball_ui_round",
    "events/xmas2018/snowfight/snowball_ui_cardbutton", "events/xmas2018/snowfight/thinking_00",
    "events/xmas2018/snowfight/thinking_01",            "events/xmas2018/snowfight/thinking_02",
    "events/xmas2018/backgroundshape_snowflake",
};

CTexture* g_FightTextures[TexCount] = {};
// Drawing callbacks set from outside. Each one is tested before it is called, so an unset callback
// leaves its part of the picture out.
SSnowballFightLooks g_Looks;

// A square picture (or a band of it) centred on (x, y).
void DrawCentred(int index, int x, int y, int halfW, int halfH, int srcW, int srcH, uint32_t colour, int blend)
{
    // The half sizes give a target 2 * halfW wide and 2 * halfH high, while the source ends on its
    // last texel, 511 for a 512 picture. An empty slot draws nothing.
    if (CTexture* t = g_FightTextures[index])
        t->DrawRect(x - halfW, y - halfH, x + halfW, y + halfH, 0.0f, 0, 0, srcW - 1, srcH - 1, colour, blend);
}

uint32_t WithAlpha(int alpha, uint32_t rgb)
{
    // Callers pass raw fade values that run below 0 or above 255, so the clamp keeps them from
    // wrapping into a wrong alpha: -50 gives 0 and 300 gives 255. The top byte of rgb is dropped,
    // so 128 with 0xA4A4A4 gives 0x80A4A4A4.
    return (uint32_t(std::clamp(alpha, 0, 255)) << 24) | (rgb & 0xFFFFFFu);
}

} // namespace

void Evt_SetSnowballFightLooks(const SSnowballFightLooks& looks)
{
    g_Looks = looks;
}

float Evt_SnowballUiScale(int w, int h)
{
    // The smaller ratio wins, so a layout made for 800 x 600 fits both ways: 1920 x 1080 gives
    // min(2.4, 1.8) = 1.8.
    return std::min(float(w) / 800.0f, float(h) / 600.0f);
}

int Evt_SnowballPanelY(int h, float s, float panelFade)
{
    const int base = h < 720 ? 80 : 124;
    // The fade term is negative and is subtracted, so the panel moves down 40 scaled pixels as it
    // fades in. At 800 x 600 with s = 1 it goes from 300 + 80 = 380 at fade 0 to 420 at fade 1.
    return h / 2 + int(float(base) * s) - int(float(int(panelFade * -40.0f)) * s);
}

int Evt_SnowballIntroPortraitX(int side, int n, int count, float slide, float s, int cx)
{
    // Faces stand 90 scaled pixels apart and side 1 mirrors side 0 about cx. With s = 1, cx = 400,
    // two faces a side and slide 100, side 0 stands at 150 and 240, side 1 at 650 and 560. The
    // last face of a side is the one nearest the middle.
    const int g = int(90.0f * s), a = g * n;
    if (side == 0)
        return int(slide) - int(260.0f * s) - g * (count - 1) + cx + a;
    return int(260.0f * s) + g * (count - 1) - int(slide) - a + cx;
}

int Evt_SnowballBubbleFrame(float thinkingTime)
{
    // Each frame lasts three units of thinking time: 0 to below 3 gives 0, 3 to below 6 gives 1, 6
    // to below 9 gives 2. From 9 on the result is -1 and the caller draws no bubble.
    const int frame = int(thinkingTime) / 3;
    return frame >= 0 && frame <= 2 ? frame : -1;
}

void CQZAGameEvent_SnowballFight::LoadTextures()
{
    for (int i = 0; i < TexCount; ++i) {
        // The slot is released before it is filled again, so a repeated load does not keep the
        // earlier picture.
        Board_ReleaseTexture(g_FightTextures[i]);
        g_FightTextures[i] = Board_LoadTexture(kTextureNames[i], ".dat", 1, 1);
    }
}

void CQZAGameEvent_SnowballFight::ReleaseTextures()
{
    for (CTexture*& texture : g_FightTextures)
        Board_ReleaseTexture(texture);
}

CTexture* CQZAGameEvent_SnowballFight::GetSnowflakeTexture()
{
    return g_FightTextures[TexSnowflake];
}

CTexture* CQZAGameEvent_SnowballFight::GetLogoBallTexture()
{
    return g_FightTextures[TexIcon];
}

CTexture* CQZAGameEvent_SnowballFight::GetBandTexture()
{
    return g_FightTextures[TexBand];
}

void CQZAGameEvent_SnowballFight::UpdateIntro()
{
    const float t = m_StageTime, dt = g_FrameDeltaMs;
    const float s = Evt_SnowballUiScale(g_ResolutionWidth, g_ResolutionHeight);
    // The step shrinks as the intro goes on, 0.6 a call at t = 0 and 0.3 at t = 3, so the faces
    // slow down as they come in. The slide stops at 100.
    if (t < 6.0f)
        m_IntroSlide = std::min(100.0f, m_IntroSlide + (6.0f - t) * 0.001f * 100.0f);
    // Far from the centre the offset follows from the time alone: 180 * s at t = 0, 60 * s at t =
    // 2. Once it is below 10 * s, shortly before t = 3, it creeps on by 6 * s a second, and from t
    // = 6 by 42 * s. The offset must start at 10 * s or more, or the approach is skipped.
    if (m_IntroBallOffset >= 10.0f * s) {
        m_IntroBallOffset = (3.0f - t) * 60.0f * s;
        m_IntroBallSize = std::min(160.0f * s, 128.0f * s - (3.0f - t) * 16.0f * s);
    } else if (t < 6.0f) {
        m_IntroBallOffset -= 6.0f * s * dt / 1000.0f;
        m_IntroBallSize += 4.0f * s * dt / 1000.0f;
    } else {
        m_IntroBallOffset -= 42.0f * s * dt / 1000.0f;
    }
}

void CQZAGameEvent_SnowballFight::DrawIntro() const
{
    const int w = g_ResolutionWidth, cx = w / 2;
    const float s = Evt_SnowballUiScale(w, g_ResolutionHeight), t = m_StageTime;
    const int cy = m_StageBand.GetCentreY(), r = int(96.0f * s);
    m_StageBand.Draw();
    int count[2] = {0, 0}, seen[2] = {0, 0};
    // The sides are counted first because a face's place depends on how many stand on its side.
    // The mask keeps the index within the two-entry arrays.
    for (const SSnowballParticipant& p : m_Participants)
        ++count[p.side & 1];
    for (const SSnowballParticipant& p : m_Participants) {
        const int side = p.side & 1;
        const int x = Evt_SnowballIntroPortraitX(side, seen[side]++, count[side], m_IntroSlide, s, cx);
        if (g_Looks.drawPortrait) {
            // Side 0 passes its right edge as the left one, which mirrors the face so that the two
            // sides are drawn facing opposite ways.
            if (side == 0)
                g_Looks.drawPortrait(p.player, t > 3.0f ? 1 : 0, x + r, cy - r, x - r, cy + r, 0, 0, 255, 255,
                                     0xFFFFFFFFu, false);
            else
                g_Looks.drawPortrait(p.player, t > 3.0f ? 1 : 0, x - r, cy - r, x + r, cy + r, 0, 0, 255, 255,
                                     0xFFFFFFFFu, false);
        }
    }
    const int q = int(128.0f * s);
    // The sine is negative before t = 3 and clamps to 0. The flash then rises to full near t = 4.6
    // and is gone again shortly after t = 6.1.
    const int flash = std::clamp(int(std::sin(t - 3.0f) * 255.0f), 0, 255);
    const int baseHalf = std::max(q, q - int((t - 1.5f) * s * 40.0f));
    DrawCentred(TexBase, cx, cy, baseHalf, baseHalf, 512, 512, WithAlpha(int((t - 2.7f) * 255.0f), 0xFFFFFF), 1);
    DrawCentred(TexSnowball, cx, cy, q, q, 512, 512, 0xFFFFFFFFu, 1);
    DrawCentred(TexSnowball, cx, cy, q, q, 512, 512, WithAlpha(flash, 0xFFFFFF), 2);
    const int a = std::clamp(int(t * 0.75f * 255.0f), 0, 255);
    // A positive offset puts the ball left of and below the centre. As UpdateIntro lowers it past
    // zero, the ball crosses the logo to the upper right.
    const int bx = cx - int(m_IntroBallOffset), by = cy + int(m_IntroBallOffset), bh = int(m_IntroBallSize);
    DrawCentred(TexBall, bx, by, bh, bh, 512, 512, WithAlpha(a, 0xFFFFFF), 1);
    // The second pass brightens the ball early on and ends at t = 2.1. At t = 1, a is 191 and the
    // pass has alpha 210.
    DrawCentred(TexBall, bx, by, bh, bh, 512, 512, WithAlpha(int(std::max(0.0f, 2.1f - t) * float(a)), 0xFFFFFF), 2);
    for (int layer : {int(TexShowdown), int(TexVersus)}) {
        DrawCentred(layer, cx, cy, q, q, 512, 512, 0xFFFFFFFFu, 1);
        DrawCentred(layer, cx, cy, q, q, 512, 512, WithAlpha(flash, 0xFFFFFF), 2);
    }
}

void CQZAGameEvent_SnowballFight::DrawPanel() const
{
    const int w = g_ResolutionWidth, h = g_ResolutionHeight, cx = w / 2;
    const float s = Evt_SnowballUiScale(w, h);
    const int alpha = int(m_PanelFade * 255.0f);
    const int y0 = Evt_SnowballPanelY(h, s, m_PanelFade), m = int(8.0f * s);
    int sum[2] = {0, 0};
    // One centre for each participant, in list order. The card loop further down reads it by the
    // same index, so a participant must not be skipped before its push_back.
    std::vector<int> centres;
    for (const SSnowballParticipant& p : m_Participants) {
        int expression = 0;
        if (p.out)
            expression = 4;
        else if (m_Stage == 12 && m_WinningSide >= 0)
            expression = p.side == m_WinningSide ? 3 : 4;
        int sl = 0, st = 0, sr = 240, sb = 120;
        if (g_Looks.headRect)
            g_Looks.headRect(p.player, expression, sl, st, sr, sb);
        // The source is taken from the top of the picture down to sb, so the aspect below divides
        // by sb itself and not by sb - st.
        st = 0;
        const float k = sb > 0 ? float(sr - sl) / float(sb) : 2.0f;
        // pw is half the drawn width but ph is the whole height. With s = 1, no highlight and the
        // default 240 x 120 source, pw = 56, k = 2 and ph = 56, so the face is 112 x 56. A full
        // highlight raises pw to 64.
        const int pw = int((p.highlightFade * 10.0f + 70.0f) * s * 0.8f);
        const int ph = 2 * int(float(pw) / k + 0.5f);
        const int side = p.side & 1, b = sum[side];
        int l, r;
        if (side == 0) {
            // Side 0 has l to the right of r, which mirrors the face. The centre taken below is
            // the same either way round.
            l = cx - m - b;
            r = cx - 2 * pw - b - m;
        } else {
            l = cx + m + b;
            r = cx + 2 * pw + m + b;
        }
        // The next face moves outward by half a face width, so neighbours overlap. At s = 1 the
        // second face of side 1 starts at cx + 64 when the first spans cx + 8 to cx + 120.
        sum[side] += int(s * (p.highlightFade * 10.0f + 70.0f) * 0.8f);
        const uint32_t colour = WithAlpha(alpha, p.highlighted && !p.out ? 0xFFFFFF : 0xA4A4A4);
        if (g_Looks.drawPortrait)
            g_Looks.drawPortrait(p.player, expression, l, y0 - ph - m, r, y0 - m, sl, st, sr, sb, colour, true);
        const int centre = (l + r) / 2;
        centres.push_back(centre);
        if (m_Stage == 1 && !p.out && !p.decided) {
            const int frame = Evt_SnowballBubbleFrame(p.thinkingTime);
            const int bx = centre + (IsAttacker(p) ? 1 : -1) * int(24.0f * s), half = int(16.0f * s);
            if (frame >= 0)
                DrawCentred(TexThinking0 + frame, bx, y0 - int(56.0f * s), half, half, 128, 128,
                            WithAlpha(alpha, 0xFFFFFF), 1);
        }
    }
    const int lw = int(192.0f * s), lh = int(19.2f * s);
    DrawCentred(TexTeam1, cx - int(128.0f * s), y0, lw, lh, 512, 64, WithAlpha(alpha, 0xFFFFFF), 1);
    DrawCentred(TexTeam2, cx + int(128.0f * s), y0, lw, lh, 512, 64, WithAlpha(alpha, 0xFFFFFF), 1);
    const int plate = int(76.8f * s);
    DrawCentred(TexRound, cx, y0 - int(25.6f * s), plate, plate, 256, 256, WithAlpha(alpha, 0xFFFFFF), 1);
    if (g_Looks.drawDigit) {
        const int d = int(14.4f * s), dy = y0 - int(19.2f * s);
        // m_Round counts from 0 and one digit is shown: round 0 shows 1, round 8 shows 9 and round
        // 9 shows 0. A negative round shows 1.
        g_Looks.drawDigit((std::max(0, m_Round) + 1) % 10, cx - d, dy - d, cx + d, dy + d, WithAlpha(alpha, 0xFFFFFF));
    }
    if (m_Stage == 1 && m_Local && !m_Local->decided && m_LocalRole != 0) {
        if (m_CardButton) {
            // The button is bright only when a card can be played and the pointer is over it. The
            // plain picture used without a button object has no hover and goes by the card alone.
            const bool lit = m_LocalCardAvailable && m_CardButton->IsHovered();
            m_CardButton->Place(float(cx), float(y0 + 51), lit ? 0xFFFFFFFFu : 0xFFC0C0C0u);
            m_CardButton->Draw();
        }
        else
            DrawCentred(TexCardButton, cx, y0 + 51, int(64.0f * 0.8f), int(24.0f * 0.8f), 256, 96,
                        m_LocalCardAvailable ? 0xFFFFFFFFu : 0xFFC0C0C0u, 1);
        if (!m_LocalCardAvailable && g_Looks.drawNoSelectMark)
            g_Looks.drawNoSelectMark(cx, y0 + 51, int(20.0f * s));
    }
    if (m_CardSelectOpen)
        if (CQZAGameEvent* cards = g_GameEventSlots[GameEventSlotCardSelect])
            cards->Draw();
    // A second pass, so that the played cards lie over the faces of both sides. The scale is 0.24
    // without highlight and 0.272 with a full one.
    for (size_t i = 0; i < m_Participants.size(); ++i) {
        const SSnowballParticipant& p = m_Participants[i];
        if (p.cardEffect != 0 && p.cardUsed && g_Looks.drawCard)
            g_Looks.drawCard(p.cardEffect, centres[i], y0, (p.highlightFade * 0.04f + 0.3f) * 0.8f);
    }
    // While a played card is shown, its display comes once more over the panel.
    if (m_Stage == 7 && g_Looks.drawCardUseDisplay)
        g_Looks.drawCardUseDisplay();
}

void CQZAGameEvent_SnowballFight::Draw()
{
    if (m_Stage == 0)
        DrawIntro();
    // Dropped pickups are drawn at any stage, over the intro but under the panel.
    for (const SSnowballParticipant& p : m_Participants)
        for (const auto& pickup : p.droppedPickups)
            pickup->Draw();
    if (m_Stage != 0)
        DrawPanel();
}
