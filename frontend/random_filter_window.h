// The pop-up in which the player chooses what a random pick may choose from (field events, fields
// or characters): a centred window with a title, a checkbox line per listed entry in columns, a
// pulsing confirm button below it, a preview of the hovered entry (a field event's description in
// the shared tooltip, a character's unit card) and the rule that at least one entry stays checked.
// A window too wide for the screen takes longer columns and narrower labels, so that it and its
// list stay on the screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/ui/window.h"
#include "text/text_object.h"

struct SRandomFilterEntry {
    int32_t id = 0;
    int32_t unitId = 0;  // the character of a mode-2 entry
    int32_t shown = 1;   // only entries with 1 are listed
    std::string label;
    std::string description; // shown for a hovered field event
    uint8_t checked = 0;
};

enum ERandomFilterMode : int32_t {
    RANDOM_FILTER_EVENTS = 0,
    RANDOM_FILTER_FIELDS = 1,
    RANDOM_FILTER_CHARACTERS = 2,
};

constexpr int kRandomFilterConfirmHover = 9000;

class RandomFilterWindow : public CQZAUIWindow {
public:
    // Rows per column below 1 count as 1.
    RandomFilterWindow(const std::vector<SRandomFilterEntry>& entries, int mode, int rowsPerColumn);
    ~RandomFilterWindow() override = default;

    void SetEntries(const std::vector<SRandomFilterEntry>& entries);
    // A copy of the entries stably sorted by id (what the owners store back).
    std::vector<SRandomFilterEntry> GetSortedEntries() const;
    void SetConfirmButtonShown(bool on) { m_ConfirmShown = on ? 1 : 0; }

    // -1 hidden; 2 a checkbox was toggled; 1 the window closed; 0 otherwise. Reads the room's input
    // record (g_Room.input).
    int Update() override;
    void Draw() override;

    // Stable sort by label, bytes compared in upper case.
    static bool CompareLabels(const SRandomFilterEntry& a, const SRandomFilterEntry& b);
    static bool CompareIds(const SRandomFilterEntry& a, const SRandomFilterEntry& b);

    // The top-left corner of shown entry i.
    void GetEntryPosition(int i, int& x, int& y) const;
    const std::vector<int32_t>& GetColumns() const { return m_Columns; }
    const std::vector<SRandomFilterEntry>& GetEntries() const { return m_Entries; }
    const std::vector<int32_t>& GetShown() const { return m_Shown; }
    int GetHovered() const { return m_Hovered; }
    int GetLastToggled() const { return m_LastToggled; }
    int GetLabelWidth() const { return m_LabelWidth; }
    int GetMode() const { return m_Mode; }
    // Whether the hovered preview tick is drawn on shown entry i.
    bool ShowsPreviewTick(int i) const { return i == m_Hovered && i != m_LastToggled; }

private:
    void Init();
    void BuildShown();
    void BuildColumns();
    int MeasureLabelWidth() const;
    // A window that would not fit the screen: longer columns (as many rows as the screen holds),
    // then labels narrowed to the width left (the drawn labels fitted into it).
    void FitToScreen();
    void Layout();
    int ColumnPitch() const { return m_CheckboxWidth + m_LabelGap + m_LabelWidth + m_ColumnGap; }

    int32_t m_Hovered = -1;
    int32_t m_LastToggled = -1;
    int32_t m_MinimumChecked = 1;
    int32_t m_LabelWidth = -1;
    int32_t m_RowHeight = 24;
    int32_t m_ColumnGap = 10;
    int32_t m_RowGap = 2;
    int32_t m_CheckboxWidth = 22;
    int32_t m_Spare = 24;
    int32_t m_LabelGap = 4;
    int32_t m_RowsPerColumn = 12;
    int32_t m_Mode = 0;
    std::vector<int32_t> m_Columns;
    std::vector<SRandomFilterEntry> m_Entries;
    std::vector<int32_t> m_Shown;
    uint8_t m_ConfirmShown = 1;
    STextObject m_Title;
    std::vector<STextObject> m_Labels; // one per shown entry, laid out once
    STextObject m_NoSettings;
};
