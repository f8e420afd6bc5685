#pragma once

// Sizes given in twips (1/1440 inch) turned into screen pixels at 96 pixels per inch, 15 twips a pixel.
namespace Twips {
constexpr int PerPixel = 15;
constexpr int toPixels(int twips) {
    return (twips + (twips >= 0 ? PerPixel / 2 : -PerPixel / 2)) / PerPixel;
}
} // namespace Twips
