// View transformation for three-dimensional views: a 4 x 4 viewing matrix
// from an azimuth and an elevation or from a rotation about an axis, a stored
// second matrix to compose rotations with, projection of points, angle
// conversions, and four user-defined views. Angles are in degrees unless said.
#pragma once

#include "export.h"

// An axis of rotation; it need not be of unit length.
struct RUVA {
  float x;
  float y;
  float z;
};

class VAREK_CLASS CTransformAngle {
 public:
  // Every value starts at 0.
  CTransformAngle();
  CTransformAngle(const CTransformAngle&) = default;
  CTransformAngle& operator=(const CTransformAngle&) = default;

  // Looking down from the elevation (90 straight down the z axis) at the
  // azimuth; an elevation beyond +-90 looks from the opposite azimuth.
  void SetViewMatrix(float azimuth, float elevation);
  // Rotation by angle about the axis through the origin (right-hand rule); an
  // axis of no length leaves the matrix unchanged.
  void SetViewMatrix(float angle, RUVA axis);
  // Keeps the current matrix for Multiply_OldTransformMatrix.
  void StoreTransformMatrix();
  // Current matrix = current matrix x stored matrix.
  void Multiply_OldTransformMatrix();
  // The point seen through the current matrix; the fourth column adds to vz
  // only.
  void ViewCoord(float x, float y, float z, float* vx, float* vy, float* vz);
  float DTOR(float degrees);
  float RTOD(float radians);
  void SetRotationAngle(float first, float second);
  // The four user views and rotation user views. The program sets none of
  // them: they belong to the exported class for callers outside the program.
  void SetUserView1(float azimuth, float elevation);
  void SetUserView2(float azimuth, float elevation);
  void SetUserView3(float azimuth, float elevation);
  void SetUserView4(float azimuth, float elevation);
  void SetRotUserView1(float a, float b, float c);
  void SetRotUserView2(float a, float b, float c);
  void SetRotUserView3(float a, float b, float c);
  void SetRotUserView4(float a, float b, float c);

  // The current matrix, row by row.
  float matrix[16];
  float storedMatrix[16];
  // Azimuth and elevation of user views 1 to 4 (slot 0 unused).
  float userView[5][2];
  // Rotation user views 1 to 4 (slot 0 unused).
  float rotUserView[5][3];
  float spare[3];
  float rotationAngle[2];
};
static_assert(sizeof(CTransformAngle) == 62 * sizeof(float));
