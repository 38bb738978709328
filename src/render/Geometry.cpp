#include "render/Geometry.h"

#include <array>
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

win::Point FigureCorner(const Figure& figure, FigureOrigin origin, const win::Rect& outer) {
    if (figure.centered == 0) return {figure.left, figure.top};
    const std::int32_t r = figure.circleSize;
    std::int32_t left =
        WrapSub(WrapSub(WrapAdd(origin.x, WrapSub(outer.right, origin.x) / 2), r), 10);
    std::int32_t top =
        WrapSub(WrapSub(WrapAdd(origin.y, WrapSub(outer.bottom, origin.y) / 2), r), 10);
    if (left < origin.x) left = origin.x;
    if (top < origin.y) top = origin.y;
    return {left, top};
}

FigureFrame ComputeFigureFrame(const Figure& figure, FigureOrigin origin, const win::Rect& outer) {
    FigureFrame f;
    const win::Point corner = FigureCorner(figure, origin, outer);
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

namespace {

// The angle, its cosine and its sine, each rounded to single precision. (The build keeps GCC's
// SLP vectoriser off the program's code, which would otherwise drop these roundings.)
AngleTrig ComputeAngle(double degrees) {
    const float a = static_cast<float>(degrees * static_cast<double>(kPi) / 180.0);
    return {static_cast<float>(std::cos(static_cast<double>(a))),
            static_cast<float>(std::sin(static_cast<double>(a)))};
}

// Every pass asks for thousands of angles, nearly all whole degrees a turn or two either side of
// zero (rotation 0 ... 360 plus the fixed offsets), so those are worked out once. The values are
// those of ComputeAngle, so the table changes nothing but the time.
class AngleTable {
public:
    static constexpr std::int64_t kFirst = -1024;
    static constexpr std::int64_t kSize = 2048;

    AngleTable() {
        for (std::int64_t i = 0; i < kSize; ++i)
            m_trig[static_cast<std::size_t>(i)] = ComputeAngle(static_cast<double>(kFirst + i));
    }
    const AngleTrig* Find(std::int64_t degrees) const {
        const std::int64_t i = degrees - kFirst;
        return i >= 0 && i < kSize ? &m_trig[static_cast<std::size_t>(i)] : nullptr;
    }

private:
    std::array<AngleTrig, kSize> m_trig;
};

}  // namespace

AngleTrig FigureAngle(std::int32_t rotation, std::int32_t theta) {
    static const AngleTable table;
    const std::int64_t degrees = std::int64_t{rotation} + theta;
    if (const AngleTrig* found = table.Find(degrees)) return *found;
    return ComputeAngle(static_cast<double>(degrees));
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
