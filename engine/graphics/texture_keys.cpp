/*
 * Builds two byte keys from tables and XORs one of them, repeated, over a buffer in place. The
 * mode picks the key and its length together. BuildKey fills static arrays on the first request,
 * so the returned pointers stay valid and must not be freed.
 */
#include "engine/graphics/texture_keys.h"

#include <algorithm>

namespace {

template <size_t N>
const uint8_t* BuildKey(const uint32_t (&table)[N], uint8_t (&key)[N], bool& built)
{
    if (!built) {
        for (size_t i = 0; i < N; ++i)
            key[i] = uint8_t((table[i] & 0xFFu) ^ kTextureKeyMask);
        built = true;
    }
    return key;
}

uint8_t g_KeyA[kTextureKeyALength];
uint8_t g_KeyB[kTextureKeyBLength];
bool g_KeyABuilt = false;
bool g_KeyBBuilt = false;

} // namespace

const uint8_t* Eng_GetTextureKeyA()
{
    return BuildKey(kTextureKeyATable, g_KeyA, g_KeyABuilt);
}

const uint8_t* Eng_GetTextureKeyB()
{
    return BuildKey(kTextureKeyBTable, g_KeyB, g_KeyBBuilt);
}

void Eng_ScrambleTextureBytes(uint8_t* data, size_t size, int mode)
{
    const uint8_t* key;
    size_t length;
    if (mode == 1) {
        key = Eng_GetTextureKeyA();
        length = kTextureKeyALength;
    } else if (mode == 2) {
        key = Eng_GetTextureKeyB();
        length = kTextureKeyBLength;
    } else {
        return;
    }
    // A key's length at a time: no division a byte.
    for (size_t at = 0; at < size; at += length) {
        // The last stretch may be shorter: length 35 and size 80 give 35, 35, then 10.
        const size_t n = std::min(length, size - at);
        for (size_t i = 0; i < n; ++i)
            data[at + i] ^= key[i];
    }
}
