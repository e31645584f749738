// The helpers of base/*.h.
#include "base/strings.h"
#include "base/generated_names.h"
#include <view/draw.h>

// #include "view/draw.h"
/* An include in a block comment does not count:
#include "app/startup/startup.h"
*/

const char* const kSample = R"sample(
#include "view/draw.h"
)sample";
const char* const kQuoted = "#include \"app/startup/startup.h\"";

std::string Base_Upper(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}
