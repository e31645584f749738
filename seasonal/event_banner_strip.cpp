/*
 * Turns each frame's input into changes of page, story list and opening, which the drawing then
 * reads. A caller sets the content first, then adds pages and buttons and sets must-read if
 * needed, because setting content deletes the former and clears the latter; then it opens the
 * strip. Update has to go on running after the strip closes, as it lowers the opening and the page
 * fades. Hit areas and drawn positions are computed separately in Update and Draw, so a change of
 * layout has to touch both.
 */
#include "seasonal/event_banner_strip.h"

#include <cmath>

#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "shell/base/display_state.h"
#include "sound/effect_table.h"

CEventBannerStrip g_MainMenuBanner;
SBannerStripServices g_BannerStripServices;

namespace {

// Runs from 0 when hidden to -40 when fully open. Callers subtract it, so the strip slides down 40
// pixels as it opens: at opening 0.5 it is -20 and the centre lies at H / 2 - 20.
int Lift(const CEventBannerStrip& s)
{
    return int(std::trunc(s.opening * -40.0f));
}

uint32_t Colour(uint32_t rgb, int alpha)
{
    return (uint32_t(alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha)) << 24) | (rgb & 0xFFFFFFu);
}

// An empty strip counts as being on its last page, so it gets no next button.
bool IsLastPage(const CEventBannerStrip& s)
{
    return s.pages.empty() || s.pageIndex >= int32_t(s.pages.size()) - 1;
}

} // namespace

CEventBannerStrip::~CEventBannerStrip()
{
    Season_ClearBannerPages(*this);
    Season_ClearBannerStoryButtons(*this);
}

void Season_InitEventBannerStrip(CEventBannerStrip& s)
{
    Season_ClearBannerPages(s);
    Season_ClearBannerStoryButtons(s);
    s.open = false;
    s.hover = -1;
    s.frameCounter = 0;
    s.pageIndex = 0;
    s.opening = 0.0f;
    s.pictureOffset[0] = s.pictureOffset[1] = 0;
    s.verticalOffset = 0;
    s.picture = nullptr;
    s.mustRead = false;
    s.storyListOpen = false;
    s.storyHover = -1;
    s.figureLooks.clear();
}

void Season_SetBannerContent(CEventBannerStrip& s, CTexture* picture, const std::vector<SUnitLookEntry>& looks)
{
    s.picture = picture;
    s.frameCounter = 0;
    s.opening = 0.0f;
    // New content ends the old must-read state (a strip left through its story list would
    // otherwise still hold the close button back at the next opening); the event sets it again
    // when the new content must be read.
    s.mustRead = false;
    s.figureLooks = looks;
    Season_ClearBannerPages(s);
    Season_ClearBannerStoryButtons(s);
}

void Season_SetBannerPictureOffset(CEventBannerStrip& s, int32_t x, int32_t y)
{
    s.pictureOffset[0] = x;
    s.pictureOffset[1] = y;
}

void Season_SetBannerMustRead(CEventBannerStrip& s)
{
    s.mustRead = true;
}

void Season_SetBannerVerticalOffset(CEventBannerStrip& s, int32_t n)
{
    s.verticalOffset = n;
}

// The page must come from new and be added only once, since clearing deletes every entry. A null
// is ignored.
void Season_AddBannerPage(CEventBannerStrip& s, CQZAEventBannerPage* page)
{
    if (page)
        s.pages.push_back(page);
}

void Season_AddBannerStoryButton(CEventBannerStrip& s, CQZAEventBannerStoryButton* button)
{
    if (button)
        s.storyButtons.push_back(button);
}

void Season_ClearBannerPages(CEventBannerStrip& s)
{
    for (CQZAEventBannerPage* p : s.pages)
        delete p;
    s.pages.clear();
    s.pageIndex = 0;
}

void Season_ClearBannerStoryButtons(CEventBannerStrip& s)
{
    for (CQZAEventBannerStoryButton* b : s.storyButtons)
        delete b;
    s.storyButtons.clear();
    s.storyListOpen = false;
    s.storyHover = -1;
}

void Season_OpenEventBanner(CEventBannerStrip& s)
{
    s.open = true;
    s.pageIndex = 0;
    Eng_DebugLog("Banner strip: opened, %zu pages%s\n", s.pages.size(), s.mustRead ? ", must read" : "");
}

// Turns false as soon as the strip closes, while the fade-out may still be drawn.
bool Season_GetFirstByte(const CEventBannerStrip& s)
{
    return s.open;
}

int Season_GetBannerCentreY(const CEventBannerStrip& s)
{
    return g_ResolutionHeight / 2 - Lift(s) - 40;
}

void Season_UpdateEventBanner(CEventBannerStrip& s, SInputState& input)
{
    const int W = g_ResolutionWidth, H = g_ResolutionHeight, cx = W / 2, v = s.verticalOffset;
    const int mx = input.pointerX, my = input.pointerY;
    s.hover = -1;
    s.storyHover = -1;
    if (s.storyListOpen) {
        for (size_t i = 0; i < s.storyButtons.size(); ++i) {
            // This is the button's lower edge, 24 below the centre at which Draw places it. Fully
            // open with no vertical offset, the first button is centred at H / 2 + 190 and takes
            // the pointer between H / 2 + 170 and H / 2 + 214.
            const int yi = H / 2 + v - Lift(s) + 174 + 60 * int(i);
            if (cx - 390 < mx && mx < cx + 10 && yi - 44 < my && my < yi)
                s.storyHover = int32_t(i);
        }
        if (input.leftButton == INPUT_PRESSED) {
            if (s.storyHover >= 0) {
                Snd_PlayEffect(1);
                const CQZAEventBannerStoryButton* b = s.storyButtons[size_t(s.storyHover)];
                Eng_DebugLog("Banner strip: story %d chosen\n", int(b->scenarioId));
                // The strip is written to after this call, so startStory must not destroy it.
                if (g_BannerStripServices.startStory)
                    g_BannerStripServices.startStory(b->scenarioId, b->fieldId);
            } else {
                Snd_PlayEffect(2);
            }
            s.storyListOpen = false;
        } else if (input.rightButton == INPUT_PRESSED) {
            Snd_PlayEffect(2);
            s.storyListOpen = false;
        }
    } else {
        // The areas are fixed at the fully open position, so they wait until the band is almost
        // there: at 0.95 it is 2 pixels short. Each is 128 wide about its drawn button, for
        // example -204 to -76 about -140.
        if (s.opening > 0.9f && H / 2 + v + 100 < my && my < H / 2 + v + 164) {
            if (!s.mustRead && cx - 64 < mx && mx < cx + 64)
                s.hover = 0;
            if (s.pageIndex > 0 && W / 2 - 204 < mx && mx < W / 2 - 76)
                s.hover = 1;
            if (!IsLastPage(s) && W / 2 + 76 < mx && mx < W / 2 + 204)
                s.hover = 2;
            if (!s.storyButtons.empty() && W / 2 - 384 < mx && mx < W / 2 - 256)
                s.hover = 3;
        }
        if (s.hover >= 0 && input.leftButton == INPUT_PRESSED) {
            // Held instead of pressed keeps code that reads the same input later from acting on
            // this click too.
            input.leftButton = INPUT_HELD;
            switch (s.hover) {
            case 0: s.open = false; break;
            case 1:
                if (s.pageIndex > 0)
                    --s.pageIndex;
                break;
            case 2:
                if (!IsLastPage(s))
                    ++s.pageIndex;
                // Tested after the step: with three pages, going from index 1 to 2 ends the
                // must-read state and the close button appears.
                if (IsLastPage(s))
                    s.mustRead = false;
                break;
            case 3: s.storyListOpen = true; break;
            default: break;
            }
            static const char* const kWhat[4] = {"closed", "previous", "next", "story list"};
            Eng_DebugLog("Banner strip: %s, page %d of %zu\n", kWhat[s.hover], int(s.pageIndex) + 1, s.pages.size());
            Snd_PlayEffect(1);
        }
        if (input.rightButton == INPUT_PRESSED) {
            input.rightButton = INPUT_HELD;
            Snd_PlayEffect(2);
            if (!s.mustRead)
                s.open = false;
        }
    }
    // Once the strip is closed no page counts as selected, so the current one fades out along with
    // the opening.
    for (size_t i = 0; i < s.pages.size(); ++i)
        s.pages[i]->Update(s.open && int32_t(i) == s.pageIndex);
    if (s.open) {
        ++s.frameCounter;
        s.opening = s.opening + 0.05f > 1.0f ? 1.0f : s.opening + 0.05f;
    } else {
        s.opening = s.opening - 0.05f < 0.0f ? 0.0f : s.opening - 0.05f;
    }
}

void Season_DrawEventBanner(CEventBannerStrip& s)
{
    if (s.opening <= 0.0f)
        return;
    const int W = g_ResolutionWidth, H = g_ResolutionHeight, cx = W / 2, v = s.verticalOffset;
    const int cy = Season_GetBannerCentreY(s);
    const int A = int(std::trunc(s.opening * 255.0f));
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(0, 0, W, H, Colour(0, int(std::trunc(s.opening * 128.0f))));
    // A vertical offset moves only the band's lower edge, along with the buttons and story list:
    // 20 makes it 188 high instead of 168.
    Eng_FillRect(0, cy - 84, W, cy + 84 + v, Colour(0xFFFFFF, A));
    Eng_FillRect(0, cy - 100, W, cy - 84, Colour(0xFFCF8A, A));
    Eng_FillRect(0, cy + 84 + v, W, cy + 100 + v, Colour(0xFFCF8A, A));
    Eng_End2DDraw();
    // Every page is asked to draw, because one just left is still fading; pages at fade 0 return
    // at once.
    for (CQZAEventBannerPage* p : s.pages)
        p->Draw(cx, cy);
    if (s.picture) {
        const int px = s.pictureOffset[0], py = s.pictureOffset[1];
        s.picture->DrawRectInclusive(cx + px - 256, cy + py - 292, cx + px + 256, cy + py - 36, 0.0f, 0, 0, 511, 255,
                                     Colour(0xFFFFFF, A), 1);
    }
    if (!s.figureLooks.empty() && g_BannerStripServices.drawFigure)
        g_BannerStripServices.drawFigure(s.figureLooks, cx - 448, cy - 148, cx - 192, cy + 108, Colour(0xFFFFFF, A));
    if (g_BannerStripServices.drawButton) {
        const int y = cy + 130 + v;
        const uint32_t second = Colour(0x606060, A);
        // The index is the hover code Update sets, and the conditions below repeat its hit tests,
        // so a hidden button cannot be clicked.
        const auto button = [&s, y, A, second](int index, int style, int x) {
            g_BannerStripServices.drawButton(style, x, y, 0.9f, Colour(s.hover == index ? 0xFFFFFF : 0x7F7F7F, A), second);
        };
        if (!s.mustRead)
            button(0, 67, cx);
        if (s.pageIndex > 0)
            button(1, 69, W / 2 - 140);
        if (!IsLastPage(s))
            button(2, 68, W / 2 + 140);
        if (!s.storyButtons.empty())
            button(3, 66, W / 2 - 320);
    }
    if (s.storyListOpen)
        for (size_t i = 0; i < s.storyButtons.size(); ++i)
            s.storyButtons[i]->Draw(W / 2 - 190, H / 2 - Lift(s) + 150 + v + 60 * int(i), int32_t(i) == s.storyHover);
}
