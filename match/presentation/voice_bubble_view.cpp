/*
 * Stores the one function that makes bubble views; callers have to test it for null before
 * calling.
 */
#include "match/presentation/voice_bubble_view.h"

namespace {

VoiceBubbleViewMaker g_VoiceBubbleViewMaker = nullptr;

} // namespace

VoiceBubbleViewMaker Match_GetVoiceBubbleViewMaker()
{
    return g_VoiceBubbleViewMaker;
}

void Match_InstallVoiceBubbleViewMaker(VoiceBubbleViewMaker maker)
{
    g_VoiceBubbleViewMaker = maker;
}
