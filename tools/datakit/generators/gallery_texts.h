// The English texts of the profile's gallery (its keys of the section "profile").
#pragma once

#include <vector>

#include "tools/datakit/text_table_writer.h"

namespace datakit {

const std::vector<TextEntry>& GalleryTexts();

} // namespace datakit
