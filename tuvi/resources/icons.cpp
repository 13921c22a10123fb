// The console's icons, drawn from simple shapes: 133 a robot base seen from above with
// its heading, 134 a globe for the network address.
#include <cmath>

#include "framework/resources.h"
#include "resource.h"

namespace tuvi::framework {
namespace {

constexpr int kSize = 32;
constexpr double kCentre = (kSize - 1) / 2.0;
constexpr std::uint32_t kTransparent = 0x00000000;

double distanceFromCentre(int x, int y) { return std::hypot(x - kCentre, y - kCentre); }

// Whether (x, y) lies inside the triangle (ax, ay), (bx, by), (cx, cy).
bool inTriangle(double x, double y, double ax, double ay, double bx, double by, double cx, double cy) {
  const auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
    return (px - rx) * (qy - ry) - (qx - rx) * (py - ry);
  };
  const double d1 = side(x, y, ax, ay, bx, by);
  const double d2 = side(x, y, bx, by, cx, cy);
  const double d3 = side(x, y, cx, cy, ax, ay);
  return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

std::uint32_t robotPixel(int x, int y) {
  const double r = distanceFromCentre(x, y);
  if (r > 14.5) {
    return kTransparent;
  }
  if (r > 12.5) {
    return 0xFF90A4AE;  // bumper
  }
  if (inTriangle(x, y, kCentre, 5, 8.5, 21, 22.5, 21)) {
    return 0xFF43A047;  // heading
  }
  return 0xFF37474F;  // body
}

std::uint32_t globePixel(int x, int y) {
  const double r = distanceFromCentre(x, y);
  if (r > 14.5) {
    return kTransparent;
  }
  const double dx = x - kCentre;
  const double dy = y - kCentre;
  const double meridian = (dx / 7) * (dx / 7) + (dy / 14) * (dy / 14);
  const bool line = r > 13.5 || std::fabs(dx) < 0.8 || std::fabs(dy) < 0.8 ||
                    std::fabs(std::fabs(dy) - 7) < 0.6 || std::fabs(meridian - 1) < 0.12;
  return line ? 0xFFFFFFFF : 0xFF1E88E5;
}

Icon draw(UINT id, std::uint32_t (*pixel)(int, int)) {
  Icon icon{id, kSize, {}};
  icon.pixels.reserve(kSize * kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      icon.pixels.push_back(pixel(x, y));
    }
  }
  return icon;
}

}  // namespace

const std::vector<Icon>& icons() {
  static const std::vector<Icon> all = {draw(IDR_MAINFRAME, robotPixel), draw(IDI_LOGIN, globePixel)};
  return all;
}

}  // namespace tuvi::framework
