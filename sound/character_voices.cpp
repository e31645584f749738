/*
 * Loads voice clips into tables keyed by voice index, plays them and passes on their subtitles.
 * Texts must be read before a table is loaded, because each clip copies its subtitle at that
 * moment. Playing finds the unit's table, chooses a clip and notes it in g_PlayingVoices until the
 * per-frame release. Lines of kDuoUnitX go to g_VoiceAliasQueue instead, and Snd_StepVoiceQueue
 * sends them back through Snd_PlayCharacterVoice with fromQueue set. g_PlayingVoices and lastClip
 * point straight into the tables, so a clip must pass through ForgetClip before it is erased.
 */
#include "sound/character_voices.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "shell/base/frame_globals.h"
#include "shell/base/settings_record.h"
#include "sound/sound_bank.h"
#include "sound/sound_requests.h"
#include "text/language.h"
#include "text/text_table.h"

std::map<int, SVoiceTable> g_VoiceTables;
std::map<int, std::map<int, std::string>> g_VoiceSubtitles;
std::list<SVoiceClip*> g_PlayingVoices;
std::list<SVoiceAlias> g_VoiceAliasQueue;
uint8_t g_VoiceSubtitlesSuppressed = 0;
VoiceRequestObserver g_VoiceRequestObserver = nullptr;

namespace {
SVoiceSubtitleHooks s_SubtitleHooks;
} // namespace

void Snd_SetVoiceSubtitleHooks(const SVoiceSubtitleHooks& hooks)
{
    s_SubtitleHooks = hooks;
}

namespace {

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The level that the clips of a unit's table play at: its voice index's (20035 reads 20034's).
int LevelOfUnit(int unit)
{
    return Snd_GetCharacterVoiceLevel(Snd_GetVoiceIndexForUnit(unit));
}

// Units with the same voice index share one table. The result is null while g_VoiceTables has no
// entry for that index.
SVoiceTable* TableOfUnit(int unit)
{
    auto it = g_VoiceTables.find(Snd_GetVoiceIndexForUnit(unit));
    return it == g_VoiceTables.end() ? nullptr : &it->second;
}

// The tables whose clips count for a unit: its own (of its base form when it has one) and those
// of its alternate forms.
std::vector<SVoiceTable*> TablesWithForms(int unit)
{
    // A base unit of 0 means that the unit is its own base. Asking about an alternate form
    // therefore starts from the same base, and gives the same tables, as asking about the base
    // itself.
    const int base = Snd_GetVoiceBaseUnit(unit) ? Snd_GetVoiceBaseUnit(unit) : unit;
    std::vector<SVoiceTable*> tables;
    if (SVoiceTable* t = TableOfUnit(base))
        tables.push_back(t);
    for (int form : Snd_GetVoiceFormList(base))
        if (SVoiceTable* t = TableOfUnit(form))
            tables.push_back(t);
    return tables;
}

// Clears the pointers to the clip and stops its slot before the sound is released. A clip played
// twice between two releases is listed twice, and remove drops both entries.
void ForgetClip(SVoiceTable& table, SVoiceClip& clip)
{
    g_PlayingVoices.remove(&clip);
    if (table.lastClip == &clip)
        table.lastClip = nullptr;
    Snd_StopClipSlot(&clip.slot);
    Snd_ReleaseSound(clip.slot.sound);
    clip.slot.sound = nullptr;
}

} // namespace

int Snd_GetCharacterVoiceLevel(int voiceIndex)
{
    // The redirect comes before the bounds check, so a settings list one entry shorter than
    // kVoiceIndexCount still covers the last index.
    if (voiceIndex == kVoiceIndexCount - 1)
        voiceIndex = kVoiceIndexCount - 2;
    const std::vector<uint8_t>& levels = g_Settings.characterVoiceVolumes;
    if (voiceIndex < 0 || size_t(voiceIndex) >= levels.size())
        return 9;
    return levels[size_t(voiceIndex)];
}

void Snd_LoadVoiceTexts(int unit)
{
    TextNumberedTable lines;
    Text_ParseNumberedTextFile(
        Text_GetLocalizedFilePath(Snd_GetVoiceTextTableName(unit), LANGUAGE_USER), lines);
    // Replaces the unit's lines as a whole. Clips already loaded keep their copied subtitles until
    // their category is loaded again.
    g_VoiceSubtitles[unit] = std::move(lines);
}

void Snd_LoadVoiceTable(SVoiceTable& table, int unit, bool startupOnly)
{
    // Categories outside the start-up set are dropped first, so a call with startupOnly trims a
    // fully loaded table, while a full load reads them anew.
    if (!table.categories.empty())
        Snd_UnloadVoiceTable(unit, table, false);

    // The pack and the lines are those of the first unit of the voice index: 20002 speaks from
    // 100's pack.
    const int c = Snd_NormaliseVoiceUnit(unit);
    const std::string pack = Snd_GetVoicePackPath(c);
    Snd_SetSoundBank(pack.c_str());
    // Shortens the path for the clips' source text: in "./data/a.pak" the search finds "data/" at
    // 2, and the text from 2 + 5 = 7 on is "a.pak".
    const size_t data = pack.find("data/");
    const std::string packLabel = data == std::string::npos ? pack : pack.substr(data + 5);

    const std::map<int, std::string>& lines = g_VoiceSubtitles[c];
    // Lines are handed out in key order, not looked up by clip number, so categories that are
    // passed over below move the cursor too.
    auto cursor = lines.begin();
    auto advance = [&] {
        if (cursor != lines.end())
            ++cursor;
    };
    const std::vector<int>& startup = Snd_GetStartupVoiceCategories(c);
    const int extra = Snd_GetExtraVoiceCategoryCount(c);

    // Positions 0 to 49 are category numbers themselves; those from 50 on are translated into d.
    // Clip counts and file names go by n, while the table and the speaker test go by d.
    for (int n = 0; n < 50 + extra; ++n) {
        const int d = n < 50 ? n : Snd_GetExtraVoiceCategory(c, n);
        if (!Snd_VoiceCategoryExists(c, d))
            continue;
        const int k = Snd_GetVoiceClipCount(c, n);
        if (k == 0)
            continue;
        if (startupOnly && !Contains(startup, d)) {
            for (int i = 0; i < k; ++i)
                if (Snd_IsDuoSpeaker(c, d, i))
                    advance();
            continue;
        }
        // A category that survived the unload above is not loaded a second time; the cursor only
        // steps over the lines its clips already hold.
        auto present = table.categories.find(d);
        if (present != table.categories.end()) {
            for (auto& [number, clip] : present->second.clips)
                if (!clip.subtitle.empty())
                    advance();
            continue;
        }
        SVoiceCategory& category = table.categories[d];
        for (int i = 0; i < k; ++i) {
            // A clip that this unit does not speak is left out and uses up no line. Clips are
            // keyed by i, so the numbers in a category may have gaps.
            if (!Snd_IsDuoSpeaker(c, d, i))
                continue;
            const std::string file = Snd_GetVoiceClipFileName(n, i);
            SSound* sound = Snd_LoadSound(file.c_str());
            if (!sound)
                continue;
            SVoiceClip& clip = category.clips[i];
            clip.slot.sound = sound;
            clip.source = packLabel + "/" + file;
            if (cursor != lines.end())
                clip.subtitle = (cursor++)->second;
        }
        // The category was created before any sound was found. Removing an empty one keeps the
        // rule that a category present in the table has at least one clip.
        if (category.clips.empty())
            table.categories.erase(d);
        else
            Snd_SetVoiceCategoryVolume(category, LevelOfUnit(c));
    }
}

void Snd_LoadStartupVoices()
{
    // Creates the table of each voice index. The other loaders work only on tables that already
    // exist, so this has to run before them.
    for (int i = 0; i < kVoiceIndexCount; ++i) {
        const int unit = Snd_GetUnitForVoiceIndex(i);
        Snd_LoadVoiceTexts(unit);
        SVoiceTable& table = g_VoiceTables[i];
        Snd_LoadVoiceTable(table, unit, true);
        Snd_SetVoiceTableVolume(table, LevelOfUnit(unit));
    }
}

void Snd_LoadVoicesWithForms(int unit, bool startupOnly)
{
    if (SVoiceTable* table = TableOfUnit(unit))
        Snd_LoadVoiceTable(*table, unit, startupOnly);
    // Forms are loaded in full whatever startupOnly says, followed by their own forms, so the form
    // lists must not lead back to a unit already visited.
    for (int form : Snd_GetVoiceFormList(unit))
        Snd_LoadVoicesWithForms(form, false);
}

void Snd_LoadVoicesForUnits(bool startupOnly, const std::vector<int>& units)
{
    // Collects voice indices, not units, because units with the same index share a table. Wanted
    // tables load in full; the others follow startupOnly, so true trims them back and false loads
    // everything.
    std::set<int> wanted;
    for (int unit : units) {
        wanted.insert(Snd_GetVoiceIndexForUnit(unit));
        for (int form : Snd_GetVoiceFormList(unit))
            wanted.insert(Snd_GetVoiceIndexForUnit(form));
    }
    for (auto& [index, table] : g_VoiceTables)
        Snd_LoadVoiceTable(table, Snd_GetUnitForVoiceIndex(index),
                           wanted.count(index) ? false : startupOnly);
}

void Snd_LoadVoicesForUnit(bool startupOnly, int unit)
{
    Snd_LoadVoicesForUnits(startupOnly, {unit});
}

void Snd_UnloadUnitVoices(int unit, bool all)
{
    if (SVoiceTable* table = TableOfUnit(unit))
        Snd_UnloadVoiceTable(unit, *table, all);
}

void Snd_UnloadVoiceTable(int unit, SVoiceTable& table, bool all)
{
    const std::vector<int>& startup = Snd_GetStartupVoiceCategories(Snd_NormaliseVoiceUnit(unit));
    for (auto it = table.categories.begin(); it != table.categories.end();) {
        if (!all && Contains(startup, it->first)) {
            ++it;
            continue;
        }
        for (auto& [number, clip] : it->second.clips)
            ForgetClip(table, clip);
        // Erasing from a std::map leaves its other nodes in place, so pointers to clips in the
        // categories that are kept stay valid.
        it = table.categories.erase(it);
    }
}

void Snd_ReleaseAllVoices()
{
    // The tables are emptied while still in the map, so each clip is stopped and its sound
    // released before the clip itself is destroyed.
    for (auto& [index, table] : g_VoiceTables)
        Snd_UnloadVoiceTable(Snd_GetUnitForVoiceIndex(index), table, true);
    g_VoiceTables.clear();
    g_VoiceSubtitles.clear();
    g_PlayingVoices.clear();
    g_VoiceAliasQueue.clear();
}

SVoiceClip* Snd_PickRandomVoiceClip(SVoiceCategory& category, bool noRepeat)
{
    const int count = int(category.clips.size());
    if (count == 0)
        return nullptr;
    // The pick is a position, not a clip number. With three clips and a last pick of 2, drawing 2
    // again gives (2 + 1) % 3 = 0; with a single clip the step comes back to that same clip.
    int r = std::rand() % count;
    if (noRepeat && r == category.lastRandomPick)
        r = (r + 1) % count;
    category.lastRandomPick = r;
    // The r-th loaded clip: a pack that lacks a clip still gives one of those it has.
    auto it = category.clips.begin();
    std::advance(it, r);
    return &it->second;
}

bool Snd_PlayCharacterVoice(int unit, int category, int controllerKind, int playerIndex, int clip,
                            CQZACharacterVoiceList* subtitleTarget, float subtitleTime,
                            bool fromQueue)
{
    // Called ahead of the checks, so it also hears of requests that play nothing, and hears of a
    // two-figure line once more for each figure when the queue plays it.
    if (g_VoiceRequestObserver)
        g_VoiceRequestObserver(unit, category, controllerKind, playerIndex, clip);
    const int index = Snd_GetVoiceIndexForUnit(unit);
    auto tableIt = g_VoiceTables.find(index);
    if (tableIt == g_VoiceTables.end())
        return false;
    SVoiceTable& table = tableIt->second;
    if (Snd_GetCharacterVoiceLevel(index) < 1)
        return false;
    if (controllerKind != kVoiceLocalHuman && g_Settings.voicesOnlyForMe)
        return false;

    // The clip number is settled here so that all the figures speak lines of the same dialogue.
    // The result is false because nothing has played yet; fromQueue keeps queued lines from being
    // queued again.
    if (!fromQueue && unit == kDuoUnitX) {
        if (clip == -1) {
            const std::vector<int> clips = Snd_ListVoiceClips(kDuoUnitX, category);
            if (clips.empty())
                return false;
            clip = clips[size_t(std::rand()) % clips.size()];
        }
        Snd_QueueDuoVoice(unit, category, controllerKind, playerIndex, clip, subtitleTarget,
                          subtitleTime);
        return false;
    }

    auto categoryIt = table.categories.find(category);
    if (categoryIt == table.categories.end())
        return false;
    // Only the last clip of this table is cut off; lines from other tables play on.
    if (table.lastClip && g_Settings.avoidVoiceOverlap)
        Snd_StopClipSlot(&table.lastClip->slot);

    SVoiceClip* chosen = nullptr;
    // Loaded clips are numbered from 0, so -1 is never found and leads to the random pick, as does
    // the number of a clip that is not loaded.
    auto clipIt = categoryIt->second.clips.find(clip);
    if (clipIt != categoryIt->second.clips.end())
        chosen = &clipIt->second;
    else
        chosen = Snd_PickRandomVoiceClip(categoryIt->second, true);
    if (!chosen || !chosen->slot.sound)
        return false;

    if (g_Settings.showVoiceText && !g_VoiceSubtitlesSuppressed) {
        // A list given by the caller wins over the player's own. With neither list, or without the
        // hook, the clip still plays.
        CQZACharacterVoiceList* target = subtitleTarget;
        if (!target && playerIndex >= 0 && s_SubtitleHooks.playerList) {
            target = s_SubtitleHooks.playerList(playerIndex);
        }
        if (target && s_SubtitleHooks.addSubtitle)
            s_SubtitleHooks.addSubtitle(*target, chosen->subtitle, subtitleTime);
    }

    Snd_PlayClipSlot(&chosen->slot);
    table.lastClip = chosen;
    g_PlayingVoices.push_back(chosen);
    return true;
}

std::vector<SVoiceAlias> Snd_BuildDuoVoiceAliases(int category, int clip)
{
    std::vector<SVoiceAlias> out;
    for (const SDuoSpeaker& s : Snd_GetDuoSpeakers(category, clip)) {
        SVoiceAlias a;
        a.unit = s.unit;
        a.category = category;
        a.clip = clip;
        a.delay = s.delay;
        out.push_back(a);
    }
    return out;
}

void Snd_QueueDuoVoice(int unit, int category, int controllerKind, int playerIndex, int clip,
                       CQZACharacterVoiceList* subtitleTarget, float subtitleTime)
{
    (void)unit;
    // A new dialogue replaces what the same player still has waiting. With player index -1 this
    // empties the whole queue.
    Snd_CancelQueuedVoices(playerIndex);
    for (SVoiceAlias a : Snd_BuildDuoVoiceAliases(category, clip)) {
        a.controllerKind = controllerKind;
        a.playerIndex = playerIndex;
        a.subtitleTarget = subtitleTarget;
        a.subtitleTime = subtitleTime;
        g_VoiceAliasQueue.push_back(a);
    }
}

void Snd_CancelQueuedVoices(int playerIndex)
{
    if (playerIndex == -1) {
        g_VoiceAliasQueue.clear();
        return;
    }
    g_VoiceAliasQueue.remove_if(
        [playerIndex](const SVoiceAlias& a) { return a.playerIndex == playerIndex; });
}

void Snd_StepVoiceQueue()
{
    for (auto it = g_VoiceAliasQueue.begin(); it != g_VoiceAliasQueue.end();) {
        if (it->delay <= 0.0f) {
            // The entry is copied because erase destroys it, and erased before playing so that the
            // iterator has already moved on.
            const SVoiceAlias a = *it;
            it = g_VoiceAliasQueue.erase(it);
            Snd_PlayCharacterVoice(a.unit, a.category, a.controllerKind, a.playerIndex, a.clip,
                                   a.subtitleTarget, a.subtitleTime, true);
        } else {
            // The delay is in seconds and the frame time in milliseconds. At 16 ms a frame, 0.05
            // falls to 0.034, 0.018, 0.002 and -0.014, and the line plays on the fifth step.
            it->delay -= g_FrameDeltaMs / 1000.0f;
            ++it;
        }
    }
}

void Snd_ReleasePlayingVoices()
{
    for (SVoiceClip* clip : g_PlayingVoices)
        clip->slot.mayStart = 1;
    g_PlayingVoices.clear();
}

void Snd_StopSystemVoice(int n)
{
    Snd_NoteRequest(SOUND_REQUEST_STOP_VOICE, n);
    Snd_StopEffect(n);
}

bool Snd_HasCharacterVoices(int unit, int, bool)
{
    // Only the voice group decides, so the answer does not depend on which clips are loaded. The
    // last two parameters are ignored.
    return Snd_GetVoiceGroup(unit) >= 0;
}

std::vector<int> Snd_ListVoiceCategories(int unit)
{
    // The set merges categories that the base and its forms have in common and returns them in
    // ascending order.
    std::set<int> categories;
    for (SVoiceTable* table : TablesWithForms(unit))
        for (const auto& entry : table->categories)
            categories.insert(entry.first);
    return {categories.begin(), categories.end()};
}

std::vector<int> Snd_ListVoiceClips(int unit, int category)
{
    if (Snd_GetVoiceGroup(unit) < 0)
        return {};
    std::set<int> clips;
    for (SVoiceTable* table : TablesWithForms(unit)) {
        auto it = table->categories.find(category);
        if (it != table->categories.end())
            for (const auto& entry : it->second.clips)
                clips.insert(entry.first);
    }
    return {clips.begin(), clips.end()};
}

std::string Snd_GetVoiceSubtitle(int unit, int category, int clip)
{
    // Looks only in the unit's own table, not in those of its forms, so a clip listed by
    // Snd_ListVoiceClips can give an empty text here.
    SVoiceTable* table = TableOfUnit(unit);
    if (!table)
        return {};
    auto c = table->categories.find(category);
    if (c == table->categories.end())
        return {};
    auto k = c->second.clips.find(clip);
    return k == c->second.clips.end() ? std::string() : k->second.subtitle;
}

int Snd_RandomInRange(int a, int b)
{
    // Also keeps the modulo from being zero when b is a - 1. Both ends can come up: 3 and 5 give 3
    // + rand % 3, which is 3, 4 or 5.
    if (b <= a)
        return a;
    return a + std::rand() % (b - a + 1);
}

void Snd_SetVoiceCategoryVolume(SVoiceCategory& category, int level)
{
    for (auto& [number, clip] : category.clips)
        Snd_SetClipVolume(&clip.slot, level);
}

void Snd_SetVoiceTableVolume(SVoiceTable& table, int level)
{
    for (auto& [number, category] : table.categories)
        Snd_SetVoiceCategoryVolume(category, level);
}

void Snd_SetCharacterVoiceVolume(int voiceIndex, int level)
{
    // Changes loaded clips only and does not store the level; categories loaded later take theirs
    // from g_Settings.
    const int unit = Snd_GetUnitForVoiceIndex(voiceIndex);
    if (SVoiceTable* table = TableOfUnit(unit))
        Snd_SetVoiceTableVolume(*table, level);
    for (int form : Snd_GetVoiceFormList(unit))
        if (SVoiceTable* table = TableOfUnit(form))
            Snd_SetVoiceTableVolume(*table, level);
}
