/*
 * Checks a view transformation held as a 4 x 4 matrix of floats, stored row by row. SetViewMatrix
 * fills it from azimuth and elevation or from an angle and an axis, and ViewCoord applies it to a
 * point. To combine rotations, the first is set and stored, the second is set, and the
 * multiplication then joins the two.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <vector>

#include "transform_angle.h"

namespace {

void ExpectMatrix(const CTransformAngle& t, const std::vector<float>& m) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(t.matrix[i], m[i], 1e-6) << "element " << i;
}

TEST(CTransformAngle, StartsAllZero) {
  alignas(CTransformAngle) unsigned char memory[sizeof(CTransformAngle)];
  // The memory is filled with a non-zero pattern first, so that a field the constructor forgets
  // shows up. The new expression has no parentheses because those can zero the object beforehand
  // and hide the gap.
  std::memset(memory, 0xAB, sizeof memory);
  auto* t = new (memory) CTransformAngle;
  const float* f = reinterpret_cast<const float*>(memory);
  for (int i = 0; i < 62; ++i) EXPECT_EQ(f[i], 0.0f) << "float " << i;
  t->~CTransformAngle();
}

TEST(CTransformAngle, ViewStraightDown) {
  CTransformAngle t;
  t.SetViewMatrix(0.0f, 90.0f);
  // The last diagonal element is 0, not 1, so this is not a full homogeneous matrix.
  ExpectMatrix(t, {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0});
}

TEST(CTransformAngle, ElevationBeyondNinetyLooksFromTheOppositeSide) {
  for (float azimuth : {0.0f, 30.0f, 200.0f}) {
    CTransformAngle over, opposite;
    over.SetViewMatrix(azimuth, 120.0f);
    // Tilting 120 degrees passes the vertical by 30, which equals 180 - 120 = 60 from the other
    // side.
    opposite.SetViewMatrix(azimuth + 180.0f, 60.0f);
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(over.matrix[i], opposite.matrix[i]) << azimuth;
  }
}

TEST(CTransformAngle, RotationAboutAnAxis) {
  CTransformAngle t;
  // The axis has length 2 and must be normalised, or the rotated point would be scaled.
  t.SetViewMatrix(90.0f, RUVA{0, 0, 2});
  float x = 0, y = 0, z = 0;
  t.ViewCoord(1, 0, 0, &x, &y, &z);
  EXPECT_NEAR(x, 0.0f, 1e-6);
  EXPECT_NEAR(y, 1.0f, 1e-6);
  EXPECT_NEAR(z, 0.0f, 1e-6);
  // An axis of no length leaves the matrix as it was.
  const CTransformAngle before = t;
  t.SetViewMatrix(45.0f, RUVA{0, 0, 0});
  EXPECT_EQ(std::memcmp(t.matrix, before.matrix, sizeof t.matrix), 0);
}

TEST(CTransformAngle, StoredMatrixComposesRotations) {
  CTransformAngle t;
  t.SetViewMatrix(30.0f, RUVA{0, 0, 1});
  t.StoreTransformMatrix();
  t.SetViewMatrix(60.0f, RUVA{0, 0, 1});
  t.Multiply_OldTransformMatrix();
  float x = 0, y = 0, z = 0;
  t.ViewCoord(1, 0, 0, &x, &y, &z);
  EXPECT_NEAR(x, 0.0f, 1e-6);
  EXPECT_NEAR(y, 1.0f, 1e-6);
  // The product is of the current by the stored matrix: a rotation about x
  // after one about z differs from the reverse order.
  CTransformAngle a;
  a.SetViewMatrix(90.0f, RUVA{1, 0, 0});
  a.StoreTransformMatrix();
  a.SetViewMatrix(90.0f, RUVA{0, 0, 1});
  // The stored rotation acts on the point first: Rx takes (0, 1, 0) to (0, 0, 1), which Rz leaves
  // alone. The reverse order would end at (-1, 0, 0).
  a.Multiply_OldTransformMatrix();  // Rz x Rx
  a.ViewCoord(0, 1, 0, &x, &y, &z);
  EXPECT_NEAR(x, 0.0f, 1e-6);
  EXPECT_NEAR(y, 0.0f, 1e-6);
  EXPECT_NEAR(z, 1.0f, 1e-6);
}

TEST(CTransformAngle, FourthColumnShiftsDepthOnly) {
  CTransformAngle t;
  // A rotation by 0 degrees gives plain axes, so the depth becomes 3 + 5 = 8 while x and y ignore
  // their fourth elements.
  t.SetViewMatrix(0.0f, RUVA{0, 0, 1});
  t.matrix[3] = t.matrix[7] = t.matrix[11] = 5.0f;
  float x = 0, y = 0, z = 0;
  t.ViewCoord(1, 2, 3, &x, &y, &z);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(y, 2.0f);
  EXPECT_FLOAT_EQ(z, 8.0f);
}

TEST(CTransformAngle, AnglesAndUserViews) {
  CTransformAngle t;
  EXPECT_EQ(t.DTOR(180.0f), 3.1415927f);
  EXPECT_FLOAT_EQ(t.RTOD(3.1415927f), 180.0f);
  t.SetUserView1(10, 20);
  t.SetUserView4(40, 50);
  t.SetRotUserView2(1, 2, 3);
  t.SetRotationAngle(7, 8);
  // The number in the setter's name is the row it writes, so row 0 stays at its initial zero.
  EXPECT_EQ((std::vector<float>{t.userView[0][0], t.userView[1][0], t.userView[1][1],
                                t.userView[4][0], t.userView[4][1]}),
            (std::vector<float>{0, 10, 20, 40, 50}));
  EXPECT_EQ((std::vector<float>{t.rotUserView[2][0], t.rotUserView[2][1], t.rotUserView[2][2]}),
            (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(t.rotationAngle[1], 8.0f);
}

}  // namespace
