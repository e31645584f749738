// The fixed card textures, loaded once at start-up: the card back, the icon sheet (the "system
// sheet") and the frame of every frame class, each in the three size classes.
#pragma once

#include <string>
#include <vector>

#include "matchview/card_picture_cache.h"

class CTexture;

constexpr int kCardFrameClasses = 24;

extern CTexture* g_CardBackTextures[kCardSizeClasses];
extern CTexture* g_CardSystemSheets[kCardSizeClasses];
// By frame class and size class; empty where a class has no frame at that size (class 0 at
// every size, size 0 for every class but 3).
extern CTexture* g_CardFrameTextures[kCardFrameClasses][kCardSizeClasses];

// "64", "128", "256" for size classes 0, 1, 2 (and "256" for any other).
const char* View_GetCardSizeSuffix(int sizeClass);
// The frame name of a class ("baseBTL", ...); empty for class 0 and classes outside 0..23.
std::string View_GetCardFrameName(int frameClass);

// One fixed texture: where it goes and what it loads.
struct SCardTexturePath {
    CTexture** slot;
    std::string path; // without ".dat"
};
// The 53 fixed textures in load order: the three backs, the three system sheets, then the 47
// frames of the classes 7, 13 to 23, 1 to 6 and 8 to 12 (size 0, if any, then 1, then 2).
std::vector<SCardTexturePath> View_ListCardTextures();

// Start-up: empties the three caches and loads every fixed texture.
void View_LoadCardFrameTextures();
// Exit: releases every cached picture and label render, empties the caches and releases every
// fixed texture.
void View_ReleaseCardGraphics();
