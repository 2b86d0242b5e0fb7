#include "tools/screens/BoxGlyphs.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace screens {
namespace {

// The weight of each arm from the cell's centre: 0 none, 1 single, 2 double.
struct Arms {
  int Up, Down, Left, Right;
};

constexpr int FirstLine = 0xB3;
constexpr std::array<Arms, 0xDA - FirstLine + 1> LineArms = {{
    {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 2, 0}, {2, 2, 1, 0}, {0, 2, 1, 0},  // B3 .. B7
    {0, 1, 2, 0}, {2, 2, 2, 0}, {2, 2, 0, 0}, {0, 2, 2, 0}, {2, 0, 2, 0},  // B8 .. BC
    {2, 0, 1, 0}, {1, 0, 2, 0}, {0, 1, 1, 0}, {1, 0, 0, 1}, {1, 0, 1, 1},  // BD .. C1
    {0, 1, 1, 1}, {1, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}, {1, 1, 0, 2},  // C2 .. C6
    {2, 2, 0, 1}, {2, 0, 0, 2}, {0, 2, 0, 2}, {2, 0, 2, 2}, {0, 2, 2, 2},  // C7 .. CB
    {2, 2, 0, 2}, {0, 0, 2, 2}, {2, 2, 2, 2}, {1, 0, 2, 2}, {2, 0, 1, 1},  // CC .. D0
    {0, 1, 2, 2}, {0, 2, 1, 1}, {2, 0, 0, 1}, {1, 0, 0, 2}, {0, 1, 0, 2},  // D1 .. D5
    {0, 2, 0, 1}, {2, 2, 1, 1}, {1, 1, 2, 2}, {1, 0, 1, 0}, {0, 1, 0, 1},  // D6 .. DA
}};

constexpr double Gap = 3;  // half the distance between the lines of a double arm

// One arm seen as if it ran right from the centre: `along` its weight, `opposite` the arm
// across the centre, `sideA` and `sideB` the arms on either side. Each line is an offset
// across the arm and where along it the line starts (the centre is 0), so that double lines
// meet at corners and single lines at the nearest line they join.
struct ArmLine {
  double Across, Start;
};

int ArmLines(int along, int opposite, int sideA, int sideB, std::array<ArmLine, 2>& lines) {
  if (along == 1) {
    double start = 0;
    if (std::max(sideA, sideB) == 2) start = sideA != 0 && sideB != 0 ? Gap : -Gap;
    lines[0] = {0, start};
    return 1;
  }
  auto start = [&](int near, int far) {
    if (near != 0) return near == 2 ? Gap : 0.0;
    if (opposite == 2) return 0.0;
    return far == 2 ? -Gap : 0.0;
  };
  lines[0] = {-Gap, start(sideA, sideB)};
  lines[1] = {Gap, start(sideB, sideA)};
  return 2;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string DrawLines(const Arms& arms, int x, int y, const std::string& colour) {
  const double cx = x + CellWidth / 2.0;
  const double cy = y + CellHeight / 2.0;
  std::string path;
  auto segment = [&](double x1, double y1, double x2, double y2) {
    // Appended piece by piece: g++ 12 warns falsely of overlap on a chain of temporaries.
    path += 'M';
    path += Number(x1);
    path += ' ';
    path += Number(y1);
    path += 'L';
    path += Number(x2);
    path += ' ';
    path += Number(y2);
  };
  std::array<ArmLine, 2> lines{};
  // Right and left run along x with the up arm on side A; down and up along y with the left.
  struct Way {
    int Along, Opposite, SideA, SideB, Dx, Dy;
  };
  const Way ways[] = {{arms.Right, arms.Left, arms.Up, arms.Down, 1, 0},
                      {arms.Left, arms.Right, arms.Up, arms.Down, -1, 0},
                      {arms.Down, arms.Up, arms.Left, arms.Right, 0, 1},
                      {arms.Up, arms.Down, arms.Left, arms.Right, 0, -1}};
  for (const Way& way : ways) {
    if (way.Along == 0) continue;
    const int count = ArmLines(way.Along, way.Opposite, way.SideA, way.SideB, lines);
    const double end = way.Dx != 0 ? CellWidth / 2.0 : CellHeight / 2.0;
    for (int i = 0; i < count; ++i) {
      const ArmLine& line = lines[i];
      if (way.Dx != 0) {
        segment(cx + way.Dx * line.Start, cy + line.Across, cx + way.Dx * end, cy + line.Across);
      } else {
        segment(cx + line.Across, cy + way.Dy * line.Start, cx + line.Across, cy + way.Dy * end);
      }
    }
  }
  return "<path d=\"" + path + "\" stroke=\"" + colour +
         "\" stroke-width=\"2\" stroke-linecap=\"square\" shape-rendering=\"crispEdges\" "
         "fill=\"none\"/>";
}

std::string Rect(double x, double y, double width, double height, const std::string& fill) {
  return "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) +
         "\" height=\"" + Number(height) + "\" fill=\"" + fill + "\"/>";
}

}  // namespace

std::string ShadeId(std::uint8_t code, const std::string& colour) {
  return "shade" + std::to_string(code - 0xAF) + "-" + colour.substr(1);
}

// Dots of two by two pixels on a four by four tile: one of four squares lit for the light
// shade, two for the medium, three for the dark.
std::string DefineShade(std::uint8_t code, const std::string& colour) {
  static constexpr int Squares[][2] = {{0, 0}, {2, 2}, {2, 0}};
  std::string pattern = "<pattern id=\"" + ShadeId(code, colour) +
                        "\" width=\"4\" height=\"4\" patternUnits=\"userSpaceOnUse\">";
  for (int i = 0; i <= code - 0xB0; ++i) {
    pattern += Rect(Squares[i][0], Squares[i][1], 2, 2, colour);
  }
  return pattern + "</pattern>";
}

std::string DrawLineOrBlock(std::uint8_t code, int x, int y, const std::string& colour) {
  constexpr double W = CellWidth;
  constexpr double H = CellHeight;
  switch (code) {
    case 0xB0:
    case 0xB1:
    case 0xB2:
      return Rect(x, y, W, H, "url(#" + ShadeId(code, colour) + ")");
    case 0xDB:
      return Rect(x, y, W, H, colour);
    case 0xDC:
      return Rect(x, y + H / 2, W, H / 2, colour);
    case 0xDD:
      return Rect(x, y, W / 2, H, colour);
    case 0xDE:
      return Rect(x + W / 2, y, W / 2, H, colour);
    case 0xDF:
      return Rect(x, y, W, H / 2, colour);
    default:
      break;
  }
  if (code < FirstLine || code > 0xDA) return {};
  return DrawLines(LineArms[code - FirstLine], x, y, colour);
}

}  // namespace screens
