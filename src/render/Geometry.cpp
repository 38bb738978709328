#include "render/Geometry.h"

#include <cmath>
#include <cstdlib>

#include "model/Arith.h"

std::int32_t TruncToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

std::int32_t SpinSquash(std::int32_t spinSpeed, std::int32_t spinAngle, std::int32_t r) {
    if (spinSpeed == 0) return 0;
    float s = static_cast<float>(std::fabs(static_cast<double>(spinAngle)) / 100.0);
    float twoR = static_cast<float>(2.0 * static_cast<double>(r));
    return TruncToInt32(s * twoR);
}

win::Point FigureCorner(const Figure& figure, bool controlsHidden, const win::Rect& outer) {
    if (figure.centered == 0) return {figure.left, figure.top};
    const FigureOrigin origin = OriginFor(controlsHidden);
    const std::int32_t r = figure.circleSize;
    std::int32_t left = WrapSub(WrapSub(WrapAdd(origin.x, WrapSub(outer.right, origin.x) / 2), r), 10);
    std::int32_t top = WrapSub(WrapSub(WrapAdd(origin.y, WrapSub(outer.bottom, origin.y) / 2), r), 10);
    if (left < origin.x) left = origin.x;
    if (top < origin.y) top = origin.y;
    return {left, top};
}

FigureFrame ComputeFigureFrame(const Figure& figure, bool controlsHidden, const win::Rect& outer) {
    FigureFrame f;
    const win::Point corner = FigureCorner(figure, controlsHidden, outer);
    f.left = corner.x;
    f.top = corner.y;
    f.r = figure.circleSize;
    f.dx = SpinSquash(figure.spinSpeedX, figure.spinAngleX, f.r);
    f.dy = SpinSquash(figure.spinSpeedY, figure.spinAngleY, f.r);
    f.cx = WrapAdd(f.left, f.r);
    f.cy = WrapAdd(f.top, f.r);
    f.rx = WrapSub(f.r, f.dx);
    f.ry = WrapSub(f.r, f.dy);
    const std::int32_t twoR = WrapMul(2, f.r);
    f.box = {WrapAdd(f.left, f.dx), WrapAdd(f.top, f.dy), WrapSub(WrapAdd(f.left, twoR), f.dx),
             WrapSub(WrapAdd(f.top, twoR), f.dy)};
    return f;
}

AngleTrig FigureAngle(std::int32_t rotation, std::int32_t theta) {
    const double degrees = static_cast<double>(rotation) + static_cast<double>(theta);
    const float a = static_cast<float>(degrees * static_cast<double>(kPi) / 180.0);
    return {static_cast<float>(std::cos(static_cast<double>(a))),
            static_cast<float>(std::sin(static_cast<double>(a)))};
}

ExactPoint FigurePointExact(const FigureFrame& frame, std::int32_t rotation, std::int32_t theta) {
    const AngleTrig t = FigureAngle(rotation, theta);
    return {static_cast<double>(t.c) * frame.rx + frame.cx,
            static_cast<double>(t.s) * frame.ry + frame.cy};
}

win::Point FigurePoint(const FigureFrame& frame, std::int32_t rotation, std::int32_t theta) {
    const ExactPoint p = FigurePointExact(frame, rotation, theta);
    return {TruncToInt32(p.x), TruncToInt32(p.y)};
}
