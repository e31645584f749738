// The text-file readers over any bytes: string tables, card texts, names with descriptions,
// numbered texts and word lists, read the way the game reads a file.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "text/text_table.h"
#include "text/word_filter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    static const TextKeyTable keys = {{"A", 1}, {"KEY", 2}, {"LAUNCHER_LANGUAGE_NAME", 565}, {"", 9}};
    {
        std::stringstream s(bytes);
        TextStringTable t;
        Text_ReadStringTable(s, t, keys);
    }
    {
        std::stringstream s(bytes);
        TextCardTable t;
        Text_ReadCardTexts(s, t, keys);
    }
    {
        std::stringstream s(bytes);
        TextNameDescrTable t;
        Text_ReadNameDescrTexts(s, t, keys);
    }
    {
        std::stringstream s(bytes);
        TextNumberedTable t;
        Text_ReadNumberedTexts(s, t);
    }
    {
        std::stringstream s(bytes);
        std::vector<std::string> words;
        Text_ReadWordList(s, words);
    }
    return 0;
}
