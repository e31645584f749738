// Modal dialogs on screen: one SDL window per dialog, drawn with SDL's renderer and the dialog
// font, its mouse and keys passed on to the model as the user's actions.
#include <SDL.h>

#include <algorithm>

#include "platform/win32/dialog.h"
#include "platform/win32/dialog_font.h"
#include "platform/win32/headless.h"
#include "platform/win32/internal/dialog_model.h"
#include "platform/win32/internal/event_translation.h"
#include "platform/win32/window.h"

namespace {

using SRect = SDialogRect;

// Draws boxes, frames and text through one SDL renderer and keeps a texture per code point, so
// that a glyph is uploaded once and not on each frame. SDL_DestroyRenderer frees the renderer's
// textures, so a painter must be gone before its renderer; RunOnScreen sees to that with an inner
// block.
class CDialogPainter {
public:
    explicit CDialogPainter(SDL_Renderer* renderer) : m_Renderer(renderer) {}
    ~CDialogPainter()
    {
        // An entry may be null: Glyph also records glyphs that have no texture.
        for (auto& [cp, texture] : m_Glyphs)
            if (texture)
                SDL_DestroyTexture(texture);
    }

    void Fill(SRect r, uint32_t rgb)
    {
        SetColour(rgb);
        SDL_Rect s{r.x, r.y, r.w, r.h};
        SDL_RenderFillRect(m_Renderer, &s);
    }
    void Frame(SRect r, uint32_t rgb)
    {
        SetColour(rgb);
        SDL_Rect s{r.x, r.y, r.w, r.h};
        SDL_RenderDrawRect(m_Renderer, &s);
    }
    // Text with its top at y; returns the width drawn.
    int Text(const std::string& utf8, int x, int y, uint32_t rgb)
    {
        const SDialogFont& font = Win32_GetDialogFont();
        int pen = x;
        for (uint32_t cp : Win32_CodePoints(utf8)) {
            auto it = font.glyphs.find(cp);
            // A code point the font lacks becomes a hollow box of 5 by 9 and moves the pen by 7,
            // so the gap shows and the next glyph does not cover it.
            if (it == font.glyphs.end()) {
                Frame({pen + 1, y + 2, 5, 9}, rgb);
                pen += 7;
                continue;
            }
            const SDialogGlyph& g = it->second;
            if (SDL_Texture* texture = Glyph(cp, g)) {
                // The cached texture is white and shared by texts of different colours, so the
                // colour is set anew before each copy.
                SDL_SetTextureColorMod(texture, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb));
                SDL_Rect dst{pen + g.xOffset, y + g.yOffset, g.width, g.height};
                SDL_RenderCopy(m_Renderer, texture, nullptr, &dst);
            }
            // The pen moves even when there is no texture, so a glyph without pixels still takes
            // up its width.
            pen += g.advance;
        }
        return pen - x;
    }

    // Limits drawing to the inside of the rectangle, one pixel in on each side, so that a frame
    // along its edge stays whole. The limit stays on the renderer until a call with null lifts it.
    void Clip(const SRect* r)
    {
        if (!r) {
            SDL_RenderSetClipRect(m_Renderer, nullptr);
            return;
        }
        SDL_Rect s{r->x + 1, r->y + 1, r->w - 2, r->h - 2};
        SDL_RenderSetClipRect(m_Renderer, &s);
    }

private:
    void SetColour(uint32_t rgb)
    {
        // Colours are 0xRRGGBB; the casts keep the low eight bits of each shift, so 0x3070D0 gives
        // 0x30, 0x70 and 0xD0.
        SDL_SetRenderDrawColor(m_Renderer, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255);
    }
    SDL_Texture* Glyph(uint32_t cp, const SDialogGlyph& g)
    {
        auto found = m_Glyphs.find(cp);
        if (found != m_Glyphs.end())
            return found->second;
        SDL_Texture* texture = nullptr;
        if (g.width > 0 && g.height > 0) {
            std::vector<uint32_t> pixels(size_t(g.width) * size_t(g.height));
            // The coverage goes into the alpha byte over white: a coverage of 0x80 becomes
            // 0x80FFFFFF.
            for (size_t i = 0; i < pixels.size(); ++i)
                pixels[i] = (uint32_t(g.alpha[i]) << 24) | 0xFFFFFF;
            texture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STATIC, g.width, g.height);
            if (texture) {
                SDL_UpdateTexture(texture, nullptr, pixels.data(), g.width * 4);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            }
        }
        // Null is stored too, so a glyph that has no pixels, or whose texture could not be made,
        // is not tried again on the next frame.
        m_Glyphs[cp] = texture;
        return texture;
    }

    SDL_Renderer* m_Renderer;
    std::map<uint32_t, SDL_Texture*> m_Glyphs;
};

// Receives the pixels of each painted frame before it is presented; while it is empty no pixels
// are read back.
DialogFrameHookFn s_FrameHook;

constexpr uint32_t kFace = 0xF0F0F0, kShadow = 0xA0A0A0, kDark = 0x404040, kTextColour = 0x000000,
                   kGreyText = 0x909090, kWhite = 0xFFFFFF, kHighlight = 0x3070D0;

// The game information picture: programmer art in the game's colours.
void PaintGameInfoPicture(CDialogPainter& p, int x, int y)
{
    p.Fill({x, y, 80, 80}, 0x122A5C);
    p.Fill({x + 4, y + 4, 72, 72}, 0x2E6BD8);
    // Offsets of the pips' top left corners. The middle one starts at 36 and is 8 wide, which
    // leaves 36 of the 80 pixels on each side.
    const int pips[5][2] = {{20, 20}, {52, 20}, {36, 36}, {20, 52}, {52, 52}};
    for (const auto& pip : pips)
        p.Fill({x + pip[0], y + pip[1], 8, 8}, kWhite);
}

// Redraws the whole dialog from the model: face, controls in their stored order, picture, and last
// the open list. It leaves the model unchanged, so a change made by an event shows with the next
// frame and needs no invalidation.
void Paint(CDialogPainter& p, HWND window, const SDialogNode& dialog, int width, int height)
{
    p.Fill({0, 0, width, height}, kFace);
    const int line = Win32_DialogLineHeight();
    for (const auto& c : dialog.controlNodes) {
        SRect r = Win32_ControlRect(*c);
        // A disabled dialog greys the text of its controls, also of those that are enabled
        // themselves.
        uint32_t text = c->enabled && dialog.enabled ? kTextColour : kGreyText;
        switch (c->kind) {
        case EControlKind::GroupBox: {
            // The frame starts half a line down, so that its top edge runs through the middle of
            // the title.
            p.Frame({r.x, r.y + line / 2, r.w, r.h - line / 2}, kShadow);
            int w = Win32_DialogTextWidth(c->text);
            // Covers the frame behind the title, with two pixels to spare on each side of the
            // text.
            p.Fill({r.x + 6, r.y, w + 4, line}, kFace);
            p.Text(c->text, r.x + 8, r.y, text);
            break;
        }
        case EControlKind::CheckBox: {
            SRect box{r.x, r.y + (r.h - 11) / 2, 11, 11};
            p.Fill(box, kWhite);
            p.Frame(box, kDark);
            // The mark leaves 3 pixels on each side: 3 + 5 + 3 is the box's 11.
            if (c->checked)
                p.Fill({box.x + 3, box.y + 3, 5, 5}, kTextColour);
            p.Text(c->text, r.x + 16, r.y + (r.h - line) / 2, text);
            break;
        }
        case EControlKind::DropDownList: {
            SRect closed = Win32_ClosedListRect(*c);
            p.Fill(closed, kWhite);
            p.Frame(closed, kDark);
            // The arrow's field is 13 wide and starts 14 from the right, which spares the
            // one-pixel frame.
            p.Fill({closed.x + closed.w - 14, closed.y + 1, 13, closed.h - 2}, kFace);
            p.Text("v", closed.x + closed.w - 11, closed.y + 1, text);
            // A selection of -1 means that no entry is chosen, and the box stays empty.
            if (c->selection >= 0)
                p.Text(c->items[size_t(c->selection)], closed.x + 3, closed.y + 1, text);
            break;
        }
        case EControlKind::PushButton:
        case EControlKind::DefaultPushButton: {
            p.Fill(r, 0xE1E1E1);
            p.Frame(r, c->kind == EControlKind::DefaultPushButton ? kHighlight : kDark);
            int w = Win32_DialogTextWidth(c->text);
            // Keeps a caption that is wider than the button from running over its neighbours.
            p.Clip(&r);
            // A caption that fits is centred; a longer one starts 2 pixels in, so its beginning
            // can be read. At width 60 and text 80 the centred offset would be -10, and 2 is
            // taken.
            p.Text(c->text, r.x + std::max(2, (r.w - w) / 2), r.y + (r.h - line) / 2, text);
            p.Clip(nullptr);
            break;
        }
        case EControlKind::Static:
        case EControlKind::ReadOnlyEdit: {
            if (c->kind == EControlKind::ReadOnlyEdit) {
                p.Fill(r, kWhite);
                p.Frame(r, kShadow);
            }
            int y = r.y + 2;
            for (const std::string& row : Win32_WrapDialogText(c->text, r.w - 6)) {
                // A row may reach past the bottom by half a line at most. With a line of 14 and a
                // height of 30, rows start at 2 and 16; a third would end at 44, beyond 37, and is
                // left out.
                if (y + line > r.y + r.h + line / 2)
                    break;
                p.Text(row, r.x + 3, y, text);
                y += line;
            }
            break;
        }
        }
    }
    if (dialog.bitmap == "IDB_GAMEINFO")
        PaintGameInfoPicture(p, dialog.bitmapX, dialog.bitmapY);
    // The open list lies over everything else.
    SOpenListLayout open;
    if (Win32_GetOpenList(window, &open)) {
        const SDialogNode* c = nullptr;
        // The layout names its control by id only, so the node with the entries is looked up here.
        // If none matches, c stays null and the list is drawn empty.
        for (const auto& control : dialog.controlNodes)
            if (control->id == open.id)
                c = control.get();
        SRect list{open.x, open.y, open.width, open.height};
        p.Fill(list, kWhite);
        p.Frame(list, kDark);
        for (int i = open.first; c && i < open.first + open.count; ++i) {
            // Rows count from the first visible entry: with first at 3 and a line height of 14,
            // entry 5 is drawn at list.y + 29.
            int y = list.y + 1 + (i - open.first) * open.lineHeight;
            bool selected = i == c->selection;
            if (selected)
                p.Fill({list.x + 1, y, list.w - 2, open.lineHeight}, kHighlight);
            p.Text(c->items[size_t(i)], list.x + 3, y, selected ? kWhite : kTextColour);
        }
        // More entries than shown: a small mark at the end that has more.
        if (c && open.first > 0)
            p.Fill({list.x + list.w - 6, list.y + 2, 3, 3}, kDark);
        if (c && open.first + open.count < int(c->items.size()))
            p.Fill({list.x + list.w - 6, list.y + list.h - 5, 3, 3}, kDark);
    }
}

// Shows the dialog in a window of its own and runs an event loop until the model sets node.ended.
// Returns the node's result, or -1 when the window or both renderers fail. The model stays the
// caller's to destroy.
int32_t RunOnScreen(HWND dialog)
{
    SDialogNode& node = *Win32_Node(dialog);
    int width = 0, height = 0;
    Win32_GetDialogSize(dialog, &width, &height);
    POINT at = Win32_GetWindowPos(dialog);
    // A dialog window: window managers give it no maximise button (it is not resizable either).
    // It is made for OpenGL, which SDL's renderer draws with, so that the renderer need not make
    // the window anew, and it is shown once the renderer is ready (starting the renderer can take
    // a while, and the window would stay blank meanwhile).
    const char* oldType = SDL_GetHint(SDL_HINT_X11_WINDOW_TYPE);
    // A copy is needed because SDL may free the old string when the hint is set.
    const std::string savedType = oldType ? oldType : "";
    SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "_NET_WM_WINDOW_TYPE_DIALOG");
    SDL_Window* window = SDL_CreateWindow(node.text.c_str(), at.x, at.y, width, height,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    // (The hint stays until the renderer is made, in case it makes the window anew.)
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    // The second try asks for the software renderer, which needs no graphics driver.
    if (window && !renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (oldType)
        SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, savedType.c_str());
    else
        SDL_ResetHint(SDL_HINT_X11_WINDOW_TYPE);
    // The hint has been put back by now, so these early returns do not leave it set for later
    // windows.
    if (!window)
        return -1;
    if (!renderer) {
        SDL_DestroyWindow(window);
        return -1;
    }
    SDL_ShowWindow(window);
    {
        CDialogPainter painter(renderer);
        uint32_t id = SDL_GetWindowID(window);
        // Set only while the loop runs and cleared before the window is destroyed, so the model
        // does not hold a dead window.
        node.screenWindow = window;
        while (!node.ended) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                // Any dialog on screen that comes to the front hears of it, also one waiting
                // behind this one (it may pass the activation on).
                if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    if (HWND shown = Win32_DialogForScreenWindow(e.window.windowID))
                        Win32_UserActivate(shown);
                bool ours = (e.type == SDL_WINDOWEVENT && e.window.windowID == id) ||
                            (e.type == SDL_MOUSEBUTTONDOWN && e.button.windowID == id) ||
                            (e.type == SDL_MOUSEWHEEL && e.wheel.windowID == id) ||
                            (e.type == SDL_KEYDOWN && e.key.windowID == id) || e.type == SDL_QUIT;
                // Events of other windows have been taken off the queue and are dropped here,
                // which keeps the dialog modal. SDL_QUIT belongs to no window and counts as ours.
                if (!ours)
                    continue;
                if (e.type == SDL_QUIT ||
                    (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
                    Win32_UserClose(dialog);
                } else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
                    Win32_UserClickAt(dialog, e.button.x, e.button.y);
                } else if (e.type == SDL_MOUSEWHEEL) {
                    // SDL reverses the sign for a flipped wheel; negating it gives the usual
                    // direction again.
                    Win32_UserScrollList(dialog, e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                                     ? -e.wheel.y
                                                     : e.wheel.y);
                } else if (e.type == SDL_KEYDOWN) {
                    // Escape reaches the dialog only when Win32_CloseOpenList returns false, so
                    // one press does not close both a list and the dialog.
                    SDL_Keycode key = e.key.keysym.sym;
                    if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
                        Win32_UserPressEnter(dialog);
                    else if (key == SDLK_ESCAPE && Win32_CloseOpenList(dialog))
                        continue;
                    else if (key == SDLK_ESCAPE)
                        Win32_UserPressEscape(dialog);
                    else if (key == SDLK_F4 && (SDL_GetModState() & KMOD_ALT))
                        Win32_UserClose(dialog);
                }
                // Once the dialog has ended, the events still queued are left for whichever loop
                // runs next.
                if (node.ended)
                    break;
            }
            // Set on each pass, so that a change of the dialog's text reaches the title bar.
            SDL_SetWindowTitle(window, node.text.c_str());
            Paint(painter, dialog, node, width, height);
            if (s_FrameHook) {
                // Read before SDL_RenderPresent, since the back buffer's content is undefined
                // afterwards. On a little-endian machine ABGR8888 puts the bytes in the order R,
                // G, B, A.
                std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
                SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(),
                                     width * 4);
                s_FrameHook(dialog, rgba, width, height);
            }
            SDL_RenderPresent(renderer);
            // Holds the loop to at most about 66 passes a second when presenting does not wait for
            // the display.
            SDL_Delay(15);
        }
        node.screenWindow = nullptr;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return node.result;
}

} // namespace

// Replaces the earlier hook; an empty one turns the reading of frames off.
void Win32_SetDialogFrameHook(DialogFrameHookFn hook)
{
    s_FrameHook = std::move(hook);
}

// Creates the model, runs it to its end and destroys it again. The result is -1 when SDL does not
// start, when the dialog cannot be shown, or when the headless driver returns with the dialog
// still open.
int32_t DialogBoxParamW(const SDialogTemplate& dialogTemplate, HWND, DialogProcFn proc)
{
    if (!Win32_IsHeadless() && !Win32_EnsureSdlStarted())
        return -1;
    HWND dialog = Win32_CreateDialogModel(dialogTemplate, proc);
    int32_t result = -1;
    // The dialog may have ended while it was being created; its result is then in place and no
    // window is opened.
    if (!Win32_DialogEnded(dialog, &result)) {
        if (Win32_IsHeadless()) {
            Win32_RunModalDialogDriver(dialog);
            if (!Win32_DialogEnded(dialog, &result))
                result = -1;
        } else {
            result = RunOnScreen(dialog);
        }
    }
    Win32_DestroyDialogModel(dialog);
    return result;
}
