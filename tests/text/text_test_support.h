// A scratch folder of text files mounted into the archive file layer, for the text tests.
#pragma once

#include <gtest/gtest.h>
#include <physfs.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/archive/qza_file_op.h"
#include "shell/base/settings_record.h"
#include "tests/support/test_paths.h"
#include "text/language.h"

namespace texttest {

class MountedFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = testsupport::ScratchDir(testsupport::CurrentTestName());
        files.Init();
        g_Settings = SSettings();
        g_CurrentLanguage = 0;
        g_UserLanguageFolder.clear();
    }
    void TearDown() override
    {
        if (PHYSFS_isInit())
            PHYSFS_deinit();
        g_Settings = SSettings();
        g_CurrentLanguage = 0;
        g_UserLanguageFolder.clear();
    }
    // Writes a file under the scratch folder (folders made as needed).
    void Write(const std::string& rel, const std::string& bytes)
    {
        std::filesystem::path p = std::filesystem::path(root) / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    // Mounts scratch sub-folder `rel` (made if missing) at `mountPoint`.
    void Mount(const std::string& rel, const std::string& mountPoint)
    {
        std::filesystem::path p = std::filesystem::path(root) / rel;
        std::filesystem::create_directories(p);
        ASSERT_NE(0, files.Mount(p.string(), mountPoint, false));
    }
    void SetLanguage(int language)
    {
        g_Settings.language = uint16_t(language);
        g_CurrentLanguage = language;
    }

    std::string root;
    QZAFileOp files;
};

} // namespace texttest
