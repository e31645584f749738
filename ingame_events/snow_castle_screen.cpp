// What the players see of a castle round: the intro on the stage band (the five pieces of the
// intro castle popping in, the logo dropping and pulsing), then the winter scene with its falling
// snowflakes, the castle in its fenced plot, the countdown and the clock, the person's tray and
// end button, the portraits with their snow, and the tally's castle counts.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "ingame_events/snow_castle_event.h"
#include "ingame_events/snow_castle_graphics.h"
#include "ingame_events/xmas2018_graphics.h"
#include "match/state/game_message_texts.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "match/state/player_resources.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "sound/effect_table.h"
#include "text/font_slots.h"

namespace {

constexpr int kRotateHint = 359, kPlaceHint = 360, kWaitingText = 358;

// Scales a layout length to pixels and cuts off the fraction: 75 at a scale of 0.5 gives 37. Sums
// of several T values can therefore differ by a pixel from one T of the sum.
int T(float v, float s)
{
    return int(v * s);
}

uint32_t White(int alpha)
{
    // Without the clamp an alpha of 300 would lose its high bit in the shift and draw as 44,
    // nearly transparent.
    return (uint32_t(std::clamp(alpha, 0, 255)) << 24) | 0xFFFFFFu;
}

// The whole picture (the cells the screen draws are its pictures' full sizes: the sky 256 x 512,
// the snow field 1024 x 512, the fence 524 x 528, the table 512 x 128, the footprints 256 x 64).
void DrawWhole(CTexture* t, int l, int top, int r, int b, int, int, uint32_t colour, int blend = 1)
{
    // The source rectangle comes from the loaded picture's real size, and the two unnamed size
    // arguments are not used. A missing texture draws nothing.
    if (t)
        t->DrawRect(l, top, r, b, 0.0f, 0, 0, t->GetImageWidth() - 1, t->GetImageHeight() - 1, colour, blend);
}

// The tray button's cell of its 256 x 256 picture, (24, 61) 81 x 135, scaled to the picture's size.
void DrawButtonCell(CTexture* t, int l, int top, int r, int b, uint32_t colour, int blend)
{
    if (!t)
        return;
    const float fx = float(t->GetImageWidth()) / 256.0f, fy = float(t->GetImageHeight()) / 256.0f;
    // The last source pixel is inclusive, hence the -1. A picture of 512 x 512 doubles the cell to
    // columns 48..209 and rows 122..391.
    t->DrawRect(l, top, r, b, 0.0f, int(24.0f * fx), int(61.0f * fy), int(105.0f * fx) - 1, int(196.0f * fy) - 1,
                colour, blend);
}

// A band of the shared generator's draws made from the screen's own: the band draws on the
// shared generator, which must stay alike on every machine.
template <class Fn>
void WithLooksGenerator(SMersenneTwister& looks, Fn fn)
{
    // The order matters: the shared state is set aside, the looks state is loaded for fn, its
    // advanced state is stored back, and then the shared state returns. Storing looks after the
    // last step would copy the shared generator into it, and not storing it would repeat the same
    // draws next time.
    SMersenneTwister saved;
    Eng_SaveRandomState(&saved);
    Eng_RestoreRandomState(looks);
    fn();
    Eng_SaveRandomState(&looks);
    Eng_RestoreRandomState(saved);
}

} // namespace

int CQZAGameEvent_SnowCastle::LocalBuilder()
{
    // Gives -1 when this machine has no valid player, so callers must test for a negative value
    // before they use it as an index.
    return Match_IsValidPlayerIndex(g_LocalPlayer) ? g_LocalPlayer : -1;
}

// The text objects take the resolution, the scale and price_ as they are at this moment, so a
// later change of any of them needs a new build before it shows.
void CQZAGameEvent_SnowCastle::BuildTexts()
{
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    const float s = SnowCastle_UiScale(w, h);
    auto make = [](int font, const std::string& text, float scale, int maxWidth) {
        STextFitSpec spec;
        spec.text = text;
        spec.scale = scale;
        spec.maxWidth = maxWidth;
        return Text_MakeFittedTextObject(font, spec);
    };
    // The room right of the plot: half the screen less the plot's half width of 240 and about 50
    // for the mouse picture before the text. At a width of 1024 and scale 1 this leaves 222
    // pixels.
    const int hintWidth = w / 2 - T(240, s) - T(50, s);
    rotateText_ = make(g_FontGameSystemMedium, View_GetGameMessageString(kRotateHint), 0.5f * s, hintWidth);
    placeText_ = make(g_FontGameSystemMedium, View_GetGameMessageString(kPlaceHint), 0.5f * s, hintWidth);
    waitingTextObject_ = make(g_FontGameSystemMedium, View_GetGameMessageString(kWaitingText), 0.5f * s, 0);
    const SXmas2018Looks& looks = Evt_GetXmas2018Looks();
    // The caption callback may be unset, and the button then gets an empty text.
    endText_ = make(g_FontSystemMedium, looks.endCaption ? looks.endCaption() : std::string(), s, T(60, s));
    oneText_ = make(g_FontGameSystemMedium, "1", 0.75f * s, 0);
    equalsText_ = make(g_FontGameSystemMedium, "=", 0.75f * s, 0);
    priceText_ = make(g_FontGameSystemMedium, std::to_string(price_), 0.75f * s, 0);
}

// Runs as a sequence over many calls: five pieces are added, all of them have to settle, and then
// logoState_ leads the logo through drop, straightening and pulse.
void CQZAGameEvent_SnowCastle::UpdateIntro()
{
    bool settled = true;
    for (auto& piece : intro_) {
        piece->Update();
        if (piece->state != CSnowCastlePiece::Settled)
            settled = false;
    }
    // The pieces are due at 0.2, 0.45, 0.7, 0.95 and 1.2 seconds of the stage, and one call adds
    // at most one, so a long frame does not drop several at once.
    if (intro_.size() < 5) {
        const int n = int(intro_.size());
        if (m_StageTime >= float(n) * 0.25f + 0.2f) {
            static const int kTypes[5] = {58, 58, 58, 46, 47};
            auto piece = std::make_unique<CSnowCastlePiece>(-1);
            piece->SetType(kTypes[n]);
            piece->SetPosition(g_CastleIntroPoints[n].x, g_CastleIntroPoints[n].y);
            piece->state = CSnowCastlePiece::Held;
            piece->alpha = 128;
            piece->StartLanding();
            intro_.push_back(std::move(piece));
        }
        // A piece added in this call was not looked at when `settled` was worked out, so the logo
        // has to wait for a later call.
        return;
    }
    if (!settled)
        return;
    switch (logoState_) {
    case 0:
        // This case runs again on each update of the fall, and the flag keeps the sound from
        // starting over.
        if (!logoSound_) {
            Snd_PlayEffect(16);
            logoSound_ = true;
        }
        // One pixel per millisecond, so the fall takes the same time at any frame rate; the clamp
        // below removes the overshoot of the last step.
        logoY_ += g_FrameDeltaMs;
        if (logoY_ >= float(g_CastleLogoRestY)) {
            logoY_ = float(g_CastleLogoRestY);
            Snd_PlayEffect(24);
            logoState_ = 1;
        }
        break;
    case 1:
        // One degree per call, not per time: the 10 degrees set in StartScreen are gone after ten
        // updates.
        logoAngle_ = std::max(0.0f, logoAngle_ - 1.0f);
        if (logoAngle_ <= 0.0f) {
            logoTime_ = m_StageTime;
            logoState_ = 2;
        }
        break;
    default: {
        const float t = m_StageTime - logoTime_;
        // The logo rests for a second before the intro counts as done. The pulse starts from
        // sin(0), so the size does not jump, and swings between 0.9 and 1.1 over 20 seconds: 1.1
        // is reached at t = 6.
        if (t >= 1.0f) {
            introDone_ = 1;
            logoScale_ = 1.0f + 0.1f * std::sin(((t - 1.0f) / 20.0f) * 6.2831853f);
        }
        break;
    }
    }
}

// Draws from looks_ directly, so flakes do not advance the shared generator. The number and order
// of draws here decide how later looks turn out.
void CQZAGameEvent_SnowCastle::SpawnSnowflake(float factor, std::vector<SSnowflake>& list)
{
    const float s = SnowCastle_UiScale(g_ResolutionWidth, g_ResolutionHeight);
    SSnowflake f;
    f.fall = Eng_DrawRandomFloat(looks_, 0.0f, 2.0f);
    f.spin = Eng_DrawRandomFloat(looks_, 0.5f, 2.0f);
    f.angle = Eng_DrawRandomFloat(looks_, 0.0f, 359.0f);
    // The size is a factor on the picture's own size. At scale 1 a far flake (factor 0.2) gets
    // 0.015 to 0.06 and a near one (0.4) 0.03 to 0.12.
    f.size = Eng_DrawRandomFloat(looks_, 0.25f, 1.0f) * s * 0.3f * s * factor;
    f.x = Eng_DrawRandomFloat(looks_, 0.0f, float(g_ResolutionWidth));
    // Starting above the top edge lets a flake drift into view instead of appearing in the open
    // sky.
    f.y = Eng_DrawRandomFloat(looks_, -50.0f * s, -20.0f * s);
    list.push_back(f);
}

void CQZAGameEvent_SnowCastle::UpdateSnowflakes()
{
    const float s = SnowCastle_UiScale(g_ResolutionWidth, g_ResolutionHeight);
    for (auto* list : {&nearFlakes_, &farFlakes_}) {
        for (SSnowflake& f : *list) {
            // Fall and spin are steps per call, while the spawning below goes by seconds.
            f.y += f.fall;
            f.angle += f.spin;
            // One subtraction is enough, as the angle starts at 359 or less and grows by at most 2
            // per call.
            if (f.angle >= 360.0f)
                f.angle -= 360.0f;
        }
        // Flakes are dropped once they are 30 scaled pixels below the screen; without this both
        // lists would keep growing.
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [&](const SSnowflake& f) { return f.y >= float(g_ResolutionHeight) + 30.0f * s; }),
                    list->end());
    }
    // The limit is drawn anew on each call, between 0.25 and 0.5 seconds. No flake comes before
    // 0.25, and one is certain to come by 0.5.
    if (flakeClock_ >= Eng_DrawRandomFloat(looks_, 0.0f, 0.25f) + 0.25f) {
        if (looks_.Next() % 2 == 0)
            SpawnSnowflake(0.2f, farFlakes_);
        else
            SpawnSnowflake(0.4f, nearFlakes_);
        flakeClock_ = 0.0f;
    }
}

void CQZAGameEvent_SnowCastle::DrawSnowflakes(const std::vector<SSnowflake>& list, int alpha) const
{
    CTexture* t = Evt_GetSnowflakeTexture();
    if (!t)
        return;
    for (const SSnowflake& f : list) {
        const float hw = float(t->GetImageWidth()) * f.size / 2.0f, hh = float(t->GetImageHeight()) * f.size / 2.0f;
        // The rotation is given in 65536ths of a turn, so 90 degrees become 16384. The angle is
        // cut to whole degrees first.
        t->DrawRectRotated(int(f.x - hw), int(f.y - hh), int(f.x + hw), int(f.y + hh), 0.0f, 0, 0,
                           t->GetImageWidth() - 1, t->GetImageHeight() - 1, int(int(f.angle) * 65536 / 360),
                           White(alpha), 1, 0, 0.5f, 0.5f);
    }
}

// Drawn back to front: the far flakes go between sky and snow field at a third of the screen's
// alpha, the near ones over everything at half of it. Changing the order would lose the depth.
void CQZAGameEvent_SnowCastle::DrawScene() const
{
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    const float s = SnowCastle_UiScale(w, h);
    const uint32_t c = White(screenAlpha_);
    DrawWhole(SnowCastle_GetScreenTexture(CastleSky), 0, 0, w, h, 256, 512, c);
    DrawSnowflakes(farFlakes_, screenAlpha_ / 3);
    DrawWhole(SnowCastle_GetScreenTexture(CastleSnowField), 0, h / 2 - T(32, s), w, h, 1024, 512, c);
    CTexture* steps = SnowCastle_GetScreenTexture(CastleFootprints);
    const int fy = (h / 4) * 3 + T(50, s);
    const int rx = w / 2 + T(340, s), lx = w / 2 - T(340, s);
    DrawWhole(steps, rx - T(64, s), fy - T(16, s), rx + T(64, s), fy + T(16, s), 256, 64, c);
    // Left and right edges are passed swapped, which mirrors the footprints on this side.
    DrawWhole(steps, lx + T(64, s), fy - T(16, s), lx - T(64, s), fy + T(16, s), 256, 64, c);
    DrawSnowflakes(nearFlakes_, screenAlpha_ / 2);
}

void CQZAGameEvent_SnowCastle::DrawIntro() const
{
    band_.Draw();
    const CRect r = band_.GetRect();
    // An empty band rectangle would make an empty viewport, so the pieces and the logo are then
    // drawn without clipping.
    const bool clip = r.bottom > r.top && r.right > r.left;
    if (clip)
        Eng_SetViewport(int(r.left), int(r.top), int(r.right), int(r.bottom));
    for (const auto& piece : intro_)
        SnowCastle_DrawPiece(*piece);
    if (CTexture* logo = SnowCastle_GetScreenTexture(CastleLogo)) {
        const float s = SnowCastle_UiScale(g_ResolutionWidth, g_ResolutionHeight);
        // The 0.65 is the same factor that StartScreen uses for the logo's starting height, so the
        // two have to change together.
        const float hw = float(logo->GetImageWidth()) * 0.65f * s * logoScale_ / 2.0f;
        const float hh = float(logo->GetImageHeight()) * 0.65f * s * logoScale_ / 2.0f;
        const int x = g_ResolutionWidth / 2;
        logo->DrawRectRotated(int(float(x) - hw), int(logoY_ - hh), int(float(x) + hw), int(logoY_ + hh), 0.0f, 0, 0,
                              logo->GetImageWidth() - 1, logo->GetImageHeight() - 1,
                              int(logoAngle_ * 65536.0f / 360.0f), 0xFFFFFFFFu, 1, 0, 0.5f, 0.5f);
    }
    // The viewport is shared drawing state; left narrowed, it would cut off whatever is drawn
    // next.
    if (clip)
        Eng_SetViewport(0, 0, g_ResolutionWidth, g_ResolutionHeight);
}

void CQZAGameEvent_SnowCastle::DrawBuilders() const
{
    const SXmas2018Looks& looks = Evt_GetXmas2018Looks();
    const float s = SnowCastle_UiScale(g_ResolutionWidth, g_ResolutionHeight);
    const int period = int(m_TotalTime * 1000.0f + 800.0f) % 800;
    // An 800 ms swing from -6 to 2 units, cut to whole units before scaling. It is added to the
    // portrait's top edge alone, so the figure stretches and squashes on a fixed base.
    const int bob = int(float(int(std::sin((float(period) / 800.0f) * 6.2831853f) * 4.0f - 2.0f)) * s);
    const int count = std::min<int>(int(g_Players.size()), 4);
    for (int i = 0; i < count; ++i) {
        // Here i is the player number, which picks the place on screen, and p the index into
        // g_Players, builders_ and the snow counts. The two can differ and must not be mixed.
        const int p = Game_FindPlayerIndexById(i);
        if (!Match_IsValidPlayerIndex(p) || size_t(p) >= builders_.size())
            continue;
        SCastlePoint q = g_CastlePlayerPoints[i % 4];
        if (g_Players[size_t(p)].unitId == 107)
            q.y += T(8, s);
        int l = q.x - T(96, s), r = q.x + T(96, s);
        // Even player numbers get their edges swapped, so the portraits on the two sides are
        // handed over mirrored to each other.
        if (i % 2 == 0)
            std::swap(l, r);
        if (looks.drawPortrait)
            looks.drawPortrait(p, builders_[size_t(p)].expression, l, q.y + bob - T(192, s), r, q.y,
                               White(screenAlpha_));
        const int ix = q.x - T(8, s), iy = q.y - T(12, s) + (i >= 2 ? T(12, s) : 0);
        const uint32_t tray = White(trayAlpha_);
        Evt_GetSnowCounterSprite().DrawAt(ix, iy, tray);
        int v = std::max(0, Match_GetSnowCount(p));
        const int n = Evt_DigitCount(v);
        for (int k = 0; k < n; ++k, v /= 10) {
            // Digits are taken from the right, each 12 pixels further left, and the group stays
            // centred on ix + 32: one digit starts at ix + 23, two at ix + 29 and ix + 17.
            const int dl = ix + 17 + 6 * n - 12 * k;
            Evt_DrawPrepareDigit(v % 10, dl, iy - 8, dl + 18, iy + 10, tray);
        }
    }
}

void CQZAGameEvent_SnowCastle::DrawBuildPanel() const
{
    // A machine without a valid player of its own sees no panel, and neither does one whose tray
    // has faded out.
    if (LocalBuilder() < 0 || trayAlpha_ <= 0)
        return;
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    const float s = SnowCastle_UiScale(w, h);
    const SXmas2018Looks& looks = Evt_GetXmas2018Looks();
    // The hints belong to stage 1 alone, while the table, tray and end button below are also drawn
    // in stage 2. The third row reads as a small sum: 1, a tile, the equals sign, the price and a
    // snowball.
    if (m_Stage == 1) {
        const int x0 = w / 2 + T(240, s) + T(24, s), y0 = T(128, s), row = T(48, s), half = T(24, s);
        const uint32_t a = White(screenAlpha_);
        DrawWhole(Evt_LookSheet(looks.mouseLeft), x0 - half, y0 - half, x0 + half, y0 + half, 128, 128, 0xFFFFFFFFu);
        Text_DrawMidlineF(placeText_, float(x0 + half), float(y0), 0.0f, a, 0, false, true);
        DrawWhole(Evt_LookSheet(looks.mouseRight), x0 - half, y0 + row - half, x0 + half, y0 + row + half, 128, 128,
                  0xFFFFFFFFu);
        Text_DrawMidlineF(rotateText_, float(x0 + half), float(y0 + row), 0.0f, a, 0, false, true);
        const int y2 = y0 + 2 * row, small = T(12, s);
        Text_DrawMidlineF(oneText_, float(x0), float(y2), 0.0f, a, 0, false, true);
        const int tx = x0 + T(24, s);
        DrawWhole(SnowCastle_GetPieceTexture(14, 0, false), tx - small, y2 - small, tx + small, y2 + small, 64, 64, a);
        Text_DrawMidlineF(equalsText_, float(tx + T(16, s)), float(y2), 0.0f, a, 0, false, true);
        const int px = tx + T(16, s) + small;
        Text_DrawMidlineF(priceText_, float(px), float(y2), 0.0f, a, 0, false, true);
        // The width of the price is estimated at 8 units a character plus 16, so a price of 15
        // puts the snowball 32 units to the right.
        const int bx = px + T(float(8 * int(priceText_.text.size()) + 16), s);
        if (CTexture* ball = Evt_GetSnowCounterSprite().texture)
            DrawWhole(ball, bx - small, y2 - small, bx + small, y2 + small, 64, 64, a);
    }
    const uint32_t tray = White(trayAlpha_);
    DrawWhole(SnowCastle_GetScreenTexture(CastleTable), w / 2 - T(256, s), T(512, s), w / 2 + T(256, s), h, 512, 128,
              tray);
    CTexture* button = SnowCastle_GetScreenTexture(CastleTableButton);
    for (const STrayButton& b : trayButtons_)
        DrawButtonCell(button, b.x - b.halfW, b.y - b.halfH, b.x + b.halfW, b.y + b.halfH, tray, b.hovered ? 2 : 1);
    // The pieces come after the buttons so that they lie on top of them.
    for (const auto& piece : tray_)
        SnowCastle_DrawPiece(*piece);
    const int c = h - T(48, s);
    DrawButtonCell(button, w / 2 - T(36, s), c - T(36, s), w / 2 + T(36, s), c + T(48, s),
                   (uint32_t(std::clamp(trayAlpha_, 0, 255)) << 24) | 0xC0FFC0u, endHovered_ ? 2 : 1);
    Text_MeasureWidth(endText_);
    const int tw = Text_GetVisualWidth(endText_);
    // A black copy at half the alpha, two units down and right, is drawn first as the caption's
    // shadow.
    Text_DrawMidlineF(endText_, float(w / 2 - tw / 2 + T(2, s)), float(c + T(2, s)), 0.0f,
                      uint32_t(std::clamp(trayAlpha_ / 2, 0, 255)) << 24, 0, false, true);
    Text_DrawMidlineF(endText_, float(w / 2 - tw / 2), float(c), 0.0f, tray, 0, false, true);
}

void CQZAGameEvent_SnowCastle::Draw()
{
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    const float s = SnowCastle_UiScale(w, h);
    if (m_Stage == 0) {
        DrawIntro();
        return;
    }
    DrawScene();
    // While building is under way, castle pieces and the one in hand are cut at the plot's edges.
    // Once all are done, or the tray is gone, the castles are drawn unclipped.
    const bool clip = (m_Stage == 1 || (m_Stage == 2 && !allDone_)) && trayAlpha_ > 0;
    const SCastleBuildArea& area = g_CastleBuildArea;
    if (clip)
        Eng_SetViewport(area.left, area.top, area.right, area.bottom);
    if (screenAlpha_ > 0) {
        for (const auto& [round, castle] : castles_) {
            // Pieces filed under a round later than the current one stay hidden until round_
            // reaches it.
            if (round > round_)
                continue;
            for (const auto& piece : castle)
                SnowCastle_DrawPiece(*piece);
        }
        // Drawn after the castles, the piece in hand lies over those already placed.
        if (held_)
            SnowCastle_DrawPiece(*held_);
    }
    if (clip)
        Eng_SetViewport(0, 0, w, h);
    DrawBuilders();
    CTexture* battle = Evt_LookSheet(Evt_GetXmas2018Looks().battleSheet);
    // The digits sit in cells of 50 pixels in the sheet's top row, so a 2 is taken from columns
    // 100..149. Values outside 1..3 draw nothing.
    if (m_Stage == 1 && countdownDigit_ >= 1 && countdownDigit_ <= 3 && battle) {
        const int d = countdownDigit_, cy = T(240, s) + T(24, s);
        battle->DrawRect(w / 2 - T(18, s), cy - T(18, s), w / 2 + T(18, s), cy + T(18, s), 0.0f, 50 * d, 0,
                         50 * d + 49, 49, 0xFFFFFFFFu, 1);
    }
    if (m_Stage == 1 || m_Stage == 2) {
        DrawWhole(SnowCastle_GetScreenTexture(CastleBuildArea), w / 2 - T(240, s), T(24, s), w / 2 + T(240, s),
                  T(24, s) + T(480, s), 524, 528, White(trayAlpha_));
        DrawBuildPanel();
        // A negative value means that there is no clock to show. The digit cells are 36 pixels
        // square from row 50 down, so a 7 is taken from columns 252..287.
        if (secondsLeft_ >= 0 && battle) {
            int v = secondsLeft_;
            const int n = Evt_DigitCount(v);
            for (int k = 0; k < n; ++k, v /= 10) {
                const int l = w / 2 + 10 * n - 10 - T(20, s) * k - T(12, s);
                battle->DrawRect(l, T(48, s) - T(12, s), l + 2 * T(12, s), T(48, s) + T(12, s), 0.0f, 36 * (v % 10), 50,
                                 36 * (v % 10) + 35, 85, 0xFFFFFFFFu, 1);
            }
        }
    }
    if (m_Stage == 3 && !matchEndStarted_) {
        CTexture* mini = Evt_GetCastleMiniTexture();
        const int count = std::min<int>(int(g_Players.size()), 4);
        for (int i = 0; i < count; ++i) {
            const SCastlePoint p = g_CastlePlayerPoints[i % 4];
            const int x = p.x + T(20, s), y = p.y - T(150, s) - (i < 2 ? T(15, s) : 0);
            if (mini) {
                const int hw = int(float(mini->GetImageWidth()) * 0.4f * s / 2.0f);
                const int hh = int(float(mini->GetImageHeight()) * 0.4f * s / 2.0f);
                DrawWhole(mini, x - T(35, s) - hw, y - hh, x - T(35, s) + hw, y + hh, mini->GetImageWidth(),
                          mini->GetImageHeight(), White(screenAlpha_));
            }
            // Scores are stored by player number, so unlike the snow counts they need no lookup of
            // the player index.
            int v = std::max(0, shownScores_[size_t(i)]);
            const int n = Evt_DigitCount(v);
            for (int k = 0; k < n; ++k, v /= 10) {
                const int l = x - T(12, s) * k + T(6, s) * (n - 1) - T(9, s);
                Evt_DrawPrepareDigit(v % 10, l, y - T(8, s), l + 2 * T(9, s), y + T(10, s), White(screenAlpha_));
            }
        }
    }
    // Drawn last, so the message stays readable over the whole scene.
    if (waitingText_)
        Text_DrawCentered(waitingTextObject_, w / 2, h / 2, 0.0f, White(screenAlpha_), false, true);
}

void CQZAGameEvent_SnowCastle::UpdateScreen()
{
    if (m_Stage == 0) {
        // The band draws from the shared generator, so its update is wrapped; the snowflakes of
        // the later stages use looks_ themselves and need no wrapping.
        WithLooksGenerator(looks_, [this] { band_.Update(); });
        return;
    }
    UpdateSnowflakes();
    for (auto& piece : tray_) {
        // The tray pieces carry their own alpha and have to be given the panel's on each update,
        // or they would not fade with the table.
        piece->alpha = trayAlpha_ & 0xFF;
        piece->dirty = true;
        piece->Update();
    }
    flakeClock_ += g_FrameDeltaMs / 1000.0f;
}

// Puts the intro back to its beginning and empties tray, hand and flakes, so nothing from an
// earlier run shows. A field that UpdateIntro advances has to be reset here too.
void CQZAGameEvent_SnowCastle::StartScreen()
{
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    // The layout is left as it was while the window has no size.
    if (w > 0 && h > 0)
        SnowCastle_SetLayout(w, h);
    nearFlakes_.clear();
    farFlakes_.clear();
    flakeClock_ = 0.0f;
    intro_.clear();
    tray_.clear();
    trayButtons_.clear();
    held_.reset();
    introDone_ = 0;
    logoState_ = 0;
    logoAngle_ = 10.0f;
    logoScale_ = 1.0f;
    logoSound_ = false;
    endHovered_ = false;
    CTexture* logo = SnowCastle_GetScreenTexture(CastleLogo);
    // The logo's centre starts a full scaled height above the screen, so all of it is hidden: 400
    // pixels at scale 1 give -260, with the lower edge at -130.
    logoY_ = logo ? -float(logo->GetImageHeight()) * 0.65f * SnowCastle_UiScale(w, h) : 0.0f;
    WithLooksGenerator(looks_, [this] {
        band_ = SStageBand();
        band_.Init();
        band_.SetColourScheme(2);
        // Both templates are optional: without its texture the band simply keeps what Init gave
        // it.
        if (CTexture* shape = SnowCastle_GetScreenTexture(CastleBandShape)) {
            SStageBandSprite drift;
            drift.InitWithTexture(shape, CRect(0, 0, 255, 255), 96.0f, 96.0f);
            band_.SetDriftTemplate(drift);
        }
        if (CTexture* flake = Evt_GetSnowflakeTexture()) {
            SStageBandSprite corner;
            corner.InitWithTexture(flake, CRect(0, 0, 255, 255), 256.0f, 256.0f);
            band_.SetCornerTemplate(corner);
        }
    });
    BuildTexts();
}
