// String helpers.
#pragma once

#include <string>

std::string Base_Upper(const std::string& text);
