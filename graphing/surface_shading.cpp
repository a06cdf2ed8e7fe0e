/*
 * Gives every mesh sample a colour for the lit styles. ShadeSurface places the eye and the light
 * at their angles and distances from the box centre and asks Intensity for the light each cell
 * receives. It then scales those values by the brightest cell, adds the ambient share and mixes
 * the fill and light colours with MixColour. The colour getters replace an automatic (negative)
 * colour with a fixed default.
 */
#include "graphing/surface_shading.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "graphing/axis3d.h"

namespace orvella {

namespace {

constexpr double kDiffuse = 0.75;
constexpr double kSpecular = 0.2;

Point3 operator-(const Point3& a, const Point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point3 operator*(double k, const Point3& a) { return {k * a.x, k * a.y, k * a.z}; }
double Dot(const Point3& a, const Point3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point3 Cross(const Point3& a, const Point3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(const Point3& a) { return std::sqrt(Dot(a, a)); }
Point3 Normalised(const Point3& a) {
  const double length = Length(a);
  return length > 0.0 ? (1.0 / length) * a : Point3{};
}

Point3 Position(const SurfacePoint& p) { return {p.x, p.y, p.z}; }

// A point at `distance` in the direction (theta about z, phi from z), from the centre.
Point3 FromAngles(double theta, double phi, double distance) {
  return {distance * std::sin(phi) * std::cos(theta), distance * std::sin(phi) * std::sin(theta),
          distance * std::cos(phi)};
}

std::int32_t Concrete(std::int32_t colour, std::int32_t fallback) {
  // Any negative colour counts as automatic and takes the fallback.
  return colour < 0 ? fallback : colour;
}

// The light falling on the cell that starts at sample (i, j), seen from `eye`.
double Intensity(const CSurface3D& s, int i, int j, const Point3& eye, const Point3& light) {
  const SurfacePoint& sample = s.Sample(i, j);
  const SurfacePoint& below = s.Sample(i + 1, j);
  const SurfacePoint& beside = s.Sample(i, j + 1);
  // A cell touching an invalid sample is never drawn; its colour only must not spread NaN.
  if (sample.invalid || below.invalid || beside.invalid) return 0.0;
  const Point3 p = Position(sample);
  // The normal comes from the edges towards the next row and the next column; the flip below turns
  // it to the eye's side, so the side the viewer sees is the one lit.
  Point3 normal = Normalised(Cross(Position(below) - p, Position(beside) - p));
  const Point3 toEye = Normalised(eye - p);
  if (Dot(normal, toEye) < 0.0) normal = -1.0 * normal;
  const Point3 lightRay = light - p;
  const double distance = Length(lightRay);
  // A light on the sample gives distance 0 and an infinite or NaN direction, which the test on d
  // turns into 0.
  const Point3 toLight = (1.0 / distance) * lightRay;
  const double d = Dot(normal, toLight);
  if (!(d >= 0.0)) return 0.0;  // facing away, or the light on the surface
  // The light direction mirrored about the normal; r is the cosine between that reflection and the
  // direction to the eye.
  const Point3 reflected = (2.0 * d) * normal - toLight;
  const double r = Dot(reflected, toEye);
  const double r5 = r * r * r * r * r;  // r^10 without pow: this runs for every sample
  // The tenth power is even, so without the sign test a reflection pointing away from the eye
  // would shine as well.
  const double specular = r >= 0.0 ? kSpecular * r5 * r5 : 0.0;
  // Falls off with the distance itself, not its square.
  const double intensity = (kDiffuse * d + specular) / distance;
  return std::isfinite(intensity) ? intensity : 0.0;
}

}  // namespace

std::int32_t SurfaceLineColour(const CSurface3D& s) { return Concrete(s.Colour(), kColourBlack); }
std::int32_t SurfaceFillColour(const CSurface3D& s) {
  return Concrete(s.FillColour(), kColourBlue);
}
std::int32_t SurfaceLightColour(const CSurface3D& s) {
  return Concrete(s.LightColour(), kColourWhite);
}

std::int32_t MixColour(std::int32_t fill, std::int32_t light, int j) {
  std::int32_t mixed = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int f = (fill >> shift) & 0xff;
    const int l = (light >> shift) & 0xff;
    // Each byte mixes separately and bits above the third byte are dropped: f = 0, l = 255, j =
    // 128 gives (0 * 127 + 255 * 128) / 255 = 128.
    mixed |= ((f * (255 - j) + l * j) / 255) << shift;
  }
  return mixed;
}

void ShadeSurface(CSurface3D& s, int ambientPercent) {
  const int n = s.Rows();
  if (s.HasMesh() && n >= 2) {
    const double ambient = ambientPercent / 100.0;
    const Point3 eye = FromAngles(s.ViewTheta(), s.ViewPhi(), s.ViewMu());
    const Point3 light = FromAngles(s.LightTheta(), s.LightPhi(), s.LightMu());
    // An n by n table, indexed by Rows() in both directions; only cells with i and j below n - 1
    // have their own intensity.
    std::vector<double> intensity(static_cast<std::size_t>(n) * n, 0.0);
    auto at = [n, &intensity](int i, int j) -> double& {
      return intensity[static_cast<std::size_t>(i) * n + j];
    };
    double maximum = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
      for (int j = 0; j + 1 < n; ++j) {
        at(i, j) = Intensity(s, i, j, eye, light);
        maximum = std::max(maximum, at(i, j));
      }
    }
    // The column is copied before the row, so the last corner sample takes the value of cell (n -
    // 2, n - 2).
    for (int i = 0; i + 1 < n; ++i) at(i, n - 1) = at(i, n - 2);
    for (int j = 0; j < n; ++j) at(n - 1, j) = at(n - 2, j);
    const std::int32_t fill = SurfaceFillColour(s);
    const std::int32_t lightColour = SurfaceLightColour(s);
    // The light's share of a sample's colour; none anywhere when no cell faces the light.
    auto share = [&](double intensity) {
      if (!(maximum > 0.0)) return 0;
      // With ambient 20% and half the brightest intensity, lit = 0.2 + 0.8 * 0.5 = 0.6 and the
      // share is 153.
      const double lit = ambient + (1.0 - ambient) * intensity / maximum;
      // The brightest cell gives 256, capped at 255, so it takes the light colour exactly.
      return static_cast<int>(std::min(255.0, 256.0 * lit));
    };
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        s.Sample(i, j).colour = MixColour(fill, lightColour, share(at(i, j)));
      }
    }
  }
  // Cleared even without a mesh or with fewer than two rows, so the stage does not run again until
  // a flag is set anew.
  s.ClearNeedShading();
  s.ClearAppearanceChanged();
}

}  // namespace orvella
