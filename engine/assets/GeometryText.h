// Parsers for the geometry texts of sprite-frame lists: points "{x,y}",
// sizes "{w,h}" and rectangles "{{x,y},{w,h}}". Spaces are allowed around
// every brace, comma and number; anything else (missing parts, extra text,
// numbers that are not finite) fails and leaves the output unchanged.
#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace eng {

bool parsePoint(const std::string& text, Vec2& out);
bool parseSize(const std::string& text, Size& out);
bool parseRect(const std::string& text, Rect& out);

}  // namespace eng
