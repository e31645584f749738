/*
 * Keeps timed subtitles oldest first and leaves their look to optional views. AddSubtitle appends
 * a bubble, trims the oldest and moves the other views aside; Step ages the bubbles and removes
 * the finished ones, with or without updating views. A count shared by all lists follows each
 * insertion and removal, so new code that adds or erases bubbles must adjust it as well.
 */
#include "match/state/character_voice_list.h"

#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"

size_t CQZACharacterVoiceList::s_ShownBubbles = 0;

CQZACharacterVoiceList::CQZACharacterVoiceList(int style, int x, int y)
    : m_Style(style), m_X(x), m_Y(y)
{
}

CQZACharacterVoiceList::~CQZACharacterVoiceList()
{
    // Takes this list's remaining bubbles out of the shared count, which otherwise could never
    // fall back to 0.
    s_ShownBubbles -= m_Bubbles.size();
}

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
    // A time of -1 gives 4000 ms here, as the base class adds 0; a time of 0 is kept and the
    // bubble goes at the next step.
    const float time = displayTimeMs < 0.0f ? kDefaultSubtitleTime + GetExtraDisplayTime(text)
                                            : displayTimeMs;
    const int style = m_Style >= 0 && m_Style <= 3 ? m_Style : 0;
    m_Bubbles.push_back({0.0f, time, text, nullptr});
    ++s_ShownBubbles;
    if (VoiceBubbleViewMaker maker = Match_GetVoiceBubbleViewMaker())
        m_Bubbles.back().view = maker(style, m_X, m_Y, text, time);

    while (m_Bubbles.size() > size_t(kMaxVoiceBubbles)) {
        m_Bubbles.pop_front();
        --s_ShownBubbles;
    }

    // The older bubbles slide away from the anchor, the one next to the new bubble a little further.
    const bool down = style == 0 || style == 1;
    // The list holds at least the bubble just added, so there is a last element to step back to.
    auto last = std::prev(m_Bubbles.end());
    for (auto it = m_Bubbles.begin(); it != last; ++it)
        if (it->view)
            it->view->MoveAside(!down ? -50 : std::next(it) == last ? 66 : 50);
}

void CQZACharacterVoiceList::Clear()
{
    s_ShownBubbles -= m_Bubbles.size();
    m_Bubbles.clear();
}

void CQZACharacterVoiceList::Update()
{
    Step(true);
}

void CQZACharacterVoiceList::AgeBubbles()
{
    Step(false);
}

void CQZACharacterVoiceList::UpdateForFrame()
{
    if (Game_SkipsMatchDrawing())
        AgeBubbles();
    else
        Update();
}

void CQZACharacterVoiceList::Step(bool views)
{
    for (auto it = m_Bubbles.begin(); it != m_Bubbles.end();) {
        it->elapsed += g_FrameDeltaMs;
        if (it->elapsed >= it->displayTime) {
            // erase returns the following bubble, so the loop continues without advancing again.
            it = m_Bubbles.erase(it);
            --s_ShownBubbles;
            continue;
        }
        if (views && it->view)
            it->view->Update();
        ++it;
    }
}

void CQZACharacterVoiceList::Draw()
{
    for (SVoiceBubble& bubble : m_Bubbles)
        if (bubble.view)
            bubble.view->Draw();
}
