#include "platform/steam/item_schema.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nettle/sha2.h>

#ifndef VESK_ITEM_SCHEMA_SHA256
#define VESK_ITEM_SCHEMA_SHA256 ""
#endif

namespace {

constexpr size_t kMaxSchemaBytes = 4u << 20;
constexpr size_t kMaxSchemaItems = 100000;
constexpr size_t kMaxPrizesPerItem = 10000;

bool ReadNumber(std::istringstream& in, int64_t low, int64_t high, int64_t* value)
{
    std::string word;
    if (!(in >> word) || word.empty() || word.size() > 12)
        return false;
    char* end = nullptr;
    const long long v = std::strtoll(word.c_str(), &end, 10);
    if (*end != '\0' || v < low || v > high)
        return false;
    *value = v;
    return true;
}

std::string s_Path;
bool s_Read = false;
bool s_Loaded = false;
std::string s_Problem;
SItemSchema s_Schema;

std::string ProgramFolder()
{
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0)
        return ".";
    return std::filesystem::path(std::string(buffer, size_t(n))).parent_path().string();
}

} // namespace

const SItemDef* SItemSchema::Find(int32_t definition) const
{
    auto it = std::lower_bound(items.begin(), items.end(), definition,
                               [](const SItemDef& d, int32_t v) { return d.definition < v; });
    return it != items.end() && it->definition == definition ? &*it : nullptr;
}

bool Steam_ParseItemSchema(const std::string& text, SItemSchema* schema, std::string* error)
{
    auto fail = [error](size_t line, const std::string& why) {
        if (error)
            *error = "line " + std::to_string(line) + ": " + why;
        return false;
    };
    if (text.size() > kMaxSchemaBytes)
        return fail(0, "too large");
    std::vector<SItemDef> items;
    auto find = [&items](int64_t definition) -> SItemDef* {
        for (SItemDef& d : items)
            if (d.definition == definition)
                return &d;
        return nullptr;
    };
    std::istringstream lines(text);
    std::string raw;
    size_t lineNo = 0;
    while (std::getline(lines, raw)) {
        ++lineNo;
        const size_t hash = raw.find('#');
        if (hash != std::string::npos)
            raw.resize(hash);
        std::istringstream in(raw);
        std::string keyword;
        if (!(in >> keyword))
            continue;
        int64_t def = 0;
        if (!ReadNumber(in, 1, INT32_MAX, &def))
            return fail(lineNo, "no item definition");
        if (keyword == "item" || keyword == "generator" || keyword == "droplist") {
            if (find(def))
                return fail(lineNo, "item declared twice");
            if (items.size() >= kMaxSchemaItems)
                return fail(lineNo, "too many items");
            SItemDef d;
            d.definition = int32_t(def);
            d.kind = keyword == "item" ? ItemKindPlain : keyword == "generator" ? ItemKindGenerator : ItemKindDropList;
            std::string word;
            if (keyword == "droplist") {
                int64_t interval = 0;
                if (!ReadNumber(in, 0, UINT32_MAX, &interval))
                    return fail(lineNo, "no drop interval");
                d.intervalSeconds = uint32_t(interval);
            } else if (keyword == "item" && (in >> word)) {
                int64_t group = 0;
                if (word != "group" || !ReadNumber(in, 0, INT32_MAX, &group))
                    return fail(lineNo, "expected group G");
                d.petGroup = int32_t(group);
            }
            items.push_back(std::move(d));
        } else {
            SItemDef* d = find(def);
            if (!d)
                return fail(lineNo, "rule for an item not declared");
            if (keyword == "promo") {
                std::string rule;
                in >> rule;
                int64_t seconds = 0;
                if (rule == "once") {
                    d->promo = ItemPromoOnce;
                } else if (rule == "every" && ReadNumber(in, 0, UINT32_MAX, &seconds)) {
                    d->promo = ItemPromoRepeat;
                    d->intervalSeconds = uint32_t(seconds);
                } else {
                    return fail(lineNo, "expected once or every SECONDS");
                }
            } else if (keyword == "makes") {
                int64_t quantity = 0;
                if (!ReadNumber(in, 1, 0xFFFF, &quantity))
                    return fail(lineNo, "quantity out of 1..65535");
                d->quantity = uint16_t(quantity);
            } else if (keyword == "recipe") {
                int64_t quantity = 0, input = 0;
                if (!ReadNumber(in, 1, 0xFFFF, &quantity))
                    return fail(lineNo, "quantity out of 1..65535");
                std::string word;
                std::istringstream::pos_type at = in.tellg();
                if ((in >> word) && word == "group") {
                    if (!ReadNumber(in, 0, INT32_MAX, &input))
                        return fail(lineNo, "expected group G");
                    d->recipes.push_back(SItemRecipe{{SItemInput{0, uint32_t(quantity), int32_t(input)}}});
                } else {
                    in.clear();
                    in.seekg(at);
                    if (!ReadNumber(in, 1, INT32_MAX, &input))
                        return fail(lineNo, "expected an input definition");
                    d->recipes.push_back(SItemRecipe{{SItemInput{int32_t(input), uint32_t(quantity), -1}}});
                }
            } else if (keyword == "prize") {
                int64_t prize = 0, quantity = 0, weight = 0;
                if (!ReadNumber(in, 1, INT32_MAX, &prize) || !ReadNumber(in, 1, 0xFFFF, &quantity) ||
                    !ReadNumber(in, 1, UINT32_MAX, &weight))
                    return fail(lineNo, "expected PRIZE QUANTITY WEIGHT (weight at least 1)");
                if (d->kind == ItemKindPlain)
                    return fail(lineNo, "a plain item has no prizes");
                if (d->prizes.size() >= kMaxPrizesPerItem)
                    return fail(lineNo, "too many prizes");
                d->prizes.push_back({int32_t(prize), uint16_t(quantity), uint32_t(weight)});
            } else if (keyword == "notownedfirst") {
                d->prizesNotOwnedFirst = true;
            } else {
                return fail(lineNo, "unknown keyword " + keyword.substr(0, 32));
            }
        }
        std::string rest;
        if (in >> rest)
            return fail(lineNo, "unexpected " + rest.substr(0, 32));
    }
    // What the schema can make: every prize an item, nothing at or above the hidden definitions,
    // no generator without prizes, no prize that is itself a generator (a draw ends in one step).
    for (const SItemDef& d : items) {
        const bool drawn = d.kind == ItemKindGenerator || d.kind == ItemKindDropList;
        if (drawn && d.prizes.empty())
            return fail(0, "item " + std::to_string(d.definition) + " has no prizes");
        if (!drawn && d.definition >= kItemSchemaHiddenDefinitions && (d.promo != ItemPromoNone || !d.recipes.empty()))
            return fail(0, "item " + std::to_string(d.definition) + " would be made at or above 900000");
        if (!drawn && d.definition >= kItemSchemaHiddenDefinitions)
            return fail(0, "item " + std::to_string(d.definition) + " is at or above 900000");
        for (const SItemPrize& p : d.prizes) {
            SItemDef* prize = find(p.definition);
            if (!prize)
                return fail(0, "prize " + std::to_string(p.definition) + " is no item");
            if (p.definition >= kItemSchemaHiddenDefinitions)
                return fail(0, "prize " + std::to_string(p.definition) + " is at or above 900000");
            if (prize->kind != ItemKindPlain)
                return fail(0, "prize " + std::to_string(p.definition) + " is drawn itself");
        }
        for (const SItemRecipe& r : d.recipes)
            for (const SItemInput& i : r.inputs)
                if (i.anyOfGroup < 0 && !find(i.definition))
                    return fail(0, "recipe input " + std::to_string(i.definition) + " is no item");
        if (d.kind == ItemKindDropList && (d.promo != ItemPromoNone || !d.recipes.empty()))
            return fail(0, "drop list " + std::to_string(d.definition) + " is only dropped");
    }
    std::sort(items.begin(), items.end(), [](const SItemDef& a, const SItemDef& b) { return a.definition < b.definition; });
    if (schema)
        schema->items = std::move(items);
    return true;
}

std::string Steam_Sha256Hex(const std::string& bytes)
{
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&ctx, SHA256_DIGEST_SIZE, digest);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (uint8_t b : digest) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

const char* Steam_BuiltItemSchemaDigest()
{
    return VESK_ITEM_SCHEMA_SHA256;
}

void Steam_SetItemSchemaPath(const std::string& path)
{
    s_Path = path;
    s_Read = false;
}

std::string Steam_ItemSchemaPath()
{
    if (!s_Path.empty())
        return s_Path;
    const std::filesystem::path folder = ProgramFolder();
    const std::filesystem::path own = folder / kItemSchemaFileName;
    std::error_code ec;
    if (std::filesystem::exists(own, ec))
        return own.string();
    // A program of the build (a test, a benchmark) finds the build's program folder above it.
    std::filesystem::path above = folder;
    for (int up = 0; up < 3 && above.has_parent_path(); ++up) {
        above = above.parent_path();
        const std::filesystem::path built = above / "game" / kItemSchemaFileName;
        if (std::filesystem::exists(built, ec))
            return built.string();
    }
    return own.string();
}

const SItemSchema& Steam_GetItemSchema()
{
    if (s_Read)
        return s_Schema;
    s_Read = true;
    s_Loaded = false;
    s_Schema = SItemSchema();
    const std::string path = Steam_ItemSchemaPath();
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    if (file)
        bytes << file.rdbuf();
    const std::string text = bytes.str();
    std::string error;
    if (!file) {
        s_Problem = "the item schema " + path + " cannot be read";
    } else if (Steam_Sha256Hex(text) != Steam_BuiltItemSchemaDigest()) {
        s_Problem = "the item schema " + path + " is not the one this program was built with";
    } else if (!Steam_ParseItemSchema(text, &s_Schema, &error)) {
        s_Schema = SItemSchema();
        s_Problem = "the item schema " + path + " is damaged (" + error + ")";
    } else {
        s_Problem.clear();
        s_Loaded = true;
    }
    return s_Schema;
}

bool Steam_IsItemSchemaLoaded()
{
    Steam_GetItemSchema();
    return s_Loaded;
}

const std::string& Steam_ItemSchemaProblem()
{
    Steam_GetItemSchema();
    return s_Problem;
}

void Steam_ReloadItemSchema()
{
    s_Read = false;
}
