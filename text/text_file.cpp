#include "text/text_file.h"

#include <physfs.h>

#include <vector>

#include "engine/archive/qza_file_op.h"

bool Text_ReadTextFile(const std::string& path, std::stringstream& stream)
{
    QZAFileOp files;
    PHYSFS_File* file = files.Open(path, QZAFileOp::AccessRead);
    if (!file)
        return false;
    int64_t length = files.GetLength(file);
    std::string bytes;
    if (length > 0 && length <= kTextMaxFileBytes) {
        bytes.resize(size_t(length));
        int64_t got = files.Read(file, bytes.data(), 1, uint32_t(length));
        bytes.resize(got > 0 ? size_t(got) : 0);
    }
    files.Close(file); // a failed close is logged by the file layer
    bytes += '\n';
    size_t start = 0;
    // The signature is skipped only when something follows it in the file itself.
    if (bytes.size() > 4 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        start = 3;
    size_t end = bytes.find('\0', start);
    stream.str(bytes.substr(start, end == std::string::npos ? std::string::npos : end - start));
    stream.clear();
    return true;
}

void Text_DecodeEscapes(std::string& text)
{
    // Most texts hold none: they are left as they are. The rest shrink in place.
    size_t i = text.find("\\n");
    if (i == std::string::npos)
        return;
    size_t out = i;
    for (; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            text[out++] = '\n';
            ++i;
        } else {
            text[out++] = text[i];
        }
    }
    text.resize(out);
}

std::string Text_Trim(const std::string& text, const std::string& chars)
{
    size_t first = text.find_first_not_of(chars);
    if (first == std::string::npos)
        return {};
    size_t last = text.find_last_not_of(chars);
    return text.substr(first, last - first + 1);
}

bool Text_ReadContentLine(std::istream& stream, std::string& line)
{
    while (std::getline(stream, line)) {
        size_t last = line.find_last_not_of(" \t\r\n");
        // A line of blanks only, or a carriage return alone (a blank line of a CR LF file).
        if (last == std::string::npos)
            continue;
        line.resize(last + 1);
        return true;
    }
    return false;
}

bool Text_IsCommentLine(const std::string& line, char mark)
{
    size_t first = line.find_first_not_of(" \t");
    return first != std::string::npos && line[first] == mark;
}
