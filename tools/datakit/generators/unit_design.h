// The description of a unit's figure: what kind of body it has, its build, hair style, clothing
// cut, the prop it carries, its skin and eyes. One description per unit key drives every picture
// of the unit the kit draws (the sprites of the board and the menus, the battle band, the
// portraits, the unit picker's faces, the unit cards), so the unit looks the same everywhere.
//
// The playable characters the players meet first are written out by hand; the creatures (birds,
// balls, robots, bombs, the castle) by their key; every other unit gets a combination of its own
// from its key, the same on every run.
#pragma once

#include <cstdint>
#include <string>

namespace figureart {

enum class EBodyKind : uint8_t { Person, Bird, Ball, Robot, Bomb, Castle, Head };
enum class EHairStyle : uint8_t { Crop, Spiky, Long, Bob, Ponytail, Curly, Bun, Swept, Tuft };
enum class ECut : uint8_t { Tunic, Dress, Coat, Robe, Overalls, Armour, Suit };
enum class EProp : uint8_t { Nothing, Staff, Sword, Book, Wand, Bag, Shield, Flower, Wrench };
constexpr int kHairStyles = 8; // the person styles, Tuft is the creatures'
constexpr int kCuts = 7;
constexpr int kProps = 9;
constexpr int kSkinTones = 5;

struct SUnitDesign {
    EBodyKind kind = EBodyKind::Person;
    EHairStyle hair = EHairStyle::Crop;
    ECut cut = ECut::Tunic;
    EProp prop = EProp::Nothing;
    int headRadius = 24;  // 20 to 28
    int shoulders = 32;   // half the torso's width at the shoulders, 24 to 38
    int skin = 0;         // 0 to kSkinTones - 1
    int eyes = 0;         // 0 round, 1 narrow, 2 large with lashes
    int hairColour = 0;   // own hair colour of the default look (OwnHairColour)
};

inline uint32_t DesignHash(const std::string& key, uint32_t salt)
{
    uint32_t h = 2166136261u ^ salt;
    for (char c : key)
        h = (h ^ uint8_t(c)) * 16777619u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

inline SUnitDesign DesignForKey(const std::string& key)
{
    using K = EBodyKind;
    using H = EHairStyle;
    using C = ECut;
    using P = EProp;
    struct SRow {
        const char* key;
        SUnitDesign d;
    };
    // kind, hair, cut, prop, head radius, shoulders, skin, eyes, hair colour
    static const SRow kRows[] = {
        {"zib", {K::Person, H::Spiky, C::Overalls, P::Wrench, 26, 30, 0, 0, 0}},
        {"pellira", {K::Person, H::Long, C::Dress, P::Wand, 23, 26, 1, 2, 1}},
        {"odile", {K::Person, H::Bun, C::Robe, P::Book, 24, 30, 2, 1, 4}},
        {"toren", {K::Person, H::Crop, C::Armour, P::Sword, 22, 37, 3, 1, 2}},
        {"sefa", {K::Person, H::Ponytail, C::Coat, P::Sword, 23, 29, 0, 1, 3}},
        {"lisette", {K::Person, H::Curly, C::Dress, P::Flower, 25, 26, 1, 2, 9}},
        {"orsay", {K::Person, H::Swept, C::Suit, P::Shield, 22, 35, 4, 1, 8}},
        {"ilka", {K::Person, H::Bob, C::Tunic, P::Bag, 27, 27, 0, 2, 6}},
        {"nerith", {K::Person, H::Crop, C::Coat, P::Staff, 23, 32, 2, 1, 5}},
        {"garrow", {K::Person, H::Curly, C::Overalls, P::Bag, 25, 33, 3, 0, 0}},
        {"minette", {K::Person, H::Ponytail, C::Dress, P::Flower, 26, 25, 0, 2, 7}},
        {"master", {K::Person, H::Swept, C::Suit, P::Bag, 24, 36, 1, 1, 3}},
        {"non_head", {K::Head, H::Spiky, C::Tunic, P::Nothing, 28, 30, 4, 1, 4}},
        {"chicken", {K::Bird, H::Tuft, C::Tunic, P::Nothing, 22, 30, 0, 0, 2}},
        {"bchicken", {K::Bird, H::Tuft, C::Tunic, P::Shield, 26, 36, 0, 1, 2}},
        {"seagull", {K::Bird, H::Tuft, C::Coat, P::Nothing, 21, 28, 1, 1, 4}},
        {"seagullboss", {K::Bird, H::Tuft, C::Coat, P::Sword, 25, 36, 1, 1, 3}},
        {"ball", {K::Ball, H::Tuft, C::Tunic, P::Nothing, 24, 30, 0, 0, 5}},
        {"bball", {K::Ball, H::Tuft, C::Armour, P::Nothing, 26, 36, 0, 1, 3}},
        {"brobo", {K::Robot, H::Tuft, C::Tunic, P::Wrench, 24, 32, 0, 0, 10}},
        {"castle", {K::Castle, H::Tuft, C::Tunic, P::Nothing, 24, 38, 0, 0, 11}},
        {"bombo", {K::Bomb, H::Tuft, C::Tunic, P::Nothing, 24, 30, 0, 0, 9}},
        {"nbombo", {K::Bomb, H::Tuft, C::Coat, P::Bag, 24, 30, 0, 1, 7}},
        {"bbombo", {K::Bomb, H::Tuft, C::Armour, P::Nothing, 26, 36, 0, 1, 9}},
        {"gbombo", {K::Bomb, H::Tuft, C::Armour, P::Shield, 27, 38, 0, 1, 1}},
    };
    for (const SRow& row : kRows)
        if (key == row.key)
            return row.d;
    SUnitDesign d;
    const uint32_t h = DesignHash(key, 0x9e3779b9u), g = DesignHash(key, 0x7f4a7c15u);
    d.hair = EHairStyle(h % kHairStyles);
    d.cut = ECut((h >> 4) % kCuts);
    d.prop = EProp((h >> 8) % kProps);
    d.headRadius = 21 + int((h >> 12) % 7);
    d.shoulders = 25 + int((h >> 16) % 12);
    d.skin = int((h >> 20) % kSkinTones);
    d.eyes = int((h >> 24) % 3);
    d.hairColour = int(g % 12);
    return d;
}

// The clothing cut of an alternate outfit: another cut than the everyday one for outfits 1 to 4;
// an outfit outside the table wears the everyday cut.
inline ECut OutfitCut(const SUnitDesign& d, int32_t outfit)
{
    if (outfit <= 0 || outfit > 4)
        return d.cut;
    return ECut((int(d.cut) + 2 * outfit + 1) % kCuts);
}

// The skin tones, light to dark.
inline uint32_t SkinColour(int tone)
{
    static const uint32_t kTones[kSkinTones] = {0xFFF6D7BC, 0xFFEBC29A, 0xFFD39E74, 0xFFB07A52, 0xFF8A5E40};
    return kTones[tone < 0 || tone >= kSkinTones ? 0 : tone];
}

} // namespace figureart
