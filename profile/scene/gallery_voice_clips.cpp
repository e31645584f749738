// The voice clip list of the sound test: a unit's voice categories captioned with the situation
// texts (which follow the unit's own categories, not the category numbers), one entry per clip,
// paged by five.
#include "profile/gallery_texts.h"
#include "profile/scene/gallery_state.h"
#include "sound/character_voices.h"

namespace {

std::string TextAt(int i)
{
    // The range check matters because the walk below can raise i up to three times before it reads
    // a text, so i may already be past the end. Such a category gets an empty caption.
    const auto& texts = g_GalleryVoiceCategoryTexts;
    return i >= 0 && size_t(i) < texts.size() ? texts[size_t(i)] : std::string();
}

} // namespace

int32_t Gallery_VoicePose(int32_t category)
{
    switch (category) {
    case 0: case 1: case 13: case 17: case 24: return 5;
    case 2: case 3: case 4: case 7: case 12: case 14: case 25: case 46: case 47: return 1;
    case 5: case 9: case 18: case 20: case 26: case 27: case 28: case 29: return 3;
    case 6: case 11: case 19: case 21: return 4;
    case 8: case 10: case 15: case 16: case 22: case 23: return 2;
    default: return 0;
    }
}

// The list of `listUnit`'s categories with the clips of `clipUnit`; the minion's own rule while
// the chosen unit is 30002.
void Gallery_WalkVoiceClips(int32_t listUnit, int32_t clipUnit, bool minion)
{
    SGalleryState& g = g_Gallery;
    // The walk adds to voiceClipCount and lastVoiceClipPage and does not set them, so both must be
    // zero beforehand. Gallery_ChangeVoiceCharacter zeroes them.
    g.voiceClips.clear();
    const std::vector<int> categories = Snd_ListVoiceCategories(listUnit);
    if (categories.empty())
        return;
    int i = 0, nSpecial = 1, nGeneric = 1;
    // Each of these flags skips one caption text, once per walk. For unit 100, category 46 uses up
    // b and a later 47 uses up c; if 47 comes without 46, i moves by two at once.
    bool a = listUnit == 20008;
    bool b = listUnit >= 100 && listUnit <= 103;
    bool c = listUnit != 107 && listUnit != 109 && listUnit != 110;
    for (const int category : categories) {
        const std::vector<int> clips = Snd_ListVoiceClips(clipUnit, category);
        std::string text;
        const int32_t pose = Gallery_VoicePose(category);
        if (i < kGalleryVoiceCategoryTexts) {
            int f = category;
            bool minionSpecial = false;
            if (minion) {
                if (category == 4) {
                    // With categories 0, 4, 24 for unit 30002, the captions are texts 0, 33 and
                    // 12: f = 50 also sets off the c skip (32 to 33), then i returns to 1 and the
                    // next category lifts it to 12.
                    i = 32;
                    f = 50;
                    minionSpecial = true;
                } else if (i > 0 && i < 12) {
                    i = 12;
                }
            }
            if (!minionSpecial && (f == 17 || f == 18) && a) {
                ++i;
                a = false;
            }
            if (f > 45 && b) {
                ++i;
                b = false;
            }
            if (f > 46 && c) {
                ++i;
                c = false;
            }
            if (minionSpecial) {
                text = TextAt(i);
                i = 1;
            } else if (f >= 50) {
                // Numbered captions share one text, so i stays put; in the 31 to 45 range only
                // category 45 moves it on.
                text = TextAt(i) + " " + std::to_string(nSpecial++);
            } else if (f >= 31 && f <= 45) {
                text = TextAt(i) + " " + std::to_string(nGeneric++);
                if (f == 45)
                    ++i;
            } else {
                text = TextAt(i);
                ++i;
            }
        }
        for (const int clip : clips) {
            g.voiceClips.push_back(Gallery_InitVoiceClipEntry(listUnit, pose, category, clip, text));
            ++g.voiceClipCount;
        }
    }
    // Twelve clips give page starts at 0, 5 and 10, so the last page rises by two. Anchoring waits
    // until the list is complete because it takes the addresses of list elements, which a later
    // push_back could move.
    for (size_t k = 0; k < g.voiceClips.size(); ++k) {
        if (k % 5 == 0) {
            if (k > 0)
                ++g.lastVoiceClipPage;
            continue;
        }
        Gallery_Anchor(g.voiceClips[k].button, &g.voiceClips[k - 1].button, 1, 0.0f, 5.0f, 0.0f);
    }
}

void Gallery_BuildVoiceClipList()
{
    const SGalleryState& g = g_Gallery;
    // Here the categories come from the chosen unit and the clips from its voice unit.
    Gallery_WalkVoiceClips(g.selectedVoiceCharacter, g.voiceUnit, false);
}
