// A file-system library stream over a file on disk that reads through a buffer of its own. The
// library's zip reader reads an archive's directory a few bytes at a time, and its own file
// stream makes each of those reads a system call: mounting the kit's larger archives (thousands
// of entries) took most of the start-up that way.
#pragma once

#include <string>

struct PHYSFS_Io;

// The stream over the file, or null when it cannot be opened for reading. Duplicates (the
// library makes one for each file it opens inside the archive) read on their own, through the
// same descriptor (no new one for each).
PHYSFS_Io* Eng_OpenBufferedFileIo(const std::string& path);
