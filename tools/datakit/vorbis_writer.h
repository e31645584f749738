// Ogg Vorbis encoding of mono samples, for the kit's music and the tests that need tracks of
// their own.
#pragma once

#include <string>
#include <vector>

namespace datakit {

// One logical stream (serial number `serial`) of the samples (-1..1) at `rate` Hz, every sample
// in it, the last ones too.
std::string EncodeVorbis(const std::vector<float>& samples, int rate, int serial);

} // namespace datakit
