/*
 * Constructs, moves and resets the per-player record. The constructor relies on the header's
 * initial values, prepares the graphics sets and then runs the same reset that other code can call
 * on an existing record.
 */
#include "match/state/in_game_player.h"

// Two graphics sets, one for each entry of looks, and a pet trail with its full number of points
// from the start.
CInGamePlayer::CInGamePlayer() : unitGraphics(2), petTrail(kPetTrailPoints)
{
    for (SUnitGraphics& set : unitGraphics)
        Shop_InitUnitGraphics(set);
    Match_ResetPlayerRecord(*this);
}

CInGamePlayer::~CInGamePlayer() = default;
CInGamePlayer::CInGamePlayer(CInGamePlayer&& other) noexcept = default;
CInGamePlayer& CInGamePlayer::operator=(CInGamePlayer&& other) noexcept = default;

// A partial reset: unitId, controllerKind, deck, hp, maxHp and teamId, among others, keep their
// values, so a caller reusing a record must set those itself.
void Match_ResetPlayerRecord(CInGamePlayer& r)
{
    r.level = r.stars = r.shownStars = r.wins = r.bossDefeats = 0;
    r.normaType = 11;
    r.hand.clear();
    r.statusEffects.clear();
    r.motionActive = 0;
    r.cardsUsed = r.trapHits = r.timesKnockedOut = r.trapsSteppedOn = 0;
    r.chainCount = r.slideCount = r.koInBattle = r.koMark = 0;
    r.pendingNorma = r.normaTally = r.koStreak = r.koWithMark = 0;
    for (int32_t& c : r.challengeCounters)
        c = 0;
    r.icySlides = r.presentsReceived = 0;
    r.gavePresent = 0;
    r.resultsBonus = 0;
    r.autoPlay = 0;
    r.autoTurns = 0;
    r.steamId = 0;
    r.activeLook = 0;
    r.diceSkin = 0;
    r.animPhases[0] = r.animPhases[1] = 0.0f;
    r.chipsBanked = r.chipsCarried = r.chipsShown = 0;
    r.candyScore = 0;
    r.castles = 0;
    r.snow = r.shownSnow = 0;
    r.displayColour = 0;
    r.coopRole = r.coopLevel = 0;
    r.useRoleHyper = 0;
    r.starDrainCount = 0;
    r.movePlan.clear();
    r.knockedOutBy.clear();
    r.neverAtOwnHome = 1;
    r.drawOnBoard = 1;
    r.trail.clear();
    r.lastDrawRecord = SUnitDrawRecord();
    r.markedPanel = r.homePanel = r.takeoverMember = r.petId = r.poseOverride = -1;
    for (int32_t& bias : r.dieBias)
        bias = 3;
    r.candies.clear();
    r.eventVariables.Reset();
    // Clearing these lists also destroys the objects, since the record owns them through
    // unique_ptr.
    r.carriedObjects.clear();
    r.floatingTexts.clear();
    r.voiceState.Reset();
    r.idleClockSeconds = 0.0f;
    r.idleClockRunning = 0;
}
