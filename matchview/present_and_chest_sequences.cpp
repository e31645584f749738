/*
 * Runs three timed sequences, each kept in one global record: a Start function fills it, an Update
 * function steps it by state number and frame count, and the drawing functions only read it.
 * Placement and opening meet in the panel's placement data: the first writes a chest there once
 * the host's choice is known, the second pays it out and clears it. Update must run once per game
 * step, since all durations are counted in calls. Starting a sequence again overwrites the one in
 * progress.
 */
#include "matchview/present_and_chest_sequences.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "board/field_info.h"
#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "engine/debug_log.h"
#include "engine/graphics/texture.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_event.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "matchview/board_camera_sweep.h"
#include "matchview/card_drawing.h"
#include "matchview/effect_sequence_helpers.h"
#include "match/state/match_camera.h"
#include "online/steam/steam_services.h"
#include "match/state/card_entry_packing.h"
#include "shell/seasonal_events.h"
#include "match/state/board_setup_utils.h"
#include "shell/base/display_state.h"
#include "match/state/match_state.h"
#include "shell/menu_event_textures.h"
#include "shell/base/plain_shuffle.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

SPresentRecord g_PresentSequence;
SChestPlacementRecord g_ChestPlacement;
SChestOpeningRecord g_ChestOpening;
int32_t g_CardChestOpenings = 0;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kPresentRecords = 5;

// The arrays of SPresentRecord hold five entries, so players beyond the fifth get no box drawn.
// The rewards at the landing loop over g_Players itself and still reach them.
int PresentRecordCount()
{
    return int(std::min<size_t>(g_Players.size(), kPresentRecords));
}

void Voice(int player, int category)
{
    if (!fx::IsValidPlayer(player))
        return;
    const CInGamePlayer& p = g_Players[size_t(player)];
    Snd_PlayCharacterVoice(p.unitId, category, p.controllerKind, player, -1, nullptr, -1.0f, false);
}

// The camera sweep of the flight: 400 updates towards the board origin, zooming out by 0.8.
void QueuePresentSweep()
{
    SPlayerEvent e;
    e.player = -1;
    e.kind = 52;
    e.param[0] = 400;
    e.param[1] = 1;
    const float zoomStep = 0.8f, zero = 0.0f;
    // The floats are copied in as raw bits, because assigning 0.8 to an integer parameter would
    // cut it to 0.
    std::memcpy(&e.param[2], &zoomStep, sizeof zoomStep);
    for (int i = 3; i < 6; ++i)
        std::memcpy(&e.param[i], &zero, sizeof zero);
    g_PlayerEventQueue.push_back(e);
}

void DrawBox(const float s[2], int lift, float k, uint32_t colour)
{
    CTexture* box = g_PresentBoxes[0];
    if (!box)
        return;
    // Half the side of the box, which shrinks as the camera scale grows: 64 pixels at k = 1, 32 at
    // k = 2. The caller must pass a k above 0.
    const float g = float(int(128.0f / k)) * 0.5f;
    const float y = s[1] - float(lift);
    box->DrawRectInclusive(int(s[0] - g), int(y - g), int(s[0] + g), int(y + g), 0.0f, 0, 0, 255, 255, colour, 1);
}

// ---- chest placement ----

bool IsChestCandidate(int panel)
{
    // Panels that already hold a placement are left out, so the draw does not pick one whose
    // contents would be overwritten.
    const CPanel& p = g_Board.panels[size_t(panel)];
    const int32_t base = p.GetBaseKind();
    return p.IsPanel() && !p.placement.present && base != PanelIce && base != PanelHome && base != PanelWarp &&
           base != PanelWarpMove;
}

void FillChestPlacement(SGamePacket& m)
{
    SChestPlacementRecord& r = g_ChestPlacement;
    std::vector<int32_t> candidates;
    for (size_t i = 0; i < g_Board.panels.size(); ++i)
        if (IsChestCandidate(int(i)))
            candidates.push_back(int32_t(i));
    if (candidates.empty()) {
        // With no free panel the choice is still sent: -1 passes the check in ReadChestPlacement,
        // and the sequence then runs its course without placing anything. Stars with content 0
        // keep the rest of the message valid.
        r.panel = -1;
        r.chestKind = ChestStars;
        r.content = 0;
    } else {
        Game_ShuffleInts(candidates);
        r.panel = candidates[0];
        if (r.chestKind == -1) {
            // One roll in five gives a card chest: 10 does, 11 gives stars. std::rand is not
            // shared between machines, so the result has to travel in the message.
            const int roll = std::rand();
            r.chestKind = roll % 5 != 0 ? ChestStars : ChestCard;
            r.content = r.chestKind == ChestCard ? Game_PickRandomHyperCard(g_GameMode, {}) : 0;
            // No hyper card could be drawn: a star chest rather than a card 0 in a hand.
            if (r.chestKind == ChestCard && r.content == 0)
                r.chestKind = ChestStars;
        } else {
            r.content = 0;
        }
    }
    // The offsets must match those in ReadChestPlacement: panel at 8, kind at 10, content at 12.
    // The byte at 11 is filled with 0 and not read back.
    Match_PutMessageShort(m, 8, int16_t(r.panel));
    Match_PutMessageByte(m, 10, uint8_t(r.chestKind));
    Match_PutMessageByte(m, 11, 0);
    Match_PutMessageWord(m, 12, r.content);
}

void ReadChestPlacement(const SGamePacket& m)
{
    // The values stay in locals until all checks pass, so a refused message leaves panel, kind and
    // content as they were. The panel must be -1 or a real one, a card chest needs a card found in
    // the database, and the other kinds must carry content 0.
    SChestPlacementRecord& r = g_ChestPlacement;
    const int panel = Match_GetMessageShort(m, 8);
    const int32_t kind = Match_GetMessageByte(m, 10);
    const int32_t content = Match_GetMessageWord(m, 12);
    if (panel != -1 && !fx::IsRealPanel(panel)) {
        fx::LogRefused("Chest placement", "panel", panel);
    } else if (kind > ChestResultsBonus) {
        fx::LogRefused("Chest placement", "kind", kind);
    } else if (kind == ChestCard ? content <= 0 || !Db_FindCard(content) : content != 0) {
        fx::LogRefused("Chest placement", "content", content);
    } else {
        r.panel = panel;
        r.chestKind = kind;
        r.content = content;
        return;
    }
    // Reached only after a refusal. View_UpdateChestPlacement tests this flag right after the
    // exchange and stops there.
    r.active = 0;
}

// What a chest opens as: a card chest without a card of the table (not placed by this game) pays
// and shows as a star chest.
int32_t OpenedChestKind(const SPanelPlacement& chest)
{
    // For a chest, placement.owner holds the chest kind and placement.value the card, as
    // View_UpdateChestPlacement stores them.
    return chest.owner == ChestCard && (chest.value <= 0 || !Db_FindCard(chest.value)) ? ChestStars : chest.owner;
}

} // namespace

void View_StartGiftSequence(int user)
{
    if (!fx::IsValidPlayer(user))
        return;
    SPresentRecord& r = g_PresentSequence;
    r.active = 1;
    r.frames = 0;
    r.state = 100;
    r.user = user;
    fx::Motion(user, 12);
    r.origin = Match_GetPlayerUnitPos(user, false);
    for (int i = 0; i < PresentRecordCount(); ++i) {
        if (i == user)
            continue;
        const SVector3 t = Match_GetPlayerUnitPos(i, false);
        // Offsets from the user's position let the update place a box by scaling them with its
        // progress. The target's height is not used.
        r.offsetX[i] = t.x - r.origin.x;
        r.offsetY[i] = t.y - r.origin.y;
        r.speed[i] = 0.0f;
        r.progress[i] = 0.0f;
        r.current[i] = r.origin;
    }
    QueuePresentSweep();
}

void View_UpdateGiftSequence()
{
    SPresentRecord& r = g_PresentSequence;
    if (!r.active)
        return;
    if (r.state == 100) {
        if (r.frames == 2)
            Snd_PlayEffect(31);
        bool landed = false;
        for (int i = 0; i < PresentRecordCount(); ++i) {
            if (i == r.user)
                continue;
            // Every box has the same acceleration, so all land in the same update whatever their
            // distance. After n updates the progress is 0.01 * n * (n + 1) / 2: 199 after 199
            // updates, 201 after 200, which is the landing.
            r.speed[i] += 0.01f;
            r.progress[i] += r.speed[i];
            const float p = r.progress[i] / 200.0f;
            // The height follows a parabola that is 0 at p = 0 and p = 1 and peaks halfway, where
            // 0.25 * 300 puts the box 75 units above the origin.
            r.current[i] = Board_Vector(r.origin.x + r.offsetX[i] * p, r.origin.y + r.offsetY[i] * p,
                                        r.origin.z + (0.25f - (p - 0.5f) * (p - 0.5f)) * 300.0f);
            landed = landed || r.progress[i] >= 200.0f;
        }
        if (landed) {
            // All players are counted as receivers, the user included.
            for (size_t j = 0; j < g_Players.size(); ++j) {
                ++g_Players[j].presentsReceived;
                fx::Motion(int(j), 1, 200);
            }
            if (fx::IsValidPlayer(r.user)) {
                g_Players[size_t(r.user)].gavePresent = 1;
                // The cast gives null when event 5 is absent or of another class, and then no
                // delivery is reported. The local human test keeps other machines from reporting
                // it for the same user.
                auto* presents = dynamic_cast<CQZAEvent_Christmas2017*>(Season_GetEventById(5));
                if (presents && fx::IsLocalHuman(r.user))
                    presents->DeliverPresent();
            }
            Snd_PlayEffect(10);
            Snd_PlayEffect(14);
            r.state = 900;
            r.frames = 0;
        }
    } else if (r.state == 900 && r.frames > 200) {
        // The board sweep is switched off before the camera is sent back to the user, so the two
        // do not steer it at once.
        g_BoardCameraSweep.active = 0;
        View_MoveCameraTo(Match_GetPlayerUnitPos(r.user, true), 1.0f, 0.05f);
        r.active = 0;
    }
    ++r.frames;
}

void View_DrawGiftSequence()
{
    const SPresentRecord& r = g_PresentSequence;
    if (!r.active)
        return;
    const float k = View_GetCameraScale();
    // Written as a negated comparison so that a NaN scale is turned away along with zero and
    // negative ones; the code below divides by k.
    if (!(k > 0.0f))
        return;
    for (int i = 0; i < PresentRecordCount(); ++i) {
        float s[2] = {0.0f, 0.0f};
        if (r.state == 100) {
            if (i == r.user)
                continue;
            Match_ProjectToScreen(r.current[i], s);
            // Fades the box in without overflowing the alpha byte: frame 10 gives 40, frame 63
            // gives 252, and from frame 64 on it stays at 255.
            const int alpha = 4 * r.frames < 253 ? 4 * r.frames : 255;
            DrawBox(s, int(30.0f / k), k, (uint32_t(alpha) << 24) | 0x00FFFFFFu);
        } else if (r.state == 900) {
            // Once landed, a box hangs over each recorded player, the user too, and follows the
            // player's board position instead of the flight's last point.
            Match_ProjectToScreen(Match_GetPlayerBoardPos(i), s);
            DrawBox(s, int(50.0f / k), k, 0xFFFFFFFFu);
        }
    }
}

void View_StartChestPlacement(int32_t chestKind)
{
    SChestPlacementRecord& r = g_ChestPlacement;
    // Replacing the whole record also clears the exchange state inherited from
    // SEffectSequenceRecord, so an earlier placement's answer is not taken for this one. The
    // fields must be set after it.
    r = SChestPlacementRecord();
    r.active = 1;
    r.state = 100;
    r.chestKind = chestKind;
    View_MoveCameraTo(Board_Vector(0.0f, 0.0f, 0.0f), View_FitZoomToBoard(g_MatchCamera, 150), 0.02f);
}

void View_UpdateChestPlacement()
{
    SChestPlacementRecord& r = g_ChestPlacement;
    if (!r.active)
        return;
    if (r.state == 100) {
        if (!View_ExchangeHostChoice(r, kChestPlacementChannel, kChestPlacementType, FillChestPlacement,
                                     ReadChestPlacement)) {
            // Updates spent waiting count towards the 100 below: a choice known at frame 30 still
            // waits until frame 101, one known at frame 140 is placed at once.
            ++r.frames;
            return;
        }
        if (!r.active)
            return; // the host's choice was refused
        if (r.frames > 100) {
            if (r.panel >= 0) {
                Snd_PlayEffect(9);
                fx::Announce(16);
                SPanelPlacement& chest = g_Board.panels[size_t(r.panel)].placement;
                chest.present = 1;
                chest.owner = r.chestKind;
                chest.value = r.content;
            }
            r.state = 200;
            r.frames = 0;
        }
    } else if (r.state == 200 && r.frames > 150) {
        r.active = 0;
    }
    ++r.frames;
}

void View_StartChestOpening(int opener, int panel)
{
    SChestOpeningRecord& r = g_ChestOpening;
    r.active = 1;
    r.state = 100;
    r.panel = panel;
    r.frames = 0;
    r.opener = opener;
    // View_UpdateChestOpening indexes the panel and the player without checks of its own, so a bad
    // pair must leave the record inactive.
    if (!fx::IsPanelIndex(panel) || !fx::IsValidPlayer(opener)) {
        Eng_DebugLog("  Chest opening: no chest for player %d on panel %d\n", opener, panel);
        r.active = 0;
    }
}

void View_UpdateChestOpening()
{
    SChestOpeningRecord& r = g_ChestOpening;
    if (!r.active)
        return;
    const int p = r.opener;
    SPanelPlacement& chest = g_Board.panels[size_t(r.panel)].placement;
    // This state lasts a single update: it pays the reward, then goes to 200 for a card chest,
    // which shows the spinning card first, or straight to 300 for the others.
    if (r.state == 100) {
        int16_t next = 300;
        const int32_t kind = OpenedChestKind(chest);
        if (kind == ChestStars) {
            Match_AddStars(p, g_ChapterCounter, 2, -1, true, true);
            Voice(p, 36);
        } else if (kind == ChestCard) {
            Db_GiveCardToPlayer(p, Rule_InitCardEntry(chest.value, 0, 0), -1);
            Voice(p, 44);
            // The counter rises only when the opener is a local human, because && stops before the
            // increment otherwise.
            if (fx::IsLocalHuman(p) && ++g_CardChestOpenings >= 3)
                Net_UnlockAchievement(118);
            next = 200;
        } else if (kind == ChestResultsBonus) {
            // The bonus is a flag, so a second chest of this kind adds nothing for the players.
            // The statistic counts for the opener alone.
            for (CInGamePlayer& q : g_Players)
                q.resultsBonus = 1;
            if (fx::IsLocalHuman(p))
                Net_AddToStat(246, 1);
        }
        fx::Motion(p, 1);
        Snd_PlayEffect(18);
        // Only the present flag is cleared. The kind and card stay in the placement, where
        // View_GetChestOpeningShownCard goes on reading them until the sequence ends.
        chest.present = 0;
        r.state = next;
    } else if (r.state == 200 && r.frames > 100) {
        r.state = 300;
        // Returning here skips the increment below, so the growing card is first drawn with frame
        // 1.
        r.frames = 1;
        return;
    } else if (r.state == 300 && r.frames > 200) {
        r.active = 0;
    }
    ++r.frames;
}

int32_t View_GetChestOpeningShownCard()
{
    const SChestOpeningRecord& r = g_ChestOpening;
    if (!r.active || !fx::IsPanelIndex(r.panel) || !fx::IsValidPlayer(r.opener) || (r.state != 200 && r.state != 300))
        return -1;
    const SPanelPlacement& chest = g_Board.panels[size_t(r.panel)].placement;
    if (OpenedChestKind(chest) != ChestCard)
        return -1;
    // The card was handed over in state 100, before anything is shown, so visibility is asked for
    // the last card of the opener's hand.
    const int handSize = int(g_Players[size_t(r.opener)].hand.size());
    const bool visible = Match_IsHandCardVisible(g_LocalPlayer, r.opener, handSize - 1);
    // One turn takes 20 frames. View_DrawChestOpening uses the same cosine as the card's width, so
    // the change between face and back falls where the card is edge-on; at frame 10 the cosine is
    // -1 and the back shows.
    if (r.state == 200 && std::cos(float(r.frames % 20) / 20.0f * 2.0f * kPi) < 0.0f)
        return 2;
    return visible ? chest.value : 2;
}

void View_DrawChestOpening()
{
    const SChestOpeningRecord& r = g_ChestOpening;
    const int32_t shown = View_GetChestOpeningShownCard();
    if (shown < 0)
        return;
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    if (r.state == 200) {
        const float c = std::cos(float(r.frames % 20) / 20.0f * 2.0f * kPi);
        // Half a sine wave over 100 frames lifts the card by up to 200 pixels at frame 50 and
        // brings it back to 150 above the centre, where the next state takes over.
        const float s = std::sin(float(r.frames % 100) / 100.0f * kPi);
        View_DrawCard(shown, 1, w / 2, h / 2 - int(s * 200.0f) - 150, c * 0.5f, 0.5f, 0.0f, 0xFFFFFFFFu, true, true);
    } else {
        const float a = h < 601 ? 0.75f : 1.0f;
        // The scale grows by 0.02 a frame, from 0.27 at frame 1 to 1 at frame 38. The card sinks
        // with it: at full scale the offset is 150 - 150, the exact centre, while the 0.75 limit
        // of low screens leaves it 50 pixels above.
        const float m = std::min(a, float(r.frames) * 0.02f + 0.25f);
        View_DrawCard(shown, 2, w / 2, h / 2 + int((m - 0.25f) * 200.0f) - 150, m, m, 0.0f, 0xFFFFFFFFu, true, true);
    }
}

void View_ResetPresentAndChestSequences()
{
    // Default records are inactive, so running sequences stop at once without paying out. Chests
    // already lying on panels belong to g_Board and are not touched.
    g_PresentSequence = SPresentRecord();
    g_ChestPlacement = SChestPlacementRecord();
    g_ChestOpening = SChestOpeningRecord();
    g_CardChestOpenings = 0;
}
