// The card drawing's test bench: the null device at 1280 x 720 with the kit's card archive
// mounted, fixed-size fake card fonts, and a small card table of fixture records (a boost card,
// a unit card with its unit, a hyper card) whose texts have known sizes. The draw log is read
// back as quads (tests/frontend/frontend_fixture.h).
#pragma once

#include <gtest/gtest.h>
#include <physfs.h>

#include <string>

#include "database/card_artists.h"
#include "database/card_def.h"
#include "database/card_frame_class.h"
#include "database/card_label_caches.h"
#include "database/unit_def.h"
#include "engine/archive/qza_file_op.h"
#include "matchview/card_picture_cache.h"
#include "matchview/card_textures.h"
#include "matchview/view_log.h"
#include "tests/database/fake_fonts.h"
#include "tests/frontend/frontend_fixture.h"
#include "tests/support/test_paths.h"

namespace cardtest {

constexpr int32_t kBoostCard = 900;   // boost, cost 23, level 2, set 2, board use, one copy
constexpr int32_t kUnitCard = 901;    // unit 9001: attack 0, defence 1, evasion -5, recovery 1
constexpr int32_t kHyperCard = 902;   // the unit's hyper card
constexpr int32_t kMissingPicture = 903; // a boost card whose picture file does not exist
constexpr int32_t kUnit = 9001;

inline SCardText Texts(const std::string& name, const std::string& description,
                       const std::string& flavour, int gap)
{
    SCardText t;
    t.name = Text_SetTextObject(0, name, 400, 40);
    t.description = Text_SetTextObject(1, description, 400, 100);
    t.flavour = Text_SetTextObject(2, flavour, 400, 100);
    t.textGap = gap;
    return t;
}

inline SCardDef BoostCard()
{
    SCardDef card;
    card.kind = CARD_KIND_BOOST;
    card.cardClass = CARD_CLASS_NORMAL;
    card.cardSet = 2;
    card.useTiming = 1;
    card.deckLimit = 1;
    card.starCost = 23;
    card.minLevel = 2;
    card.pictureKey = "accel";
    card.artistTextId = 257;
    card.texts = {SCardText(), Texts("Quick Step", "Move two more panels", "Light feet", 6),
                  Texts("Quick Step", "Move two more panels", "Light feet", 12)};
    return card;
}

inline SCardDef UnitCard()
{
    SCardDef card;
    card.kind = CARD_KIND_UNIT;
    card.cardClass = CARD_CLASS_NORMAL;
    card.unitId = kUnit;
    card.cardSet = 1;
    card.pictureKey = "zib";
    card.artistTextId = 257;
    card.originTextId = 292;
    card.texts = {SCardText(), Texts("Fixture", "Stands firm", "", 0),
                  Texts("Fixture", "Stands firm", "", 0)};
    for (int s = 1; s <= 2; ++s)
        card.texts[size_t(s)].hpCaption = Text_SetTextObject(0, "HP 5", 70, 20);
    return card;
}

class CardBench : public fetest::NullScreenTest {
protected:
    void SetUp() override
    {
        fetest::NullScreenTest::SetUp();
        dbtest::UseFakeCardFonts();
        // The file system as it was found is left at the end: an earlier test's match archives
        // stay mounted for the matches after this one.
        ownsFiles = !PHYSFS_isInit();
        if (ownsFiles)
            files.Init();
        files.Mount(CardArchive(), "cards/", false);
        View_ResetLogOnce();
        savedCards.swap(g_CardDefs);
        savedUnits.swap(g_UnitDefs);
        SUnitDef unit;
        unit.colourClass = 2;
        unit.maxHp = 5;
        unit.attack = 0;
        unit.defence = 1;
        unit.evasion = -5;
        unit.recovery = 1;
        unit.hyperCard = kHyperCard;
        unit.unitCard = kUnitCard;
        g_UnitDefs.emplace(kUnit, unit);
        SCardDef back;
        back.pictureKey = "back";
        g_CardDefs.emplace(0, back);
        g_CardDefs.emplace(2, back);
        g_CardDefs.emplace(kBoostCard, BoostCard());
        g_CardDefs.emplace(kUnitCard, UnitCard());
        SCardDef hyper = BoostCard();
        hyper.cardClass = CARD_CLASS_HYPER;
        g_CardDefs.emplace(kHyperCard, hyper);
        SCardDef missing = BoostCard();
        missing.pictureKey = "nosuchpicture";
        g_CardDefs.emplace(kMissingPicture, missing);
        for (auto& [id, card] : g_CardDefs)
            View_AssignCardFrameClass(card, id);
        for (int s = 0; s < 3; ++s) {
            savedArtists[s].swap(g_CardArtistLabels[s]);
            g_CardArtistLabels[s][257] = Text_SetTextObject(0, "Art Mo", 100, 20);
            savedOrigins[s].swap(g_UnitGameLabels[s]);
            g_UnitGameLabels[s][292] = Text_SetTextObject(0, "From Zib", 150, 20);
            savedNames[s].swap(g_CardNameLabels[s]);
            g_CardNameLabels[s][kHyperCard] = Text_SetTextObject(0, "Big Wave", 150, 20);
        }
        View_LoadCardFrameTextures();
    }
    void TearDown() override
    {
        View_ReleaseCardGraphics();
        Text_ReleaseCardCreditAtlases();
        Text_ReleaseUnitGameAtlases();
        Text_ReleaseCardNameAtlases();
        g_CardDefs.swap(savedCards);
        g_UnitDefs.swap(savedUnits);
        for (int s = 0; s < 3; ++s) {
            g_CardArtistLabels[s].swap(savedArtists[s]);
            g_UnitGameLabels[s].swap(savedOrigins[s]);
            g_CardNameLabels[s].swap(savedNames[s]);
        }
        dbtest::ClearCardFonts();
        if (ownsFiles)
            files.Deinit();
        else
            PHYSFS_unmount(CardArchive().c_str());
        fetest::NullScreenTest::TearDown();
    }

    static size_t CachedEntries()
    {
        size_t n = 0;
        for (const CardPictureCache& cache : g_CardPictureCaches)
            n += cache.size();
        return n;
    }

    static std::string CardArchive() { return testsupport::GameDir() + "/data/cards.pak"; }
    QZAFileOp files;
    bool ownsFiles = false; // the file system was started here
    CardTable savedCards;
    UnitTable savedUnits;
    std::map<int32_t, STextObject> savedArtists[3], savedOrigins[3], savedNames[3];
};

} // namespace cardtest
