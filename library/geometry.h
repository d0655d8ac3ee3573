// Plane and space geometry of the export table: distances, angles, areas,
// orientation tests, local coordinate systems, intersections of lines and
// segments, clipping of lines and polygons to a rectangular window,
// point-in-polygon, polygon offset and rotation, and interpolation along a
// segment or over a 4-node quadrilateral.
//
// Arithmetic is in single precision unless a double is named; angles are in
// degrees; "counts as 0" and "counts as equal" use AppEqual (0.0006).
#pragma once

#include "drawing.h"
#include "export.h"

// A point in the plane, in drawing units.
struct XYCOORD {
  float x;
  float y;
};

// A segment in space, from start to end.
struct Segment3F {
  Point3F start;
  Point3F end;
};

// The clipping window record: 24 four-byte values passed by value, of which
// the clipping routines read only the fifth to eighth, the lower-left and the
// upper-right corner (MakeLowUpRect puts two corners in that order). The other
// values belong to the caller.
struct ClipWindow {
  float head[4];
  float xmin;
  float ymin;
  float xmax;
  float ymax;
  float tail[16];
};
static_assert(sizeof(ClipWindow) == 24 * 4);

// Clip edges.
enum : int { kEdgeLeft = 1, kEdgeTop = 2, kEdgeRight = 3, kEdgeBottom = 4 };

// Codes of LineLineIntersect and Cursor::LineIntersect.
enum : int {
  kSegmentsMiss = 0,      // the lines meet outside both segments
  kOnFirstOnly = 1,       // the crossing lies within the first segment only
  kOnSecondOnly = 2,      // the crossing lies within the second segment only
  kSegmentsCross = 3,     // the segments cross inside both
  kSegmentsOverlap = 4,   // collinear and overlapping
  kSegmentsApart = 5      // parallel apart, or collinear without overlap
};

// The most points ClipPolygon produces.
constexpr int kClipPolygonMax = 49;

VAREK_API float Distance(float x1, float y1, float x2, float y2);
VAREK_API float Distance3D(float x1, float y1, float z1, float x2, float y2, float z2);
// out = a x b. out may be a or b.
VAREK_API void cross(const double* a, const double* b, double* out);
// Makes the vector of three doubles a unit vector; a zero vector stays as it is.
VAREK_API void NormalizeVector(double* v);
// 1 when the three points lie on one line.
VAREK_API int Collinear(float x1, float y1, float x2, float y2, float x3, float y3);
// The angle at point 2 between the directions to points 1 and 3, 0 to 180;
// 0 when point 2 coincides with point 1 or point 3.
VAREK_API float IncludedAngle(float x1, float y1, float x2, float y2, float x3, float y3);
// Direction of the line from point 1 to point 2 in degrees counter-clockwise
// from the x axis, 0 to 360 (a line along +x gives 360, a point 270).
VAREK_API float GetLineAngle(float x1, float y1, float x2, float y2);
// Foot of the perpendicular from (px, py) on the line through points 1 and 2;
// returns its parameter t along the line (0 at point 1, 1 at point 2). Two
// coincident line points give t = 0 and the first point.
VAREK_API float PerpendicularPointOnLine(float x1, float y1, float x2, float y2, float px, float py,
                                         float* outX, float* outY);
// Area of a triangle in space by Heron's formula.
VAREK_API float AreaTriangle(float x1, float y1, float z1, float x2, float y2, float z2, float x3,
                             float y3, float z3);
// Area of a plane polygon in space, by a fan of triangles from the first
// point. The count is taken as a 16-bit signed value.
VAREK_API float AreaPolygon(const Point3F* points, int count);
// 1 when a, b, c turn clockwise seen from above (a normal without upward
// component counts as clockwise); 0 counter-clockwise or in a line.
VAREK_API int IsClockWiseOrNot(Point3F a, Point3F b, Point3F c);
// 1 when the polygon's vertices run clockwise in the xy plane. The count is
// taken as a 16-bit signed value.
VAREK_API int IsPolygonOrderClockWise(const Point3F* points, int count);
// out = mean of the points; (0, 0, 0) for no points.
VAREK_API void PolygonCentroid(Point3F* out, const Point3F* points, int count);
// Direction cosines of the local axes (nine doubles, the local x, y and z unit
// vectors as rows) from the origin, a point on the local x axis and a point in
// the local xy plane. 0 when an axis has no length (points in a line).
// get_dir_cosine is the same routine under its second name.
VAREK_API int get_dir_cos(const Point3F* origin, const Point3F* xPoint, const Point3F* planePoint,
                          double* matrix);
VAREK_API int get_dir_cosine(const Point3F* origin, const Point3F* xPoint,
                             const Point3F* planePoint, double* matrix);
// The same matrix built from unit vectors; degenerate points leave zero rows.
VAREK_API void GetLCSTransformation(Point3F origin, Point3F xPoint, Point3F planePoint,
                                    double* matrix);
// Local to world coordinates: out = origin + x row1 + y row2 + z row3.
VAREK_API void LCS_2_WCS(Point3F* out, const Point3F* local, const double* matrix,
                         const Point3F* origin);
// World to local coordinates; the world point is replaced by its offset from
// the origin.
VAREK_API void WCS_2_LCS(Point3F* out, Point3F* world, const double* matrix,
                         const Point3F* origin);
// 1 when the four points lie in one plane.
VAREK_API int InSamePlane(float x1, float y1, float z1, float x2, float y2, float z2, float x3,
                          float y3, float z3, float x4, float y4, float z4);
// Intersection of the infinite lines 1-2 and 3-4; 0 (output untouched) when
// they are parallel.
VAREK_API int LineIntersect(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                            float y4, float* outX, float* outY);
// Position of segment 1-2 against segment 3-4 as a code above, with the
// crossing point (codes 0 to 3). Collinear segments are compared along the
// longer extent of the first segment, so vertical ones are judged along y; a
// first segment of no length is apart.
VAREK_API int LineLineIntersect(float x1, float y1, float x2, float y2, float x3, float y3,
                                float x4, float y4, XYCOORD* out);
// Intersection of two segments in space (P1-P2 and P3-P4), judged in a plane
// of projection; t1 and t2 are the distances of the crossing from P1 and P3 as
// fractions of the segments' projected lengths, negative before a segment's
// start. Returns 0 for segments not in one plane or of no length, else the
// LineLineIntersect code of the projection (5 for segments clearly apart).
// The value before t1 is not read.
VAREK_API int Line3DIntersect(float x1, float y1, float z1, float x2, float y2, float z2,
                              float x3, float y3, float z3, float x4, float y4, float z4,
                              float notRead, float* t1, float* t2);
// Orders two corners so that x1 <= x2 and y1 <= y2; returns 1.
VAREK_API int MakeLowUpRect(float* x1, float* y1, float* x2, float* y2);
// 1 when both points lie in the rectangle of the two corners (in any order),
// borders included.
VAREK_API int InRectRegion(float x1, float y1, float x2, float y2, XYCOORD a, XYCOORD b);
// 1 when p is on the window side of the edge through edgePoint.
VAREK_API int Visible(Point3F p, Point3F edgePoint, int edge);
// 4 both points visible from the edge, 2 only a, 1 only b, 3 neither.
VAREK_API int VisibleCode(Point3F a, Point3F b, int edge, ClipWindow window);
// End points of a window edge (z = 0); returns 1.
VAREK_API int GetEgdeCoord(int edge, Point3F* start, Point3F* end, ClipWindow window);
// Clips the line a-b to the window: 0 when it lies outside, else the visibility
// code of the last edge, with the visible part in outStart-outEnd.
VAREK_API int ClipLine(Point3F a, Point3F b, Point3F* outStart, Point3F* outEnd,
                       ClipWindow window);
// Clips the polygon to the window and writes the clipped polygon back;
// returns its number of points. The array must have room for the result:
// never more than kClipPolygonMax points (count + 4 for a convex polygon). A
// polygon whose clipping would need more than kClipPolygonMax points is
// refused: 0, the array unchanged. New corners on the window's edges take
// their z along the side they cut.
VAREK_API int ClipPolygon(Point3F* points, int count, ClipWindow window);
// 1 when (px, py) lies inside the polygon (odd count of side crossings left of
// the point on the horizontal through it).
VAREK_API int IsPointInBoundary(float px, float py, const XYCOORD* points, int count);
// Rotates the points clockwise by angle degrees about (cx, cy). Returns 1 when
// the angle is zero (nothing done), else 0. The count is taken as a 16-bit
// signed value.
VAREK_API int RotatePointsDouble(XYCOORD* points, float cx, float cy, float angle, int count);
// Moves every vertex of the polygon by offset along the bisector of its
// corner, inwards for a positive offset in either vertex order. A vertex whose
// sides run in one direction (a spike) has no bisector offset and stays.
// Returns the result of the last rotation.
VAREK_API int OffsetPolygon(Point3F* points, int count, float offset);
// Re-parametrises a segment by the natural coordinate t (-1 to 1): with
// M = ((1 - t) start + (1 + t) end) / 2 the end becomes M and the start
// start + (end - M).
VAREK_API Segment3F ParametricCoord(Segment3F segment, float t);
// out = start + t (end - start).
VAREK_API void GetLineParametricPoint(Point3F* out, Segment3F segment, float t);
// Bilinear interpolation over four nodes (counter-clockwise from ξ = η = -1).
VAREK_API void LinearCoord(Point3F* out, const Point3F* nodes, float xi, float eta);
VAREK_API XYCOORD LinearParametricCoord(const XYCOORD* nodes, float xi, float eta);
