// Item schema text from outside: the reader refuses or reads it, never crashes, and what it
// accepts holds its promises (sorted, every drawn item has prizes of weight 1 or more, nothing
// made at or above 900000).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/steam/item_schema.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    SItemSchema schema;
    std::string error;
    if (!Steam_ParseItemSchema(text, &schema, &error)) {
        if (error.empty())
            std::abort();
        return 0;
    }
    for (size_t i = 0; i < schema.items.size(); ++i) {
        const SItemDef& d = schema.items[i];
        if (i > 0 && schema.items[i - 1].definition >= d.definition)
            std::abort();
        if (schema.Find(d.definition) != &d)
            std::abort();
        const bool drawn = d.kind == ItemKindGenerator || d.kind == ItemKindDropList;
        if (drawn && d.prizes.empty())
            std::abort();
        for (const SItemPrize& p : d.prizes)
            if (p.weight == 0 || p.quantity == 0 || p.definition >= kItemSchemaHiddenDefinitions ||
                !schema.Find(p.definition))
                std::abort();
        if (!drawn && d.definition >= kItemSchemaHiddenDefinitions)
            std::abort();
    }
    return 0;
}
