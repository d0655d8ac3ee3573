#include "analysis.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace padsolve {

namespace {
constexpr double kPenalty = 1.0E8;
// Tolerance of a singular pivot; a single-precision constant.
const double kSingular = static_cast<double>(1.0E-10f);
}  // namespace

void Model::Size(int nodes, int members, int mats) {
  x.assign(static_cast<size_t>(nodes) + 1, 0.0);
  y.assign(static_cast<size_t>(nodes) + 1, 0.0);
  elements.assign(static_cast<size_t>(members) + 1, Element{});
  materials.assign(static_cast<size_t>(mats) + 1, Material{});
  IDEQ.assign(static_cast<size_t>(nodes) + 1, std::array<int, 3>{0, 0, 0});
  nodeLoads.assign(static_cast<size_t>(nodes) + 1, std::array<double, 3>{0, 0, 0});
}

// Every node is restrained against horizontal movement and free to settle and rotate.
void BuildRestraints(Model& m) {
  m.restraints.assign(static_cast<size_t>(m.NNODE) + 1, Model::Restraint{});
  for (int r = 1; r <= m.NNODE; ++r) {
    m.restraints[r].node = r;
    m.restraints[r].flag[0] = 1;
  }
}

void EQNUMB(Model& m) {
  int c = 0;
  for (int n = 1; n <= m.NNODE; ++n) {
    const Model::Restraint* found = nullptr;
    for (size_t r = 1; r < m.restraints.size(); ++r)
      if (m.restraints[r].node == n) {
        found = &m.restraints[r];
        break;
      }
    for (int f = 0; f < 3; ++f) {
      if (found && found->flag[f] == 1)
        m.IDEQ[n][f] = 0;
      else
        m.IDEQ[n][f] = ++c;
    }
  }
}

void NEQCNT(Model& m) {
  m.NEQNS = 0;
  for (int n = 1; n <= m.NNODE; ++n)
    for (int f = 0; f < 3; ++f) m.NEQNS = std::max(m.NEQNS, m.IDEQ[n][f]);
}

namespace {
std::array<int, 6> LocationVector(const Model& m, int e) {
  const Element& el = m.elements[e];
  const auto& a = m.IDEQ[el.i];
  const auto& b = m.IDEQ[el.j];
  return {a[0], a[1], a[2], b[0], b[1], b[2]};
}
}  // namespace

void BANDWID(Model& m) {
  m.NBAND = 0;
  for (int e = 1; e <= m.NMEMB; ++e) {
    const auto lm = LocationVector(m, e);
    for (int p = 0; p < 6; ++p)
      for (int q = 0; q < 6; ++q)
        if (lm[p] != 0 && lm[q] != 0) m.NBAND = std::max(m.NBAND, std::abs(lm[p] - lm[q]));
  }
}

void ZEROBAND(Model& m) {
  m.rowStart.assign(static_cast<size_t>(m.NEQNS), 0);
  size_t at = 0;
  for (int r = 1; r <= m.NEQNS; ++r) {
    m.rowStart[static_cast<size_t>(r - 1)] = at;
    at += static_cast<size_t>(std::min(m.NBAND + 1, m.NEQNS - r + 1));
  }
  m.BANDA.assign(at, 0.0);
}

ElementQuantities ElementProps(const Model& m, int e) {
  const Element& el = m.elements[e];
  const double DX = m.x[el.j] - m.x[el.i];
  const double DY = m.y[el.j] - m.y[el.i];
  const double length = std::sqrt(DX * DX + DY * DY);
  const Material& mat = m.materials[el.mat];
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  const auto [known, first] =
      m.spans.try_emplace(Model::SpanKey{{bits(length), bits(mat.E), bits(mat.A), bits(mat.I), bits(mat.kf)}});
  ElementQuantities& q = known->second;
  if (first) {
    q.L = length;
    q.a = mat.E * mat.A / q.L;
    q.EI = mat.E * mat.I;
    q.kf = mat.kf;
    q.lambda = std::sqrt(std::sqrt(q.kf / (4.0 * q.EI)));
    q.Lam = q.lambda * q.L;
    q.SH = std::sinh(q.Lam);
    q.CH = std::cosh(q.Lam);
    q.S = std::sin(q.Lam);
    q.C = std::cos(q.Lam);
    q.halfSH = std::sinh(q.Lam / 2);
    q.halfCH = std::cosh(q.Lam / 2);
    q.halfS = std::sin(q.Lam / 2);
    q.halfC = std::cos(q.Lam / 2);
    q.Delta = q.SH * q.SH - q.S * q.S;
    const double L = q.L, Lam = q.Lam, D = q.Delta, EI = q.EI;
    const double SH = q.SH, CH = q.CH, S = q.S, C = q.C;
    q.R1 = 2.0 * Lam * (SH * CH - S * C) / D * EI / L;
    q.R2 = 2.0 * Lam * (CH * S - SH * C) / D * EI / L;
    q.T1 = 4.0 * Lam * Lam * Lam * (SH * CH + S * C) / D * EI / (L * L * L);
    q.T2 = 4.0 * Lam * Lam * Lam * (CH * S + SH * C) / D * EI / (L * L * L);
    q.C1 = 2.0 * Lam * Lam * (CH * CH - C * C) / D * EI / (L * L);
    q.C2 = 4.0 * Lam * Lam * SH * S / D * EI / (L * L);
  }
  ElementQuantities r = q;
  r.DX = DX;
  r.DY = DY;
  r.c = DX / r.L;
  r.s = DY / r.L;
  r.LM = LocationVector(m, e);
  return r;
}

void ElementStiffness(const ElementQuantities& q, double K[6][6]) {
  const double c = q.c, s = q.s, a = q.a;
  const double T1 = q.T1, T2 = q.T2, C1 = q.C1, C2 = q.C2, R1 = q.R1, R2 = q.R2;
  double U[6][6] = {};
  U[0][0] = s * s * T1 + c * c * a;
  U[0][1] = c * s * (a - T1);
  U[0][2] = s * C1;
  U[0][3] = -(s * s * T2 + c * c * a);
  U[0][4] = c * s * (T2 - a);
  U[0][5] = s * C2;
  U[1][1] = c * c * T1 + s * s * a;
  U[1][2] = -c * C1;
  U[1][3] = c * s * (T2 - a);
  U[1][4] = -(c * c * T2 + s * s * a);
  U[1][5] = -c * C2;
  U[2][2] = R1;
  U[2][3] = -s * C2;
  U[2][4] = c * C2;
  U[2][5] = R2;
  U[3][3] = c * c * a + s * s * T1;
  U[3][4] = c * s * (a - T1);
  U[3][5] = -s * C1;
  U[4][4] = s * s * a + c * c * T1;
  U[4][5] = c * C1;
  U[5][5] = R1;
  for (int p = 0; p < 6; ++p)
    for (int r = p; r < 6; ++r) K[p][r] = K[r][p] = U[p][r];
}

void STIFFRJ(Model& m) {
  for (int e = 1; e <= m.NMEMB; ++e) {
    const ElementQuantities q = ElementProps(m, e);
    double K[6][6];
    ElementStiffness(q, K);
    for (int p = 0; p < 6; ++p) {
      if (q.LM[p] == 0) continue;
      for (int r = 0; r < 6; ++r) {
        if (q.LM[r] == 0 || q.LM[r] < q.LM[p]) continue;
        m.Band(q.LM[p], q.LM[r] - q.LM[p] + 1) += K[p][r];
      }
    }
  }
}

void FIXDIAG(Model& m) {
  for (const FixedDisplacement& f : m.fixed)
    for (int k = 0; k < 3; ++k) {
      const int e = m.IDEQ[f.node][k];
      if (f.value[k] != 0.0 && e != 0) m.Band(e, 1) *= kPenalty;
    }
}

int GAUSRED(Model& m) {
  const int n = m.NEQNS, nb = m.NBAND;
  for (int N = 1; N <= n; ++N) {
    const double* rowN = &m.Band(N, 1);  // rowN[t - 1] = (N, t)
    const double P = rowN[0];
    if (!(std::fabs(P) >= kSingular)) return N;
    if (N == n) break;
    for (int t = 2; t <= nb + 1; ++t) {
      const int I = N + t - 1;
      if (I > n) break;
      const double bnt = rowN[t - 1];
      if (bnt == 0.0) continue;
      const double r = bnt / P;
      // Equation I takes up unknowns I .. n only: the band stores nothing past
      // the last unknown.
      const int last = std::min(nb + 2 - t, n - I + 1);
      double* rowI = &m.Band(I, 1);
      const double* from = rowN + (t - 1);
      for (int u = 0; u < last; ++u) rowI[u] -= r * from[u];
    }
  }
  return 0;
}

void FIXLOAD(Model& m) {
  for (const FixedDisplacement& f : m.fixed)
    for (int k = 0; k < 3; ++k) {
      const int e = m.IDEQ[f.node][k];
      if (f.value[k] != 0.0 && e != 0) m.LOADV[e - 1] = f.value[k] * m.Band(e, 1);
    }
}

void BKSUB(Model& m) {
  const int n = m.NEQNS, nb = m.NBAND;
  std::vector<double>& f = m.LOADV;
  m.DISPV.assign(static_cast<size_t>(n), 0.0);
  std::vector<double>& d = m.DISPV;
  for (int N = 1; N <= n - 1; ++N) {
    for (int t = 2; t <= nb + 1; ++t) {
      const int I = N + t - 1;
      if (I > n) break;
      f[I - 1] -= m.Band(N, t) / m.Band(N, 1) * f[N - 1];
    }
  }
  if (n < 1) return;
  d[n - 1] = f[n - 1] / m.Band(n, 1);
  for (int N = n - 1; N >= 1; --N) {
    double sum = f[N - 1];
    for (int t = 2; t <= nb + 1; ++t) {
      const int I = N + t - 1;
      if (I > n) break;
      sum -= m.Band(N, t) * d[I - 1];
    }
    d[N - 1] = sum / m.Band(N, 1);
  }
}

void ApplyNodalLoad(Model& m, int node, const double load[3]) {
  m.nodeLoads[static_cast<size_t>(node)] = {load[0], load[1], load[2]};
  for (int f = 0; f < 3; ++f) {
    const int e = m.IDEQ[node][f];
    if (e != 0) m.LOADV[e - 1] = load[f];
  }
}

ElementLoadResultants LoadResultants(const ElementQuantities& q, const ElementLoad& load) {
  const double SH = q.SH, CH = q.CH, S = q.S, C = q.C, Lam = q.Lam;
  const double SH2 = q.halfSH, CH2 = q.halfCH, S2 = q.halfS, C2 = q.halfC;
  const double gMu = 6.0 / (Lam * Lam) * (SH - S) / (SH + S);
  const double gVu = 2.0 / Lam * (CH - C) / (SH + S);
  const double gMp = 8.0 / Lam * SH2 * S2 / (SH + S);
  const double gVp = 2.0 * (CH2 * S2 + SH2 * C2) / (SH + S);
  const double WY = std::fabs(q.DX) * load.udly, WX = std::fabs(q.DY) * load.udlx;
  const double PX = load.conx, PY = load.cony;
  ElementLoadResultants r;
  r.Q = q.c * WY - q.s * WX;
  r.P = q.c * PY - q.s * PX;
  r.N = q.c * (WX + PX) + q.s * (WY + PY);
  r.V = gVp * r.P + gVu * r.Q;
  r.Mf = q.L / 12.0 * r.Q * gMu + q.L / 8.0 * r.P * gMp;
  return r;
}

void ApplyElementLoads(Model& m) {
  // A footing carries up to 400 load records on up to 1000 elements: each
  // element's records are listed once instead of searched for every element.
  m.firstLoad.assign(static_cast<size_t>(m.NMEMB) + 1, -1);
  m.nextLoad.assign(m.elementLoads.size(), -1);
  for (int k = static_cast<int>(m.elementLoads.size()) - 1; k >= 0; --k) {
    const int e = m.elementLoads[static_cast<size_t>(k)].element;
    if (e < 1 || e > m.NMEMB) continue;
    m.nextLoad[static_cast<size_t>(k)] = m.firstLoad[static_cast<size_t>(e)];
    m.firstLoad[static_cast<size_t>(e)] = k;
  }
  for (const ElementLoad& load : m.elementLoads) {
    const ElementQuantities q = ElementProps(m, load.element);
    const ElementLoadResultants r = LoadResultants(q, load);
    const double F1 = 0.5 * q.s * r.V - 0.5 * q.c * r.N;
    const double F2 = -0.5 * q.c * r.V - 0.5 * q.s * r.N;
    const double F[6] = {F1, F2, r.Mf, F1, F2, -r.Mf};
    for (int p = 0; p < 6; ++p)
      if (q.LM[p] != 0) m.LOADV[q.LM[p] - 1] -= F[p];
  }
}

ElementLoadResultants ElementLoadsOn(const Model& m, const ElementQuantities& q, int e) {
  ElementLoadResultants sum;
  if (e < 1 || static_cast<size_t>(e) >= m.firstLoad.size()) return sum;
  for (int k = m.firstLoad[static_cast<size_t>(e)]; k >= 0; k = m.nextLoad[static_cast<size_t>(k)]) {
    const ElementLoadResultants r = LoadResultants(q, m.elementLoads[static_cast<size_t>(k)]);
    sum.Q += r.Q;
    sum.P += r.P;
    sum.N += r.N;
    sum.V += r.V;
    sum.Mf += r.Mf;
  }
  return sum;
}

double NodeDisplacement(const Model& m, int node, int freedom) {
  const int e = m.IDEQ[node][freedom];
  return e == 0 ? 0.0 : m.DISPV[e - 1];
}

std::array<double, 6> MemberForces(const Model& m, int e) {
  const ElementQuantities q = ElementProps(m, e);
  const ElementLoadResultants r = ElementLoadsOn(m, q, e);
  const double G[6] = {-0.5 * r.N, -0.5 * r.V, r.Mf, -0.5 * r.N, -0.5 * r.V, -r.Mf};
  const Element& el = m.elements[e];
  const double ui = NodeDisplacement(m, el.i, 0), vi = NodeDisplacement(m, el.i, 1);
  const double ti = NodeDisplacement(m, el.i, 2);
  const double uj = NodeDisplacement(m, el.j, 0), vj = NodeDisplacement(m, el.j, 1);
  const double tj = NodeDisplacement(m, el.j, 2);
  const double uil = q.c * ui + q.s * vi, ujl = q.c * uj + q.s * vj;
  const double wi = q.c * vi - q.s * ui, wj = q.c * vj - q.s * uj;
  double H[6];
  H[0] = q.a * (uil - ujl);
  H[3] = -H[0];
  H[1] = q.T1 * wi - q.C1 * ti - q.T2 * wj - q.C2 * tj;
  H[2] = -q.C1 * wi + q.R1 * ti + q.C2 * wj + q.R2 * tj;
  H[4] = -q.T2 * wi + q.C2 * ti + q.T1 * wj + q.C1 * tj;
  H[5] = -q.C2 * wi + q.R2 * ti + q.C1 * wj + q.R1 * tj;
  std::array<double, 6> out{};
  for (int p = 0; p < 6; ++p) out[p] = G[p] + H[p];
  return out;
}

}  // namespace padsolve
