/*
 * Checks plane and space geometry routines against small figures whose results can be worked out
 * by hand. The routines take plain coordinates or point arrays and hand results back through
 * pointers or in place, so many tests preset the outputs to values that a correct call must
 * overwrite. Degenerate input, such as coincident points, segments of no length or collinear axes,
 * has to give a defined result and no NaN. The clipping tests share one window builder, and an
 * area formula written here serves as a second opinion on clipped polygons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry.h"

namespace {

ClipWindow Window(float xmin, float ymin, float xmax, float ymax) {
  // Value initialisation zeroes whatever other fields the window has, so that no test depends on
  // leftover memory.
  ClipWindow w{};
  w.xmin = xmin;
  w.ymin = ymin;
  w.xmax = xmax;
  w.ymax = ymax;
  return w;
}

// Area by the shoelace formula, independent of the routines under test.
float Shoelace(const Point3F* p, int n) {
  float s = 0.0f;
  // The index wraps at n to include the closing side. Just x and y are used, and the absolute
  // value makes the point order irrelevant.
  for (int i = 0; i < n; ++i) s += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
  return std::fabs(s) / 2.0f;
}

TEST(Distances, PlaneAndSpace) {
  EXPECT_FLOAT_EQ(Distance(1, 1, 4, 5), 5.0f);
  // The differences are 2, 3 and 6, and 4 + 9 + 36 = 49 = 7 x 7.
  EXPECT_FLOAT_EQ(Distance3D(1, 2, 3, 3, 5, 9), 7.0f);
  EXPECT_FLOAT_EQ(AreaTriangle(0, 0, 0, 4, 0, 0, 0, 3, 0), 6.0f);
  EXPECT_FLOAT_EQ(AreaTriangle(0, 0, 0, 1, 1, 1, 2, 2, 2), 0.0f);
}

TEST(Vectors, CrossAndNormalise) {
  double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3];
  // The product is right-handed: x cross y gives +z. Swapping the arguments would give -z.
  cross(x, y, z);
  EXPECT_EQ(std::vector<double>(z, z + 3), (std::vector<double>{0, 0, 1}));
  double v[3] = {3, 4, 0};
  NormalizeVector(v);
  EXPECT_DOUBLE_EQ(v[0], 0.6);
  EXPECT_DOUBLE_EQ(v[1], 0.8);
  // A zero vector has no direction: it stays zero instead of becoming NaN.
  double zero[3] = {0, 0, 0};
  NormalizeVector(zero);
  EXPECT_EQ(std::vector<double>(zero, zero + 3), (std::vector<double>{0, 0, 0}));
}

TEST(GetLineAngle, AllQuadrantsCounterClockwiseFromX) {
  struct Case {
    float x2, y2, angle;
  } cases[] = {{1, 1, 45},     {0, 1, 90},    {-1, 1, 135}, {-1, 0, 180},
               {-1, -1, 225},  {0, -1, 270},  {1, -1, 315}, {1, 0, 360},
               {2, 2 * std::sqrt(3.0f), 60}};
  // Angles lie above 0 and up to 360: a line along +x is reported as 360, not 0, which callers
  // comparing with 0 must allow for.
  for (const Case& c : cases)
    EXPECT_NEAR(GetLineAngle(0, 0, c.x2, c.y2), c.angle, 1e-4) << c.x2 << "," << c.y2;
}

TEST(IncludedAngle, RightAndStraightAngles) {
  // Point 2 is the vertex. Directions to points 1 and 3 that coincide give 180 like opposite ones,
  // so the result does not tell a straight line from one that folds back.
  EXPECT_NEAR(IncludedAngle(1, 0, 0, 0, 0, 1), 90.0f, 1e-4);
  // Point 2 in the middle (acos of -1) and at an end (acos of 1): both 180.
  EXPECT_FLOAT_EQ(IncludedAngle(0, 0, 1, 0, 2, 0), 180.0f);
  EXPECT_FLOAT_EQ(IncludedAngle(2, 0, 0, 0, 1, 0), 180.0f);
  // Point 2 on point 1 leaves no direction.
  EXPECT_FLOAT_EQ(IncludedAngle(3, 3, 3, 3, 5, 1), 0.0f);
}

TEST(IncludedAngle, StraightLinesWithUnevenCoordinatesGiveNoNaN) {
  // Rounding carries the cosine of some of these just past -1.
  for (int k = 1; k < 200; ++k) {
    // The three points lie on one line through the origin with point 2 between the others. k
    // starts at 1 because 0 would put all of them on the same spot.
    const float a = 0.37f * k, b = 1.13f * k;
    const float angle = IncludedAngle(-a, -b, 0.1f * a, 0.1f * b, a * 3.3f, b * 3.3f);
    ASSERT_FALSE(std::isnan(angle)) << k;
    // The tolerance is wide because acos is steep near -1: an error of 1e-7 in the cosine already
    // shifts the angle by about 0.026 degrees.
    EXPECT_NEAR(angle, 180.0f, 0.1f) << k;
  }
}

TEST(PerpendicularPointOnLine, FootAndParameter) {
  float x = 0, y = 0;
  // The result is the foot's position along the line as a fraction of its length: x = 1 on a line
  // from 0 to 4 gives 0.25.
  EXPECT_FLOAT_EQ(PerpendicularPointOnLine(0, 0, 4, 0, 1, 3, &x, &y), 0.25f);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(y, 0.0f);
  EXPECT_FLOAT_EQ(PerpendicularPointOnLine(0, 0, 2, 2, 2, 0, &x, &y), 0.5f);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(y, 1.0f);
  // Coincident line points: the first point, no division by zero.
  EXPECT_FLOAT_EQ(PerpendicularPointOnLine(2, 3, 2, 3, 7, 7, &x, &y), 0.0f);
  EXPECT_FLOAT_EQ(x, 2.0f);
  EXPECT_FLOAT_EQ(y, 3.0f);
}

TEST(Orientation, TrianglesPolygonsAndCollinearity) {
  const Point3F o{0, 0, 0}, ex{1, 0, 0}, ey{0, 1, 0}, far{2, 0, 0};
  // A result of 0 means "not clockwise": it covers both counter-clockwise points and points in a
  // line, so it does not prove an orientation.
  EXPECT_EQ(IsClockWiseOrNot(o, ex, ey), 0);
  EXPECT_EQ(IsClockWiseOrNot(o, ey, ex), 1);
  EXPECT_EQ(IsClockWiseOrNot(o, ex, far), 0);  // in a line
  const Point3F ccw[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const Point3F cw[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  EXPECT_EQ(IsPolygonOrderClockWise(ccw, 4), 0);
  EXPECT_EQ(IsPolygonOrderClockWise(cw, 4), 1);
  EXPECT_EQ(Collinear(0, 0, 1, 1, 2, 2), 1);
  EXPECT_EQ(Collinear(0, 0, 1, 1, 2, 3), 0);
}

TEST(AreaPolygon, ConvexAndConcaveInEitherOrder) {
  struct Case {
    const char* name;
    std::vector<Point3F> points;
    float area;
  } cases[] = {
      {"unit square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1.0f},
      {"unit square clockwise", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, 1.0f},
      {"L shape", {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}, 3.0f},
      // The fan's second triangle turns the other way and is subtracted.
      {"dart", {{0, 0, 0}, {2, 1, 0}, {0, 2, 0}, {1, 1, 0}}, 1.0f},
      {"two points", {{0, 0, 0}, {5, 5, 0}}, 0.0f},
  };
  // The area is a signed sum of triangles fanned out from the first point, made positive at the
  // end. For the dart the triangles are 2 and -1, which leaves 1; adding absolute areas would give
  // 3.
  for (const Case& c : cases)
    EXPECT_NEAR(AreaPolygon(c.points.data(), static_cast<int>(c.points.size())), c.area, 1e-5)
        << c.name;
}

TEST(PolygonCentroid, MeanOfThePoints) {
  const Point3F p[] = {{0, 0, 0}, {4, 0, 2}, {4, 4, 4}, {0, 4, 2}};
  Point3F c{9, 9, 9};
  // This is the mean of the vertices, not the centre of the area: z is (0 + 2 + 4 + 2) / 4 = 2.
  // With no points the result is set to zero instead of dividing by the count.
  PolygonCentroid(&c, p, 4);
  EXPECT_FLOAT_EQ(c.x, 2.0f);
  EXPECT_FLOAT_EQ(c.y, 2.0f);
  EXPECT_FLOAT_EQ(c.z, 2.0f);
  PolygonCentroid(&c, p, 0);
  EXPECT_FLOAT_EQ(c.x, 0.0f);
}

void ExpectRows(const double* m, std::vector<double> rows) {
  // The nine elements are read row by row, each row being one local axis in world coordinates.
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(m[i], rows[i], 1e-9) << "element " << i;
}

TEST(LocalAxes, DirectionCosinesAndTransformations) {
  const Point3F origin{1, 2, 3}, onX{1, 4, 3}, inPlane{-5, 7, 3};
  double m[9], n[9], k[9];
  // The x axis is the direction from origin to onX, (0, 2, 0) made unit length. The offset (-6, 5,
  // 0) of inPlane loses its part along x and gives y = (-1, 0, 0); z is x cross y = (0, 0, 1). All
  // three routines must agree on this.
  ASSERT_EQ(get_dir_cos(&origin, &onX, &inPlane, m), 1);
  ExpectRows(m, {0, 1, 0, -1, 0, 0, 0, 0, 1});
  ASSERT_EQ(get_dir_cosine(&origin, &onX, &inPlane, n), 1);
  ExpectRows(n, {0, 1, 0, -1, 0, 0, 0, 0, 1});
  GetLCSTransformation(origin, onX, inPlane, k);
  ExpectRows(k, {0, 1, 0, -1, 0, 0, 0, 0, 1});

  const Point3F local{2, 1, 5};
  Point3F world{}, back{};
  // The local values weight the rows, then the origin is added: (1, 2, 3) + 2 x (0, 1, 0) + 1 x
  // (-1, 0, 0) + 5 x (0, 0, 1) = (0, 4, 8).
  LCS_2_WCS(&world, &local, m, &origin);
  EXPECT_FLOAT_EQ(world.x, 0.0f);
  EXPECT_FLOAT_EQ(world.y, 4.0f);
  EXPECT_FLOAT_EQ(world.z, 8.0f);
  // The origin is subtracted from the world point in place before the rows are applied. A caller
  // that needs the point afterwards has to pass a copy.
  WCS_2_LCS(&back, &world, m, &origin);
  EXPECT_FLOAT_EQ(back.x, 2.0f);
  EXPECT_FLOAT_EQ(back.y, 1.0f);
  EXPECT_FLOAT_EQ(back.z, 5.0f);
  // The world point is left as its offset from the origin.
  EXPECT_FLOAT_EQ(world.x, -1.0f);
  EXPECT_FLOAT_EQ(world.y, 2.0f);
  EXPECT_FLOAT_EQ(world.z, 5.0f);
}

TEST(LocalAxes, PointsInALineHaveNoAxes) {
  const Point3F a{0, 0, 0}, b{1, 1, 1}, c{3, 3, 3};
  double m[9];
  EXPECT_EQ(get_dir_cos(&a, &b, &c, m), 0);
  // No particular axes are expected here, just numbers that will not spread NaN into later
  // transformations.
  GetLCSTransformation(a, b, c, m);
  for (double v : m) EXPECT_FALSE(std::isnan(v));
}

TEST(InSamePlane, FlatTiltedAndSkew) {
  EXPECT_EQ(InSamePlane(0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0), 1);
  EXPECT_EQ(InSamePlane(0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1), 1);  // the plane z = x
  EXPECT_EQ(InSamePlane(0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1), 0);
}

TEST(LineIntersect, InfiniteLines) {
  float x = -1, y = -1;
  EXPECT_EQ(LineIntersect(0, 0, 2, 2, 0, 2, 2, 0, &x, &y), 1);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(y, 1.0f);
  // Beyond both segments: the lines still meet.
  EXPECT_EQ(LineIntersect(0, 0, 1, 0, 5, 1, 5, 2, &x, &y), 1);
  EXPECT_FLOAT_EQ(x, 5.0f);
  EXPECT_FLOAT_EQ(y, 0.0f);
  EXPECT_EQ(LineIntersect(0, 0, 1, 0, 0, 1, 1, 1, &x, &y), 0);
}

struct SegmentCase {
  const char* name;
  float x1, y1, x2, y2, x3, y3, x4, y4;
  int code;
  float px, py;  // checked for codes 0 to 3
};

// Codes 0 to 3 say where the crossing point lies: 1 is inside the first segment alone, 2 inside
// the second alone, 3 inside both and 0 inside neither. An end point does not count as inside, so
// touching at the first's start gives 2. Code 4 is collinear with overlap, and 5 stands for
// parallel, collinear apart or a first segment of no length.
const SegmentCase kSegmentCases[] = {
    {"cross", 0, 0, 2, 0, 1, -1, 1, 1, 3, 1, 0},
    {"on second only", 0, 0, 1, 0, 2, -1, 2, 1, 2, 2, 0},
    {"on first only", 0, 0, 2, 0, 1, 1, 1, 3, 1, 1, 0},
    {"on neither", 0, 0, 1, 0, 3, 1, 3, 2, 0, 3, 0},
    {"touching at the first's start", 0, 0, 2, 0, 0, -1, 0, 1, 2, 0, 0},
    {"parallel apart", 0, 0, 1, 0, 0, 1, 1, 1, 5, 0, 0},
    {"collinear overlapping", 0, 0, 2, 0, 1, 0, 3, 0, 4, 0, 0},
    {"collinear apart", 0, 0, 1, 0, 2, 0, 3, 0, 5, 0, 0},
    {"vertical collinear overlapping", 0, 0, 0, 2, 0, 1, 0, 3, 4, 0, 0},
    {"vertical collinear apart", 0, 0, 0, 1, 0, 2, 0, 3, 5, 0, 0},
    {"vertical collinear containing", 5, 0, 5, 10, 5, 2, 5, 3, 4, 0, 0},
    {"first of no length", 1, 1, 1, 1, 0, 0, 2, 2, 5, 0, 0},
};

TEST(LineLineIntersect, PositionCodesAndPoints) {
  for (const SegmentCase& c : kSegmentCases) {
    XYCOORD p{-99, -99};
    EXPECT_EQ(LineLineIntersect(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &p), c.code)
        << c.name;
    // Codes 4 and 5 have no single crossing point, so the output is not compared for them. Code 0
    // does have one, outside both segments.
    if (c.code <= 3) {
      EXPECT_FLOAT_EQ(p.x, c.px) << c.name;
      EXPECT_FLOAT_EQ(p.y, c.py) << c.name;
    }
  }
}

TEST(Line3DIntersect, CodesAndParameters) {
  struct Case {
    const char* name;
    float p[12];
    int code;
    float t1, t2;
  } cases[] = {
      {"cross in xy", {0, 0, 0, 2, 0, 0, 1, -1, 0, 1, 1, 0}, 3, 0.5f, 0.5f},
      {"cross in xz", {0, 0, 0, 2, 0, 0, 1, 0, -1, 1, 0, 1}, 3, 0.5f, 0.5f},
      {"cross in yz", {0, 0, 0, 0, 4, 0, 0, 1, -1, 0, 1, 3}, 3, 0.25f, 0.25f},
      {"before the first's start", {2, 0, 0, 4, 0, 0, 1, -1, 0, 1, 1, 0}, 2, -0.5f, 0.5f},
      {"beyond the second's end", {0, 0, 0, 2, 0, 0, 1, 3, 0, 1, 1, 0}, 1, 0.5f, 1.5f},
      {"before the second's start", {0, 0, 0, 2, 0, 0, 1, 1, 0, 1, 3, 0}, 1, 0.5f, -0.5f},
      {"skew", {0, 0, 0, 2, 0, 0, 1, -1, 1, 1, 1, 1}, 0, 0, 0},
      {"far apart", {0, 0, 0, 1, 0, 0, 5, 5, 0, 6, 6, 0}, 5, 0, 0},
      {"first of no length", {1, 1, 0, 1, 1, 0, 0, 0, 0, 2, 2, 0}, 0, 0, 0},
      {"second of no length", {0, 0, 0, 2, 2, 0, 1, 1, 0, 1, 1, 0}, 0, 0, 0},
  };
  // The parameters are fractions along each segment, and a value outside 0 to 1 shows on which
  // side the crossing lies: a second segment from y = 3 to y = 1 reaches y = 0 at 1.5. The
  // crossings lie in three different coordinate planes because a solution from x and y alone fails
  // for the other two.
  for (const Case& c : cases) {
    const float* p = c.p;
    float t1 = -9, t2 = -9;
    EXPECT_EQ(Line3DIntersect(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10],
                              p[11], 0.0f, &t1, &t2),
              c.code)
        << c.name;
    // Skew, distant and zero-length pairs must set both parameters to 0. A segment of no length
    // gives code 0 here, whereas LineLineIntersect gives 5 for its first segment.
    EXPECT_NEAR(t1, c.t1, 1e-6) << c.name;
    EXPECT_NEAR(t2, c.t2, 1e-6) << c.name;
  }
}

TEST(Rectangles, OrderingAndContainment) {
  float x1 = 5, y1 = 1, x2 = 2, y2 = 3;
  // The corners are reordered in place, each axis by itself: x is swapped from 5..2 to 2..5 while
  // y, already 1..3, stays.
  EXPECT_EQ(MakeLowUpRect(&x1, &y1, &x2, &y2), 1);
  EXPECT_EQ((std::vector<float>{x1, y1, x2, y2}), (std::vector<float>{2, 1, 5, 3}));
  // Corners in any order, borders included.
  EXPECT_EQ(InRectRegion(10, 10, 0, 0, XYCOORD{0, 5}, XYCOORD{10, 10}), 1);
  // Both points have to lie inside; the second one at x = 10.5 is enough to fail.
  EXPECT_EQ(InRectRegion(0, 0, 10, 10, XYCOORD{5, 5}, XYCOORD{10.5f, 5}), 0);
}

TEST(WindowEdges, EndPointsAndVisibility) {
  const ClipWindow w = Window(1, 2, 11, 12);
  struct Case {
    int edge;
    Point3F start, end;
    Point3F inside, outside;
  } cases[] = {
      {kEdgeLeft, {1, 2, 0}, {1, 12, 0}, {1, 5, 0}, {0.9f, 5, 0}},
      {kEdgeTop, {1, 12, 0}, {11, 12, 0}, {5, 12, 0}, {5, 12.1f, 0}},
      {kEdgeRight, {11, 2, 0}, {11, 12, 0}, {11, 5, 0}, {11.1f, 5, 0}},
      {kEdgeBottom, {1, 2, 0}, {11, 2, 0}, {5, 2, 0}, {5, 1.9f, 0}},
  };
  for (const Case& c : cases) {
    Point3F s{}, e{};
    // Edges run from the lower to the higher coordinate, and Visible takes the start point filled
    // in here as its reference.
    EXPECT_EQ(GetEgdeCoord(c.edge, &s, &e, w), 1);
    EXPECT_EQ((std::vector<float>{s.x, s.y, e.x, e.y}),
              (std::vector<float>{c.start.x, c.start.y, c.end.x, c.end.y}))
        << "edge " << c.edge;
    // The inside points lie exactly on the edge, so the border counts as visible.
    EXPECT_EQ(Visible(c.inside, s, c.edge), 1) << "edge " << c.edge;
    EXPECT_EQ(Visible(c.outside, s, c.edge), 0) << "edge " << c.edge;
    // The code describes the step from the first point to the second: 4 stays inside, 2 leaves, 1
    // enters and 3 stays outside.
    EXPECT_EQ(VisibleCode(c.inside, c.inside, c.edge, w), 4);
    EXPECT_EQ(VisibleCode(c.inside, c.outside, c.edge, w), 2);
    EXPECT_EQ(VisibleCode(c.outside, c.inside, c.edge, w), 1);
    EXPECT_EQ(VisibleCode(c.outside, c.outside, c.edge, w), 3);
  }
}

TEST(ClipLine, PartsInsideTheWindow) {
  const ClipWindow w = Window(0, 0, 10, 10);
  struct Case {
    const char* name;
    Point3F a, b;
    int code;
    Point3F s, e;
  } cases[] = {
      {"across left and right", {-5, 5, 0}, {15, 5, 0}, 4, {0, 5, 0}, {10, 5, 0}},
      {"out through the top", {5, 5, 0}, {5, 20, 0}, 4, {5, 5, 0}, {5, 10, 0}},
      {"in through the bottom", {5, -10, 0}, {5, 5, 0}, 1, {5, 0, 0}, {5, 5, 0}},
      {"diagonal through two corners' edges", {-2, 4, 0}, {8, 14, 0}, 4, {0, 6, 0}, {4, 10, 0}},
      {"wholly left", {-5, -5, 0}, {-1, 20, 0}, 0, {}, {}},
  };
  // Any code other than 0 means that a part remains, not that the line was whole: the first line
  // gives 4 although both its ends are cut. The diagonal follows y = x + 6, so it enters at (0, 6)
  // and leaves at (4, 10).
  for (const Case& c : cases) {
    Point3F s{}, e{};
    EXPECT_EQ(ClipLine(c.a, c.b, &s, &e, w), c.code) << c.name;
    if (!c.code) continue;
    EXPECT_EQ((std::vector<float>{s.x, s.y, e.x, e.y}),
              (std::vector<float>{c.s.x, c.s.y, c.e.x, c.e.y}))
        << c.name;
  }
}

TEST(ClipPolygon, TriangleStraddlingTwoEdges) {
  // The triangle's right and top corners lie outside; the clipped shape is
  // the square (2..10) x (2..10) less the corner beyond x + y = 16:
  // 64 - 4 x 4 / 2 = 56.
  std::vector<Point3F> p(kClipPolygonMax);
  p[0] = {2, 2, 7};
  p[1] = {14, 2, 7};
  p[2] = {2, 14, 7};
  const int n = ClipPolygon(p.data(), 3, Window(0, 0, 10, 10));
  ASSERT_EQ(n, 5);
  EXPECT_FLOAT_EQ(Shoelace(p.data(), n), 56.0f);
  EXPECT_NEAR(AreaPolygon(p.data(), n), 56.0f, 1e-3);
  std::vector<std::pair<float, float>> got;
  for (int i = 0; i < n; ++i) got.emplace_back(p[i].x, p[i].y);
  // Sorting makes the comparison independent of the vertex at which the clipped polygon starts.
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<std::pair<float, float>>{{2, 2}, {2, 10}, {6, 10}, {10, 2}, {10, 6}}));
  // The polygon stays in its plane z = 7, new corners included.
  for (int i = 0; i < n; ++i) EXPECT_FLOAT_EQ(p[i].z, 7.0f) << i;
}

TEST(ClipPolygon, InsideUnchangedOutsideEmpty) {
  Point3F in[] = {{1, 1, 0}, {3, 1, 0}, {2, 3, 0}};
  EXPECT_EQ(ClipPolygon(in, 3, Window(0, 0, 10, 10)), 3);
  EXPECT_FLOAT_EQ(in[2].y, 3.0f);
  Point3F out[] = {{11, 1, 0}, {13, 1, 0}, {12, 3, 0}};
  EXPECT_EQ(ClipPolygon(out, 3, Window(0, 0, 10, 10)), 0);
}

// A comb of n teeth alternating across x = 10; clipped at that edge it keeps
// n / 2 vertices and gains n crossings.
std::vector<Point3F> Comb(int n) {
  std::vector<Point3F> p;
  // Heights run from 0.5 to 9.5, inside the window, so x = 10 is the one edge that cuts. n must be
  // even for the closing side to cross it as well, and at least 2 for the division.
  for (int i = 0; i < n; ++i) p.push_back(Point3F{i % 2 ? 15.0f : 5.0f, 0.5f + 9.0f * i / (n - 1), 0});
  return p;
}

TEST(ClipPolygon, RefusesAResultBeyondFortyNinePoints) {
  std::vector<Point3F> fits = Comb(32);
  fits.resize(kClipPolygonMax);
  // 16 vertices kept plus 32 crossings make 48, just within the limit.
  EXPECT_EQ(ClipPolygon(fits.data(), 32, Window(0, 0, 10, 10)), 48);

  std::vector<Point3F> comb = Comb(34);
  const std::vector<Point3F> before = comb;
  // 17 + 34 = 51 is too many. The result 0 also stands for a polygon wholly outside, so callers
  // cannot tell the two apart by it; the input must be left as it was.
  EXPECT_EQ(ClipPolygon(comb.data(), 34, Window(0, 0, 10, 10)), 0);
  for (std::size_t i = 0; i < comb.size(); ++i) {
    EXPECT_EQ(comb[i].x, before[i].x);
    EXPECT_EQ(comb[i].y, before[i].y);
  }
}

TEST(IsPointInBoundary, ConcaveUShape) {
  // A U open at the top: arms x 0..2 and 4..6, the notch between them
  // above y = 2.
  const XYCOORD u[] = {{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}};
  struct Case {
    float x, y;
    int inside;
  } cases[] = {{1, 3, 1}, {5, 5, 1}, {3, 1, 1}, {3, 4, 0}, {3, 5.5f, 0},
               {7, 3, 0}, {-1, 3, 0}, {3, 7, 0}, {0.1f, 0.5f, 1}};
  // The points (3, 4) and (3, 5.5) lie within the bounding box but in the notch, so a box test
  // alone would get them wrong.
  for (const Case& c : cases) EXPECT_EQ(IsPointInBoundary(c.x, c.y, u, 8), c.inside) << c.x << "," << c.y;
}

TEST(RotatePointsDouble, ClockwiseAboutTheCentre) {
  XYCOORD p[] = {{1, 0}, {2, 1}};
  EXPECT_EQ(RotatePointsDouble(p, 0, 0, 90, 1), 0);
  EXPECT_NEAR(p[0].x, 0.0f, 1e-6);
  EXPECT_NEAR(p[0].y, -1.0f, 1e-6);
  // About (1, 1) the point (2, 1) has the offset (1, 0), which turns to (0, -1) and lands on (1,
  // 0).
  EXPECT_EQ(RotatePointsDouble(p + 1, 1, 1, 90, 1), 0);
  EXPECT_NEAR(p[1].x, 1.0f, 1e-6);
  EXPECT_NEAR(p[1].y, 0.0f, 1e-6);
  // A zero angle does nothing and says so.
  EXPECT_EQ(RotatePointsDouble(p, 5, 5, 0, 2), 1);
  EXPECT_NEAR(p[1].x, 1.0f, 1e-6);
}

TEST(OffsetPolygon, SquareInsetInEitherOrder) {
  const std::vector<std::vector<Point3F>> squares = {
      {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}},
      {{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}},
  };
  // Each square is copied because the offset is made in place. A positive distance has to move
  // inwards whichever way the points run.
  for (std::vector<Point3F> p : squares) {
    const std::vector<Point3F> original = p;
    OffsetPolygon(p.data(), 4, 1.0f);
    for (int i = 0; i < 4; ++i) {
      // Every corner moves one unit in along both axes (the last corner too,
      // which is offset against the first corner's place before it moved).
      EXPECT_NEAR(p[i].x, original[i].x == 0 ? 1.0f : 3.0f, 1e-4) << i;
      EXPECT_NEAR(p[i].y, original[i].y == 0 ? 1.0f : 3.0f, 1e-4) << i;
    }
  }
}

TEST(OffsetPolygon, SpikeVertexStays) {
  // At (4, 0) both sides run back towards -x: no corner to offset.
  Point3F p[] = {{0, 0, 0}, {4, 0, 0}, {2, 0, 0}, {2, 3, 0}};
  OffsetPolygon(p, 4, 0.5f);
  EXPECT_FLOAT_EQ(p[1].x, 4.0f);
  EXPECT_FLOAT_EQ(p[1].y, 0.0f);
  // Two sides in the same direction leave no corner to solve for, and a division by zero there
  // could also spoil the neighbours.
  for (const Point3F& q : p) EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
}

TEST(Interpolation, SegmentsAndQuadrilaterals) {
  const Segment3F s{{0, 0, 0}, {4, 8, 12}};
  Point3F q{};
  GetLineParametricPoint(&q, s, 0.25f);
  EXPECT_EQ((std::vector<float>{q.x, q.y, q.z}), (std::vector<float>{1, 2, 3}));

  struct Case {
    float t;
    Point3F start, end;
  } cases[] = {{1, {0, 0, 0}, {4, 8, 12}}, {-1, {4, 8, 12}, {0, 0, 0}}, {0, {2, 4, 6}, {2, 4, 6}}};
  // The parameter scales the segment about its midpoint (2, 4, 6): 1 returns it whole, -1
  // reversed, and 0 shrinks both ends to the midpoint.
  for (const Case& c : cases) {
    const Segment3F r = ParametricCoord(s, c.t);
    EXPECT_EQ((std::vector<float>{r.start.x, r.start.y, r.start.z, r.end.x, r.end.y, r.end.z}),
              (std::vector<float>{c.start.x, c.start.y, c.start.z, c.end.x, c.end.y, c.end.z}))
        << "t = " << c.t;
  }

  const Point3F nodes[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 2}, {0, 2, 2}};
  const XYCOORD flat[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  struct Natural {
    float xi, eta, x, y;
  } at[] = {{0, 0, 1, 1}, {1, -1, 2, 0}, {-1, 1, 0, 2}, {0.5f, -0.5f, 1.5f, 0.5f}};
  // The natural coordinates run from -1 to 1 with the nodes at the corners, so on this square x =
  // 1 + xi and y = 1 + eta. At (0.5, -0.5) the node weights are 0.1875, 0.5625, 0.1875 and 0.0625,
  // giving x = 2 x 0.75 = 1.5. The nodes have z equal to y, hence the check of z against y.
  for (const Natural& n : at) {
    LinearCoord(&q, nodes, n.xi, n.eta);
    EXPECT_FLOAT_EQ(q.x, n.x);
    EXPECT_FLOAT_EQ(q.y, n.y);
    EXPECT_FLOAT_EQ(q.z, n.y);
    const XYCOORD r = LinearParametricCoord(flat, n.xi, n.eta);
    EXPECT_FLOAT_EQ(r.x, n.x);
    EXPECT_FLOAT_EQ(r.y, n.y);
  }
}

}  // namespace
