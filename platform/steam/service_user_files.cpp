/*
 * Reads and writes the small text files in which a user folder keeps its service identity and
 * setting. Both loaders go through one size-capped read, and they fill the caller's output only
 * after the whole content has passed its checks. Saving writes a temporary file first and then
 * renames it over the old one.
 */
#include "platform/steam/service_user_files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/steam/service_wire.h"

namespace {

constexpr size_t kMaxFileBytes = 512;

bool ReadSmallFile(const std::string& path, std::string* text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // One byte above the cap tells a full file from a longer one: a 600-byte file yields 513 bytes
    // and is refused, a 512-byte file passes.
    text->assign(kMaxFileBytes + 1, '\0');
    in.read(text->data(), std::streamsize(text->size()));
    text->resize(size_t(in.gcount()));
    return text->size() <= kMaxFileBytes;
}

bool IsHex(const std::string& s)
{
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

} // namespace

bool Service_LoadIdentity(const std::string& path, SServiceIdentity* identity)
{
    std::string text;
    if (!ReadSmallFile(path, &text))
        return false;
    SServiceIdentity found;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        // A last line without a newline puts this past the size, which ends the loop.
        at = end + 1;
        if (line.rfind("user=", 0) == 0) {
            const std::string digits = line.substr(5);
            // 20 digits are enough for the largest 64-bit id; strtoull clamps larger 20-digit
            // values instead of wrapping.
            if (digits.empty() || digits.size() > 20 ||
                digits.find_first_not_of("0123456789") != std::string::npos)
                return false;
            found.user = std::strtoull(digits.c_str(), nullptr, 10);
        } else if (line.rfind("secret=", 0) == 0) {
            // Lines with other names are skipped, and the last of several equal names wins.
            found.secret = line.substr(7);
        }
    }
    // A missing line leaves its field at the default and is caught here. The size check matters
    // because IsHex accepts an empty string; capital hex digits are refused.
    if (!Steam_IsUserId(found.user) || found.secret.size() != kServiceSecretBytes || !IsHex(found.secret))
        return false;
    *identity = found;
    return true;
}

bool Service_SaveIdentity(const std::string& path, const SServiceIdentity& identity)
{
    const std::string temporary = path + ".new";
    {
        // The inner block closes the file before the rename. A failed write returns early and
        // leaves the previous identity in place.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << "user=" << identity.user << "\nsecret=" << identity.secret << "\n";
        if (!out.flush())
            return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

bool Service_ReadSettingLine(const std::string& path, std::string* line)
{
    std::string text;
    if (!ReadSmallFile(path, &text))
        return false;
    // Without a line break this is npos, and substr then takes the whole text. A blank first line
    // fails even when text follows it.
    const size_t end = text.find_first_of("\r\n");
    std::string first = text.substr(0, end);
    const size_t begin = first.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return false;
    first = first.substr(begin, first.find_last_not_of(" \t") - begin + 1);
    *line = first;
    return true;
}

std::string Service_FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
