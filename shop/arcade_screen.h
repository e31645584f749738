// The capsule arcade: the content of the shop's arcade tab. Three tokens play the machine (an item
// exchange in the player's inventory whose last item is the prize: a pet, or a party item with 10
// vorns); after a prize that is not a pet ten bonus points are exchanged for a sure pet, after a
// pet every bonus point is used up; two of one pet are exchanged for another colour of it. The
// screen keeps a small state machine, a message box, two attendants and the drawing of its area;
// the prize animations are shop/arcade_machine.h.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frontend/ui/button.h"
#include "frontend/ui/label_button.h"
#include "shop/inventory/steam_inventory.h"
#include "text/text_object.h"

class CTexture;
struct SUnitGraphics;

enum EArcadeState : int32_t {
    ARCADE_IDLE = 0,
    ARCADE_PLAY_REQUESTED = 1,
    ARCADE_MESSAGE_SHOWN = 2,
    ARCADE_CONFIRM_SHOWN = 3,
    ARCADE_EXCHANGE_REQUESTED = 4,
    ARCADE_MACHINE_RUNNING = 5,
    ARCADE_PRIZE_DISPLAY_RUNNING = 6,
    ARCADE_BONUS_EXCHANGE_RUNNING = 7,
};

enum EArcadeDisplay : int32_t {
    ARCADE_DISPLAY_NONE = 0,
    ARCADE_DISPLAY_MACHINE = 1,
    ARCADE_DISPLAY_PRIZE = 2,
};

constexpr int32_t kArcadeTokenDef = 10000;
constexpr int32_t kArcadePlayGeneratorDef = 13011;
constexpr int32_t kArcadeBonusPointDef = 10002;
constexpr int32_t kArcadeBonusGeneratorDef = 13012;
constexpr uint32_t kArcadeTokensPerPlay = 3;
constexpr uint32_t kArcadeBonusPointsPerPet = 10;
constexpr float kArcadeRequestCooldownMs = 3000.0f;
constexpr float kArcadeRefreshMs = 60000.0f;
constexpr float kArcadeRequestTimeoutMs = 15000.0f;
// Ours: the bonus exchange is waited on this long too, then the machine runs with its first prize.
constexpr float kArcadeBonusTimeoutMs = 15000.0f;
constexpr int kArcadeMaxFailures = 3;

struct SArcadeMessageBox {
    float elapsed = 0.0f;
    bool shown = false;
    bool okMode = false;
    bool questionMode = false;
    int32_t answer = 1;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    STextObject message;
    CQZALabelButton okButton, yesButton, cancelButton;
};

// A successful result that came after its request was given up (the time-out): shown once the
// arcade is idle again.
struct SArcadeLateResult {
    bool pending = false;
    bool exchange = false;
    int32_t prizeDef = 0;
    int32_t oldPet = -1;
};

extern int32_t g_ArcadeState;
extern int32_t g_ArcadeDisplay;
extern bool g_ArcadeRequestSent;
extern float g_ArcadeRequestCooldown;
extern float g_ArcadeRefreshTimer;
extern float g_ArcadeWaitTime;
extern float g_ArcadeBonusWaitTime;
extern int32_t g_ArcadeFailureCount;
extern float g_ArcadeClock;
extern uint32_t g_ArcadeTokenCount;
extern CTexture* g_ArcadeUiTexture;
extern STextObject* g_ArcadeHoveredTooltip;
extern std::string g_ArcadeMessageText;
// The text id of the message last shown.
extern int32_t g_ArcadeMessageId;
extern std::vector<struct SArcadeDomePet> g_ArcadeDomePets;
extern CButton g_ArcadePlayButton, g_ArcadeExchangeButton;
extern STextObject g_ArcadePlayCaption, g_ArcadePlayTooltip, g_ArcadeExchangeTooltip;
extern std::vector<SUnitGraphics> g_ArcadeFigures;
extern std::map<uint64_t, CInventoryItem> g_ArcadePendingConsumes;
extern SArcadeMessageBox g_ArcadeMessageBox;
// The request the next result must answer (0: none); each request sent takes a new number.
extern uint32_t g_ArcadePendingRequest;
extern SArcadeLateResult g_ArcadeLateResult;
// The pet the exchange was asked for (the panel's pick when Yes was clicked).
extern int32_t g_ArcadeExchangePet;

// The arcade's two attendants (their voice sets 820..829 and 855..864).
constexpr int32_t kArcadeAttendantA = 20030;
constexpr int32_t kArcadeAttendantB = 20031;

// The shop's calls.
void Arcade_Open();
// The voices the arcade speaks with, loaded in full at its opening: both attendants' and the
// player's figure's (its lines at the machine). Leaving the main menu left every character at its
// start-up categories.
void Arcade_LoadVoices();
void Arcade_Update();
void Arcade_Draw(int left, int top, int right, int bottom);
void Arcade_RenderDisplay();
void Arcade_RenderDomePets();
bool Arcade_IsIdle();
bool Arcade_IsMachineRunning();
void Arcade_PlayGreeting();
CTexture* Arcade_GetUiTexture();
// Every picture and figure the arcade loaded, so that the next opening loads them again (a new
// device in the tests).
void Arcade_ReleaseGraphics();
void Arcade_ReleaseAreaSprites();
// The scale of the arcade: the smaller of width / 800 and height / 600.
float Arcade_UiScale();

// The inventory's answers.
void Arcade_OnInventoryRefreshed(int32_t result, CInventoryHandle request, const std::vector<CInventoryItem>& items);
void Arcade_OnPlayResult(uint32_t requestNumber, int32_t result, const std::vector<CInventoryItem>& items);
void Arcade_OnExchangeResult(uint32_t requestNumber, int32_t result, const std::vector<CInventoryItem>& items);
void Arcade_OnBonusResult(uint32_t requestNumber, int32_t result, const std::vector<CInventoryItem>& items);
void Arcade_OnPointStackConsumed(int32_t result, CInventoryHandle request, const std::vector<CInventoryItem>& items);

// The steps the state handlers take (public for the drawing and the tests).
void Arcade_StartPlay();
bool Arcade_TryOpenExchange();
void Arcade_OpenPetPanel();
void Arcade_StartExchange();
void Arcade_StartMachine(int32_t prizeDef);
void Arcade_SetBonusPrize(int32_t bonusDef);
void Arcade_StartPrizeDisplay(int32_t oldPet, int32_t newPet);

void ArcadeMessageBox_Init(SArcadeMessageBox& box);
void ArcadeMessageBox_ShowMessage(SArcadeMessageBox& box, const std::string& text, bool ok);
void ArcadeMessageBox_ShowQuestion(SArcadeMessageBox& box, const std::string& text);
void ArcadeMessageBox_Update(SArcadeMessageBox& box);
void ArcadeMessageBox_SetPosition(SArcadeMessageBox& box, float x, float y, float z);

// The arcade area for the tab view's inner rectangle: 10 px wider on each side, 70 px longer.
struct SArcadeArea {
    float left = 0, top = 0, width = 0, height = 0;
};
SArcadeArea Arcade_GetArea(int left, int top, int right, int bottom);
// The last area drawn (the machine starts with its width).
extern SArcadeArea g_ArcadeArea;
// The message box's centre y in the area: half its height, 30 percent at 699 px high and below.
float Arcade_MessageBoxCentreY(const SArcadeArea& area, int screenHeight);
// One digit of the token count: its centre and its cell size.
struct SArcadeDigit {
    int digit = 0;
    float x = 0, y = 0, cell = 0;
};
std::vector<SArcadeDigit> Arcade_LayoutTokenDigits(uint32_t count, float x, float y, float s);

// The draws of rand() (voices, the dome's pets, the bonus presenter): a seam the tests script.
// Null: the C library's rand().
void Arcade_SetRandom(std::function<int()> random);
int Arcade_Rand();
