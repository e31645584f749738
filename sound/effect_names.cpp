/*
 * Defines two constant tables of file names, one of announcer sound packs and one of effect clips,
 * in which an entry's position is its number. There is no code to run: the strings are literals
 * that live as long as the program, so nobody frees them, and the arrays are filled before any
 * dynamic initialisation starts. Const arrays at namespace scope have internal linkage unless an
 * earlier declaration says extern, so the header has to come before the definitions for other
 * sources to link to them.
 */
#include "sound/effect_names.h"

// A pack is known by its position, counted from 0 across the rows, which hold two or three entries
// each: "./data/voice1a.pak" is 0, "./data/voice3.pak" is 3 and "./data/voice_sys_toren.pak" is 4.
// Inserting or moving an entry renumbers those after it, so a new pack belongs at the end,
// together with a higher kAnnouncerPackCount. Too many entries for that count do not compile, but
// too few leave null pointers at the end without an error. A forgotten comma joins two
// neighbouring paths into one and shifts the rest. The paths are relative to the working
// directory.
const char* const g_AnnouncerPacks[kAnnouncerPackCount] = {
    "./data/voice1a.pak",           "./data/voice1b.pak",         "./data/voice2.pak",
    "./data/voice3.pak",            "./data/voice_sys_toren.pak", "./data/voice_sys_zib.pak",
    "./data/voice_sys_pellira.pak", "./data/voice_sys_odile.pak", "./data/voice_sys_bombo.pak",
    "./data/voice_sys_sefa.pak",    "./data/voice_sys_lisette.pak",
    "./data/voice_sys_orsay.pak",   "./data/voice_sys_minette.pak",
    "./data/voice_sys_ilka.pak",    "./data/voice_sys_nerith.pak",
    "./data/voice_sys_garrow.pak",  "./data/voice_sys_ysolde.pak",
    "./data/voice_sys_marisol.pak", "./data/voice_sys_marminion.pak",
    "./data/voice_sys_zerline.pak", "./data/voice_sys_orla.pak",  "./data/voice_sys_marnie.pak",
    "./data/voice_sys_haldor.pak",  "./data/voice_sys_ottoline.pak",
    "./data/voice_sys_amarante.pak", "./data/voice_sys_fennick.pak",
    "./data/voice_sys_lancel.pak",  "./data/voice_sys_vesna.pak", "./data/voice_sys_roswen.pak",
    "./data/voice_sys_brigid.pak",  "./data/voice_sys_teodora.pak",
    "./data/voice_sys_nemeth.pak",  "./data/voice_sys_solenne.pak",
    "./data/voice_sys_quillan.pak", "./data/voice_sys_maelis.pak",
    "./data/voice_sys_lovelies.pak",
};

// The index is the effect slot number, and the numbers at the line ends are only remarks that the
// compiler does not check. Slots 0, 3 and 101 to 136 are null, so code that reads a name has to
// allow for that; removing one of these placeholders would shift each later clip. Some runs follow
// a sum: "player3.wav" is at 91 + 3 = 94 and "4.wav" at 136 + 4 = 140. The norma clips do so only
// up to 99, since slot 100 holds "norma6.wav". Brackets and capitals are part of the file names.
const char* const g_EffectClipNames[kEffectSlotCount] = {
    nullptr,                        // 0
    "pui(decision).wav",            // 1
    "cls1a(cancel).wav",            // 2
    nullptr,                        // 3
    "Page0222(page1).wav",          // 4
    "PageA22(page2).wav",           // 5
    "arm1a(attention).wav",         // 6
    "kan1b(jump).wav",              // 7
    "ect2a(encounter).wav",         // 8
    "A5_01027(set).wav",            // 9
    "A5_02036(itemget).wav",        // 10
    "A5_03094(trapeffect).wav",     // 11
    "tm2_power001(carduse).wav",    // 12
    "A5_03063.wav",                 // 13
    "A5_03092(recoverymagic).wav",  // 14
    "A5_04140.wav",                 // 15
    "A5_05165(pyun).wav",           // 16
    "A5_03099(warp).wav",           // 17
    "A5_06181(normaclear).wav",     // 18
    "ShockA@11(wham).wav",          // 19
    "A5_06197(normaclear).wav",     // 20
    "tm2_coin000coingain.wav",      // 21
    "pattern03(miracle).wav",       // 22
    "miracle2.wav",                 // 23
    "tm2_hit004(shock).wav",        // 24
    "A5_02038.wav",                 // 25
    "A5_05161(ping).wav",           // 26
    "A5_06176.wav",                 // 27
    "alarm01(alert).wav",           // 28
    "A5_06171.wav",                 // 29
    "A5_04121.wav",                 // 30
    "A5_04125(evasion).wav",        // 31
    "cannon.wav",                   // 32
    "blaze.wav",                    // 33
    "status1(rise).wav",            // 34
    "status4(worsen).wav",          // 35
    "ChainB@22.wav",                // 36
    "bomb2(distanceblast).wav",     // 37
    "tm2_power000.wav",             // 38
    "A5_03084.wav",                 // 39
    "up01.wav",                     // 40
    "pi2.wav",                      // 41
    "zibs_damage.wav",              // 42
    "synth-sweep2.wav",             // 43
    "synthsweep_wind.wav",          // 44
    "propeller.wav",                // 45
    "wind.wav",                     // 46
    "zibs_hyper.wav",               // 47
    "synthsweep_new.wav",           // 48
    "item_get.wav",                 // 49
    "cardflip1.wav",                // 50
    "cardflip2.wav",                // 51
    "crash.wav",                    // 52
    "crash2.wav",                   // 53
    "destruction.wav",              // 54
    "schoolchime.wav",              // 55
    "se_quake.wav",                 // 56
    "se_sea_waves.wav",             // 57
    "wind2.wav",                    // 58
    "food_crunch.wav",              // 59
    "phone.wav",                    // 60
    "sms.wav",                      // 61
    "jingle01_full.wav",            // 62
    "jingle01_short.wav",           // 63
    "throw01.wav",                  // 64
    "throw02.wav",                  // 65
    "throw03.wav",                  // 66
    "snowball_ground01.wav",        // 67
    "snowball_ground02.wav",        // 68
    "snowball_ground03.wav",        // 69
    "lighter.wav",                  // 70
    "gun11_r.wav",                  // 71
    "dam.wav",                      // 72
    "A5_01027(set).wav",            // 73: the clip of slot 9, the effect volume's preview
    "title.wav",                    // 74
    "wendlecraft.wav",              // 75
    "brennick.wav",                 // 76
    "harlundlab.wav",               // 77
    "brennickandqza.wav",           // 78
    "start.wav",                    // 79
    "win.wav",                      // 80
    "check.wav",                    // 81
    "bonus.wav",                    // 82
    "draw.wav",                     // 83
    "drop.wav",                     // 84
    "battle.wav",                   // 85
    "trap.wav",                     // 86
    "warp.wav",                     // 87
    "warpmove.wav",                 // 88
    "stop.wav",                     // 89
    "move.wav",                     // 90
    "skip.wav",                     // 91
    "player1.wav",                  // 92
    "player2.wav",                  // 93
    "player3.wav",                  // 94
    "player4.wav",                  // 95
    "norma1.wav",                   // 96
    "norma2.wav",                   // 97
    "norma3.wav",                   // 98
    "norma4.wav",                   // 99
    "norma6.wav",                   // 100
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, // 101..109
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, // 110..136: previews
    "1.wav",                        // 137
    "2.wav",                        // 138
    "3.wav",                        // 139
    "4.wav",                        // 140
    "5.wav",                        // 141
    "6.wav",                        // 142
    "ko.wav",                       // 143
    "revive.wav",                   // 144
    "connecting.wav",               // 145
    "connected.wav",                // 146
    "lobbyfull.wav",                // 147
    "connectfailed.wav",            // 148
    "playerleft.wav",               // 149
    "playerjoin.wav",               // 150
    "newitem.wav",                  // 151
};
