/*
 * Keeps a registry of section loaders by name and runs them in a fixed order. Screens register
 * themselves, and Text_LoadScreenSections later calls each loader, many of which can share the
 * helper that loads a section and lays out all its strings.
 */
#include "text/screen_sections.h"

#include <algorithm>
#include <map>

namespace {

// Created on first use, so a registration made during static initialisation finds the map ready.
std::map<std::string, TextSectionLoader>& Loaders()
{
    static std::map<std::string, TextSectionLoader> loaders;
    return loaders;
}

const char* const kSectionOrder[] = {"multiplayer", "campaign",        "fieldnames", "game_message",
                                     "game_norma",  "game_system",     "characterselect",
                                     "config",      "profile",         "menuscreens",
                                     "shop",        "result",          "arcade"};

} // namespace

bool Text_RegisterScreenSection(const std::string& section, TextSectionLoader loader)
{
    // Registering a section again replaces its loader.
    Loaders()[section] = loader;
    return true;
}

std::vector<std::string> Text_GetScreenSectionOrder()
{
    std::vector<std::string> order;
    for (const char* name : kSectionOrder)
        if (Loaders().count(name))
            order.push_back(name);
    // Unlisted sections follow in name order: with "shop", "extra" and "config" registered, the
    // result is config, shop, extra.
    for (const auto& [name, loader] : Loaders())
        if (std::find(order.begin(), order.end(), name) == order.end())
            order.push_back(name);
    return order;
}

void Text_LoadScreenSections()
{
    for (const std::string& name : Text_GetScreenSectionOrder()) {
        TextSectionLoader loader = Loaders()[name];
        if (loader)
            loader();
    }
}

void Text_LoadSectionTextObjects(const std::string& section, const TextKeyTable& keys, int fontId,
                                 int boxWidth, int boxHeight, TextStringTable& strings,
                                 TextObjectMap& objects)
{
    // Replaces the caller's strings and objects; both maps then share the same ids.
    strings = Text_LoadStringTable(section, keys, std::string(), false);
    objects.clear();
    for (const auto& [id, text] : strings)
        objects[id] = Text_SetTextObject(fontId, text, boxWidth, boxHeight);
}
