/*
 * Save data goes through whole-file reads and through writes that replace a file in one step, so a
 * reader finds either the old content or the new. Copies are a whole read followed by such a
 * write. The backup functions build their folder from the environment and give up when no
 * documents folder can be named. Game_CopyToBackupFolder does not create that folder, so
 * Game_CreateBackupFolder has to succeed first on a new account. Game_ListVersionBackups touches
 * no file: it only works out names and destinations from a version number.
 */
#include "shell/base/save_backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

// write() may take fewer bytes than asked, so the loop goes on from `done` until the whole string
// is out. An empty string succeeds without a call.
bool WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal interrupted the call before it wrote anything; the same range is tried
            // again.
            if (errno == EINTR)
                continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// The folder part of a path, for opening the folder itself: "a/b/c" gives "a/b", "user.dat" gives
// "." and "/x" gives "/".
std::string FolderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}


} // namespace

bool Game_MakeFolders(const std::string& path)
{
    if (path.empty())
        return false;
    // The search starts at 1 so that the leading slash of an absolute path does not yield an empty
    // first part. "/a/b" makes "/a", then "/a/b"; at the end `slash` is npos and substr takes the
    // whole path.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        // A part that is already there is no failure, which makes repeated calls harmless.
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        // Leaves before the loop step, where npos + 1 would wrap to 0 and start the search over.
        if (slash == std::string::npos)
            break;
    }
    // EEXIST is also reported when a plain file has the name, so the last word is whether the full
    // path is a folder.
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Game_JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

bool Game_ReadWholeFile(const std::string& path, std::string& bytes, bool* exists)
{
    bytes.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    // errno is looked at only when the open failed. A file that is there but may not be opened
    // still counts as existing, so a caller can tell it from a missing one.
    if (exists)
        *exists = file != nullptr || errno != ENOENT;
    if (!file)
        return false;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, n);
    // fread gives 0 both at the end and on an error; ferror separates the two. After an error
    // `bytes` keeps the part read so far, so use it only when the result is true.
    bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

bool Game_WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    // The temporary file sits in the same folder because rename() replaces a file in one step only
    // within one file system.
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // The data is flushed before the rename; otherwise a power cut could leave the final name on a
    // file whose content never reached the disk.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // close() stands first in the expression so that the descriptor is closed even when the write
    // failed; its own error counts as a failure too.
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new content already stands under its name here, so the result is true whether or not the
    // folder can be opened and flushed.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool Game_CopyFileAtomically(const std::string& from, const std::string& to)
{
    std::string bytes;
    if (!Game_ReadWholeFile(from, bytes))
        return false;
    return Game_WriteFileAtomically(to, bytes);
}

// A variable that is set but empty counts as unset. With neither variable usable the result is
// empty, which the backup functions take as "no backup folder".
std::string Game_GetDocumentsFolder()
{
    const char* xdg = std::getenv("XDG_DOCUMENTS_DIR");
    if (xdg && *xdg)
        return xdg;
    const char* home = std::getenv("HOME");
    if (home && *home)
        return Game_JoinPath(home, "Documents");
    return std::string();
}

std::string Game_GetBackupFolder()
{
    std::string documents = Game_GetDocumentsFolder();
    if (documents.empty())
        return std::string();
    return Game_JoinPath(Game_JoinPath(documents, "Wendlecraft"), "Tallowby");
}

bool Game_CreateBackupFolder()
{
    std::string documents = Game_GetDocumentsFolder();
    if (documents.empty())
        return false;
    // The documents folder itself may not exist yet on a fresh account.
    return Game_MakeFolders(Game_JoinPath(Game_JoinPath(documents, "Wendlecraft"), "Tallowby"));
}

// Returns 1 when the copy was written and 0 otherwise, including when there is no documents
// folder.
int Game_CopyToBackupFolder(const std::string& existing, const std::string& newName)
{
    std::string folder = Game_GetBackupFolder();
    if (folder.empty())
        return 0;
    return Game_CopyFileAtomically(existing, Game_JoinPath(folder, newName)) ? 1 : 0;
}

// The early checks are cumulative, while at most one table row matches. Version 1760 with the
// marker gets labels 177, 182 and 185; version 2064 with the marker gets only 1703, for both
// folders.
std::vector<SVersionBackup> Game_ListVersionBackups(int v, bool markerPresent)
{
    std::vector<SVersionBackup> out;
    auto add = [&](const char* label, const char* ext, bool program, bool backup) {
        // An empty label drops its underscore as well: "user_QZA_backup.dat" against
        // "user_QZA_171_backup.dat".
        std::string name = std::string("user_QZA_") + label + (*label ? "_" : "") + "backup." + ext;
        out.push_back({name, program, backup});
    };
    if (v < 1700)
        add("", "dat", true, false);
    // Depends on the marker alone, so a file of any version without it gets this backup.
    if (!markerPresent)
        add("171", "dat", true, false);
    if (v < 1750)
        add("175", "dat", true, false);
    if (v < 1770)
        add("177", "dat", true, false);
    if (v < 1820)
        add("182", "dat", true, false);
    if (v > 1000 && v < 1820)
        add("185", "dat", true, false);
    struct Row {
        int first, last;
        const char* label;
        const char* ext;
    };
    // Both ends of a range are included. The ranges join without gaps or overlaps from 1820 to
    // 2219; keep that when adding a row, since versions outside them get nothing from the table.
    static const Row kRows[] = {
        {1820, 1909, "191", "dat"},   {1910, 1949, "195", "dat"},   {1950, 1979, "198", "bak"},
        {1980, 1989, "199", "bak"},   {1990, 1993, "1000", "pak"},  {1994, 1998, "1001", "pak"},
        {1999, 2000, "1100", "pak"},  {2001, 2009, "1300", "pak"},  {2010, 2013, "1301", "pak"},
        {2014, 2015, "1302", "pak"},  {2016, 2016, "1303", "pak"},  {2017, 2023, "1400", "pak"},
        {2024, 2026, "1401", "pak"},  {2027, 2029, "1406", "pak"},  {2030, 2031, "1501", "pak"},
        {2032, 2040, "1600", "pak"},  {2041, 2042, "1601", "pak"},  {2043, 2044, "1602", "pak"},
        {2045, 2046, "1604", "pak"},  {2047, 2050, "1605", "pak"},  {2051, 2051, "1606", "pak"},
        {2052, 2059, "1700", "pak"},  {2060, 2061, "1701", "pak"},  {2062, 2062, "1702", "pak"},
        {2063, 2065, "1703", "pak"},  {2066, 2066, "1704", "pak"},  {2067, 2067, "1705", "pak"},
        {2068, 2068, "1800", "pak"},  {2069, 2075, "1802", "pak"},  {2076, 2083, "1901", "pak"},
        {2084, 2094, "1902", "pak"},  {2095, 2095, "1903", "pak"},  {2096, 2097, "1904", "pak"},
        {2098, 2099, "2000", "pak"},  {2100, 2106, "2100", "pak"},  {2107, 2109, "2101", "pak"},
        {2110, 2113, "2300", "pak"},  {2114, 2115, "2301", "pak"},  {2116, 2116, "2400", "pak"},
        {2117, 2120, "2500", "pak"},  {2121, 2124, "2600", "pak"},  {2125, 2128, "2601", "pak"},
        {2129, 2132, "2602", "pak"},  {2133, 2135, "2700", "pak"},  {2136, 2138, "2701", "pak"},
        {2139, 2144, "2800", "pak"},  {2145, 2150, "2803", "pak"},  {2151, 2162, "2900", "pak"},
        {2163, 2167, "2902", "pak"},  {2168, 2168, "3000", "pak"},  {2169, 2172, "3100", "pak"},
        {2173, 2181, "3101", "pak"},  {2182, 2184, "3200", "pak"},  {2185, 2190, "3201", "pak"},
        {2191, 2191, "3202", "pak"},  {2192, 2198, "3203", "pak"},  {2199, 2209, "3204", "pak"},
        {2210, 2214, "3300", "pak"},  {2215, 2219, "3400", "pak"},
    };
    for (const Row& r : kRows) {
        if (v < r.first || v > r.last)
            continue;
        // From label 1703 on the backup folder gets a copy too; 1704 and 1705 only go there.
        bool backup = r.first >= 2063;
        bool program = !(r.first == 2066 || r.first == 2067);
        add(r.label, r.ext, program, backup);
    }
    return out;
}
