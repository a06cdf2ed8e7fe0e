// The light model of the lit drawing styles: a point light with ambient, diffuse and
// specular parts, giving every mesh sample a colour between the fill colour and the
// light's colour.
#pragma once

#include <cstdint>

#include "graphing/surface3d.h"

namespace orvella {

// The colours a 3-D graph is drawn in. Automatic (-1) has no meaning on a surface, so it
// stands for the colour a new graph gets: black lines, a blue fill, white light.
std::int32_t SurfaceLineColour(const CSurface3D& surface);
std::int32_t SurfaceFillColour(const CSurface3D& surface);
std::int32_t SurfaceLightColour(const CSurface3D& surface);

// (fill * (255 - j) + light * j) / 255 for each of the red, green and blue bytes, with
// integer division; j in 0..255.
std::int32_t MixColour(std::int32_t fill, std::int32_t light, int j);

// Stage Shade: the colour of every sample from the normal of the cell it starts (facing
// the eye), the light's distance and the plot's ambient share. Samples of the last row
// and column copy their neighbours. When no cell faces the light every sample takes the
// plain fill colour. Clears needShading and appearanceChanged.
void ShadeSurface(CSurface3D& surface, int ambientPercent);

}  // namespace orvella
