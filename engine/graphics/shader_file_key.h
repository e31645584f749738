// The key of the shader files (shaders/<name>.dat), shared by the engine and the data kit that
// writes them. It only keeps the files from being read as plain text; it protects nothing.
#pragma once

#include <cstdint>

// Nine entries of which only the low byte is used.
inline constexpr uint32_t kShaderFileKey[9] = {'v', '7', 'k', '2', 'q', 'm', '9', 'x', '4'};
