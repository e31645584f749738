/*
 * Turns a seasonal event into the contents of a banner strip. Season_BuildEventBanner chooses a
 * builder by the event's class first and by its id second; the builder sets the picture and
 * figure, then adds the title page, the tutorial pictures and the story buttons, choosing by the
 * event's state. Building is not read-only: some builders advance the event's progress, and the
 * two for the newer classes can ask for the strip to open. Texts come through
 * g_SeasonTextServices, and tutorial textures missing from the shell's lists stay in s_LoadedPages
 * until Season_ReleaseBannerPictures.
 */
#include "seasonal/event_banners.h"

#include <map>
#include <string>
#include <vector>

#include "database/unit_look.h"
#include "engine/graphics/texture.h"
#include "seasonal/event_banner_strip.h"
#include "seasonal/event_pictures.h"
#include "shell/menu_event_textures.h"
#include "shell/seasonal_events.h"
#include "shell/texture_registry.h"
#include "text/text_format.h"

SSeasonTextServices g_SeasonTextServices;

std::string Season_MenuText(const char* key)
{
    return g_SeasonTextServices.menuText ? g_SeasonTextServices.menuText(key) : std::string(key);
}

namespace {

std::string Key(const std::string& prefix, int n)
{
    // Pads to two digits, as the text keys and texture names expect: 7 gives "07" and 12 gives
    // "12".
    return prefix + (n < 10 ? "0" : "") + std::to_string(n);
}

std::string BonusLine(const CQZAEvent& e)
{
    return Text_FormatNumbers(Season_MenuText("PLAYMENU_EVENT_BONUSITEMS"), e.GetOwnedBonusCount(), e.GetBonusCount());
}

// The tutorial pages loaded here, by name.
std::map<std::string, CTexture*> s_LoadedPages;

// A tutorial page of the shell's list, or (the list's slot empty: a conditional load that did not
// happen) the picture loaded here once and kept.
CTexture* ShellPage(const std::vector<CTexture*>& list, size_t i, const std::string& name)
{
    // A list shorter than i, an empty slot and a texture not yet loaded all fall through to the
    // pictures kept here.
    if (i < list.size() && list[i] && list[i]->IsLoaded())
        return list[i];
    // The reference creates a null entry at the first request. If the load gives null, the entry
    // stays null and the next banner tries again.
    CTexture*& t = s_LoadedPages[name];
    if (!t)
        t = Game_LoadRegistryTexture(name);
    return t;
}

void Content(CEventBannerStrip& s, CTexture* picture, int32_t unit, const SUnitLook& look)
{
    Season_SetBannerContent(s, picture, Match_MakeUnitLookList(unit, look, SUnitLook()));
}

// The page is returned after it was added, so that Community2019 can still move it and its body.
CQZAEventBannerPage* TitlePage(CEventBannerStrip& s, const std::string& title, const std::string& body)
{
    auto* page = new CQZAEventBannerPage(title);
    page->SetText(body);
    Season_AddBannerPage(s, page);
    return page;
}

void Picture(CEventBannerStrip& s, CTexture* texture, int l, int t, int r, int b, const std::string& caption,
             int cx = 0, int cy = 0, int px = 0, int py = 0)
{
    auto* page = new CQZAEventBannerTexturePage(texture, l, t, r, b, caption, cx, cy);
    page->SetPosition(px, py);
    Season_AddBannerPage(s, page);
}

void Story(CEventBannerStrip& s, int32_t scenario, int32_t field, const char* key)
{
    Season_AddBannerStoryButton(s, new CQZAEventBannerStoryButton(scenario, field, Season_MenuText(key)));
}

// Both buttons get the same field; Valentine2018 is the one caller that passes a value other than
// 0.
void Stories(CEventBannerStrip& s, int32_t opening, int32_t ending, bool withEnding, int32_t field = 0)
{
    Story(s, opening, field, "PLAYMENU_EVENT_STORYREPLAYBUTTON_BEGINNING");
    if (withEnding)
        Story(s, ending, field, "PLAYMENU_EVENT_STORYREPLAYBUTTON_ENDING");
}

bool Christmas2017(CQZAEvent& e, CEventBannerStrip& s)
{
    const bool done = e.IsCompleted();
    // The unfinished title counts from progress 15 towards 5 gifts: progress 17 passes 2 and 5,
    // and progress 20, where Season_RecordPresentGiven stops adding, passes 5 and 5. Progress 25
    // has a title of its own, built around a campaign text.
    const int p = e.GetProgress();
    Content(s, g_SeasonLogos.xmas2017, 20015, done ? SUnitLook{0, -1, 11, 0, 3} : SUnitLook{0, -1, -1, 0, p == 25 ? 1 : 0});
    Season_SetBannerPictureOffset(s, -5, -15);
    std::string title;
    if (done)
        title = Season_MenuText("PLAYMENU_EVENT_XMAS2017_COMPLETE");
    else if (p == 25)
        title = Text_FormatStrings(Season_MenuText("PLAYMENU_EVENT_XMAS2017_STAGEPROGRESS"),
                                   g_SeasonTextServices.campaignText ? g_SeasonTextServices.campaignText(132) : "",
                                   std::string());
    else
        title = Text_FormatNumbers(Season_MenuText("PLAYMENU_EVENT_XMAS2017_GIFTPROGRESS"), p - 15, 5);
    TitlePage(s, title, done ? BonusLine(e) : std::string(" "));
    // The four pages share one texture. Rows 0..127 and 128..255 meet without overlap, while
    // columns 226..229 between the cells are left out.
    static const int kCells[4][4] = {{0, 0, 225, 127}, {230, 0, 455, 127}, {0, 128, 225, 255}, {230, 128, 455, 255}};
    for (int i = 0; i < 4; ++i)
        Picture(s, g_SeasonTutorials.xmas2017, kCells[i][0], kCells[i][1], kCells[i][2], kCells[i][3],
                Season_MenuText(Key("PLAYMENU_EVENT_XMAS2017_INSTRUCTION_", i + 1).c_str()));
    // The ending's button depends on progress 25, not on IsCompleted as the title and figure do.
    Stories(s, 1300, 1301, p >= 25);
    // The builders of events 1 to 5 all return false: none of them asks for the strip to open at
    // once.
    return false;
}

bool Valentine2018(CQZAEvent& e, CEventBannerStrip& s)
{
    Content(s, g_SeasonLogos.val2018, 100, SUnitLook());
    // Only the first build meets progress 0 without the flag. Moving progress to 1 here keeps
    // later builds from demanding again that the pages be read.
    if (e.GetProgress() == 0 && !e.HasFlag()) {
        Season_SetBannerMustRead(s);
        e.SetProgress(1);
    }
    // The title changes at progress 100, whereas the ending's button below asks for IsCompleted or
    // the flag.
    const std::string title = e.GetProgress() > 99
                                  ? Season_MenuText("PLAYMENU_EVENT_VALENTINE2018_COMPLETE")
                                  : Text_FormatStrings(Season_MenuText("PLAYMENU_EVENT_VALENTINE2018_INSTRUCTION_MAIN"),
                                                       "20000", std::string());
    TitlePage(s, title, BonusLine(e));
    // The cells stand in page order, not in texture order: lower left first, then upper left, then
    // upper right.
    static const int kCells[3][4] = {{0, 128, 225, 255}, {0, 0, 225, 127}, {230, 0, 455, 127}};
    for (int i = 0; i < 3; ++i)
        Picture(s, g_SeasonTutorials.val2018, kCells[i][0], kCells[i][1], kCells[i][2], kCells[i][3],
                Season_MenuText(Key("PLAYMENU_EVENT_VALENTINE2018_INSTRUCTION_", i + 1).c_str()));
    Stories(s, 1400, 1401, e.IsCompleted() || e.HasFlag(), 18);
    return false;
}

bool Spring2018(CQZAEvent& e, CEventBannerStrip& s)
{
    Content(s, g_SeasonLogos.spring2018, 102, SUnitLook{18, -1, -1, 0, 0});
    Season_SetBannerPictureOffset(s, 0, -20);
    TitlePage(s,
              Season_MenuText(e.GetProgress() > 99 ? "PLAYMENU_EVENT_SPRING2018_COMPLETE"
                                                   : "PLAYMENU_EVENT_SPRING2018_INSTRUCTION_MAIN"),
              BonusLine(e));
    // Each page has a texture of its own here, so the whole 0..255 square is used. The array
    // counts from 0 and the captions from 01.
    for (int i = 0; i < 6; ++i)
        Picture(s, g_SpringTutorialPages[i], 0, 0, 255, 255,
                Season_MenuText(Key("PLAYMENU_EVENT_SPRING2018_INSTRUCTION_", i + 1).c_str()), 0, 0, 0, -10);
    Stories(s, 1500, 1501, e.IsCompleted());
    return false;
}

bool Summer2018(CQZAEvent& e, CEventBannerStrip& s)
{
    // Figure and title follow progress 100; the ending's button asks IsCompleted instead.
    const bool done = e.GetProgress() >= 100;
    Content(s, g_SeasonLogos.summer2018, done ? 101 : 20025, done ? SUnitLook{0, -1, -1, 2, 0} : SUnitLook());
    Season_SetBannerPictureOffset(s, -40, -35);
    TitlePage(s,
              Season_MenuText(done ? "PLAYMENU_EVENT_SUMMER2018_COMPLETE" : "PLAYMENU_EVENT_SUMMER2018_INSTRUCTION_MAIN"),
              BonusLine(e));
    // Texture names count from 00 but captions from 01: i = 0 pairs summer2018_tutorial_00 with
    // INSTRUCTION_01.
    for (size_t i = 0; i < 9; ++i)
        Picture(s, ShellPage(g_SummerTutorialPages, i, Key("qzaadd/summer2018_tutorial_", int(i))), 0, 0, 255, 255,
                Season_MenuText(Key("PLAYMENU_EVENT_SUMMER2018_INSTRUCTION_", int(i) + 1).c_str()), -5, -11, -50, -15);
    Stories(s, 1600, 1601, e.IsCompleted());
    return false;
}

bool Halloween2018(CQZAEvent& e, CEventBannerStrip& s)
{
    // Figure, bonus line and ending follow IsCompleted, while the title follows progress above 99.
    const bool done = e.IsCompleted();
    Content(s, g_SeasonLogos.halloween2018, done ? 20021 : 20005,
            done ? SUnitLook{0, -1, 16, 0, 5} : SUnitLook{0, -1, -1, 0, 3});
    Season_SetBannerPictureOffset(s, -5, -15);
    TitlePage(s,
              Season_MenuText(e.GetProgress() > 99 ? "PLAYMENU_EVENT_HALLOWEEN2018_COMPLETE"
                                                   : "PLAYMENU_EVENT_HALLOWEEN2018_INSTRUCTION_MAIN"),
              done ? BonusLine(e) : std::string(" "));
    // Unlike the summer pages, texture names and captions both count from 01 here.
    for (size_t i = 0; i < 5; ++i)
        Picture(s, ShellPage(g_HalloweenTutorialPages, i, Key("qzaadd/halloween2018_tutorial_", int(i) + 1)), 0, 0, 255, 255,
                Season_MenuText(Key("PLAYMENU_EVENT_HALLOWEEN2018_INSTRUCTION_", int(i) + 1).c_str()), -5, -5, -50, -15);
    Stories(s, 1700, 1701, done);
    return false;
}

// The newer events' last step: the first view must be read, the completion view opens once.
bool NewerResult(CQZAEvent& e, CEventBannerStrip& s)
{
    // Progress leaves 0 at once, so a rebuild before the player gets further neither opens the
    // strip again nor makes it compulsory.
    if (e.GetProgress() == 0) {
        Season_SetBannerMustRead(s);
        e.SetProgress(1);
        return true;
    }
    // The step from 99 to 100 is the record that the completion view was asked for; the next build
    // finds 100 and returns false.
    if (e.GetProgress() == 99) {
        e.SetProgress(100);
        return true;
    }
    return false;
}

bool Christmas2018OrCrossover(CQZAEvent_Newer& e, CEventBannerStrip& s)
{
    // At -1 nothing has been set yet, so the strip keeps what it held and is not asked to open.
    if (e.GetProgress() == -1)
        return false;
    const int32_t id = e.eventId;
    const bool c = e.IsCompleted();
    // An id other than 6 gets event 7's picture and texts, but the tutorial pages below are
    // fetched by the real id.
    if (id == 6)
        Content(s, Season_GetEventPicture(6, 0), c ? 20030 : 20015, c ? SUnitLook{0, -1, 12, 0, 0} : SUnitLook());
    else
        Content(s, Season_GetEventPicture(7, 0), c ? 102 : 100, SUnitLook{0, -1, 18, 0, 0});
    Season_SetBannerPictureOffset(s, 0, -25);
    // One prefix serves the title and the captions: for event 6 the first caption's key is
    // PLAYMENU_EVENT_XMAS2018_INSTRUCTION_01.
    const char* prefix = id == 6 ? "PLAYMENU_EVENT_XMAS2018_" : "PLAYMENU_EVENT_VBK2019_";
    TitlePage(s, Season_MenuText((std::string(prefix) + (c ? "COMPLETE" : "INSTRUCTION_MAIN")).c_str()), std::string());
    // This refers to the list inside the picture store, which Season_ReleaseEventPictures
    // destroys; do not keep it beyond the build.
    const std::vector<CTexture*>& pages = Season_GetEventTutorialPages(id);
    for (size_t i = 0; i < pages.size(); ++i)
        Picture(s, pages[i], 0, 0, 255, 255,
                Season_MenuText(Key(std::string(prefix) + "INSTRUCTION_", int(i) + 1).c_str()), 0, 0, -55, -15);
    // Each stories entry holds the scenario and then the field; entry 0 is the beginning and entry
    // 1 the ending.
    Story(s, e.stories[0][0], e.stories[0][1], "PLAYMENU_EVENT_STORYREPLAYBUTTON_BEGINNING");
    if (c)
        Story(s, e.stories[1][0], e.stories[1][1], "PLAYMENU_EVENT_STORYREPLAYBUTTON_ENDING");
    // Called last because it may change progress: c and the texts were settled before, so the
    // strip shows the state from before the step.
    return NewerResult(e, s);
}

bool Community2019(CQZAEvent_Spring2019& e, CEventBannerStrip& s)
{
    // As in Christmas2018OrCrossover, -1 leaves the strip untouched.
    if (e.GetProgress() == -1)
        return false;
    const int32_t id = e.eventId;
    const bool c = e.IsCompleted();
    if (id == 8)
        Content(s, Season_GetEventPicture(8, 0), c ? 101 : 100, c ? SUnitLook{0, -1, 19, 0, 0} : SUnitLook());
    else
        Content(s, Season_GetEventPicture(9, 0), c ? 100 : 106, c ? SUnitLook{0, -1, -1, 4, 0} : SUnitLook());
    Season_SetBannerPictureOffset(s, 0, -25);
    Season_SetBannerVerticalOffset(s, 20);
    const char* title = id == 8 ? (c ? "PLAYMENU_EVENT_SPRING2019_COMPLETE" : "PLAYMENU_EVENT_SPRING2019_INSTRUCTION_MAIN")
                                : (c ? "PLAYMENU_EVENT_SUMMER2019_COMPLETE" : "PLAYMENU_EVENT_SUMMER2019_INSTRUCTION_MAIN");
    CQZAEventBannerPage* page = TitlePage(s, Season_MenuText(title), BonusLine(e));
    // The page moves up by 30 and its body offset is 30 the other way.
    page->SetPosition(0, -30);
    page->SetBodyOffset(0, 30);
    const std::vector<CTexture*>& pictures = Season_GetEventTutorialPages(id);
    size_t count = pictures.size();
    // The completed event 8 leaves out its last picture: of the 13 that the store lists, 12 are
    // shown. The test for 0 keeps the unsigned count from wrapping.
    if (id == 8 && c && count > 0)
        --count;
    for (size_t i = 0; i < count; ++i) {
        // Event 9's third picture appears only with reward flag 0. Skipping it does not renumber
        // the rest: the picture at index 3 still takes caption 04.
        if (id == 9 && i == 2 && !e.HasRewardFlag(0))
            continue;
        Picture(s, pictures[i], 0, 0, 255, 255,
                Season_MenuText(Key("PLAYMENU_EVENT_SPRING2019_INSTRUCTION_", int(i) + 1).c_str()), 0, 0, -55, -30);
    }
    Story(s, e.stories[0][0], e.stories[0][1], "PLAYMENU_EVENT_STORYREPLAYBUTTON_BEGINNING");
    if (c)
        Story(s, e.stories[1][0], e.stories[1][1], "PLAYMENU_EVENT_STORYREPLAYBUTTON_ENDING");
    return NewerResult(e, s);
}

} // namespace

void Season_ReleaseBannerPictures()
{
    // The map must be cleared after the release, or ShellPage would go on handing out released
    // textures.
    for (auto& entry : s_LoadedPages)
        Game_ReleaseRegistrySlot(entry.second);
    s_LoadedPages.clear();
    Season_ReleaseEventPictures();
}

bool Season_BuildEventBanner(CQZAEvent& e, CEventBannerStrip& s)
{
    // The class decides before the id does, so an object of either newer class never reaches the
    // switch. CQZAEvent_Spring2019 is tested first, so an event matching both casts goes to
    // Community2019.
    if (auto* community = dynamic_cast<CQZAEvent_Spring2019*>(&e))
        return Community2019(*community, s);
    if (auto* newer = dynamic_cast<CQZAEvent_Newer*>(&e))
        return Christmas2018OrCrossover(*newer, s);
    // The ids do not follow the calendar: Christmas 2017 is 5, after the events of 2018. An
    // unknown id leaves the strip as it was.
    switch (e.eventId) {
    case 1: return Valentine2018(e, s);
    case 2: return Spring2018(e, s);
    case 3: return Summer2018(e, s);
    case 4: return Halloween2018(e, s);
    case 5: return Christmas2017(e, s);
    default: return false;
    }
}

namespace {

CTexture* EventLogo(CQZAEvent& e)
{
    // Other ids stop here; Season_GetEventPicture would also give null for them, but would leave
    // an empty set in its store.
    return e.eventId >= 6 && e.eventId <= 9 ? Season_GetEventPicture(e.eventId, 0) : nullptr;
}

} // namespace

void Season_InstallEventScreens()
{
    g_SeasonEventScreens.buildBanner = Season_BuildEventBanner;
    g_SeasonEventScreens.logo = EventLogo;
}
