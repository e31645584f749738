// The screens' own state records: one global instance per screen or service, built before main
// and destroyed after the main loop, each holding from the start exactly the members listed here,
// in this order (containers empty, numbers zero unless a default is written). The screen that owns
// a record fills and resets it when it is entered; destructors only release the members.
//
// Where a member is a thing that already has a global of its own name (g_FieldList, g_BombFrames,
// g_SharedCharacterFigures, ...), the record's member is a reference to that global, so there is
// one storage per thing. Lists and tables of screens not built yet are kept as RecordList and
// RecordMap until their screens give them their element types.
//
// The profile's state record, whose collection counters the achievements read, is in
// shell/profile_records.h; its figures record is here.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "board/field_info.h"
#include "database/unit_graphics.h"
#include "database/unit_look.h"
#include "frontend/menu_character.h"
#include "frontend/menu_interactable_character.h"
#include "frontend/title_backdrop.h"
#include "frontend/ui/menu_texts.h"
#include "frontend/unlock_popup_record.h"
#include "seasonal/event_banner_strip.h"
#include "shell/base/input_records.h"
#include "shell/save_file.h"
#include "text/text_object.h"

class CCamera;
class CModel;
class CShopItemWindowItem;
class CTexture;
struct SFieldBubble;
struct SFieldFlyer;
struct SFieldPetal;
struct SFieldStar;
struct SFieldTrailSphere;

using RecordList = std::vector<int32_t>;
using RecordMap = std::map<int32_t, int32_t>;

// Named members that are globals of their own (defined in frontend/screen_records.cpp; the
// main menu's banner strip, g_MainMenuBanner, is the seasonal banner stand-in's, the menu texts,
// g_MenuTexts, the toolkit's). The room's record is frontend/room_state.h.
extern int32_t g_UnlockPopupActive;     // non-zero while a pop-up notice is open
extern SUnlockPopup g_UnlockPopup;      // the open notice

struct STitleScreenState {
    RecordList choices;
    RecordList listA;
    RecordList listB;
    std::vector<STitleBubble> particles; // the title's rising bubbles (g_TitleBubbleList)
    RecordList listC;
    TextObjectMap& menuTexts = g_MenuTexts; // numeric menu text id -> the rendered menu text
};

struct SMainMenuState {
    RecordList listA;
    STextObject texts[2];
    RecordList listB;
    RecordList listC;
    CMenuCharacter figures[5];          // the menu's figures
    RecordList listD;
    CEventBannerStrip& banner = g_MainMenuBanner;
    RecordList listE;
    CMenuCharacter& figure = g_MainMenuCharacter;
    int32_t pendingStoryScenario = -1;  // a story start deferred past the introduction, -1 none
    int32_t pendingStoryValue = 0;
    STextObject messageText;
};

struct SSaveSelectState {
    STextObject slotTexts[3];           // one per slot: the player's name
    SSaveSlotHeader headers[3];         // as read for the screen
    CMenuCharacter slotFigures[3];      // one figure per slot
};

struct SUnlockPopupState {
    int32_t& active = g_UnlockPopupActive;
    int32_t frameCounter = 0;           // updates since opening, back to 0 after 10000
    int32_t word = 0;
    SUnlockPopup& popup = g_UnlockPopup;
    std::vector<int32_t> figureUnits;   // the units the look figures were set with
    CMenuCharacter figure;              // the one figure of the dice and pet notices
    CMenuCharacter lookFigures[8];      // the figures of the look notices
    std::vector<CShopItemWindowItem*> itemRows; // owned; a released row leaves a null
    STextObject text;
    SInputState input;                  // read afresh each update
    CCamera* camera = nullptr;          // the field preview's, while such a notice is open
    SUnlockDiceToss dice;
};

// The bomb animation frames of the texture registry and the five figures shared by several
// screens: the first is the look editor's and the profile's, the other four are the player
// figures of the room, the online code and the shop.
struct SSharedFiguresState {
    std::vector<CTexture*>& bombFrames;
    std::vector<CModel*>& bombFrameModels;
    std::vector<CTexture*>& bombFramesB;
    std::vector<CModel*>& bombFrameModelsB;
    CMenuCharacter (&figures)[5] = g_SharedCharacterFigures;

    SSharedFiguresState();
};

// The field list (g_FieldList, the board's) and the field-name texts shown with it.
struct SFieldListState {
    RecordList listA;
    std::vector<SFieldInfo>& fields = g_FieldList;
    RecordMap mapA;
    RecordList listB;
    RecordList listC;
    RecordMap mapB;
    STextObject& randomFieldName;       // g_RandomFieldNameText
    STextObject& unknownFieldName;      // g_UnknownFieldNameText

    SFieldListState();
};

// The field backdrops of the texture registry and the board's particle, flyer and petal layers;
// every member lives in its own global.
struct SFieldBackdropState {
    CTexture*& snowBackdrop;
    CModel*& snowBackdropModel;
    CTexture*& whiteMaskBackdrop;
    CModel*& whiteMaskBackdropModel;
    CTexture*& auroraBackdrop;
    CModel*& auroraBackdropModel;
    std::vector<SFieldStar>& stars;
    std::vector<SFieldTrailSphere>& trailSpheres;
    std::vector<SFieldBubble>& bubbles;
    std::vector<SFieldFlyer>& flyers;
    std::vector<SFieldPetal>& petals;

    SFieldBackdropState();
};

struct SCampaignSelectState {
    RecordList listA;
    SUnitGraphics unitGraphics[12];     // cleared
    RecordList lists[12];
    RecordMap map;
    CEventBannerStrip banner;
    RecordList listB;
    RecordList listC;
    STextObject text;
};

struct SStoryState {
    RecordList list;
    uint8_t block[20] = {};
    RecordMap mapA;
    RecordMap mapB;
    STextObject textsA[3];
    STextObject textsB[3];
    STextObject textsC[2];
    RecordMap mapC;
    RecordMap mapD;
    STextObject text;
    SFieldInfo field;
    uint8_t tail[32] = {};
};

struct SChatState {
    int32_t windowRect[4] = {};         // left, top, right, bottom: the pointer test of the chat
    uint8_t block[112] = {};
    std::string typedLine;              // the line being typed, emptied when the input is cleared
    STextObject typedLineText;          // shows it
    int32_t wordA = 0;
    STextObject texts[2];
    int32_t wordsB[2] = {};
    RecordList list;
    int32_t wordsC[3] = {};
};

extern STitleScreenState g_TitleScreenState;
extern SMainMenuState g_MainMenuState;
extern SSaveSelectState g_SaveSelectState;
extern SUnlockPopupState g_UnlockPopupState;
extern SSharedFiguresState g_SharedFiguresState;
extern SFieldListState g_FieldListState;
extern SFieldBackdropState g_FieldBackdropState;
extern SCampaignSelectState g_CampaignSelectState;
extern SStoryState g_StoryState;
extern SChatState g_ChatState;

struct SProfileFiguresState {
    std::vector<int32_t> listA;
    std::vector<int32_t> listB;
    CMenuCharacter figures[16];
    uint8_t block[24] = {};
    std::vector<int32_t> listC;
    STextObject textsA[2];
    std::vector<int32_t> listD;
    STextObject textsB[2];
    std::vector<int32_t> listE;
};

extern SProfileFiguresState g_ProfileFiguresState;
