// The inventory's item schema: the text table of sources/inventory/, copied as it is into the
// program folder, where the platform services read it and check its SHA-256.
#include <string>

#include "platform/steam/item_schema.h"
#include "tools/datakit/kit.h"

DATAKIT_GENERATOR(item_schema)
{
    std::string bytes = kit.ReadSource("inventory/item_schema.txt");
    if (!bytes.empty())
        kit.AddFile(kItemSchemaFileName, std::move(bytes));
}
