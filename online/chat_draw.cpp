/*
 * Draws one layout of the chat from g_Chat and g_ChatLines. Each draw first ages the lines, which
 * also changes state: it lowers their alpha and can hide the log, so the rest of the same draw
 * already sees the result. A shown log then gets its frame, its lines from the newest shown one
 * upwards and, while typing, the input box. The icons come last, lit from the mouse position in
 * g_Chat.inputRecord.
 */
#include "online/chat.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/texture.h"
#include "shell/base/frame_globals.h"

namespace {

struct SSrc {
    int l, t, r, b;
};

// The chat sheet: the nine pieces of the frame, the hide, new-message and size icons.
constexpr SSrc kCornerTL{48, 491, 58, 499}, kCornerTR{63, 491, 73, 499};
constexpr SSrc kCornerBL{48, 505, 58, 513}, kCornerBR{63, 505, 73, 513};
constexpr SSrc kEdgeTop{59, 491, 60, 499}, kEdgeBottom{59, 505, 60, 513};
constexpr SSrc kEdgeLeft{48, 500, 58, 501}, kEdgeRight{63, 500, 73, 501};
constexpr SSrc kCentre{59, 508, 60, 509};
constexpr SSrc kHideIcon{0, 495, 23, 511}, kNewMessageIcon{24, 495, 47, 511}, kSizeIcon{0, 478, 23, 494};

constexpr uint32_t kSystemColour = 0xF4E75Bu;
constexpr uint32_t kSlotColours[4] = {0xFFC595u, 0xBBE0FFu, 0xB5FFB3u, 0xFFF29Bu};
constexpr uint32_t kSpectatorColour = 0xA0A0A0u;

// The clamp keeps an alpha outside 0..255 from wrapping in the top byte.
uint32_t WithAlpha(uint32_t rgb, int alpha)
{
    return (uint32_t(std::clamp(alpha, 0, 255)) << 24) | (rgb & 0xFFFFFFu);
}

void Piece(const SSrc& s, int l, int t, int r, int b, uint32_t colour)
{
    // A target without area is skipped, so a frame 20 px wide or less loses its top, bottom and
    // centre pieces instead of drawing them inverted.
    if (g_Chat.frameTexture && r > l && b > t)
        g_Chat.frameTexture->DrawRect(l, t, r, b, 0.0f, s.l, s.t, s.r, s.b, colour, 1);
}

// A nine-piece frame over the rectangle, tinted black at the alpha.
void Frame(const SChatRect& r, int alpha)
{
    const uint32_t c = WithAlpha(0x000000u, alpha);
    const int cw = 10, ch = 8;
    Piece(kCornerTL, r.left, r.top, r.left + cw, r.top + ch, c);
    Piece(kCornerTR, r.right - cw, r.top, r.right, r.top + ch, c);
    Piece(kCornerBL, r.left, r.bottom - ch, r.left + cw, r.bottom, c);
    Piece(kCornerBR, r.right - cw, r.bottom - ch, r.right, r.bottom, c);
    Piece(kEdgeTop, r.left + cw, r.top, r.right - cw, r.top + ch, c);
    Piece(kEdgeBottom, r.left + cw, r.bottom - ch, r.right - cw, r.bottom, c);
    Piece(kEdgeLeft, r.left, r.top + ch, r.left + cw, r.bottom - ch, c);
    Piece(kEdgeRight, r.right - cw, r.top + ch, r.right, r.bottom - ch, c);
    Piece(kCentre, r.left + cw, r.top + ch, r.right - cw, r.bottom - ch, c);
}

// Slots 0..3 index the colour table; negative ones and those from 4 on are sorted out first, so it
// is not read out of range.
uint32_t SpeakerColour(int32_t slot)
{
    if (slot < 0)
        return kSystemColour;
    return slot < 4 ? kSlotColours[slot] : kSpectatorColour;
}

// Lines fade from 40 s on and are gone about 45 s after they were shown; when the newest goes
// and nobody types, the log hides itself.
void Fade()
{
    const uint64_t now = g_FrameTickCount;
    for (std::size_t i = 0; i < g_ChatLines.size(); ++i) {
        SChatLine& line = g_ChatLines[i];
        const uint64_t age = now - line.shownAt;
        if (!line.visible || line.alpha <= 0 || age < kChatFadeAfterMs)
            continue;
        // At an age of 42000 ms, age / 10 is 4200 and alpha is 255 - 200 / 2 = 155; it reaches 0
        // at 45100 ms.
        line.alpha = 255 - int32_t((int64_t(age / 10) - 4000) / 2);
        if (line.alpha > 0)
            continue;
        line.alpha = 0;
        line.visible = false;
        // An expired line is skipped on later frames, so when the newest one expires during
        // typing, the end of typing alone does not hide the log here.
        if (i + 1 == g_ChatLines.size() && !g_Chat.typing) {
            g_Chat.hidden = true;
            g_Chat.hideMode = 2;
        }
    }
}

void Lines(const SChatRect& area)
{
    int bottom = area.bottom - 11;
    // scroll counts lines from the oldest, so the newest shown index is scroll - 1; a scroll of 0
    // draws nothing.
    const int last = std::min(g_Chat.scroll, int32_t(g_ChatLines.size())) - 1;
    for (int i = last; i >= 0; --i) {
        SChatLine& line = g_ChatLines[std::size_t(i)];
        // A faded line keeps its height at alpha 0, so the older lines above it do not move down.
        const int alpha = line.visible ? line.alpha : 0;
        const int height = line.lineCount * kChatLineHeight;
        // A line that would cross the top shows only its lowest lines that fit.
        const int first = bottom - height < area.top ? (area.top - (bottom - height) + kChatLineHeight - 1) / kChatLineHeight : 0;
        const int x = area.left;
        // With area.top 100, bottom 130 and three rows (66 px), the line would start at 64; first
        // is (36 + 21) / 22 = 2, and that row lands at 108.
        for (int k = first; k < line.lineCount; ++k) {
            const int y = bottom - height + k * kChatLineHeight;
            if (k == 0) {
                Text_Draw(line.speakerText, x, y, 0.0f, WithAlpha(SpeakerColour(line.speakerSlot), alpha), true, false);
                Text_Draw(g_Chat.separator, x + line.speakerText.width, y, 0.0f, WithAlpha(0xFFFFFFu, alpha), true, false);
            }
            const int textX = x + line.speakerText.width + g_Chat.separator.width;
            Text_Draw(line.messageLines[std::size_t(k)], textX, y, 0.0f, WithAlpha(0xFFFFFFu, alpha), false, true);
        }
        if (first > 0)
            break;
        bottom -= height;
        if (bottom <= area.top)
            break;
    }
}

void Icon(const SSrc& s, int l, int t, int r, int b, bool hovered)
{
    Piece(s, l + 4, t + 4, r + 4, b + 4, WithAlpha(0x000000u, 64));
    Piece(s, l, t, r, b, hovered ? 0xFFFFFFFFu : WithAlpha(0xF5F5F5u, 245));
}

// The rectangles passed here must match those tested for clicks in online/chat_input.cpp, or an
// icon would light up where a click does nothing.
bool Over(int l, int t, int r, int b)
{
    const SInputState& in = g_Chat.inputRecord;
    return in.mouseX > l && in.mouseX < r && in.mouseY > t && in.mouseY < b;
}

} // namespace

void Net_DrawChat(int layout)
{
    SChatWindowState& c = g_Chat;
    const int l = layout == 1 ? 1 : 0;
    const SChatRect& log = c.rects[l][ChatRectLog];
    Fade();
    if (!c.hidden) {
        int alpha = 128;
        // The frame fades with the newest line at half its alpha, so 155 gives 77; typing or an
        // empty log keeps it at 128.
        if (!c.typing && !g_ChatLines.empty())
            alpha = std::min(128, (g_ChatLines.back().visible ? g_ChatLines.back().alpha : 0) / 2);
        Frame(log, alpha);
        Lines(c.rects[l][ChatRectText]);
        if (c.typing) {
            const SChatRect& box = c.rects[l][ChatRectInput];
            const SChatRect& text = c.rects[l][ChatRectInputText];
            Frame(box, 128);
            const int y = text.top + (text.bottom - text.top - c.prompt.height) / 2;
            if (c.input.empty())
                Text_Draw(c.prompt, text.left, y, 0.0f, 0xA0FFFFFFu, true, false);
            else
                Text_Draw(c.shownInput, text.left, y, 0.0f, 0xFFFFFFFFu, true, false);
            if (c.caretVisible && c.frameTexture)
                c.frameTexture->DrawRect(text.left + c.caretX, text.top + 3, text.left + c.caretX + 2, text.bottom - 3, 0.0f,
                                         kCentre.l, kCentre.t, kCentre.r, kCentre.b, 0xFFFFFFFFu, 1);
        }
    }
    // The hide (or, while a line waits unseen, the pulsing new-message) icon, and the size icon.
    const bool overHide = Over(log.right - 34, log.top + 6, log.right - 6, log.top + 32);
    // One of these two icons is drawn even when the log is hidden, as clicking there shows the log
    // again.
    if (c.newMessage) {
        // The modulo before the cast keeps precision at large tick counts. The pulse runs between
        // 0 and 4 every two seconds; at tick 500 it is 4, growing the icon by 4 px on each side.
        const float pulse = 2.0f + 2.0f * std::sin(float(g_FrameTickCount % 2000) / 2000.0f * 6.2831853f);
        const int p = int(std::lround(pulse));
        Icon(kNewMessageIcon, log.right - 32 - p, log.top + 4 - p, log.right - 8 + p, log.top + 20 + p, overHide);
    } else {
        Icon(kHideIcon, log.right - 32, log.top + 4, log.right - 8, log.top + 20, overHide);
    }
    if (!c.hidden)
        Icon(kSizeIcon, log.right - 58, log.top + 4, log.right - 34, log.top + 20,
             Over(log.right - 60, log.top + 6, log.right - 32, log.top + 32));
}
