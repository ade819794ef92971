#pragma once
// How a failing check prints the drawing types: a point as (x, y), a colour by its name
// and hex value, so a message reads "(66, 355)" and "light grey C0C0C0".

#include <cstdio>
#include <ostream>

#include "surface/drawing_surface.h"

namespace duzor {

inline void PrintTo(Point p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}

inline void PrintTo(Rgb c, std::ostream* os) {
    struct Named {
        Rgb rgb;
        const char* name;
    };
    const Named names[] = {
        {colour::lightGrey, "light grey"},
        {colour::red, "red"},
        {colour::blue, "blue"},
        {colour::navy, "navy"},
        {colour::yellow, "yellow"},
        {colour::magenta, "magenta"},
        {colour::black, "black"},
        {colour::darkGreen, "dark green"},
        {colour::maroon, "maroon"},
        {colour::purple, "purple"},
        {colour::darkGrey, "dark grey"},
        {colour::violet, "violet"},
        {colour::green, "green"},
        {colour::cyan, "cyan"},
        {colour::orange, "orange"},
    };
    for (const Named& n : names) {
        if (n.rgb == c) {
            *os << n.name << " ";
            break;
        }
    }
    char hex[7];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", c.r, c.g, c.b);
    *os << hex;
}

}  // namespace duzor
