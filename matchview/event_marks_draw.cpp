// The crossover event's marks of a player record (CPlayerEventVariables_VBK2019, declared with the
// record in match/state/player_companions.h): the presentation draws them.
#include <algorithm>

#include "engine/graphics/texture.h"
#include "match/state/match_globals.h"
#include "match/state/player_companions.h"
#include "match/state/player_queries.h"
#include "seasonal/event_pictures.h"
#include "shell/seasonal_events.h"

// Stacks one mark for each valid player index in values, downwards from the point; an invalid
// index is skipped and leaves no gap.
void CPlayerEventVariables_VBK2019::DrawMarks(const SVector3& point, float alpha) const
{
    CTexture* mark = CQZAEvent_Varnbrook2019::GetTexture(1);
    if (!mark)
        return;
    static const uint32_t kSeatColours[4] = {0xFFC080, 0x80E0FF, 0x80FF80, 0xFFFF80};
    // The opacity goes into the top byte: 0.5 becomes 127, or 0x7F000000.
    const uint32_t a = uint32_t(std::clamp(alpha, 0.0f, 1.0f) * 255.0f) << 24;
    int top = int(point.y) - 12;
    for (int32_t value : values) {
        if (!Match_IsValidPlayerIndex(value))
            continue;
        const int32_t slot = g_Players[size_t(value)].turnSlot;
        // The double modulo keeps a negative slot in range: -1 gives -1 + 4 = 3.
        const uint32_t rgb = kSeatColours[((slot % 4) + 4) % 4];
        const int left = int(point.x) - 12;
        mark->DrawRect(left, top, left + 24, top + 24, 0.0f, 0, 0, 63, 63, a | rgb, 1);
        // The marks are 24 high, so neighbours overlap by 4.
        top += 20;
    }
}
