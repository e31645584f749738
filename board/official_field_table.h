// The rows of the official field list: file, name key, size, boss, default events, decoration,
// shop item, tags and background layers of each of the 49 official fields, in list order. The
// list builder turns them into field entries; the data kit reads them to make the field files and
// layer textures that the entries load.
#pragma once

#include <cstdint>

constexpr int kOfficialFieldCount = 49;
constexpr int kNoShopItem = 199;

struct SOfficialFieldLayerRow {
    int index;            // layer 0, 1 or 2
    const char* texture;  // "official:<name>"
    int rotationMode;
    int drawPass;
};

struct SOfficialFieldRow {
    const char* fldFile;  // under "officialfieldtextures/"
    const char* nameKey;  // "fieldnames" key
    int nameTextId;
    int width;
    int height;
    int bossKind;
    int16_t events[3];
    int16_t decorationKind;
    int shopItemId;       // kNoShopItem when the field is not sold
    int tagCount;
    int tags[2];
    int drawMode;
    int layerCount;
    SOfficialFieldLayerRow layers[3];
};

extern const SOfficialFieldRow kOfficialFields[kOfficialFieldCount];
