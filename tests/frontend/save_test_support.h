// Shared set-up of the save tests: a scratch program folder and documents folder, the unit and
// card tables, and images with something in every field.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "shell/save_data.h"
#include "shell/save_file.h"

namespace savetest {

class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Path(const std::string& name) const { return folder + "/" + name; }
    std::string Docs(const std::string& name) const { return docs + "/Wendlecraft/Tallowby/" + name; }
    std::string ReadFile(const std::string& path) const;
    void WriteFile(const std::string& path, const std::string& bytes) const;
    bool Exists(const std::string& path) const;

    std::string folder;
    std::string docs;
};

// A per-slot image for `slot` with values that differ by `seed`.
void FillSlotImage(SSaveData& d, int slot, int seed);
// The account-wide block with values that survive a read unchanged (no propagated markers).
void FillSharedImage(SSaveData& d, int seed);
// The per-slot fields of two images agree (time stamps aside).
void ExpectSameSlot(const SSaveData& a, const SSaveData& b);
// The account-wide fields agree.
void ExpectSameShared(const SSaveData& a, const SSaveData& b);

// The stored form of `image` as slot `slot` of a file of version `version` (the test's writer of
// older files), with fixed masks.
SSaveSlotData StoredSlot(const SSaveData& image, int version, int32_t maskWord = 0x1234, uint8_t maskByte = 0x5A);
// An empty stored slot (as in a file where the slot was never used).
SSaveSlotData EmptyStoredSlot();

} // namespace savetest
