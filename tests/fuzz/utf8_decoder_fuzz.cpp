// The UTF-8 decoder and everything built on it, over arbitrary bytes: nothing may read outside the
// buffer, counts must agree, and editing must keep the zero-byte rules.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);

    // DecodeAt over the exact buffer (no terminator).
    size_t chars = 0;
    for (size_t pos = 0; pos < size; ++chars) {
        size_t next = 0;
        int cp = Eng_Utf8DecodeAt(bytes, size, pos, &next);
        if (next <= pos || next > size || cp < -1 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            std::abort();
        // One spelling for every character: what decodes is in its shortest form.
        const size_t shortest = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
        if (cp >= 0 && next - pos != shortest)
            std::abort();
        pos = next;
    }

    std::string text(bytes, size);
    if (size_t(Eng_Utf8Length(text)) != chars)
        std::abort();
    if (Eng_Utf8CountCodePoint(Eng_Utf8StripInvalid(text), -1) != 0)
        std::abort();
    int length = 0;
    Eng_Utf8Decode(text.c_str(), &length);
    int value = 0;
    Eng_Utf8ParseInt(text, value, size ? data[0] % (size + 1) : 0);
    Eng_IsBlankText(text);

    // Conversion both ways.
    std::u16string wide = Eng_Utf8ToWide(text);
    std::string back = Eng_WideToUtf8(wide);
    if (!wide.empty() && back.empty())
        std::abort();

    // Cursor walks and edits from every position.
    for (size_t cursor = 0; cursor <= text.size(); ++cursor) {
        if (Eng_Utf8PrevChar(text, cursor) > cursor || Eng_Utf8NextChar(text, cursor) > text.size())
            std::abort();
    }
    std::string edit = text;
    size_t cursor = size ? data[size - 1] % (size + 1) : 0;
    for (int i = 0; i < 8 && !edit.empty(); ++i) {
        cursor = (i & 1) ? Eng_Utf8EraseBefore(edit, cursor) : Eng_Utf8EraseAt(edit, cursor);
        if (cursor > edit.size())
            std::abort();
        cursor = Eng_Utf8InsertAt(edit, std::string("\xC3\xA9\0", 3), cursor);
        if (cursor > edit.size())
            std::abort();
    }
    return 0;
}
