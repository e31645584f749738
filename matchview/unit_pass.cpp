// The main unit pass and its plain variant: the draw list in depth order, each unit's motion,
// passes, trail and decorations, and the home marks.
#include <cmath>

#include "board/field_info.h"
#include "match/state/card_id_mappings.h"
#include "engine/graphics/model.h"
#include "engine/math_utils.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/graphics_device.h"
#include "match/board_view_queries_stub.h"
#include "match/state/match_globals.h"
#include "match/state/unit_motions.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "matchview/board_models.h"
#include "matchview/board_pass.h"
#include "matchview/board_pass_common.h"
#include "matchview/effect_assets.h"
#include "matchview/effect_graphics.h"
#include "matchview/unit_draw_list.h"
#include "matchview/unit_sprites.h"
#include "platform/d3dx/d3dx_shader.h"
#include "rules/status_effects.h"
#include "shell/board_piece_textures.h"
#include "shell/base/frame_globals.h"
#include "match/state/match_state.h"

namespace {

constexpr float kPi = 3.14159265f;
// Colours go in as alpha, red, green, blue, the order View_DrawUnitModel reads them back in.
SUnitDrawLayer Layer(int blend, float a, float r, float g, float b)
{
    SUnitDrawLayer l;
    l.blendMode = blend;
    l.colour[0] = a;
    l.colour[1] = r;
    l.colour[2] = g;
    l.colour[3] = b;
    return l;
}

// A unit counts as moving for as long as its next panel differs from the one it is on.
bool Moving(const CInGamePlayer& p)
{
    return p.panel != p.nextPanel;
}

// A panel index that finds no panel counts as height 0.
float PanelHeight(int panel)
{
    const CPanel* p = View_Panel(panel);
    return p ? p->GetPosition().z : 0.0f;
}

// The absolute value folds the sine into two arcs per 50 ticks: 0 at ticks 0 and 25, close to 10
// at ticks 12 and 38. The phase timer is shared, so all hopping units rise together.
float Hop()
{
    return std::fabs(10.0f * std::sin(2.0f * kPi * float(g_MatchPhaseTimer % 50) / 50.0f));
}

// A unit leaving an icy panel slides instead of hopping.
struct SMotion {
    int32_t pose = 0;
    // In radians, as View_DrawUnitModel converts it.
    float roll = 0.0f;
    SVector3 offset{};
    // Alpha, red, green, blue.
    float tint[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};

// Asks the running motion for pose, turn, offset and tint. Without one the unit rests: pose 4 at 0
// hp, otherwise 0, turned to its facing angle with no offset. The tint starts from the player's
// auxiliary tint, so a motion need only write what it changes.
SMotion EvaluateMotion(int player)
{
    const CInGamePlayer& p = g_Players[size_t(player)];
    SMotion m;
    for (int i = 0; i < 4; ++i)
        m.tint[i] = p.auxTint[i];
    float value = 0.0f;
    if (!Match_EvalPlayerMotion(player, m.pose, m.roll, value, m.offset, m.tint)) {
        m.pose = p.hp == 0 ? 4 : 0;
        // A forced pose wins even over the pose for 0 hp; a negative value means none is forced.
        const int32_t forced = Match_GetPlayerPoseOverride(p);
        if (forced >= 0)
            m.pose = forced;
        m.roll = p.facingAngle;
        m.offset = View_Point(0.0f, 0.0f, 0.0f);
    }
    return m;
}

// Draws a model turned to the camera with one scale on all axes. A null model is skipped, and a
// null colour keeps the defaults of View_FacingCamera. Blend mode and shader are left to the
// caller, which is how the aura and the shield draw the same model twice in different modes.
void DrawFacing(CModel* model, const SVector3& at, float scale, float rollDegrees = 0.0f,
                const float colour[4] = nullptr)
{
    if (!model)
        return;
    SBoardModelDraw how = View_FacingCamera(scale);
    if (colour) {
        how.alpha = colour[0];
        how.red = colour[1];
        how.green = colour[2];
        how.blue = colour[3];
    }
    model->ResetTransform();
    model->SetMaterialColor(how.alpha, how.red, how.green, how.blue, -1);
    model->SetScale(scale, scale, scale);
    model->SetRotationZ(how.rotationZ);
    model->SetRotationX(how.rotationX);
    if (rollDegrees != 0.0f)
        model->SetRoll(View_AngleFromDegrees(rollDegrees));
    model->SetPosition(at.x, at.y, at.z);
    model->UpdateTransform(0.0f);
    model->Draw();
}

void DrawHome(const SUnitDrawEntry& e, const SVector3& at)
{
    // Undoes the offset added when the list was built: with 4 records the base is 10, so id 12
    // belongs to player 2.
    const int owner = e.id % View_HomeBase();
    const int mark = g_Players[size_t(owner)].homeMark;
    // A bad mark is logged and only its model is left out; the sign, bombs and panel marks below
    // are still drawn. Each mark has a block of kHomeMarkVariants models, picked by the owner's
    // colour index.
    if (mark < 0 || mark >= kHomeMarkIds) {
        View_LogBadValueOnce("home mark", mark);
    } else if (CModel* model = g_HomeMarkModels[mark * kHomeMarkVariants + View_GetColourIndex(owner)]) {
        SBoardModelDraw how = View_FacingCamera();
        how.setColour = false;
        View_DrawBoardModel(model, at, how);
    }
    // Card id 0 is ruled out first, so a panel with no card never gets the sign, whatever the
    // variant lookup returns.
    if (const CPanel* panel = View_Panel(e.panel))
        if (panel->card.cardId != 0 && panel->card.cardId == Db_GetCoopCardVariant(760, true))
            View_DrawPlayShopSign(*panel);
    View_DrawPanelBombs(1, e.panel);
    View_DrawPanelMarks(1, -1, e.panel);
}

// Two passes of one model in the player's colour: a normal one, then an additive one with its own
// alpha. The scale swings between 5.3 and 5.7. The position is the one stored by
// Match_SetPlayerBoardPos, so View_DrawBoardUnits has to store it before calling this.
void DrawAura(int player)
{
    if (!g_CoopProtectModel)
        return;
    // The packed colour holds alpha in the top byte, then red, green and blue.
    const uint32_t c = Match_GetPlayerColour(g_Players[size_t(player)]);
    float colour[4] = {float(c >> 24) / 255.0f, float((c >> 16) & 0xFF) / 255.0f,
                       float((c >> 8) & 0xFF) / 255.0f, float(c & 0xFF) / 255.0f};
    const float s = std::sin(float(g_UpdateCounter) * 0.02f);
    SVector3 at = Match_GetPlayerBoardPos(player);
    // The aura sits 4 below the unit instead of 8 when the shield, drawn 3 below, is present as
    // well.
    at.z -= Rule_HasStatusEffect(player, 2541) ? 4.0f : 8.0f;
    DrawFacing(g_CoopProtectModel, at, 5.5f + 0.2f * s, 180.0f, colour);
    Eng_SetBlendMode(BLEND_ADD_ALPHA);
    // The inner sine gets at most 0.1, so this alpha stays between 0.3 and about 0.33.
    colour[0] = 0.3f + 0.3f * std::fabs(std::sin(0.1f * s));
    DrawFacing(g_CoopProtectModel, at, 5.5f + 0.2f * s, 180.0f, colour);
    Eng_SetBlendMode(BLEND_ALPHA);
}

void DrawShield(int player)
{
    if (!g_CoopReflectModel)
        return;
    CPixelShader* shader = g_ReflectiveShellShader;
    ID3DXConstantTable* table = shader ? shader->GetConstantTable() : nullptr;
    const float time = float(g_FrameCounter) * 0.025f;
    // Without the shader or its constant table the shield is still drawn, only without the moving
    // effect. The texture addresses wrap while the shader is in use.
    if (shader && table) {
        Eng_SetPixelShader(shader);
        Eng_SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
        Eng_SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
        table->SetFloat(Eng_GetDevice(), "time", time);
    }
    SVector3 at = Match_GetPlayerBoardPos(player);
    at.z -= 3.0f;
    const float first[4] = {1.0f, 0.902f, 1.0f, 0.902f};
    DrawFacing(g_CoopReflectModel, at, 4.0f, 180.0f, first);
    Eng_SetBlendMode(BLEND_ADD_ALPHA);
    // Pulses between 58 and 185 out of 255: the sine term runs from 1 to 255, is halved in whole
    // numbers to 0 to 127, and 58 is added.
    const int alpha = int(127.0f * std::sin(4.0f * time) + 128.0f) / 2 + 58;
    const float second[4] = {float(alpha) / 255.0f, float(0x64) / 255.0f, float(0xFF) / 255.0f,
                             float(0x9B) / 255.0f};
    DrawFacing(g_CoopReflectModel, at, 4.0f, 180.0f, second);
    Eng_SetBlendMode(BLEND_ALPHA);
    // Cleared so that the boosts, icons and walls drawn next do not pick up the shield's shader.
    Eng_SetPixelShader(nullptr);
}

// The icon of a carried card is hidden for the player of a running card gift (kind 59).
bool GiftHidesIcon(int player, int32_t card)
{
    // Only these two cards can be hidden. An active gift with no words hides them for every
    // player, otherwise only for the player in its first word.
    if (card != 136 && card != 2608)
        return false;
    const SMatchStateBlock& gift = g_MatchState.sequences.byKind[59];
    return gift.active && (gift.words.empty() || gift.words[0] == player);
}

// Draws the icons circling the unit at the positions kept in the player record. For a unit not
// shown on the board, the given height replaces each icon's own. Only the main pass lets a running
// gift hide icons.
void DrawCarriedIcons(int player, bool shown, float unitZ, bool allowGiftException)
{
    const CInGamePlayer& p = g_Players[size_t(player)];
    for (const SOrbitIcon& icon : p.orbitIcons) {
        if (allowGiftException && GiftHidesIcon(player, icon.cardId))
            continue;
        const SCarriedIcon c = View_GetCarriedCardIcon(icon.cardId);
        DrawFacing(g_StatusIcons[c.icon].model, View_Point(icon.x, icon.y, shown ? icon.z : unitZ), c.scale);
    }
}

// Placed from the panel's own position, 30 above it, so it does not follow the unit's spread, hop
// or motion offset.
void DrawHairWall(int player)
{
    if (!Rule_HasStatusEffect(player, 145))
        return;
    if (const CPanel* panel = View_Panel(g_Players[size_t(player)].panel)) {
        SVector3 at = panel->GetPosition();
        at.z += 30.0f;
        DrawFacing(g_HairWallPlanes[4].model, at, 0.65f);
    }
}

// A unit standing still gets a wall for each player on its panel who has the status, itself
// included. A moving unit gets none, even if its current panel has a holder.
void DrawWalls(int player)
{
    const CInGamePlayer& p = g_Players[size_t(player)];
    if (Moving(p))
        return;
    const CPanel* panel = View_Panel(p.panel);
    if (!panel)
        return;
    for (size_t other = 0; other < g_Players.size(); ++other)
        if (g_Players[other].panel == p.panel && Rule_HasStatusEffect(int(other), 135)) {
            SVector3 at = panel->GetPosition();
            at.z += 30.0f;
            DrawFacing(g_WallModel, at, 6.0f);
        }
}

// Either all the boost icons, fanned out by View_ListStatBoostIcons, or a single one at a fixed
// place 32 to the side.
void DrawStatBoosts(int player, const SVector3& at, bool onlyFirst)
{
    std::vector<SStatBoostIcon> icons = View_ListStatBoostIcons(player);
    if (onlyFirst) {
        // The plain variant shows the first status held, beside the unit.
        for (int plane = 0; plane < 3; ++plane)
            if (Rule_HasStatusEffect(player, 3002 + plane)) {
                DrawFacing(g_StatusIcons[ICON_BOOST_STAT_0 + plane].model, View_Point(at.x + 32.0f, at.y, at.z),
                           0.125f);
                break;
            }
        return;
    }
    // The list runs from the farthest icon to the nearest, so the nearest is drawn last.
    for (const SStatBoostIcon& icon : icons)
        DrawFacing(g_StatusIcons[ICON_BOOST_STAT_0 + icon.plane].model,
                   View_Point(at.x + icon.dx, at.y + icon.dy, at.z), 0.125f);
}

// Builds the record of this drawing, keeps it in the trail and as the last drawn, and draws it.
void DrawUnit(int player, const SVector3& at, const SMotion& m, std::vector<SUnitDrawLayer> layers)
{
    // The record goes both into the trail, which feeds the afterimages of later frames, and into
    // lastDrawRecord, whose pose View_RenderUnitGraphic uses for the unit's picture.
    CInGamePlayer& p = g_Players[size_t(player)];
    SUnitDrawRecord record;
    record.position = at;
    record.pose = record.pose2 = record.pose3 = View_TransformedPose(player, m.pose);
    record.roll = m.roll;
    record.layers = std::move(layers);
    p.trail.push_back(record);
    // The newest record is at the back, so the oldest falls out once the trail is over its limit.
    while (p.trail.size() > kUnitTrailRecords)
        p.trail.pop_front();
    p.lastDrawRecord = record;
    View_DrawUnitModel(player, record);
}

} // namespace

// Chooses the passes a unit is drawn with; the first match wins, in the order status 146, status
// 751, motion tint, plain. The first layer is an ordinary alpha one in each case, and afterimages
// keep just that layer.
std::vector<SUnitDrawLayer> View_BuildUnitLayers(int player, int32_t motionKind, const float tint[4],
                                                 bool withMotionTint)
{
    std::vector<SUnitDrawLayer> layers;
    if (Rule_HasStatusEffect(player, 146)) {
        layers.push_back(Layer(BLEND_ALPHA, 1.0f, 1.0f, 1.0f, 1.0f));
        // The greenish second layer fades between 0.25 and 0.75 alpha.
        layers.push_back(Layer(BLEND_ALPHA, 0.5f + 0.25f * std::sin(float(g_UpdateCounter) / 120.0f), 0.5f,
                               1.0f, 0.5f));
    } else if (Rule_HasStatusEffect(player, 751)) {
        const float c = float(View_MatchFrameCounter());
        layers.push_back(Layer(BLEND_ALPHA, 0.65f, 0.5f, 1.0f, 1.0f));
        layers.push_back(Layer(BLEND_ADD_ALPHA, 0.5f, 0.25f, 1.0f, 1.0f));
        SUnitDrawLayer third = Layer(BLEND_ADD_ALPHA, 0.25f, 0.5f, 1.0f, 1.0f);
        // The yaw swings from -0.05 to 0.05 radians and back in 400 frames, and the scale from 1
        // to 1.05 and back in 250, so the two repeat together every 2000 frames.
        third.yaw = (std::sin(kPi * std::fmod(c, 400.0f) / 400.0f) - 0.5f) * 0.1f;
        third.scale = 1.0f + 0.05f * std::sin(kPi * std::fmod(c, 250.0f) / 250.0f);
        layers.push_back(third);
    } else if (withMotionTint && (motionKind == 25 || motionKind == 26)) {
        layers.push_back(Layer(BLEND_ALPHA, tint[0], tint[1], tint[2], tint[3]));
    } else {
        layers.push_back(Layer(BLEND_ALPHA, 1.0f, 1.0f, 1.0f, 1.0f));
    }
    return layers;
}

// Four units have a second set of poses, 6 slots further on, shown while they hold the paired
// status: unit 20016 with status 3000 turns pose 4 into 10. Poses from 6 up are returned
// unchanged, so a pose already shifted is not shifted again.
int32_t View_TransformedPose(int player, int32_t pose)
{
    if (player < 0 || size_t(player) >= g_Players.size() || pose >= 6)
        return pose;
    static const int32_t kForms[4][2] = {{20004, 116}, {20016, 3000}, {20020, 3001}, {20024, 3005}};
    for (const auto& f : kForms)
        if (g_Players[size_t(player)].unitId == f[0] && Rule_HasStatusEffect(player, f[1]))
            return pose + 6;
    return pose;
}

// Indexes into the player's trail, for a moving unit whose player holds card 1031 and whose unit
// allows held-card effects; otherwise the list is empty.
std::vector<size_t> View_ListAfterimages(int player)
{
    std::vector<size_t> copies;
    if (player < 0 || size_t(player) >= g_Players.size())
        return copies;
    const CInGamePlayer& p = g_Players[size_t(player)];
    if (!Moving(p) || Match_CountCardInHand(p, 1031) <= 0 || !Match_AllowsHeldCardEffects(p.unitId))
        return copies;
    // Every second record, starting from the oldest: a trail of 5 gives 0, 2 and 4.
    for (size_t k = 0; k < p.trail.size(); k += 2)
        copies.push_back(k);
    return copies;
}

// One icon per stack, with stacks of the same status side by side. One stack of the first status
// and two of the second give offsets (44, -12), (38, -6) and (32, 0), in that order.
std::vector<SStatBoostIcon> View_ListStatBoostIcons(int player)
{
    std::vector<int> planes;
    for (int plane = 0; plane < 3; ++plane)
        for (int32_t n = Rule_SumStatusStacks(player, 3002 + plane); n > 0; --n)
            planes.push_back(plane);
    std::vector<SStatBoostIcon> icons;
    for (size_t i = planes.size(); i-- > 0;)
        icons.push_back({planes[i], 32.0f + 6.0f * float(i), -6.0f * float(i)});
    return icons;
}

// Walks the sorted list once, so each unit is drawn with all its decorations before the next entry
// begins. Hidden units are skipped but still take up a place in the spread of their panel.
void View_DrawBoardUnits()
{
    const std::vector<SUnitDrawEntry> list = View_BuildUnitDrawList();
    const int base = View_HomeBase();
    for (const SUnitDrawEntry& e : list) {
        const bool home = e.id >= base;
        if (!home && e.hidden)
            continue;
        // The position is worked out afresh, because the one in the list carries the half-unit
        // sort nudges.
        SVector3 at{};
        if (home)
            View_GetPanelPos(e.panel, at);
        else
            Match_ComputePlayerUnitPos(e.id, at);
        const float d = View_UnitSpread(e);
        // The spread goes along one diagonal, so what is added to x is taken from y. The height is
        // set here, 47 above the panel, in place of the computed one.
        at = View_Point(at.x + d, at.y - d, 47.0f + PanelHeight(e.panel));
        if (home) {
            DrawHome(e, at);
            continue;
        }
        const int player = e.id;
        CInGamePlayer& p = g_Players[size_t(player)];
        // A unit on its way hops every 50 frames, unless it slides off ice.
        if (Moving(p) && !(Match_SlidesOffIce(player) && p.motionKind != kSlideMotion))
            at.z += Hop();
        const SMotion m = EvaluateMotion(player);
        at = View_Point(at.x + m.offset.x, at.y + m.offset.y, at.z + m.offset.z);
        std::vector<SUnitDrawLayer> layers = View_BuildUnitLayers(player, p.motionKind, m.tint, true);
        // Stored before anything else is drawn, since the aura, the shield and the carried icons
        // read this position back.
        if (p.drawOnBoard) {
            Match_SetPlayerBoardPos(player, at);
            Match_AddPetTrailPoint(p, at, at.z);
        }
        // Afterimages come before DrawUnit, so they lie beneath the unit and the trail does not
        // yet hold this frame's record.
        for (size_t k : View_ListAfterimages(player)) {
            SUnitDrawRecord copy = p.trail[k];
            if (copy.layers.empty())
                continue;
            // Works on a copy, leaving the stored record intact. The trail index becomes the
            // shader level, so older images get a lower final alpha.
            copy.layers.resize(1);
            copy.layers[0].shaderFlag = 1;
            copy.layers[0].shaderLevel = int32_t(k);
            View_DrawUnitModel(player, copy);
        }
        Eng_SetPixelShader(nullptr);
        DrawUnit(player, at, m, std::move(layers));
        if (Rule_HasStatusEffect(player, 2651) || Rule_HasStatusEffect(player, 2528))
            DrawAura(player);
        if (Rule_HasStatusEffect(player, 2541))
            DrawShield(player);
        DrawStatBoosts(player, at, false);
        View_DrawPanelMarks(2, player, -1);
        DrawCarriedIcons(player, p.drawOnBoard != 0, Match_GetPlayerBoardPos(player).z, true);
        DrawHairWall(player);
        DrawWalls(player);
    }
}

// Draws a single player's ring and unit, without afterimages, aura, shield or walls. The whole
// list is still built, because the spread depends on who else shares the panel. Like the main pass
// it goes through DrawUnit, so it also adds to the trail.
void View_DrawBoardUnitsPlain(int player)
{
    if (player < 0 || size_t(player) >= g_Players.size())
        return;
    const std::vector<SUnitDrawEntry> list = View_BuildUnitDrawList();
    for (const SUnitDrawEntry& e : list) {
        if (e.id != player)
            continue;
        CInGamePlayer& p = g_Players[size_t(player)];
        const float d = View_UnitSpread(e);
        SVector3 unit{};
        Match_ComputePlayerUnitPos(player, unit);
        const SVector3 ring = View_Point(unit.x + d, unit.y - d, unit.z + PanelHeight(e.panel));
        SBoardModelDraw how;
        how.scale[0] = how.scale[1] = how.scale[2] = 0.85f;
        // The ring turns with the player's first animation phase, taken as whole degrees.
        how.rotationZ = Eng_DegreesToAngle(int(p.animPhases[0]));
        View_DrawBoardModel(g_PlayerRingModels[View_GetColourIndex(player)], ring, how);
        float screen[2] = {0.0f, 0.0f};
        // The screen position is taken from the ring, not the hopping unit, and keeps its old
        // value when the projection fails.
        if (Match_ProjectToScreen(ring, screen))
            Match_SetPlayerScreenPos(p, screen[0], screen[1]);

        // A unit not shown on the board is placed from its last stored position and uses that
        // height in place of the fixed 47.
        SVector3 at = p.drawOnBoard ? unit : Match_GetPlayerBoardPos(player);
        at = View_Point(at.x + d, at.y - d, (p.drawOnBoard ? 47.0f : at.z) + PanelHeight(e.panel));
        if (Moving(p))
            at.z += Hop();
        const SMotion m = EvaluateMotion(player);
        at = View_Point(at.x + m.offset.x, at.y + m.offset.y, at.z + m.offset.z);
        DrawUnit(player, at, m, View_BuildUnitLayers(player, p.motionKind, m.tint, false));
        DrawStatBoosts(player, at, true);
        DrawCarriedIcons(player, p.drawOnBoard != 0, Match_GetPlayerBoardPos(player).z, false);
        DrawHairWall(player);
        return;
    }
}
