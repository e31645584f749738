// The keys that scramble texture files: the engine descrambles with them and the data kit
// scrambles with them, so both read this one header. Each key byte is the low byte of a stored
// 32-bit entry masked with a one-byte constant; the keys are built on first use.
//
// They only keep casual eyes off the pictures in the archives; they protect nothing.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kTextureKeyALength = 75;
constexpr size_t kTextureKeyBLength = 35;
constexpr uint8_t kTextureKeyMask = 0x5Au;

constexpr uint32_t kTextureKeyATable[kTextureKeyALength] = {
    0x0C0041F4u, 0xAD8A8A93u, 0x121E4F14u, 0xAE822674u, 0x725652AFu, 0x8F9C1493u,
    0x1101A923u, 0x3BE501A0u, 0xF13C3217u, 0x3C7AEAC6u, 0x21B48EB1u, 0xBFF0C7A7u,
    0x0DED4A27u, 0xEF8A3283u, 0x31CF77FCu, 0x43CF1B44u, 0xA4B2EDF7u, 0xA86B1DFCu,
    0x80DB2102u, 0x858C5A81u, 0xC508610Du, 0x37A90081u, 0x9DA7A465u, 0x1B72F9F4u,
    0x262AD5B2u, 0xD0A9F31Fu, 0x82D4BE9Du, 0x6F7886F8u, 0x04C9B5C1u, 0xFAEB5579u,
    0xA02A8773u, 0xE3A14F3Fu, 0x64639F69u, 0x827BA63Eu, 0x4612B18Au, 0x2FEDDB5Au,
    0xAAECC23Fu, 0xD8D9166Fu, 0x129C3A55u, 0x2D6DA85Eu, 0x6E0AC5B4u, 0x2FB799B2u,
    0xAB704EC4u, 0x949EED8Cu, 0x682CEE90u, 0xF54294C7u, 0x8632D11Eu, 0xAB7880D1u,
    0x25A22C0Eu, 0x87188DCCu, 0xB1854A97u, 0x3A415ECCu, 0x935D44C9u, 0xD437182Au,
    0xBB12F2AAu, 0x3B9C6979u, 0x0018B5C0u, 0x9179EEA9u, 0xFEBA17F7u, 0x091D90A0u,
    0x4F478D23u, 0xA8BED9E2u, 0xB7CB0CB2u, 0x2A767C4Cu, 0x122143ADu, 0xA4554E11u,
    0x38C6A0D6u, 0xCD192DE7u, 0xCD2FB66Au, 0x500D0851u, 0xCC4D9E6Du, 0xB90D4324u,
    0xA1555856u, 0x264D32D6u, 0x994C0993u,
};

constexpr uint32_t kTextureKeyBTable[kTextureKeyBLength] = {
    0xA8B5A1ECu, 0xCE75D503u, 0xFDEB6540u, 0x4BE074DDu, 0x24F872A9u, 0x1A45C247u,
    0x14CB1CFDu, 0xE5ADCD02u, 0xFCF2A371u, 0x7F4C109Du, 0xE4F99FB5u, 0x70502F9Fu,
    0xD714D702u, 0xBF9D90D0u, 0x4352FF86u, 0xCF0490A9u, 0x5FE673C4u, 0x46DCAD34u,
    0xFCE6039Bu, 0xA25FF5E6u, 0xD12D3591u, 0x48164272u, 0x2D6E6A02u, 0xB606B338u,
    0xD116B08Du, 0x9FC810F6u, 0xBD305DC9u, 0x4F5FF0EEu, 0xDE8238A9u, 0xB2E10671u,
    0x62F361FBu, 0xE279DC5Au, 0x6B031547u, 0x8AF9505Au, 0x91C853E9u,
};

// The key bytes (built on first use; 75 and 35 bytes).
const uint8_t* Eng_GetTextureKeyA();
const uint8_t* Eng_GetTextureKeyB();

// XORs byte i of the data with byte (i mod length) of key A (mode 1) or key B (mode 2); mode 0
// and other modes leave the data alone. Scrambling and descrambling are the same operation.
void Eng_ScrambleTextureBytes(uint8_t* data, size_t size, int mode);
