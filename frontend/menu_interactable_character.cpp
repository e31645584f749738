/*
 * Turns clicks on the menu figure into spoken lines. PrepareQuotes builds the quote list from the
 * unit's table row, and OnClick steps through it while SayQuote takes a line from outside; both
 * put a private copy in m_Current and pass to Speak, which sets pose, bubble and voice. Update
 * later restores the pose by comparing frame ticks, so it has to keep running while a line is
 * active.
 */
#include "frontend/menu_interactable_character.h"

#include <algorithm>

#include "database/head_anchors.h"
#include "engine/debug_log.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "sound/character_voices.h"
#include "text/font_slots.h"
#include "text/text_object.h"

CMenuInteractableCharacter g_MainMenuCharacter;

namespace {

constexpr uint64_t kClickGuardMs = 500;
constexpr uint64_t kQuietResetMs = 20000;

} // namespace

CMenuInteractableCharacter::CMenuInteractableCharacter()
    : m_Subtitles(std::make_unique<CQZACharacterVoiceList>(2, g_ResolutionWidth / 2,
                                                           g_ResolutionHeight / 2))
{
}

int32_t CMenuInteractableCharacter::FirstUnit() const
{
    return m_Looks.empty() ? 0 : m_Looks[0].unitId;
}

void CMenuInteractableCharacter::SetFirstPose(int32_t pose)
{
    if (!m_Looks.empty())
        m_Looks[0].look.pose = pose;
}

// A clip of -1 becomes one quote per listed clip, so the click cycle visits each of them. A
// specific clip is added only if the unit's voice list has it, which means the list may stay
// empty.
void CMenuInteractableCharacter::AddQuote(int category, int clip, int pose, int alternativePose,
                                          int durationMs)
{
    const std::vector<int> clips = Snd_ListVoiceClips(FirstUnit(), category);
    auto add = [&](int c) {
        SMenuQuote q;
        q.owner = this;
        q.category = category;
        q.clip = c;
        q.pose = pose;
        q.alternativePose = alternativePose;
        q.durationMs = durationMs;
        m_Quotes.push_back(q);
    };
    if (clip == -1) {
        for (int c : clips)
            add(c);
    } else if (std::find(clips.begin(), clips.end(), clip) != clips.end()) {
        add(clip);
    }
}

// Takes the pose of the first look as the resting pose, so call it while the figure is at rest and
// after its looks are set.
void CMenuInteractableCharacter::PrepareQuotes()
{
    m_Quotes.clear();
    m_NextIndex = 0;
    m_PlacementCheckPending = 1;
    m_LastSpeech = 0;
    m_RestingPose = m_Looks.empty() ? 0 : m_Looks[0].look.pose;
    for (const SQuoteEntry& e : Menu_GetQuoteRow(FirstUnit()))
        AddQuote(e.category, e.clip, e.pose, e.alternativePose, 3000);
    m_WidestSubtitle = 0;
    for (const SMenuQuote& q : m_Quotes) {
        const std::string text = Snd_GetVoiceSubtitle(FirstUnit(), q.category, q.clip);
        if (text.empty())
            continue;
        const STextObject laid = Text_SetTextObject(g_FontSystemMedium, text, 500, 9999);
        m_WidestSubtitle = std::max(m_WidestSubtitle, laid.width);
    }
}

void CMenuInteractableCharacter::Speak(int x, int y)
{
    SMenuQuote& q = *m_Current;
    q.active = 1;
    q.startTime = g_FrameTickCount;
    // A line whose pose equals the resting pose would show no change, so the alternative is used:
    // resting 2, pose 2, alternative 5 gives 5.
    if (!m_Looks.empty())
        SetFirstPose(q.pose == m_RestingPose ? q.alternativePose : q.pose);
    m_SpeechX = x;
    m_SpeechY = y;
    const SHeadAnchorPoint anchor =
        m_Looks.empty() ? SHeadAnchorPoint() : Db_GetUnitHeadAnchor(FirstUnit(), m_Looks[0].look);
    int sx = x + anchor.x - 108;
    const int sy = y + anchor.y - 198;
    // Runs once per prepared list and uses the widest subtitle, so the side does not change from
    // line to line. With a screen of 1280, sx 970 and a widest text of 300, 970 + 300 + 20 = 1290
    // is too wide and style 3 is set.
    if (m_PlacementCheckPending) {
        // A bubble that would leave the screen on the right opens to the left from now on.
        if (g_ResolutionWidth < m_WidestSubtitle + sx + 20)
            m_Subtitles->SetStyle(3);
        m_PlacementCheckPending = 0;
    }
    if (m_Subtitles->GetStyle() == 3)
        sx -= 30;
    m_Subtitles->SetPosition(sx, sy);
    Eng_DebugLog("Menu figure speaks: unit %d, category %d, clip %d", FirstUnit(), q.category, q.clip);
    Snd_PlayCharacterVoice(FirstUnit(), q.category, 1, -1, q.clip, m_Subtitles.get(), 3400.0f, false);
    m_LastSpeech = g_FrameTickCount;
}

void CMenuInteractableCharacter::OnClick(int x, int y)
{
    // Clicks within 500 ms of the last line's start are ignored, whether a click or SayQuote
    // started that line.
    if (m_Quotes.empty() || g_FrameTickCount < m_LastSpeech + kClickGuardMs)
        return;
    if (m_NextIndex < 0 || m_NextIndex >= int32_t(m_Quotes.size()))
        m_NextIndex = 0;
    // A copy, so the active flag and start time never mark the list entry and rebuilding the list
    // leaves the current line intact.
    m_Current = std::make_unique<SMenuQuote>(m_Quotes[size_t(m_NextIndex)]);
    Speak(x, y);
    if (++m_NextIndex >= int32_t(m_Quotes.size()))
        m_NextIndex = 0;
}

// Bypasses the click guard and leaves m_NextIndex alone, so the click cycle goes on where it was.
void CMenuInteractableCharacter::SayQuote(const SMenuQuote& request, int x, int y)
{
    m_Current = std::make_unique<SMenuQuote>();
    m_Current->owner = this;
    m_Current->category = request.category;
    m_Current->clip = request.clip;
    m_Current->pose = request.pose;
    m_Current->alternativePose = request.alternativePose;
    m_Current->durationMs = request.durationMs;
    Speak(x, y);
}

void CMenuInteractableCharacter::Update()
{
    // A negative duration counts as 0; converted to unsigned directly it would become a huge time.
    // A 3000 ms line started at tick 10000 ends on the first update after 13000.
    if (m_Current && m_Current->active &&
        g_FrameTickCount > m_Current->startTime + uint64_t(std::max(0, m_Current->durationMs))) {
        m_Current->active = 0;
        SetFirstPose(m_RestingPose);
    }
    m_Subtitles->Update();
    if (g_FrameTickCount > m_LastSpeech + kQuietResetMs) {
        m_Current.reset();
        m_NextIndex = 0;
    }
}

void CMenuInteractableCharacter::DrawSubtitles()
{
    m_Subtitles->Draw();
}

void CMenuInteractableCharacter::ResetQuotes()
{
    m_Current.reset();
    m_NextIndex = 0;
    m_Quotes.clear();
    SetFirstPose(m_RestingPose);
    m_Subtitles->Clear();
}
