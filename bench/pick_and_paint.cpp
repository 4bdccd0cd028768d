// pick_and_paint DRAWING SIDE: keeps what lies in the square of that side, and prints the seconds that it
// takes to index it, to paint it, to pick in it and to select by a small crossing window.
#include "host/display/extents.h"
#include "host/display/painting.h"
#include "host/display/picking.h"
#include "host/formats/dxf.h"

#include <QImage>
#include <QPainter>

#include <chrono>
#include <iostream>
#include <random>

using namespace host;

namespace {

constexpr int kTrials = 2000;
constexpr int kRounds = 7;
constexpr double kAperture = 10;
constexpr double kWindowSide = 40;

double SecondsFor(const auto& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best round, each at places of its own.
double SecondsAtAPlace(double side, const auto& work)
{
    std::mt19937 random;
    std::uniform_real_distribution<double> coordinate(100, side - 50);
    double best = 1;
    for (int round = 0; round < kRounds; ++round) {
        const double seconds = SecondsFor([&] {
            for (int trial = 0; trial < kTrials; ++trial)
                work(Vec3{coordinate(random), coordinate(random), 0});
        });
        best = std::min(best, seconds / kTrials);
    }
    return best;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3)
        return EXIT_FAILURE;
    const auto whole = ReadDrawing(argv[1]);
    const double side = std::stod(argv[2]);
    const Rect square{{}, {side, side}};
    Database drawing;
    for (const Object& entity : whole->ModelSpace().Children()) {
        if (square.Holds(InPlan(entity.Point(10))))
            drawing.AddEntity(CopyOf(entity));
    }

    SpatialIndex index(drawing);
    QImage picture(1600, 1000, QImage::Format_RGB32);
    QPainter painter(&picture);
    std::cout << SecondsFor([&] {
        index.Near({});
    }) << '\n' << SecondsFor([&] {
        PaintDrawing(painter, index, ViewTransform::Fitting(square, {1600, 1000}), 0);
    }) << '\n' << SecondsAtAPlace(side, [&](const Vec3& place) {
        PickAt(index, place, kAperture);
    }) << '\n' << SecondsAtAPlace(side, [&](const Vec3& place) {
        SelectByWindow(index, WindowKind::crossing, place, place + Vec3{kWindowSide, kWindowSide, 0});
    }) << '\n';
}
