#include "transform_angle.h"

#include <cmath>

namespace {
constexpr float kPi = 3.1415927f;
}

CTransformAngle::CTransformAngle()
    : matrix{}, storedMatrix{}, userView{}, rotUserView{}, spare{}, rotationAngle{} {}

void CTransformAngle::SetViewMatrix(float azimuth, float elevation) {
  float a = azimuth;
  float p = 90.0f - elevation;
  if (elevation > 90.0f || elevation < -90.0f) {
    a += 180.0f;
    p = -p;
  }
  const float sa = std::sin(DTOR(a)), ca = std::cos(DTOR(a));
  const float sp = std::sin(DTOR(p)), cp = std::cos(DTOR(p));
  const float m[16] = {-sa,      ca,       0.0f, 0.0f,  //
                       -ca * cp, -sa * cp, sp,   0.0f,  //
                       -ca * sp, -sa * sp, -cp,  0.0f,  //
                       0.0f,     0.0f,     0.0f, 0.0f};
  for (int i = 0; i < 16; ++i) matrix[i] = m[i];
}

void CTransformAngle::SetViewMatrix(float angle, RUVA axis) {
  const double len = std::sqrt(static_cast<double>(axis.x) * axis.x +
                               static_cast<double>(axis.y) * axis.y +
                               static_cast<double>(axis.z) * axis.z);
  if (len == 0.0) return;
  const float x = static_cast<float>(axis.x / len);
  const float y = static_cast<float>(axis.y / len);
  const float z = static_cast<float>(axis.z / len);
  const float c = std::cos(DTOR(angle));
  const float s = std::sin(DTOR(angle));
  const float t = 1.0f - c;
  const float m[16] = {x * x + (1.0f - x * x) * c, t * x * y - s * z, t * x * z + s * y, 0.0f,
                       t * x * y + s * z, y * y + (1.0f - y * y) * c, t * y * z - s * x, 0.0f,
                       t * x * z - s * y, t * y * z + s * x, z * z + (1.0f - z * z) * c, 0.0f,
                       0.0f, 0.0f, 0.0f, 1.0f};
  for (int i = 0; i < 16; ++i) matrix[i] = m[i];
}

void CTransformAngle::StoreTransformMatrix() {
  for (int i = 0; i < 16; ++i) storedMatrix[i] = matrix[i];
}

void CTransformAngle::Multiply_OldTransformMatrix() {
  float product[16];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += matrix[r * 4 + k] * storedMatrix[k * 4 + c];
      product[r * 4 + c] = sum;
    }
  for (int i = 0; i < 16; ++i) matrix[i] = product[i];
}

void CTransformAngle::ViewCoord(float x, float y, float z, float* vx, float* vy, float* vz) {
  if (vx) *vx = matrix[0] * x + matrix[1] * y + matrix[2] * z;
  if (vy) *vy = matrix[4] * x + matrix[5] * y + matrix[6] * z;
  if (vz) *vz = matrix[8] * x + matrix[9] * y + matrix[10] * z + matrix[11];
}

float CTransformAngle::DTOR(float degrees) { return degrees * kPi / 180.0f; }
float CTransformAngle::RTOD(float radians) { return radians * 180.0f / kPi; }

void CTransformAngle::SetRotationAngle(float first, float second) {
  rotationAngle[0] = first;
  rotationAngle[1] = second;
}

namespace {
void Store2(float* slot, float a, float b) {
  slot[0] = a;
  slot[1] = b;
}
void Store3(float* slot, float a, float b, float c) {
  slot[0] = a;
  slot[1] = b;
  slot[2] = c;
}
}  // namespace

void CTransformAngle::SetUserView1(float a, float e) { Store2(userView[1], a, e); }
void CTransformAngle::SetUserView2(float a, float e) { Store2(userView[2], a, e); }
void CTransformAngle::SetUserView3(float a, float e) { Store2(userView[3], a, e); }
void CTransformAngle::SetUserView4(float a, float e) { Store2(userView[4], a, e); }
void CTransformAngle::SetRotUserView1(float a, float b, float c) { Store3(rotUserView[1], a, b, c); }
void CTransformAngle::SetRotUserView2(float a, float b, float c) { Store3(rotUserView[2], a, b, c); }
void CTransformAngle::SetRotUserView3(float a, float b, float c) { Store3(rotUserView[3], a, b, c); }
void CTransformAngle::SetRotUserView4(float a, float b, float c) { Store3(rotUserView[4], a, b, c); }
