// The person's building: the tray of six dealt pieces with their buttons, the piece in hand that
// follows the pointer and turns with the right button, the drop into the build area with the left
// one, and the end button.
#include <algorithm>
#include <string>

#include "engine/debug_log.h"
#include "engine/graphics/texture.h"
#include "ingame_events/snow_castle_event.h"
#include "ingame_events/snow_castle_graphics.h"
#include "match/state/click_guard.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "shell/base/display_state.h"
#include "sound/effect_table.h"

namespace {

int T(float v, float s)
{
    return int(v * s);
}

bool Pressed(int32_t state)
{
    return state == INPUT_PRESSED;
}

} // namespace

// Adds a piece and its button together, so an index into trayButtons_ also fits tray_. A seventh
// piece is ignored.
void CQZAGameEvent_SnowCastle::AddTrayPiece(int type)
{
    if (tray_.size() >= 6)
        return;
    const float s = SnowCastle_UiScale(g_ResolutionWidth, g_ResolutionHeight);
    const int n = int(tray_.size());
    // From the fourth piece on, one slot is left free: at scale 1 the offsets are 0, 80, 160, 320,
    // 400 and 480.
    const int x = g_CastleTrayOrigin.x + T(80, s) * n + (n > 2 ? T(80, s) : 0), y = g_CastleTrayOrigin.y;
    auto piece = std::make_unique<CSnowCastlePiece>(-1);
    piece->owner = LocalBuilder();
    piece->SetType(type);
    float scale = 0.4f * s;
    // Evens out the pictures' sizes: up to 100 on both sides takes 0.65, above 200 on either side
    // 0.28, and the rest, or a missing texture, 0.4. At scale 1 a 64-pixel picture becomes about
    // 42 wide and a 256-pixel one about 72.
    if (const CTexture* t = SnowCastle_GetPieceTexture(piece->ImageType(), piece->OwnerNumber(), false)) {
        const int w = t->GetImageWidth(), h = t->GetImageHeight();
        if (w <= 100 && h <= 100)
            scale = 0.65f * s;
        else if (w > 200 || h > 200)
            scale = 0.28f * s;
    }
    piece->SetScale(scale);
    piece->SetPosition(x, y);
    tray_.push_back(std::move(piece));
    STrayButton button;
    button.x = x;
    button.y = y;
    // The button cell of 81 x 135 is shrunk to 0.3 and widened by 1.75 to be nearly square: half
    // sizes of 21 and 20 at scale 1. The hit test uses the same numbers as the drawing.
    button.halfW = int(81.0f * 0.3f * s * 1.75f / 2.0f);
    button.halfH = int(135.0f * 0.3f * s / 2.0f);
    trayButtons_.push_back(button);
}

// Where the person's build takes clicks, logged once the clock starts (for process tests that
// drive the round by clicks): the tray slots' centres, the plot and the end button's centre.
void CQZAGameEvent_SnowCastle::LogBuildPanel() const
{
    const int local = LocalBuilder();
    // The negative test has to stay first, as the later ones use local as an index.
    if (local < 0 || IsDone(local) || g_Players[size_t(local)].controllerKind != kControllerLocalHuman)
        return;
    std::string slots;
    for (const STrayButton& b : trayButtons_)
        slots += " " + std::to_string(b.x) + "," + std::to_string(b.y);
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    const float s = SnowCastle_UiScale(w, h);
    const SCastleBuildArea& a = g_CastleBuildArea;
    Eng_DebugLog("Snow castle: player %d builds, tray at%s, plot %d,%d,%d,%d, end at %d,%d\n", local,
                 slots.c_str(), a.left, a.top, a.right, a.bottom, w / 2, h - T(37, s));
}

// Moves the piece with the pointer, then handles a fresh press: inside the plot right turns and
// left places, outside it a press is refused with a sound.
void CQZAGameEvent_SnowCastle::HandleHeldPiece()
{
    if (!held_)
        return;
    held_->Update();
    int pw = 0, ph = 0;
    SnowCastle_PieceSize(*held_, pw, ph);
    // The pivot is half the picture's size; the piece sits half the pivot up and left.
    const int px = m_Input.pointerX - int(float(pw / 2) * 0.5f), py = m_Input.pointerY - int(float(ph / 2) * 0.5f);
    if (held_->state == CSnowCastlePiece::Held)
        held_->SetPosition(px, py);
    const bool left = Pressed(m_Input.leftButton), right = Pressed(m_Input.rightButton);
    if (!left && !right)
        return;
    const SCastleBuildArea& a = g_CastleBuildArea;
    // Tests the piece's shifted position, not the pointer itself, and leaves out the edges.
    const bool inside = px > a.left && px < a.right && py > a.top && py < a.bottom;
    if (inside) {
        // If both buttons go down in the same frame, the turn wins and nothing is placed.
        if (right) {
            held_->Rotate();
            Eng_DebugLog("Snow castle: player %d turns the held piece\n", g_LocalPlayer);
            return;
        }
        if (!held_->IsReady())
            return;
        // Too little snow leaves the piece in hand, so the player can try again later.
        if (Match_GetSnowCount(g_LocalPlayer) < price_) {
            Snd_PlayEffect(2);
            return;
        }
        // Set before PlacePiece, which gets the piece with its order already in it.
        held_->order = buildFrame_;
        PlacePiece(g_LocalPlayer, *held_);
        return;
    }
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    const float s = SnowCastle_UiScale(w, h);
    const int mx = m_Input.pointerX, my = m_Input.pointerY;
    const bool overEnd = mx > w / 2 - T(36, s) && mx < w / 2 + T(36, s) && my > h - T(74, s) && my < h;
    const bool overButton =
        std::any_of(trayButtons_.begin(), trayButtons_.end(), [&](const STrayButton& b) { return b.Contains(mx, my); });
    // Presses on the end button and the tray slots are answered in HandleTray, so they get no
    // refusal sound here.
    if (!overEnd && !overButton)
        Snd_PlayEffect(2);
}

void CQZAGameEvent_SnowCastle::HandleTray()
{
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    const float s = SnowCastle_UiScale(w, h);
    const int mx = m_Input.pointerX, my = m_Input.pointerY;
    endHovered_ = mx > w / 2 - T(36, s) && mx < w / 2 + T(36, s) && my > h - T(74, s) && my < h;
    const int local = LocalBuilder();
    if (endHovered_ && Pressed(m_Input.leftButton) && !g_ClickGuard) {
        Match_SetClickGuard();
        // Marks the press as used, so code that runs later in the frame does not take it for a new
        // click.
        m_Input.leftButton = INPUT_HELD;
        held_.reset();
        Snd_PlayEffect(1);
        FinishBuilder(local);
        return;
    }
    // Goes through all the slots to refresh their hover flags, even after a click; the press set
    // to held below keeps a second slot from reacting.
    for (size_t j = 0; j < trayButtons_.size(); ++j) {
        STrayButton& b = trayButtons_[j];
        b.hovered = b.Contains(mx, my);
        if (!b.hovered || !Pressed(m_Input.leftButton))
            continue;
        m_Input.leftButton = INPUT_HELD;
        if (local < 0 || IsDone(local)) {
            Snd_PlayEffect(2);
            continue;
        }
        Snd_PlayEffect(1);
        // Makes a new piece and leaves the tray's own in place, so a slot can be used again. A
        // piece already in hand is replaced.
        held_ = std::make_unique<CSnowCastlePiece>(-1);
        held_->state = CSnowCastlePiece::Held;
        held_->alpha = 128;
        held_->dirty = true;
        held_->owner = local;
        // The remainder keeps the index inside the tray should it hold fewer pieces than there are
        // buttons; an empty tray gives type 14.
        held_->SetType(tray_.empty() ? 14 : tray_[j % tray_.size()]->type);
        held_->SetPosition(mx, my);
        Eng_DebugLog("Snow castle: player %d takes a piece of type %d from tray slot %d\n", local, held_->type,
                     int(j));
    }
}
