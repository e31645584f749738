// The character voice packs data/voice_cha_<key>.pak (33, one per voice index) and their subtitle
// tables charavoice_<key>: every clip of every category the voice tables give the character (the
// two figures of the duo each get the clips they speak), synthesised like the announcer clips at
// the character's own pitch, with one subtitle line per clip in the order the game loads them.
// The start-up categories come first in each pack, so that the start-up finds them quickly.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "database/outfits.h"
#include "database/unit_def.h"
#include "sound/sound_bank_reader.h"
#include "sound/voice_tables.h"
#include "text/language.h"
#include "tools/datakit/generators/sound_bank_writer.h"
#include "tools/datakit/generators/speech_synth.h"
#include "tools/datakit/kit.h"
#include "tools/datakit/text_table_writer.h"

namespace {

constexpr uint32_t kVoiceRate = 11025;

const char* const kPhrases[] = {
    "Here I go!",           "Take that!",           "Ouch, that stung.",
    "I feel better now.",   "Victory is mine!",     "My turn, finally.",
    "Stars, stars, stars!", "Watch your step.",     "Not bad at all.",
    "Is that all you have?", "What a lucky roll!",  "Hmm, let me think.",
    "Nice try!",            "I won't lose!",        "Leave it to me.",
    "That was close.",
};

struct SClip {
    int fileCategory;
    int category;
    int clip;
};

// The clips of a unit in the order the game loads them.
std::vector<SClip> ClipsOf(int unit)
{
    std::vector<SClip> out;
    for (int n = 0; n < 50 + Snd_GetExtraVoiceCategoryCount(unit); ++n) {
        const int d = n < 50 ? n : Snd_GetExtraVoiceCategory(unit, n);
        if (!Snd_VoiceCategoryExists(unit, d))
            continue;
        for (int i = 0; i < Snd_GetVoiceClipCount(unit, n); ++i)
            if (Snd_IsDuoSpeaker(unit, d, i))
                out.push_back({n, d, i});
    }
    return out;
}

bool IsStartup(int unit, int category)
{
    const std::vector<int>& list = Snd_GetStartupVoiceCategories(unit);
    return std::find(list.begin(), list.end(), category) != list.end();
}

} // namespace

// The unit tables are built by the kit before the generators run.
DATAKIT_GENERATOR(voice_packs)
{
    const SWaveFormat format = datakit::PcmFormat(1, kVoiceRate, 16);
    for (int index = 0; index < kVoiceIndexCount; ++index) {
        const int unit = Snd_GetUnitForVoiceIndex(index);
        const std::string packPath = Snd_GetVoicePackPath(unit);
        if (packPath.empty())
            continue;
        const double pitch = 110.0 + 6.0 * index;
        const std::vector<SClip> clips = ClipsOf(unit);

        std::string pack;
        for (int pass = 0; pass < 2; ++pass)
            for (const SClip& c : clips) {
                if (IsStartup(unit, c.category) != (pass == 0))
                    continue;
                const std::string file = Snd_GetVoiceClipFileName(c.fileCategory, c.clip);
                const uint32_t hash = datakit::SpeechHash(packPath + file);
                datakit::AppendBankRecord(
                    pack, Snd_BankNameOf(file), format,
                    datakit::Pcm16Bytes(datakit::SpeechClip(pitch, hash, 1 + int(hash % 4),
                                                            kVoiceRate, 0.09, 0.025)));
            }
        kit.AddFile(packPath.substr(2), std::move(pack)); // "./data/x.pak" -> "data/x.pak"

        std::map<int, std::string> lines;
        int line = 1;
        for (const SClip& c : clips) {
            const size_t phrase = size_t(c.category * 7 + c.clip * 3 + index) % std::size(kPhrases);
            lines[line++] = kPhrases[phrase];
        }
        datakit::AddNumberedTextTable(kit, Snd_GetVoiceTextTableName(unit), LANGUAGE_ENGLISH,
                                      lines);
    }
}
