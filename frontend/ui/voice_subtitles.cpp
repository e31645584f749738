#include "frontend/ui/voice_subtitles.h"

#include "frontend/ui/animated_text_box.h"
#include "frontend/ui/speech_bubble.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "text/font_slots.h"
#include "text/text_object.h"

namespace {

// Subtitle bubbles draw their frame at half the skin's size. A new window style makes a new
// frame, so the size is set again after every style change.
constexpr float kSubtitleSkinScale = 0.5f;

CQZAGUIFrameSpeechBubble* Bubble(CQZAAnimatedTextBox& box)
{
    return dynamic_cast<CQZAGUIFrameSpeechBubble*>(box.GetFrame());
}

void SetSubtitleSkin(CQZAAnimatedTextBox& box)
{
    if (CQZAGUIFrameSpeechBubble* bubble = Bubble(box))
        bubble->SetSkinScale(kSubtitleSkinScale);
}

} // namespace

CQZACharacterVoiceList::CQZACharacterVoiceList(int style, int x, int y)
    : m_Style(style), m_X(x), m_Y(y)
{
}

CQZACharacterVoiceList::~CQZACharacterVoiceList() = default;

int CQZACharacterVoiceList::GetStyle() const
{
    return m_Style;
}

void CQZACharacterVoiceList::GetPosition(int& x, int& y) const
{
    x = m_X;
    y = m_Y;
}

void CQZACharacterVoiceList::SetStyle(int style)
{
    m_Style = style;
}

void CQZACharacterVoiceList::SetPosition(int x, int y)
{
    m_X = x;
    m_Y = y;
}

float CQZACharacterVoiceList::GetExtraDisplayTime(const std::string&) const
{
    return 0.0f;
}

void CQZACharacterVoiceList::AddSubtitle(const std::string& text, float displayTimeMs)
{
    const float time = displayTimeMs < 0.0f ? kDefaultSubtitleTime + GetExtraDisplayTime(text)
                                            : displayTimeMs;
    const int style = m_Style >= 0 && m_Style <= 3 ? m_Style : 0;
    const int windowStyle = style == 1 ? 7 : style == 2 ? 8 : style == 3 ? 9 : 6;
    m_Bubbles.push_back({0.0f, time, std::make_unique<CQZAAnimatedTextBox>(windowStyle)});
    CQZAAnimatedTextBox& box = *m_Bubbles.back().box;

    SetSubtitleSkin(box);
    box.SetText(Text_SetTextObject(g_FontSystemMedium, text, 500, 40));

    int x = m_X;
    const int y = m_Y;
    if (style == 0 || style == 2) {
        box.SetHorizontalAlign(1);
        if (g_ResolutionWidth < x + box.GetWidth()) {
            x -= box.GetWidth();
            box.SetHorizontalAlign(2);
            box.SetStyle(style == 0 ? 7 : 9);
            SetSubtitleSkin(box);
        }
    } else {
        x -= box.GetWidth();
        box.SetHorizontalAlign(2);
    }

    box.SetPosition(x, y);
    box.SetColor(0x80FFFFFFu);
    box.AddAnimation(std::make_unique<CQZAGUIAnimationColor>(&box, 400.0f, 0xFFFFFFFFu));
    box.AddAnimation(std::make_unique<CQZAGUIAnimationDelayedAdd>(
        &box, time - 400.0f, std::make_unique<CQZAGUIAnimationColor>(&box, 400.0f, 0x00FFFFFFu)));

    while (m_Bubbles.size() > size_t(kMaxVoiceBubbles))
        m_Bubbles.pop_front();

    const bool down = style == 0 || style == 1;
    auto last = std::prev(m_Bubbles.end());
    for (auto it = m_Bubbles.begin(); it != last; ++it) {
        CQZAAnimatedTextBox& older = *it->box;
        const CQZAGUIFrameSpeechBubble* before = Bubble(older);
        const float reveal = before ? before->GetRevealFraction() : 1.0f;
        older.SetStyle(10);
        SetSubtitleSkin(older);
        if (CQZAGUIFrameSpeechBubble* bubble = Bubble(older))
            bubble->SetRevealFraction(reveal);
        const SGuiPoint at = older.GetPosition();
        const int dy = !down ? -50 : std::next(it) == last ? 66 : 50;
        older.AddAnimation(std::make_unique<CQZAGUIAnimationMove>(&older, 200.0f,
                                                                  SGuiPoint{at.x, at.y + dy}));
    }
}

void CQZACharacterVoiceList::Clear()
{
    m_Bubbles.clear();
}

void CQZACharacterVoiceList::Update()
{
    for (auto it = m_Bubbles.begin(); it != m_Bubbles.end();) {
        it->elapsed += g_FrameDeltaMs;
        if (it->elapsed >= it->displayTime) {
            it = m_Bubbles.erase(it);
            continue;
        }
        it->box->Update();
        ++it;
    }
}

void CQZACharacterVoiceList::Draw()
{
    for (SVoiceBubble& bubble : m_Bubbles)
        bubble.box->Draw();
}
