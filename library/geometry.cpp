/*
 * Computes plane and space geometry on single-precision points: lengths, angles, areas, local
 * axes, intersections, clipping and polygon offsets. LineIntersect solves two endless lines and
 * serves clipping and the point-in-polygon test, while Line3DIntersect flattens its segments onto
 * a coordinate plane and lets LineLineIntersect classify them. Clipping takes one window edge at a
 * time through VisibleCode and EdgeCrossing. Nothing is kept between calls; the one order to
 * respect is that an axis matrix is built before points are converted with it. Clockwise is meant
 * with x to the right and y up.
 */
#include "geometry.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "helpers.h"

namespace {

constexpr float kPi = 3.1415927f;
// Below this the determinant of two segments' directions counts as parallel,
// and a point off a line by less counts as on it.
constexpr float kParallel = 0.001f;

float Sq(float v) { return v * v; }

// Keeps the low 16 bits of a count: 40000 becomes -25536, which the callers' lower limits then
// turn away.
int Count16(int count) { return static_cast<std::int16_t>(count); }

// True when a strictly lies between 0 and 1.
bool Inside01(float a) { return a > 0.0f && a < 1.0f; }

// Widens to double before subtracting, so the difference of two nearby large coordinates is not
// rounded again to float.
void Diff(const Point3F& a, const Point3F& b, double* out) {
  out[0] = static_cast<double>(a.x) - b.x;
  out[1] = static_cast<double>(a.y) - b.y;
  out[2] = static_cast<double>(a.z) - b.z;
}

double Length(const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// Parameters of P3 and P4 along the segment P1-P2, for collinear segments:
// measured along the segment's longer extent so that a vertical segment is
// judged along y. False when the segment has no length.
bool CollinearParams(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                     float* a, float* b) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  if (dx == 0.0f && dy == 0.0f) return false;
  // Dividing by the longer extent keeps the divisor away from zero once the test above has passed.
  if (std::fabs(dx) >= std::fabs(dy)) {
    *a = (x3 - x1) / dx;
    *b = (x4 - x1) / dx;
  } else {
    *a = (y3 - y1) / dy;
    *b = (y4 - y1) / dy;
  }
  return true;
}

// The point where the side a-b meets the line of a window edge, its z
// interpolated along the side (a polygon in a plane z = constant stays in
// it). The side crosses the edge line (one end visible, the other not), so it
// is never parallel to it; should the tolerance of LineIntersect still call
// it parallel (a side almost along the edge), the end point nearest the edge
// is moved onto the edge line.
Point3F EdgeCrossing(const Point3F& a, const Point3F& b, int edge, const ClipWindow& w) {
  Point3F s{}, e{};
  GetEgdeCoord(edge, &s, &e, w);
  Point3F out{0.0f, 0.0f, 0.0f};
  if (!LineIntersect(a.x, a.y, b.x, b.y, s.x, s.y, e.x, e.y, &out.x, &out.y)) {
    const bool vertical = edge == kEdgeLeft || edge == kEdgeRight;
    const Point3F& near = vertical ? (std::fabs(a.x - s.x) < std::fabs(b.x - s.x) ? a : b)
                                   : (std::fabs(a.y - s.y) < std::fabs(b.y - s.y) ? a : b);
    out.x = vertical ? s.x : near.x;
    out.y = vertical ? near.y : s.y;
  }
  const float dx = b.x - a.x, dy = b.y - a.y;
  // The parameter also runs along the longer extent. When both ends coincide in x and y, dx is 0
  // and t stays 0, so z is taken from a.
  const float t = std::fabs(dx) >= std::fabs(dy) ? (dx != 0.0f ? (out.x - a.x) / dx : 0.0f)
                                                 : (out.y - a.y) / dy;
  out.z = a.z + t * (b.z - a.z);
  return out;
}

}  // namespace

float Distance(float x1, float y1, float x2, float y2) {
  return std::sqrt(Sq(x2 - x1) + Sq(y2 - y1));
}

float Distance3D(float x1, float y1, float z1, float x2, float y2, float z2) {
  return std::sqrt(Sq(x2 - x1) + Sq(y2 - y1) + Sq(z2 - z1));
}

// The three components are worked out before any is stored, so out may be the same array as a or
// b.
void cross(const double* a, const double* b, double* out) {
  const double x = a[1] * b[2] - a[2] * b[1];
  const double y = a[2] * b[0] - a[0] * b[2];
  const double z = a[0] * b[1] - a[1] * b[0];
  out[0] = x;
  out[1] = y;
  out[2] = z;
}

// A vector of zero length is left as it is instead of being divided by zero; InSamePlane and
// GetLCSTransformation count on this for degenerate points.
void NormalizeVector(double* v) {
  const double len = Length(v);
  if (len == 0.0) return;
  for (int i = 0; i < 3; ++i) v[i] /= len;
}

// The expression is twice the signed area of the triangle, zero when the points lie on one line.
// It grows with the distances between the points, so the tolerance is one of area and not of
// distance.
int Collinear(float x1, float y1, float x2, float y2, float x3, float y3) {
  return AppEqual((y2 - y3) * x1 - (x2 - x3) * y1 + (y3 * x2 - y2 * x3), 0.0f);
}

// Angle in degrees at the second point, by the cosine rule with g as the side opposite it. For
// (1,0), (0,0), (0,1) the squares are g 2, h 1 and l 1, so the cosine is 0 and the angle 90. An
// arm of no length gives 0.
float IncludedAngle(float x1, float y1, float x2, float y2, float x3, float y3) {
  const float g = Distance(x1, y1, x3, y3);
  const float h = Distance(x2, y2, x3, y3);
  const float l = Distance(x1, y1, x2, y2);
  if (AppEqual(h, 0.0f) || AppEqual(l, 0.0f)) return 0.0f;
  // Rounding can carry the cosine of a straight angle just past -1 or 1.
  float c = (h * h + l * l - g * g) / (2.0f * l * h);
  c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
  const float m = std::acos(c);
  if (m == 0.0f) return 180.0f;
  return m * 180.0f / kPi;
}

// Direction from the first point to the second in degrees, counterclockwise from +x. The slope
// gives an angle from 0 to 90, which the signs of the differences move to its quadrant: (0,0) to
// (-1,1) gives 180 - 45 = 135. A line straight to the right gives 360 and not 0, which
// OffsetPolygon has to fold back.
float GetLineAngle(float x1, float y1, float x2, float y2) {
  const float base =
      AppEqual(x1, x2) ? 90.0f : std::atan(std::fabs((y2 - y1) / (x2 - x1))) * 180.0f / kPi;
  if (y2 > y1) return x1 >= x2 ? 180.0f - base : base;
  return x1 >= x2 ? 180.0f + base : 360.0f - base;
}

// Foot of the perpendicular from the point, found by projection. The returned t is not limited to
// the segment: for (0,0)-(10,0) and the point (15,3) it is 1.5 and the foot is (15,0). A segment
// of no length gives t = 0 and its first point.
float PerpendicularPointOnLine(float x1, float y1, float x2, float y2, float px, float py,
                               float* outX, float* outY) {
  float t = 0.0f;
  if (!AppEqual(Distance(x1, y1, x2, y2), 0.0f))
    t = ((y2 - y1) * (py - y1) + (x2 - x1) * (px - x1)) / (Sq(x2 - x1) + Sq(y2 - y1));
  if (outX) *outX = x1 + t * (x2 - x1);
  if (outY) *outY = y1 + t * (y2 - y1);
  return t;
}

float AreaTriangle(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                   float z3) {
  const float a = Distance3D(x1, y1, z1, x2, y2, z2);
  const float b = Distance3D(x2, y2, z2, x3, y3, z3);
  const float c = Distance3D(x3, y3, z3, x1, y1, z1);
  const float s = (a + b + c) / 2.0f;
  const float product = s * (s - a) * (s - b) * (s - c);
  // For a very thin triangle rounding can make Heron's product slightly negative; returning 0
  // keeps the square root from giving NaN.
  return product > 0.0f ? std::sqrt(product) : 0.0f;
}

float AreaPolygon(const Point3F* p, int count) {
  const int n = Count16(count);
  if (!p || n < 3) return 0.0f;
  float area = 0.0f;
  // Fans the polygon into triangles that all share p[0], so n corners give n - 2 triangles.
  for (int i = 1; i + 1 < n; ++i) {
    const float t = AreaTriangle(p[0].x, p[0].y, p[0].z, p[i].x, p[i].y, p[i].z, p[i + 1].x,
                                 p[i + 1].y, p[i + 1].z);
    // Triangles turning the other way are subtracted, which makes concave outlines come out right.
    // For (4,0), (1,1), (0,4), (0,0) the first triangle adds 4 and the second takes away 8; the
    // absolute value of the sum is 4.
    area += IsClockWiseOrNot(p[0], p[i], p[i + 1]) ? t : -t;
  }
  return std::fabs(area);
}

// Judges the turn by the z component of the triangle's unit normal, as seen from +z: upward is
// counterclockwise and gives 0. Points without a usable normal, such as three on one line, also
// give 0.
int IsClockWiseOrNot(Point3F a, Point3F b, Point3F c) {
  double m[9];
  if (!get_dir_cos(&a, &b, &c, m)) return 0;
  return m[8] > 0.0 ? 0 : 1;
}

// Sums the cross products of successive corners, which is twice the signed area in xy; z plays no
// part. A negative sum means clockwise, and a polygon without area gives 0.
int IsPolygonOrderClockWise(const Point3F* p, int count) {
  const int n = Count16(count);
  if (!p || n <= 0) return 0;
  float sum = 0.0f;
  for (int i = 0; i < n; ++i) {
    const Point3F& q = p[(i + 1) % n];
    sum += p[i].x * q.y - q.x * p[i].y;
  }
  return sum < 0.0f ? 1 : 0;
}

// Averages the corners and takes no account of area, so an extra corner on a side pulls the result
// towards it: a square from (0,0) to (2,2) with a corner added at (1,0) gives y = 4 / 5 = 0.8. No
// points give the origin.
void PolygonCentroid(Point3F* out, const Point3F* points, int count) {
  if (!out) return;
  Point3F sum{0.0f, 0.0f, 0.0f};
  if (!points || count <= 0) {
    *out = sum;
    return;
  }
  for (int i = 0; i < count; ++i) {
    sum.x += points[i].x;
    sum.y += points[i].y;
    sum.z += points[i].z;
  }
  const float n = static_cast<float>(count);
  *out = Point3F{sum.x / n, sum.y / n, sum.z / n};
}

// Builds three unit axes as the rows of m: x towards xPoint, z normal to the plane of the three
// points, and y in that plane on the side of planePoint. Returns 0 for points that coincide or lie
// on one line; m has then already been overwritten and must not be used.
int get_dir_cos(const Point3F* origin, const Point3F* xPoint, const Point3F* planePoint,
                double* m) {
  if (!origin || !xPoint || !planePoint || !m) return 0;
  double* r1 = m;
  double* r2 = m + 3;
  double* r3 = m + 6;
  Diff(*xPoint, *origin, r1);
  Diff(*planePoint, *origin, r2);
  cross(r1, r2, r3);
  // The second row held the direction to planePoint only until the normal was known; it now
  // becomes the y axis, square to the other two.
  cross(r3, r1, r2);
  for (double* r : {r1, r2, r3}) {
    const double len = Length(r);
    if (len < 1e-10) return 0;
    for (int i = 0; i < 3; ++i) r[i] /= len;
  }
  return 1;
}

int get_dir_cosine(const Point3F* origin, const Point3F* xPoint, const Point3F* planePoint,
                   double* m) {
  return get_dir_cos(origin, xPoint, planePoint, m);
}

// Gives the same axes as get_dir_cos but reports no failure: when origin and xPoint coincide, all
// nine numbers end up zero. The caller has to rule out such points.
void GetLCSTransformation(Point3F origin, Point3F xPoint, Point3F planePoint, double* m) {
  if (!m) return;
  double* u = m;
  double* v = m + 3;
  double* w = m + 6;
  Diff(xPoint, origin, u);
  NormalizeVector(u);
  Diff(planePoint, origin, v);
  NormalizeVector(v);
  cross(u, v, w);
  NormalizeVector(w);
  // No scaling is needed here, because w and u are already unit vectors at right angles.
  cross(w, u, v);
}

// The rows of m are the local axes, so each local coordinate is multiplied along its own row and
// the origin added. The coordinates are read first, so out and local may be the same point.
void LCS_2_WCS(Point3F* out, const Point3F* local, const double* m, const Point3F* origin) {
  if (!out || !local || !m || !origin) return;
  const double x = local->x, y = local->y, z = local->z;
  out->x = static_cast<float>(origin->x + x * m[0] + y * m[3] + z * m[6]);
  out->y = static_cast<float>(origin->y + x * m[1] + y * m[4] + z * m[7]);
  out->z = static_cast<float>(origin->z + x * m[2] + y * m[5] + z * m[8]);
}

// The inverse of LCS_2_WCS for axes of unit length at right angles: subtracts the origin, then
// projects onto each row. The caller's world point is itself shifted by the origin, so passing it
// a second time would shift it twice.
void WCS_2_LCS(Point3F* out, Point3F* world, const double* m, const Point3F* origin) {
  if (!out || !world || !m || !origin) return;
  world->x -= origin->x;
  world->y -= origin->y;
  world->z -= origin->z;
  const double x = world->x, y = world->y, z = world->z;
  out->x = static_cast<float>(x * m[0] + y * m[1] + z * m[2]);
  out->y = static_cast<float>(x * m[3] + y * m[4] + z * m[5]);
  out->z = static_cast<float>(x * m[6] + y * m[7] + z * m[8]);
}

// Takes one normal from the first segment and a further point, another from points 1, 3 and 4, and
// compares them. If both are exactly zero, as for four points along the x axis, they stay zero and
// the result is 1.
int InSamePlane(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                float z3, float x4, float y4, float z4) {
  const Point3F p1{x1, y1, z1}, p2{x2, y2, z2}, p3{x3, y3, z3}, p4{x4, y4, z4};
  auto zero = [](const double* v) {
    return AppEqual(static_cast<float>(v[0]), 0.0f) && AppEqual(static_cast<float>(v[1]), 0.0f) &&
           AppEqual(static_cast<float>(v[2]), 0.0f);
  };
  // (p - q) x (r - s)
  auto normal = [](const Point3F& p, const Point3F& q, const Point3F& r, const Point3F& s,
                   double* out) {
    double u[3], v[3];
    Diff(p, q, u);
    Diff(r, s, v);
    cross(u, v, out);
  };
  double na[3], nb[3];
  normal(p2, p1, p3, p1, na);
  // When the third point lies in line with the first segment the product vanishes, so the fourth
  // point is used to span the plane.
  if (zero(na)) normal(p2, p1, p4, p1, na);
  normal(p3, p1, p4, p3, nb);
  if (zero(nb)) normal(p4, p2, p3, p4, nb);
  NormalizeVector(na);
  NormalizeVector(nb);
  // The components are compared without their signs, since two normals of one plane may point
  // opposite ways.
  for (int i = 0; i < 3; ++i)
    if (!AppEqual(static_cast<float>(std::fabs(na[i])), static_cast<float>(std::fabs(nb[i]))))
      return 0;
  return 1;
}

// Intersects the endless lines through the two pairs of points by determinants; the crossing may
// lie outside both segments. For (0,0)-(4,0) and (1,-1)-(1,3), d is 16, m is 0 and o is -4, which
// gives (1,0). Parallel lines return 0 and leave the outputs untouched.
int LineIntersect(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                  float* outX, float* outY) {
  const float d = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
  if (AppEqual(d, 0.0f)) return 0;
  const float m = y1 * (x2 - x1) - (y2 - y1) * x1;
  const float o = y3 * (x4 - x3) - (y4 - y3) * x3;
  if (outX) *outX = ((x4 - x3) * m - o * (x2 - x1)) / d;
  if (outY) *outY = (m * (y4 - y3) - o * (y2 - y1)) / d;
  return 1;
}

// Classifies how two segments meet. The crossing goes to out whenever the directions are not
// parallel, even if it lies outside both segments; for parallel ones out is left alone.
int LineLineIntersect(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                      float y4, XYCOORD* out) {
  const float v = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
  if (std::fabs(v) > kParallel) {
    const float ua = ((y4 - y3) * (x3 - x1) - (x4 - x3) * (y3 - y1)) / v;
    const XYCOORD p{x1 + ua * (x2 - x1), y1 + ua * (y2 - y1)};
    // The crossing's parameter on the second segment, along its longer
    // extent (a nonzero determinant means that extent is not zero).
    const float ub = std::fabs(x4 - x3) >= std::fabs(y4 - y3) ? (p.x - x3) / (x4 - x3)
                                                              : (p.y - y3) / (y4 - y3);
    XYCOORD at = p;
    int code = kSegmentsMiss;
    // The ends themselves do not count as inside: (0,0)-(4,0) and (4,0)-(4,4) share a point, but
    // ua is 1 and ub is 0, so the code is kSegmentsMiss.
    if (Inside01(ua)) {
      code = Inside01(ub) ? kSegmentsCross : kOnFirstOnly;
    } else if (Inside01(ub)) {
      at = XYCOORD{x3 + ub * (x4 - x3), y3 + ub * (y4 - y3)};
      code = kOnSecondOnly;
    }
    if (out) *out = at;
    return code;
  }
  // The product is the distance of the third point from the first line times the length of the
  // first segment; if it is not near zero, the parallel lines are distinct.
  if (std::fabs((x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1)) >= kParallel) return kSegmentsApart;
  float w = 0.0f, l = 0.0f;
  if (!CollinearParams(x1, y1, x2, y2, x3, y3, x4, y4, &w, &l)) return kSegmentsApart;
  // Apart only when both ends lie beyond the same end of the first segment. Segments that just
  // touch, with parameters 1 and 2, count as overlapping, and so does a second segment that covers
  // the first.
  if ((w < 0.0f && l < 0.0f) || (w > 1.0f && l > 1.0f)) return kSegmentsApart;
  return kSegmentsOverlap;
}

// Returns 0 for segments that are not in one plane or have no length, otherwise a code as from
// LineLineIntersect. The two fractions tell where the crossing lies on each segment and stay 0 for
// the codes that the switch does not name.
int Line3DIntersect(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                    float z3, float x4, float y4, float z4, float /*notRead*/, float* t1,
                    float* t2) {
  float r1 = 0.0f, r2 = 0.0f;
  auto finish = [&](int code) {
    if (t1) *t1 = r1;
    if (t2) *t2 = r2;
    return code;
  };
  if (!InSamePlane(x1, y1, z1, x2, y2, z2, x3, y3, z3, x4, y4, z4)) return finish(0);
  // Projection onto xy, else yz, else xz: the first plane in which both
  // segments keep a length.
  const float p[4][3] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}, {x4, y4, z4}};
  static constexpr int kAxes[3][2] = {{0, 1}, {1, 2}, {0, 2}};
  int iu = 0, iv = 0;
  float len1 = 0.0f, len2 = 0.0f;
  bool found = false;
  // Both segments must keep a length in the same plane: (0,0,0)-(4,0,0) shrinks to a point in yz
  // and (1,0,-1)-(1,0,1) does in xy, so xz is used. Projection keeps the ratios along a segment,
  // so the fractions hold in space too.
  for (const auto& axes : kAxes) {
    iu = axes[0];
    iv = axes[1];
    len1 = Distance(p[0][iu], p[0][iv], p[1][iu], p[1][iv]);
    len2 = Distance(p[2][iu], p[2][iv], p[3][iu], p[3][iv]);
    if (!AppEqual(len1, 0.0f) && !AppEqual(len2, 0.0f)) {
      found = true;
      break;
    }
  }
  // A segment of no length has no direction to intersect along.
  if (!found) return finish(0);
  XYCOORD q[4];
  for (int i = 0; i < 4; ++i) q[i] = XYCOORD{p[i][iu], p[i][iv]};

  auto apart = [&](float XYCOORD::*c) {
    float lo = q[0].*c, hi = q[0].*c;
    for (const XYCOORD& v : q) {
      lo = std::fmin(lo, v.*c);
      hi = std::fmax(hi, v.*c);
    }
    const float s1 = std::fabs(q[1].*c - q[0].*c);
    const float s2 = std::fabs(q[3].*c - q[2].*c);
    // Compares the joint extent with the sum of the two extents plus 5 %. For 0 to 4 and 6 to 8 it
    // is 8 against 6.3, so they are apart.
    return hi - lo >= 1.05f * s1 + 1.05f * s2;
  };
  if (apart(&XYCOORD::x) && apart(&XYCOORD::y)) return finish(kSegmentsApart);

  XYCOORD at{0.0f, 0.0f};
  const int code =
      LineLineIntersect(q[0].x, q[0].y, q[1].x, q[1].y, q[2].x, q[2].y, q[3].x, q[3].y, &at);
  auto dist = [&](const XYCOORD& a) { return Distance(a.x, a.y, at.x, at.y); };
  // Distance fraction from a segment's start, negative when the crossing lies
  // nearer the start than the end (outside the segment: before its start).
  auto signedFraction = [&](const XYCOORD& s, const XYCOORD& e, float len) {
    const float f = dist(s) / len;
    // On a segment of length 4, a crossing 2 before the start gives -0.5 and one 2 past the end
    // gives 1.5.
    return dist(s) < dist(e) ? -f : f;
  };
  switch (code) {
    case kSegmentsCross:
      r1 = dist(q[0]) / len1;
      r2 = dist(q[2]) / len2;
      break;
    case kOnSecondOnly:
      r2 = dist(q[2]) / len2;
      r1 = signedFraction(q[0], q[1], len1);
      break;
    case kOnFirstOnly:
      r1 = dist(q[0]) / len1;
      r2 = signedFraction(q[2], q[3], len2);
      break;
    default:
      break;
  }
  return finish(code);
}

int MakeLowUpRect(float* x1, float* y1, float* x2, float* y2) {
  if (*x1 > *x2) swap(x1, x2);
  if (*y1 > *y2) swap(y1, y2);
  return 1;
}

// The corners may come in any order, as the local copies are sorted first. Points on the border
// count as inside.
int InRectRegion(float x1, float y1, float x2, float y2, XYCOORD a, XYCOORD b) {
  MakeLowUpRect(&x1, &y1, &x2, &y2);
  auto in = [&](const XYCOORD& p) { return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2; };
  return in(a) && in(b) ? 1 : 0;
}

// A point on the edge line counts as visible. Only one coordinate of e is read, so either end of
// the window edge will do.
int Visible(Point3F p, Point3F e, int edge) {
  switch (edge) {
    case kEdgeLeft: return p.x >= e.x;
    case kEdgeTop: return p.y <= e.y;
    case kEdgeRight: return p.x <= e.x;
    case kEdgeBottom: return p.y >= e.y;
    default: return 0;
  }
}

// Tells how the side from a to b meets one edge: 4 both ends visible, 2 only a (the side leaves),
// 1 only b (it enters), 3 neither. ClipLine and ClipPolygon branch on these numbers.
int VisibleCode(Point3F a, Point3F b, int edge, ClipWindow window) {
  Point3F s{0.0f, 0.0f, 0.0f}, e{0.0f, 0.0f, 0.0f};
  GetEgdeCoord(edge, &s, &e, window);
  const bool va = Visible(a, s, edge);
  const bool vb = Visible(b, s, edge);
  if (va && vb) return 4;
  if (va) return 2;
  if (vb) return 1;
  return 3;
}

// Both ends get z = 0, since only x and y of an edge are used. An unknown edge leaves start and
// end unchanged, so callers set them beforehand.
int GetEgdeCoord(int edge, Point3F* start, Point3F* end, ClipWindow w) {
  switch (edge) {
    case kEdgeLeft:
      *start = Point3F{w.xmin, w.ymin, 0.0f};
      *end = Point3F{w.xmin, w.ymax, 0.0f};
      break;
    case kEdgeTop:
      *start = Point3F{w.xmin, w.ymax, 0.0f};
      *end = Point3F{w.xmax, w.ymax, 0.0f};
      break;
    case kEdgeRight:
      *start = Point3F{w.xmax, w.ymin, 0.0f};
      *end = Point3F{w.xmax, w.ymax, 0.0f};
      break;
    case kEdgeBottom:
      *start = Point3F{w.xmin, w.ymin, 0.0f};
      *end = Point3F{w.xmax, w.ymin, 0.0f};
      break;
    default:
      break;
  }
  return 1;
}

int ClipLine(Point3F a, Point3F b, Point3F* outStart, Point3F* outEnd, ClipWindow window) {
  Point3F s = a, e = b;
  if (outStart) *outStart = s;
  if (outEnd) *outEnd = e;
  int code = 0;
  for (int edge = kEdgeLeft; edge <= kEdgeBottom; ++edge) {
    code = VisibleCode(a, b, edge, window);
    // An edge that hides both ends settles the matter: no part of the line can be in the window.
    if (code == 3) return 0;
    if (code == 1) s = EdgeCrossing(a, b, edge, window);
    if (code == 2) e = EdgeCrossing(a, b, edge, window);
    if (outStart) *outStart = s;
    if (outEnd) *outEnd = e;
  }
  return code;
}

// Cuts the polygon in place against one edge after another, each pass working on the result of the
// last. Clipping can add corners, so the caller's array needs room for kClipPolygonMax points.
// With x limited to 3, the triangle (0,0), (4,0), (0,4) becomes (0,0), (3,0), (3,1), (0,4).
int ClipPolygon(Point3F* points, int count, ClipWindow window) {
  if (!points || count <= 0) return 0;
  std::vector<Point3F> poly(points, points + count);
  std::vector<Point3F> next;
  for (int edge = kEdgeLeft; edge <= kEdgeBottom; ++edge) {
    next.clear();
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) {
      const Point3F& p = poly[i];
      const Point3F& q = poly[(i + 1) % n];
      switch (VisibleCode(p, q, edge, window)) {
        case 1:
          // Only the crossing is stored; the visible end q follows when it is the start of the
          // next side.
          next.push_back(EdgeCrossing(p, q, edge, window));
          break;
        case 2:
          next.push_back(p);
          next.push_back(EdgeCrossing(p, q, edge, window));
          break;
        case 4:
          next.push_back(p);
          break;
        default:
          break;
      }
    }
    // Too many corners give 0 with the caller's points untouched, as they are written only after
    // the last edge.
    if (next.size() > static_cast<std::size_t>(kClipPolygonMax)) return 0;
    poly.swap(next);
  }
  for (std::size_t i = 0; i < poly.size(); ++i) points[i] = poly[i];
  return static_cast<int>(poly.size());
}

// Counts the sides met by a horizontal line to the left of the point; an odd number means inside.
// In a square from (0,0) to (4,4) the point (2,1) meets the side at x = 0 but not the one at x =
// 4, so the count is 1.
int IsPointInBoundary(float px, float py, const XYCOORD* p, int count) {
  if (!p || count <= 0) return 0;
  int crossings = 0;
  for (int i = 0; i < count; ++i) {
    const XYCOORD& a = p[i];
    const XYCOORD& b = p[(i + 1) % count];
    XYCOORD at{0.0f, 0.0f};
    if (!LineIntersect(a.x, a.y, b.x, b.y, px, py, px + 1.0f, py, &at.x, &at.y)) continue;
    // LineIntersect treats the side as endless, so the crossing must also lie in the side's own
    // box.
    if (InRectRegion(a.x, a.y, b.x, b.y, at, at) && at.x < px) ++crossings;
  }
  return crossings % 2;
}

// Turns the points about (cx, cy), clockwise for a positive angle in degrees: (1,0) turned by 90
// about the origin goes to (0,-1). A zero angle returns 1; both a completed turn and unusable
// input return 0.
int RotatePointsDouble(XYCOORD* points, float cx, float cy, float angle, int count) {
  const float theta = angle * kPi / 180.0f;
  if (theta == 0.0f) return 1;
  const int n = Count16(count);
  if (!points || n <= 0) return 0;
  const float c = std::cos(theta);
  const float s = std::sin(theta);
  for (int i = 0; i < n; ++i) {
    const float dx = points[i].x - cx;
    const float dy = points[i].y - cy;
    points[i] = XYCOORD{cx + dx * c + dy * s, cy - dx * s + dy * c};
  }
  return 0;
}

// Moves each corner along the bisector of its two sides, in place, so that the sides shift by the
// offset; a positive offset goes inward for either order of the corners. In a counterclockwise
// square, corner (0,0) has side angles 0 and 90, so t is 45, d is 1 / 0.7071 = 1.414 and offset 1
// moves it to (1,1).
int OffsetPolygon(Point3F* points, int count, float offset) {
  if (!points || count <= 0) return 0;
  const int clockwise = IsPolygonOrderClockWise(points, count);
  // Kept because the first corner has already moved when the last one needs it as its neighbour.
  const Point3F first = points[0];
  Point3F previous = points[count - 1];
  int result = 0;
  auto angle = [](const Point3F& from, const Point3F& to) {
    const float a = GetLineAngle(from.x, from.y, to.x, to.y);
    return a == 360.0f ? 0.0f : a;
  };
  for (int i = 0; i < count; ++i) {
    const Point3F p = points[i];
    // Neighbours at their positions before this pass moved them.
    const Point3F& n = i + 1 < count ? points[i + 1] : first;
    const float a1 = angle(p, n);
    const float a2 = angle(p, previous);
    float s = a1 + a2;
    float base = 0.0f;
    if (clockwise) {
      if (a1 <= a2) s += 360.0f;
      base = a2;
    } else {
      // Lifts the sum past a full turn so that its half points between the sides: angles 270 and 0
      // give 630 / 2 = 315.
      if (a1 >= a2) s += 360.0f;
      base = a1;
    }
    const float t = s / 2.0f;
    // Set before the skip below, so that a corner that stays in place is still handed on as the
    // next one's neighbour.
    previous = p;
    // The bisector lies along a side where both sides run one way: no offset
    // point exists, the vertex stays.
    const float sine = std::sin((t - base) * 3.1415926535f / 180.0f);
    if (AppEqual(sine, 0.0f)) continue;
    const float d = offset / sine;
    XYCOORD moved{p.x + d, p.y};
    // The minus sign turns the clockwise rotation into a counterclockwise one, matching the angles
    // of GetLineAngle.
    result = RotatePointsDouble(&moved, p.x, p.y, -t, 1);
    points[i].x = moved.x;
    points[i].y = moved.y;
  }
  return result;
}

// Here t runs from -1 at the start to 1 at the end. The new end is the point at t and the new
// start its mirror image about the middle: from 0 to 10 with t = 0.5 they are 7.5 and 2.5.
Segment3F ParametricCoord(Segment3F seg, float t) {
  const Point3F& s = seg.start;
  const Point3F& e = seg.end;
  const Point3F m{((1.0f - t) * s.x + (1.0f + t) * e.x) / 2.0f,
                  ((1.0f - t) * s.y + (1.0f + t) * e.y) / 2.0f,
                  ((1.0f - t) * s.z + (1.0f + t) * e.z) / 2.0f};
  return Segment3F{Point3F{s.x + (e.x - m.x), s.y + (e.y - m.y), s.z + (e.z - m.z)}, m};
}

// Here t runs from 0 to 1, unlike in ParametricCoord; values outside that range extend the line.
void GetLineParametricPoint(Point3F* out, Segment3F seg, float t) {
  if (!out) return;
  const Point3F& s = seg.start;
  const Point3F& e = seg.end;
  *out = Point3F{s.x + t * (e.x - s.x), s.y + t * (e.y - s.y), s.z + t * (e.z - s.z)};
}

namespace {
// Weights of four corners for xi and eta from -1 to 1, in the order (-1,-1), (1,-1), (1,1),
// (-1,1). They add up to 1, and at the middle each is 0.25; nodes listed in another order would
// give a twisted surface.
void BilinearWeights(float xi, float eta, float* w) {
  w[0] = (1.0f - xi) * (1.0f - eta) / 4.0f;
  w[1] = (1.0f + xi) * (1.0f - eta) / 4.0f;
  w[2] = (1.0f + xi) * (1.0f + eta) / 4.0f;
  w[3] = (1.0f - xi) * (1.0f + eta) / 4.0f;
}
}  // namespace

// Blends exactly four nodes into one point. The sum is built apart from out, so out may be one of
// the nodes.
void LinearCoord(Point3F* out, const Point3F* nodes, float xi, float eta) {
  if (!out || !nodes) return;
  float w[4];
  BilinearWeights(xi, eta, w);
  Point3F r{0.0f, 0.0f, 0.0f};
  for (int i = 0; i < 4; ++i) {
    r.x += w[i] * nodes[i].x;
    r.y += w[i] * nodes[i].y;
    r.z += w[i] * nodes[i].z;
  }
  *out = r;
}

// The plane counterpart of LinearCoord, with the same node order; without nodes it gives the
// origin.
XYCOORD LinearParametricCoord(const XYCOORD* nodes, float xi, float eta) {
  XYCOORD r{0.0f, 0.0f};
  if (!nodes) return r;
  float w[4];
  BilinearWeights(xi, eta, w);
  for (int i = 0; i < 4; ++i) {
    r.x += w[i] * nodes[i].x;
    r.y += w[i] * nodes[i].y;
  }
  return r;
}
