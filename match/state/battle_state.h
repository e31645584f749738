// The battle record: the two sides of a battle (SBattleCombatant) and the battle in progress
// (SBattleState, g_Battle), with the accessors every battle rule goes through.
//
// A side names its participant by number (a player index, or 100 + an index into g_FieldNpcs) and
// never keeps a pointer into g_Players or g_FieldNpcs: both lists grow and move (co-op boss
// records are appended, defeated ones erased), so the hit points and the record of a participant
// are looked up through the index every time they are read or written.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CInGamePlayer;
class CQZACharacterVoiceList;
struct SFieldNpc;

// Poses of the battle screen.
constexpr int32_t kBattlePoseStand = 0;
constexpr int32_t kBattlePoseAttack = 1;
constexpr int32_t kBattlePoseHit = 2;
constexpr int32_t kBattlePoseDown = 3;
constexpr int32_t kBattlePoseKnockedOut = 4;
constexpr int32_t kBattlePoseActing = 5;

// Participants from 100 on are neutral units.
constexpr int32_t kFieldNpcParticipantBase = 100;

struct SBattleCombatant {
    int32_t participant = -1;
    int32_t unitId = 0;
    float spinAngle = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    int32_t pose = 0;
    int32_t battleCard = -1;       // -1 not chosen, 0 none
    // A copy made for an estimate carries its own hit points here (>= 0); a side of the live
    // battle keeps -1 and reads its participant's counter (Rule_GetCombatantHp).
    int32_t estimateHp = -1;
    int32_t shownHp = 0;
    int32_t handSize = 0;
    int32_t knockOutWins = 0;
    int32_t attack = 0;
    int32_t defence = 0;
    int32_t evasion = 0;
    uint8_t mayAttack = 1;
    uint8_t mayDefend = 1;
    uint8_t mayEvade = 1;
    uint8_t mayPlayBattleCard = 1;
    uint8_t spoilsGuard = 0;
    int32_t attackDieBias = 3;
    int32_t defenceDieBias = 3;
    int32_t evasionDieBias = 3;
    uint8_t mayCounterThisExchange = 1;
    int32_t baseDefence = 0;
    int32_t revenge = 0;           // 0 none, 1 armed, 2 fired
    int32_t cardHandIndex = -1;
    int32_t randomCard = -2;       // -2 not yet known, -1 none
    uint8_t cardWasRandom = 0;
    uint8_t cardSettled = 0;
    uint8_t skipCardPlayedHook = 0;
    uint8_t discardFromHand = 1;
    int16_t startHp = 0;
    int16_t healedAmount = -1;
    int16_t damageCharge = -1;
    int16_t chargeAtLastCheck = -1;
    int16_t baseAttack = 0;
    int16_t chargeAttackBase = 0;
    uint8_t knockedOut = 0;
    int32_t starStealFactor = -1;
    uint8_t bountyMarker = 0;
    int16_t ownerPlayer = -1;      // neutral unit: the player it carries stars for
    int32_t previousHp = 0;
    int32_t lossRemainder = 0;
    std::shared_ptr<CQZACharacterVoiceList> voiceList;
    int32_t damageShield = 0;
    int32_t damageFactor = 1;
    int32_t flatDamageBonus = 0;
    int32_t reviveHp = 0;
    int32_t dieMode = 0;           // 1: faces read 1 or 6
    int32_t drainedHp = 0;
    uint8_t chipTheft = 0;
};

// One die of a side's throw on the battle screen.
struct SBattleDieAnimation {
    uint8_t active = 0;
    int32_t flicker = 0;
    int32_t shownFace = 0; // 0..5
    int32_t landed = 0;
    float position = 0.0f;
    float height = 0.0f;
    float speedX = 0.0f;
    float speedY = 0.0f;
};

constexpr int kBattleMaxDice = 10;

struct SBattleState {
    uint8_t active = 0;
    int32_t state = 0;
    int32_t timer = 0;
    int32_t defenderChoice = 0;   // 0 defend, 1 evade, -1 choosing (card pick: hovered card, 99 pass)
    int32_t exchange = 0;
    int32_t exchangeLimit = 2;
    int32_t attackTotal = 0;
    int32_t defenceTotal = 0;
    int32_t damage = 0;           // -1 evaded
    int32_t introFade = 0;
    int32_t attackTextFade = -255, defenceTextFade = -255, damageTextFade = -255, resultFade = -255;
    int32_t attackerParticipant = -1, defenderParticipant = -1;
    SBattleCombatant combatants[2];
    int32_t diceCount[2] = {1, 1};
    int32_t savedDiceCount[2] = {1, 1};
    uint8_t diceCountSet[2] = {0, 0};
    int32_t dieFaces[2][kBattleMaxDice] = {};
    int32_t diceSum[2] = {0, 0};
    int32_t forcedFace[2] = {-1, -1};
    SBattleDieAnimation dice[2][kBattleMaxDice];
    int32_t reversalCount = 0;
    uint8_t noSpoils = 0;
    int32_t retreatMode = 0;      // 0 none, 1 paid, 2 free, 3 cancelled
    int32_t peekedCard = 0;
    uint8_t orderDecided = 0;
    int32_t inputCountdown = 0;
    // The random-card reveal: each side's card position and fall speed.
    float revealY[2] = {0.0f, 0.0f};
    float revealSpeed[2] = {0.0f, 0.0f};
    uint8_t extraCounterPending = 0;
    uint8_t extraReflectPending = 0;
    int32_t battlePanel = -1;
    uint8_t preStrike = 0;
    // Ours: a message from a peer waited for in the current state was refused (logged); the
    // battle keeps waiting for a valid one.
    int32_t refusedMessages = 0;
    // Ours: hit points each side lost to hits in this battle, and the stars the attacker and the
    // defender held when it began (for the battle log).
    int32_t damageTaken[2] = {0, 0};
    int32_t starsAtStart[2] = {0, 0}; // attacker, defender
};

// One battle fought, for the match's log (the headless run names each battle of a chapter).
struct SBattleLogEntry {
    int32_t chapter = 0;
    int32_t participants[2] = {-1, -1}; // side 0 (struck first), side 1
    int32_t units[2] = {0, 0};
    int32_t damageTaken[2] = {0, 0};
    uint8_t knockedOut[2] = {0, 0};
    int32_t starsGained[2] = {0, 0}; // the change of each side's stars over the battle (its spoils)
    uint8_t avoided = 0;
};
extern std::vector<SBattleLogEntry> g_BattleLog;
// "P1 (unit 106) vs NPC 0 (unit 10000): 3 and 1 damage, NPC 0 knocked out, stars +4 and -4"
std::string Rule_DescribeBattle(const SBattleLogEntry& entry);

extern SBattleState g_Battle;
// The two sides, side 0 then side 1 (g_Battle.combatants).
extern SBattleCombatant (&g_BattleCombatants)[2];

bool Rule_IsBattleActive();
// 0 or 1 for a participant fighting in the running battle, -1 otherwise.
int Rule_GetBattleSideOf(int participant);

// Participant look-ups (null for a participant that is neither).
bool Rule_IsPlayerParticipant(int participant);
bool Rule_IsFieldNpcParticipant(int participant);
CInGamePlayer* Rule_GetParticipantPlayer(int participant);
SFieldNpc* Rule_GetParticipantNpc(int participant);
// The stars a participant holds (a player's or a neutral unit's), 0 for no participant.
int32_t Rule_GetParticipantStars(int participant);
// The participant's hit points: a player's or neutral unit's counter, 0 for neither.
int32_t Rule_GetParticipantHp(int participant);
void Rule_SetParticipantHp(int participant, int32_t hp);

// A side's hit points: its estimate copy when it has one, else its participant's counter.
int32_t Rule_GetCombatantHp(const SBattleCombatant& c);
void Rule_SetCombatantHp(SBattleCombatant& c, int32_t hp);
// The player record of a side, null for a neutral unit.
CInGamePlayer* Rule_GetCombatantPlayer(const SBattleCombatant& c);
