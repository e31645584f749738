// The inventory's item schema: which items exist and the only ways the service grants them.
// An item comes into an inventory only by one of these rules, applied by the service core: an
// exchange recipe (destroy the listed inputs, generate the item), a generator (an item that is
// replaced on creation by a prize drawn by its odds), a promotion (granted on request, once or
// again after an interval) or a drop list (an item drop, with its own odds and interval).
// Nothing a game sends names an item into being.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SItemPrize {
    int32_t definition = 0;
    uint16_t quantity = 1;
    uint32_t weight = 1; // relative odds
};

// One way of making an item: every input (definition, quantity) destroyed. An input with
// `anyOfGroup` set accepts any definition of that group of pets (see SItemDef::petGroup).
struct SItemInput {
    int32_t definition = 0;
    uint32_t quantity = 1;
    int32_t anyOfGroup = -1;
};

struct SItemRecipe {
    std::vector<SItemInput> inputs;
};

enum EItemKind : int32_t {
    ItemKindPlain = 0,     // stays as it is
    ItemKindGenerator = 1, // turns into one prize when made
    ItemKindDropList = 2,  // only for item drops: the dropped item is one prize
};

enum EItemPromo : int32_t {
    ItemPromoNone = 0,   // not granted on request
    ItemPromoOnce = 1,   // granted to a user once
    ItemPromoRepeat = 2, // granted on every request, at most once per interval
};

struct SItemDef {
    int32_t definition = 0;
    int32_t kind = ItemKindPlain;
    std::vector<SItemRecipe> recipes;
    std::vector<SItemPrize> prizes;  // generators and drop lists
    bool prizesNotOwnedFirst = false; // draw only among prizes the user lacks while any is lacking
    int32_t promo = ItemPromoNone;
    uint32_t intervalSeconds = 0;     // repeat promotions and drop lists: the least time between
    uint16_t quantity = 1;            // how many a promotion or recipe makes
    int32_t petGroup = -1;            // pets: the colour group an exchange of two accepts
};

struct SItemSchema {
    std::vector<SItemDef> items; // ascending definition
    const SItemDef* Find(int32_t definition) const;
};

// Nothing at or above this definition is ever made.
constexpr int32_t kItemSchemaHiddenDefinitions = 900000;
// The schema file of the program folder, made by the data kit.
constexpr const char* kItemSchemaFileName = "data/item_schema.txt";

// Reads the schema's text table (outside input: any text is refused or read, never a crash).
// Refused, with the line and the reason in `error`: an unknown keyword, a number out of range, a
// rule for an item not declared, a recipe or prize naming an unknown item, anything made at or
// above 900000, a generator or drop list without prizes or with a prize of weight 0.
bool Steam_ParseItemSchema(const std::string& text, SItemSchema* schema, std::string* error);
// The SHA-256 of the schema this program was built with, in lower-case hex.
const char* Steam_BuiltItemSchemaDigest();
std::string Steam_Sha256Hex(const std::string& bytes);

// Where the schema is read from; by default the program folder's data/item_schema.txt (for a
// program built beside the program folder, such as the tests, the build's game/ folder).
void Steam_SetItemSchemaPath(const std::string& path);
std::string Steam_ItemSchemaPath();
// The schema of this game's items, read and checked once. When the file is missing, damaged or
// not the one the program was built with, the schema is empty and Steam_IsItemSchemaLoaded false
// (logged once): the inventory then refuses every request.
const SItemSchema& Steam_GetItemSchema();
bool Steam_IsItemSchemaLoaded();
// Why the schema was refused; empty while it is loaded.
const std::string& Steam_ItemSchemaProblem();
// Tests: read the file again at the next use.
void Steam_ReloadItemSchema();
