// The subtitles of spoken character lines: a short stack of speech bubbles next to a character.
// Each new line is a bubble at the anchor that fades in, stays for its display time, fades out
// and pushes the older bubbles aside; at most five are shown. The owner updates and draws the
// list every frame. The list keeps each bubble's text and timer; its look is a view of the
// widget toolkit's (match/presentation/voice_bubble_view.h), made as the bubble is added.
#pragma once

#include <cstddef>
#include <iterator>
#include <list>
#include <memory>
#include <string>

#include "match/presentation/voice_bubble_view.h"

struct SVoiceBubble {
    float elapsed = 0.0f;     // milliseconds
    float displayTime = 0.0f; // milliseconds
    std::string text;
    std::unique_ptr<IVoiceBubbleView> view; // null when no view maker is installed
};

constexpr int kMaxVoiceBubbles = 5;
constexpr float kDefaultSubtitleTime = 4000.0f;

class CQZACharacterVoiceList {
public:
    // Style 0..3: 0 and 2 place bubbles right of the anchor (left of it near the right edge of
    // the screen), 1 and 3 left of it; 0 and 1 push older bubbles down, 2 and 3 up. Other values
    // act as 0.
    CQZACharacterVoiceList(int style, int x, int y);
    virtual ~CQZACharacterVoiceList();
    // Not copied: the lists count their bubbles together, and a copy's bubbles would not be counted.
    CQZACharacterVoiceList(const CQZACharacterVoiceList&) = delete;
    CQZACharacterVoiceList& operator=(const CQZACharacterVoiceList&) = delete;

    virtual int GetStyle() const;
    virtual void GetPosition(int& x, int& y) const;
    virtual void SetStyle(int style);
    virtual void SetPosition(int x, int y);
    // One bubble for the text (which may be empty); a negative time shows it for 4000 ms plus
    // GetExtraDisplayTime.
    virtual void AddSubtitle(const std::string& text, float displayTimeMs);
    virtual void Clear();
    // Ages every bubble by the main loop's frame time; bubbles past their time are removed.
    virtual void Update();
    // Ages and removes the bubbles as Update does but leaves their views as they stand: for a
    // match that draws no frames, where no bubble is ever seen.
    void AgeBubbles();
    // The match's update of the list: Update where the match's frames are drawn, AgeBubbles where
    // none is.
    void UpdateForFrame();
    // Oldest first, so that the newest is on top.
    virtual void Draw();
    virtual float GetExtraDisplayTime(const std::string& text) const;

    const std::list<SVoiceBubble>& GetBubbles() const { return m_Bubbles; }
    // The bubbles of every list together: while it is 0 no list has anything to update.
    static size_t CountShownBubbles() { return s_ShownBubbles; }

private:
    void Step(bool views);

    int m_Style;
    int m_X, m_Y;
    std::list<SVoiceBubble> m_Bubbles;
    static size_t s_ShownBubbles;
};
