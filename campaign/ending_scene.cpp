/*
 * Plays a campaign's ending: a picture that zooms out and fades, then a long roll of images over
 * rising bubbles, until a click or the counter ends it. Progress hangs on one counter in g_Ending,
 * which Story_UpdateEnding raises and the drawing only reads. State 100 is the running show and
 * 900 the closing fade, after which Leave frees the picture and hands over to the campaign flow.
 * Entry is triggered by g_Game.sceneInit, and the stage clear is recorded at most once per entry.
 */
#include "campaign/ending_scene.h"

#include <algorithm>
#include <cmath>

#include "campaign/campaign_flow.h"
#include "engine/debug_log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "engine/random.h"
#include "frontend/ui/basic_sprite.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/window_services.h"
#include "shell/game_globals.h"
#include "shell/interface_sheets.h"
#include "shell/placeholder_frame.h"
#include "shell/save_data.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "shell/texture_registry.h"
#include "sound/music_player.h"

SEnding g_Ending;

namespace {

constexpr int kFadeToBlack = 0;
constexpr int kFadeFromBlack = 2;
constexpr int kEndingMusic = 7;
constexpr float kPi = 3.14159265f;

struct SRollEntry {
    // startY counts down from the screen's bottom edge, so each entry begins out of sight. The
    // source values are pixels in the g_EndingRoll sheet.
    int width, startY, height, sourceX, sourceY;
};
const SRollEntry kRoll[] = {
    {200, 600, 40, 800, 0},    {100, 800, 40, 800, 40},   {120, 1000, 40, 800, 80},  {90, 1200, 40, 800, 120},
    {150, 1400, 360, 0, 300},  {180, 1950, 120, 200, 300}, {260, 2200, 240, 200, 500}, {300, 2550, 260, 500, 300},
    {350, 2950, 100, 0, 750},  {300, 3200, 340, 700, 600}, {300, 3800, 200, 380, 750},
};
constexpr size_t kRollEntries = sizeof(kRoll) / sizeof(kRoll[0]);

// These pictures are drawn from a source area of 2048 by 1536, where the plain ones use 800 by
// 600.
bool BigPicture(int32_t stage)
{
    return stage == 1006 || stage == 1106 || stage == 1210 || stage == 1806;
}

bool EventPicture(int32_t stage)
{
    switch (stage) {
    case 1501: case 1601: case 1701: case 1901: case 2001: case 2101: case 2201:
        return true;
    default:
        return false;
    }
}

void Leave()
{
    SEnding& e = g_Ending;
    if (e.picture)
        e.picture->Release();
    // Cleared so that a later Story_EnterEnding does not release the same picture again.
    e.picture = nullptr;
    e.bubbles.clear();
    e.rollPlacements.clear();
    e.rollSources.clear();
    g_Game.previousSceneId = SCENE_ENDING;
    Story_AdvanceCampaignFlow();
    g_Game.sceneInit = 1;
}

void FillScreen(uint32_t colour)
{
    Eng_FillRect(0, 0, g_ResolutionWidth, g_ResolutionHeight, colour);
}

void DrawPicture(int w, int h)
{
    const SEnding& e = g_Ending;
    const int32_t stage = g_CampaignStageId;
    // The zoom is 2 at counter 0, 1.5 at 400 and 1 from 800 on.
    const float z = std::max(1.0f, 2.0f - float(e.counter) / 800.0f);
    // Opaque up to counter 1000, about half (128) at 1127, gone at 1255.
    const int p = std::clamp(1255 - e.counter, 0, 255);
    const uint32_t white = uint32_t(p) << 24 | 0xFFFFFFu;
    // The black sheet fades together with the picture and fills the area that the fitted picture
    // leaves free. It is drawn even if the picture did not load.
    if (EventPicture(stage)) {
        Eng_Begin2DDraw(1);
        FillScreen(uint32_t(p) << 24);
        Eng_End2DDraw();
    }
    if (!e.picture)
        return;
    if (BigPicture(stage)) {
        // Zooms by reading a smaller part of the texture around its centre: at z = 2, hw is 512
        // and columns 512 to 1536 are stretched over the screen's width.
        const int hw = int(1024.0f / z), hh = int(768.0f / z);
        const int dh = Story_GetEndingPictureHeight(w, h);
        e.picture->DrawRectInclusive(0, h / 2 - dh / 2, w, h / 2 + dh / 2, 0.0f, 1024 - hw, 768 - hh, 1024 + hw,
                                     768 + hh, white, 1);
    } else if (EventPicture(stage)) {
        CBasicSprite sprite;
        sprite.SetTexture(e.picture);
        sprite.SetSourceRect(0.0f, 383.0f, 2048.0f, 1152.0f);
        // The smaller ratio keeps the whole picture on screen once z is 1: at 800 by 600 it
        // measures 800 by 450. Here the sprite itself is scaled, not the source area.
        const float s = std::min(float(w) / 2048.0f, float(h) / 1152.0f);
        sprite.SetSize(2048.0f * s, 1152.0f * s, 0.0f);
        sprite.SetPivot(1024.0f * s, 576.0f * s, 0.0f);
        sprite.SetPosition(float(w / 2), float(h / 2));
        sprite.SetScale(z, z, 1.0f);
        sprite.SetColor(white);
        sprite.Draw();
    } else {
        // At z = 2 this reads columns 200 to 600 and rows 150 to 450.
        const int hw = int(400.0f / z), hh = int(300.0f / z);
        e.picture->DrawRectInclusive(0, 0, w, h, 0.0f, 400 - hw, 300 - hh, 400 + hw, 300 + hh, white, 1);
    }
}

} // namespace

std::string Story_GetEndingPicture(int32_t stage)
{
    switch (stage) {
    case 206: return "ending/zib";
    case 306: return "ending/pellira";
    case 406: return "ending/odile";
    case 1006: return "ending/dazuzuzarar";
    case 1106: return "ending/vovarizovere";
    case 1210: return "ending/dizarove";
    case 1501: return "ending/school";
    case 1601: return "ending/summer2018";
    case 1701: return "ending/halloween2018";
    case 1806: return "ending/dozodazero";
    case 1901: return "ending/christmas2018";
    case 2001: return "ending/vbk2019";
    case 2101: return "ending/spring2019";
    case 2201: return "ending/summer2019";
    default: return "ending/toren";
    }
}

int Story_GetEndingPictureHeight(int w, int h)
{
    // Screens wider than about 4:3 get the height that keeps 4:3 at full width, which is more than
    // they have: 1920 by 1080 gives 1120 * 3 / 4 + 600 = 1440, so 180 rows are lost at the top and
    // at the bottom.
    return float(w) / float(h) > 1.34f ? (w - 800) * 3 / 4 + 600 : h;
}

int Story_GetRollLine(size_t entry, int32_t counter, int h)
{
    if (entry >= kRollEntries)
        return 0;
    // Two counts move the roll up by one pixel. With h = 600, entry 0 starts at 1200 and reaches
    // 300 at counter 1800.
    const int yy = h + kRoll[entry].startY - counter / 2;
    // The last entry stops on screen and does not scroll away: with h = 600 it rests at 150 from
    // counter 8500 on.
    return entry + 1 == kRollEntries ? std::max(yy, h / 2 - 150) : yy;
}

void Story_EnterEnding()
{
    SEnding& e = g_Ending;
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    e.state = 100;
    e.counter = 0;
    e.recorded = 0;
    e.input = SInputState();
    e.bubbles.clear();
    // A picture still held from an entry that never reached Leave is given back before the pointer
    // is overwritten.
    if (e.picture)
        e.picture->Release();
    STextureLoadOptions options(Story_GetEndingPicture(g_CampaignStageId));
    options.destroyOnFailure = true;
    e.picture = CTexture::LoadFromArchive(options);
    if (!e.picture)
        Eng_DebugLog("The ending picture \"%s\" did not load: the ending goes on without it.\n", options.path.c_str());
    for (int i = 0; i < 200; ++i) {
        SEndingBubble b;
        b.scale = Eng_RandomFloat(0.25f, 3.0f);
        // Larger bubbles rise faster: at scale 2 the speed is 1.5 to 2.5 pixels an update.
        b.speed = Eng_RandomFloat(3.0f, 5.0f) * b.scale * 0.25f;
        b.x = Eng_RandomFloat(0.0f, float(w));
        // Spread over the full height, so bubbles are in view from the start.
        b.y = Eng_RandomFloat(-100.0f, float(h + 100));
        b.alpha = Eng_RandomFloat(0.5f, 1.0f);
        e.bubbles.push_back(b);
    }
    e.rollPlacements.clear();
    e.rollSources.clear();
    for (const SRollEntry& r : kRoll) {
        SVector3 place, source;
        // The vector serves as a record and not as a position: x holds the width and z the height,
        // and Story_DrawEnding reads them back that way.
        place.x = float(r.width);
        place.y = float(h + r.startY);
        place.z = float(r.height);
        source.x = float(r.sourceX);
        source.y = float(r.sourceY);
        source.z = 0.0f;
        e.rollPlacements.push_back(place);
        e.rollSources.push_back(source);
    }
    Game_StartScreenFade(kFadeFromBlack);
    g_FastForwardAllowed = 0;
    // Stage 1901 starts no music here.
    if (g_CampaignStageId != 1901)
        Snd_PlayMusic(kEndingMusic, true);
    g_Game.sceneInit = 0;
}

void Story_UpdateEnding()
{
    SEnding& e = g_Ending;
    if (g_Game.sceneInit)
        Story_EnterEnding();
    Game_ReadMouseState(e.input);
    Game_ReadKeyboardState(e.input);
    bool leave = false;
    if (e.state == 100) {
        // A replay from the gallery shows the ending without playing the stage again: no clear.
        if (e.counter > 1290 && !e.recorded && !g_CampaignReplay) {
            // The counter stays above 1290 for the rest of the ending, so the recorded flag keeps
            // this to one run. The mark lies below 1500, so even the earliest click to leave comes
            // after the clear.
            Game_RecordStageClear();
            Game_AwardMainCampaignAchievements();
            Game_AwardSideCampaignAchievements();
            Game_AwardEpisodeAchievement();
            e.recorded = 1;
        }
        // A click counts on release and only after 1500, when the picture is no longer drawn. Past
        // 10000 the ending closes by itself.
        if (e.counter > 10000 || (e.counter > 1500 && e.input.leftButton == INPUT_RELEASED)) {
            e.state = 900;
            Game_StartScreenFade(kFadeToBlack);
            Snd_PlayMusic(0, true);
        }
    } else if (e.state == 900) {
        leave = !g_ScreenFade.active;
    }
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    for (SEndingBubble& b : e.bubbles) {
        b.y -= b.speed;
        // A bubble that has left the top is used again from below the screen with new random
        // values, so their number stays 200.
        if (b.y < -100.0f) {
            b.scale = Eng_RandomFloat(0.5f, 2.0f);
            b.speed = Eng_RandomFloat(3.0f, 5.0f) * b.scale * 0.25f;
            b.x = Eng_RandomFloat(0.0f, float(w));
            b.y = float(h + 100);
            b.alpha = Eng_RandomFloat(0.25f, 1.0f);
        }
    }
    // Held keys speed up the show: Shift gives 5 a step, Ctrl 3, both 7. The counter can therefore
    // jump over values, and tests on it must use ranges, not equality.
    e.counter += 1 + (e.input.keyShift == INPUT_HELD ? 4 : 0) + (e.input.keyCtrl == INPUT_HELD ? 2 : 0);
    // Leave has freed the picture and emptied the lists, so this update does not draw.
    if (leave)
        Leave();
    else if (Game_IsDrawingUpdate())
        Story_DrawEnding();
    Game_UpdateScreenFade();
}

// Paints from back to front: gradient, pulse, bubbles, white veil, roll, picture, black cover,
// screen fade. Moving a layer changes what it hides.
void Story_DrawEnding()
{
    const SEnding& e = g_Ending;
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    if (Eng_BeginScene()) {
        Eng_ClearColor(0xFFFFE0B3u);
        Eng_ClearDepth(1.0f);
        Eng_Begin2DDraw(1);
        Eng_DrawGradientRect(0, 0, w, h, 0xFFFFFFFFu, 0xFFFFE6C8u, 0xFFFFC896u, 0xFFFFE1C8u);
        // Opacity of a black layer that swings between 0 and 40 every 500 counts: 40 at counter
        // 125, 0 at 375.
        const int pulse = std::max(0, int(20.0f * std::sin(2.0f * kPi * float((e.counter + 500) % 500) / 500.0f) + 20.0f));
        FillScreen(uint32_t(pulse) << 24);
        Eng_End2DDraw();
        if (g_TitleBubble) {
            for (const SEndingBubble& b : e.bubbles) {
                const int r = int(32.0f * b.scale);
                const uint32_t a = uint32_t(std::clamp(255.0f * b.alpha, 0.0f, 255.0f));
                g_TitleBubble->DrawRect(int(b.x) - r, int(b.y) - r, int(b.x) + r, int(b.y) + r, 0.0f, 0, 255, 255, 1,
                                        a << 24 | 0xFFFFFFu, 2);
            }
        }
        // Stays at 128 until counter 8500, then gains one every two counts and is solid white at
        // 8754. The roll is drawn later and remains visible on it.
        const int veil = e.counter >= 8500 ? std::min(255, (e.counter - 8500) / 2 + 128) : 128;
        Eng_Begin2DDraw(1);
        FillScreen(uint32_t(veil) << 24 | 0xFFFFFFu);
        Eng_End2DDraw();
        for (size_t i = 0; i < e.rollPlacements.size() && g_EndingRoll; ++i) {
            const int yy = Story_GetRollLine(i, e.counter, h);
            const int width = int(e.rollPlacements[i].x), height = int(e.rollPlacements[i].z);
            const int sx = int(e.rollSources[i].x), sy = int(e.rollSources[i].y);
            // The last entry has no heading strip. The others use row i of the sheet, 30 pixels
            // each, so entry 3 reads from 90 on; the faint right half goes down first and the
            // solid left half over it.
            if (i + 1 < e.rollPlacements.size()) {
                const int row = 30 * int(i);
                g_EndingRoll->DrawRect(w / 2 - 200, yy - 15, w / 2 + 200, yy + 15, 0.0f, 400, row, 799, row + 29,
                                       0x40FFFFFFu, 1);
                g_EndingRoll->DrawRect(w / 2 - 200, yy - 15, w / 2 + 200, yy + 15, 0.0f, 0, row, 399, row + 29,
                                       0xFFFFFFFFu, 1);
            }
            g_EndingRoll->DrawRect(w / 2 - width / 2, yy + 40, w / 2 + width / 2, yy + 40 + height, 0.0f, sx, sy,
                                   sx + width, sy + height, 0xFFFFFFFFu, 1);
        }
        // Until it fades, the picture covers the roll, which is already moving beneath it.
        if (e.counter < 1500)
            DrawPicture(w, h);
        if (e.counter < 1000) {
            Eng_Begin2DDraw(1);
            // The black cover clears as the counter rises: 255 at 0, 155 at 300, nothing from 765
            // on.
            FillScreen(uint32_t(std::max(0, 255 - e.counter / 3)) << 24);
            Eng_End2DDraw();
        }
        Game_DrawScreenFade();
        Game_PresentScaledScreen();
        Eng_EndScene();
    }
    // Reached even when the scene could not begin. After a successful present the borderless
    // target, if there is one, is made current again for the next drawing.
    if (D3D_SUCCEEDED(Eng_Present()) && g_BorderlessTarget)
        g_BorderlessTarget->SetAsRenderTarget();
}
