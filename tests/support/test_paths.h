// Where the tests find the build, the program folder and their fixtures.
#pragma once

#include <string>

namespace testsupport {

std::string BuildDir();   // the CMake build folder
std::string SourceDir();  // the source tree (read only: tests never write into it)
std::string GameDir();    // build/game, the program folder with the kit's data
std::string TestDataDir(); // build/testdata, the kit's data made for the tests only
std::string FixtureDir(); // tests/data
// A fresh, empty scratch folder for the running test, under build/scratch/.
std::string ScratchDir(const std::string& name);
// True when golden files should be rewritten rather than compared (VESK_UPDATE_GOLDENS=1).
bool UpdateGoldens();
// The name of the running GoogleTest test, as Suite.Name.
std::string CurrentTestName();

} // namespace testsupport
