#include "frontend/ui/shared_label_buttons.h"

#include <mutex>
#include <string>

#include "engine/debug_log.h"
#include "frontend/ui/menu_texts.h"
#include "text/font_slots.h"

std::vector<std::unique_ptr<CQZALabelButton>> g_SharedLabelButtons;

namespace {

enum EFont { LARGER, LABELS, MEDIUM, LARGE };

// Every caption is light on the deep skins of system/ui_buttons. A grey caption cannot read on
// them: screens tint an unhovered button 0x888888 or 0x7F7F7F, which leaves no skin bright
// enough behind a 0x606060 caption for 4.5:1 (1.8:1 at best).
constexpr uint32_t kCaptionLight = 0xFFFFFFFFu;

struct SSharedButton {
    const char* caption; // a MENU_BUTTON_ key without its prefix, or a full key with '!'
    int skin;
    EFont font;
    float scaleX = 0.0f, scaleY = 0.0f; // 0: the constructor's scale
    bool hoverHighlight = true;
    uint32_t captionColour = kCaptionLight;
};

const SSharedButton kButtons[kSharedLabelButtonCount] = {
    {"REFRESH", 0, LARGER}, {"SEARCH", 0, LARGER}, {"CHAT", 0, LARGER}, {"BACK", 0, LARGER},
    {"CREATE", 0, LARGER}, {"JOIN", 0, LARGER},
    {"OK", 3, LABELS}, {"CANCEL", 2, LABELS}, {"RETRY", 3, LABELS}, {"CANCEL", 3, LABELS},
    {"BEGIN", 0, LARGER, 0.9f, 0.9f}, {"BACK", 0, LARGER, 0.9f, 0.9f},
    {"READY", 0, LARGER, 0.9f, 0.9f},
    // 13..18: the lobby list's column headers (flags below).
    {"LOBBYLIST_LOBBYNAME", 14, MEDIUM, 1.1f, 0.9f}, {"LOBBYLIST_PUBLIC", 14, MEDIUM, 0.45f, 0.9f},
    {"LOBBYLIST_PLAYERS", 14, MEDIUM, 0.5f, 0.9f}, {"LOBBYLIST_SPEED", 14, MEDIUM, 0.6f, 0.9f},
    {"LOBBYLIST_EVENTS", 14, MEDIUM, 0.5f, 0.9f}, {"LOBBYLIST_FIELDNAME", 14, MEDIUM, 0.8f, 0.9f},
    {"OK", 0, LARGER, 0.9f, 0.9f}, {"BACK", 0, LARGER, 0.9f, 0.9f},
    {"READY", 0, LARGER, 0.9f, 0.9f},
    {"BACK", 0, LARGER}, {"DIFFICULTY_CASUAL", 0, LARGER}, {"DIFFICULTY_NORMAL", 0, LARGER},
    {"DIFFICULTY_ORIGINAL", 0, LARGER}, {"DIFFICULTY_EXTREME", 0, LARGER},
    {"YES", 3, LABELS, 0, 0, false}, {"NO", 2, LABELS, 0, 0, false},
    {"GAME_RETURN", 19, LABELS, 1.2f, 1.2f, true},
    {"GAME_CONFIG", 19, LABELS, 1.2f, 1.2f, true},
    {"GAME_RETIRE", 19, LABELS, 1.2f, 1.2f, true},
    {"BACK", 0, LARGER, 1.0f, 1.0f, false},
    {"GAME_MOVE", 8, LABELS}, {"GAME_CARD", 7, LABELS}, {"GAME_INFO", 6, LABELS},
    {"GAME_PROTECT", 10, LABELS}, {"GAME_GIFT", 9, LABELS}, {"GAME_THROW", 9, LABELS},
    {"GAME_FURY", 11, LABELS}, {"GAME_GUARDIANSPIRIT", 10, LABELS},
    {"GAME_RESTORINGLIGHT", 9, LABELS}, {"GAME_FROMBEYOND", 12, LABELS},
    {"GAME_DEAL", 12, LABELS}, {"GAME_DEMAND", 8, LABELS},
    {"CANCEL", 1, LARGER, 0, 0, false},
    {"YES", 5, LABELS, 0, 0, false}, {"NO", 4, LABELS, 0, 0, false},
    {"GAME_CLICK", 17, LABELS, 0, 0, false}, {"GAME_CLICK", 18, LABELS, 0, 0, false},
    {"GAME_DEFEND", 15, LARGE, 0, 0, false}, {"GAME_EVADE", 16, LARGE, 0, 0, false},
    {"GAME_END", 10, LABELS, 0, 0, false},
    {"OK", 3, LABELS, 0, 0, false}, {"CANCEL", 2, LABELS, 0, 0, false},
    {"PREVIOUS", 0, LARGER, 1.0f, 1.0f, false}, {"NEXT", 0, LARGER, 1.0f, 1.0f, false},
    {"CLEAR", 0, LARGER, 1.0f, 1.0f, false}, {"BACK", 0, LARGER, 1.0f, 1.0f, false},
    {"OK", 0, LARGER, 1.0f, 1.0f, false},
    {"HOME", 0, LARGER, 0.9f, 0.9f, false}, {"BACK", 0, LARGER, 0.9f, 0.9f, false},
    {"!PLAYMENU_EXIT", 20, LABELS, 1.5f, 1.5f, false},
    {"OK", 3, LABELS, 0, 0, false}, {"CANCEL", 2, LABELS, 0, 0, false},
    {"OK", 0, LABELS, 1.1f, 1.1f, false}, {"STORY", 0, LABELS, 1.1f, 1.1f, false},
    {"OK", 0, LABELS, 1.1f, 1.1f, false}, {"NEXT", 0, LABELS, 1.1f, 1.1f, false},
    {"PREVIOUS", 0, LABELS, 1.1f, 1.1f, false},
    {"YES", 3, LABELS, 0, 0, false}, {"NO", 2, LABELS, 0, 0, false},
    {"SPECTATE", 0, LABELS, 0.9f, 0.9f, false}, {"JOIN", 0, LABELS, 0.9f, 0.9f, false},
};

int FontOf(EFont f)
{
    switch (f) {
    case LARGER: return g_FontSystemLarger;
    case LABELS: return g_FontSystemLabels;
    case LARGE: return g_FontSystemLarge;
    default: return g_FontSystemMedium;
    }
}

int CaptionId(const char* caption)
{
    const std::string key =
        caption[0] == '!' ? std::string(caption + 1) : std::string("MENU_BUTTON_") + caption;
    const TextKeyTable& keys = Menu_GetMenuTextKeys();
    auto it = keys.find(key);
    return it == keys.end() ? -1 : it->second;
}

} // namespace

void Menu_BuildSharedLabelButtons()
{
    if (!g_SharedLabelButtons.empty())
        return;
    for (int i = 0; i < kSharedLabelButtonCount; ++i) {
        const SSharedButton& s = kButtons[i];
        auto button = std::make_unique<CQZALabelButton>();
        button->SetCaptionColor(s.captionColour);
        button->SetSkin(s.skin);
        button->SetFont(FontOf(s.font));
        if (s.scaleX != 0.0f)
            button->SetScale(s.scaleX, s.scaleY, 0.0f);
        button->SetHoverHighlight(s.hoverHighlight);
        const bool lobbyHeader = i >= 13 && i <= 18;
        if (lobbyHeader) {
            button->SetPulse(false);
            button->SetHoverHighlight(false);
            button->SetShadow(false);
            button->SetCaptionFollowsScale(false);
        }
        const int id = CaptionId(s.caption);
        if (id >= 0)
            button->SetCaptionById(id);
        else
            button->SetCaption("#ERROR#", 1.0f, 1.0f, 0.0f);
        // The headers draw their caption at a stored scale: set it after the caption, which
        // lays the caption out at scale 1.
        if (lobbyHeader)
            button->ApplyCaptionScale(0.7f, 0.7f, 0.0f);
        g_SharedLabelButtons.push_back(std::move(button));
    }
}

CQZALabelButton* Menu_GetSharedLabelButton(int n)
{
    Menu_BuildSharedLabelButtons();
    if (n >= 0 && n < int(g_SharedLabelButtons.size()))
        return g_SharedLabelButtons[size_t(n)].get();
    if (n < 0)
        Eng_DebugLog("Shared label button %d does not exist; the fallback button is used.\n", n);
    static std::once_flag once;
    static std::unique_ptr<CQZALabelButton> fallback;
    std::call_once(once, [] { fallback = std::make_unique<CQZALabelButton>(); });
    return fallback.get();
}
