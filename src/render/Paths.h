#pragma once
// Lines between points of a figure, named by their angle offsets. Every line figure is drawn with
// these two, so each is a plain MoveTo / LineTo sequence on the surface.

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "render/Geometry.h"
#include "win/Surface.h"

// MoveTo the first offset's point, then LineTo each following one.
void DrawPath(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation,
              const std::int32_t* thetas, std::size_t count);
inline void DrawPath(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation,
                     std::initializer_list<std::int32_t> thetas) {
    DrawPath(surface, frame, rotation, thetas.begin(), thetas.size());
}

// MoveTo the point at offset a, LineTo the point at offset b.
void DrawChord(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation,
               std::int32_t a, std::int32_t b);
