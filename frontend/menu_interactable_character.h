// The main menu's profile figure that speaks: each click plays the next line of the unit's quote
// list, shows its subtitle in a bubble beside the figure and switches the figure to another pose
// for the line's duration. One instance for the whole run, g_MainMenuCharacter.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "frontend/menu_character.h"
#include "match/state/character_voice_list.h"

class CMenuInteractableCharacter;

struct SMenuQuote {
    CMenuInteractableCharacter* owner = nullptr; // none in a request passed from outside
    uint8_t active = 0;
    int32_t category = 0;      // of the unit's voice pack
    int32_t clip = -1;         // -1 a random clip of the category
    int32_t pose = 0;          // shown while speaking
    int32_t alternativePose = 0; // shown instead when the pose is the resting pose
    int32_t durationMs = 3000;
    uint64_t startTime = 0;    // frame tick
};

class CMenuInteractableCharacter : public CMenuCharacter {
public:
    CMenuInteractableCharacter();

    // Rebuilds the quote list for the first look entry's unit (main-menu entry).
    void PrepareQuotes();
    // Speaks the next quote at the anchor (a click on the figure).
    void OnClick(int x, int y);
    // Speaks the given line at the anchor (the menu's greeting).
    void SayQuote(const SMenuQuote& request, int x, int y);
    // Per update while the menu runs: ends a line after its time, ages the subtitles, starts the
    // cycle again after twenty quiet seconds.
    void Update();
    void DrawSubtitles();
    // Leaving the menu: no quotes, the resting pose, no subtitles.
    void ResetQuotes();

    const std::vector<SMenuQuote>& GetQuotes() const { return m_Quotes; }
    const SMenuQuote* GetCurrentQuote() const { return m_Current.get(); }
    int32_t GetNextQuoteIndex() const { return m_NextIndex; }
    CQZACharacterVoiceList& GetSubtitles() { return *m_Subtitles; }
    int32_t GetWidestSubtitle() const { return m_WidestSubtitle; }

private:
    void AddQuote(int category, int clip, int pose, int alternativePose, int durationMs);
    void Speak(int x, int y);
    int32_t FirstUnit() const;
    void SetFirstPose(int32_t pose);

    std::vector<SMenuQuote> m_Quotes;
    std::unique_ptr<SMenuQuote> m_Current;
    int32_t m_NextIndex = 0;
    int32_t m_RestingPose = 0;
    int32_t m_SpeechX = 0, m_SpeechY = 0;
    std::unique_ptr<CQZACharacterVoiceList> m_Subtitles;
    uint64_t m_LastSpeech = 0;
    uint8_t m_PlacementCheckPending = 0;
    int32_t m_WidestSubtitle = 0;
};

// The profile figure of the main menu (also the save-slot screens' menu figure).
extern CMenuInteractableCharacter g_MainMenuCharacter;

// The quote table row of a unit: (category, clip, pose, alternative pose) per entry, clip -1 for
// every clip of the category.
struct SQuoteEntry {
    int16_t category, clip, pose, alternativePose;
};
const std::vector<SQuoteEntry>& Menu_GetQuoteRow(int32_t unit);
