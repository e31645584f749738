// The English texts of the results screen ("result").
#include <vector>

#include "profile/results/results_texts.h"
#include "text/language.h"
#include "tools/datakit/text_table_writer.h"

namespace {

// The keys here have to match those of Results_GetTextKeys(), so a key added, renamed or removed
// there needs the same change in this table. Only the texts on the right can be reworded freely.
const std::vector<datakit::TextEntry> kResult = {
    {"RESULT_HEADER", "Match results"},
    {"RESULT_SCORE_OWNEDSTARS", "Stars held"},
    {"RESULT_SCORE_LEVELBONUS", "Level bonus"},
    {"RESULT_SCORE_ENEMYBONUS", "Battles won"},
    {"RESULT_SCORE_RANKBONUS", "Placing bonus"},
    {"RESULT_SCORE_CAMPAIGNBONUS", "Stage bonus"},
    {"RESULT_SCORE_BOSSBONUS", "Bosses beaten"},
    {"RESULT_SCORE_CARDMASTER", "Card juggler"},
    {"RESULT_SCORE_TRAPMEISTER", "Trap setter"},
    {"RESULT_SCORE_AVENGER", "Comeback"},
    {"RESULT_SCORE_SURVIVOR", "Never knocked out"},
    {"RESULT_SCORE_MISFORTUNE", "Bad luck"},
    {"RESULT_SCORE_STARDECAY", "Long match"},
    {"RESULT_SCORE_TOTAL", "Total"},
    {"RESULT_EXP_LEVEL", "Level"},
    {"RESULT_EXP_EXPERIENCE", "Exp"},
    {"RESULT_EXP_EXPERIENCETONEXTLEVEL", "Next"},
    {"RESULT_SPEEDADJUST", "Speed penalty"},
};

} // namespace

DATAKIT_GENERATOR(result_texts)
{
    // Compares the list before it is added, and the next call takes that same list, so the keys
    // checked are the keys written.
    datakit::RequireSameKeys("result", Results_GetTextKeys(), kResult);
    datakit::AddStringTable(kit, "result", LANGUAGE_ENGLISH, kResult);
}
