// Reading the game's UTF-8 text files through the archive file layer, and the small string helpers
// that their readers share.
#pragma once

#include <sstream>
#include <string>

// Text files and fonts are small; a longer file (a user language's folder can hold anything) is
// read as empty rather than allocated whole.
const long long kTextMaxFileBytes = 64LL << 20;

// Reads a whole file into `stream`: a UTF-8 signature is skipped when the file is longer than
// three bytes, a zero byte ends the text, and a line feed is added after the last byte. False when
// the file cannot be opened; a file longer than kTextMaxFileBytes reads as empty.
bool Text_ReadTextFile(const std::string& path, std::stringstream& stream);

// Replaces every backslash followed by the letter n with a line feed.
void Text_DecodeEscapes(std::string& text);

// The text without leading and trailing characters of `chars`.
std::string Text_Trim(const std::string& text, const std::string& chars);

// Reads the next content line of a text file: lines holding only blanks are skipped, and the line
// is cut after its last character that is not a space, tab, carriage return or line feed. Comment
// lines are returned too (see Text_IsCommentLine). False at the end of the stream.
bool Text_ReadContentLine(std::istream& stream, std::string& line);

// True when the first character after spaces and tabs is `mark`.
bool Text_IsCommentLine(const std::string& line, char mark);
