// The footing model and its analysis: a line of beams on an elastic (Winkler)
// foundation, three freedoms per node (x, y, rotation), the stiffness kept as
// its upper band and solved by Gauss reduction without pivoting.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace padsolve {

struct Element {
  int i = 0, j = 0;  // end nodes
  int mat = 0;       // material number
  int type = 0;      // 2: beam on an elastic foundation
};

struct Material {
  double E = 0, G = 0, I = 0, A = 0;  // kN/m², kN/m², m⁴, m²
  double B = 0, D = 0;                // designed section breadth and depth, m
  double kf = 0;                      // foundation stiffness per unit length, kN/m²
  double k = 0, footingBreadth = 0;   // as read: subgrade modulus kN/m³, breadth m
};

// Values of the whole model: the design-data line, the sides line and the
// single values of the material lines (the last line read holds).
struct DesignData {
  double fy = 0, fck = 0;                 // N/mm²
  double topCover = 0, bottomCover = 0;  // mm
  double side1 = 0, side2 = 0;            // m
  int ftgType = 0;                        // 1: slab with a connecting beam
  double footingBreadth = 0, footingDepth = 0, sf = 0;
};

struct FixedDisplacement {
  int node = 0;
  double value[3] = {0, 0, 0};  // x, y, rotation; 0 = not prescribed
};

struct ElementLoad {
  int element = 0;
  double udlx = 0, udly = 0;  // kN/m
  double conx = 0, cony = 0;  // kN at mid-span
};

// The derived quantities of one element.
struct ElementQuantities {
  double DX = 0, DY = 0, L = 0, c = 0, s = 0;
  double a = 0, EI = 0, kf = 0, lambda = 0, Lam = 0;
  double SH = 0, CH = 0, S = 0, C = 0, Delta = 0;
  double halfSH = 0, halfCH = 0, halfS = 0, halfC = 0;  // the same functions of Λ / 2
  double R1 = 0, R2 = 0, T1 = 0, T2 = 0, C1 = 0, C2 = 0;
  std::array<int, 6> LM{};  // equation numbers, 0 for a restrained freedom
};

// Tables are indexed from 1 (entry 0 unused), sized from the control line.
struct Model {
  int NNODE = 0, NMEMB = 0, NFIXD = 0, NMATL = 0;
  std::vector<double> x, y;
  std::vector<Element> elements;
  std::vector<Material> materials;
  DesignData design;
  std::vector<FixedDisplacement> fixed;
  struct Restraint {
    int node = 0;
    int flag[3] = {0, 0, 0};
  };
  std::vector<Restraint> restraints;
  std::vector<std::array<int, 3>> IDEQ;
  int NEQNS = 0, NBAND = 0;
  // Equation by equation: (r, t), the coefficient of equation r and unknown
  // r + t - 1, at rowStart[r - 1] + t - 1, so that the reduction runs along
  // contiguous memory. A row holds only the unknowns up to the last one: a
  // wide band is then stored as a triangle, not a square half of zeros.
  std::vector<double> BANDA;
  std::vector<std::size_t> rowStart;
  std::vector<double> LOADV, DISPV;  // equation r at r - 1
  std::vector<ElementLoad> elementLoads;
  // The nodal loads as applied (x, y, moment), by node: a node's last record holds.
  std::vector<std::array<double, 3>> nodeLoads;
  // The element-load records of each element in record order: the first at
  // firstLoad[e], each next at nextLoad[k]; -1 ends the list.
  std::vector<int> firstLoad, nextLoad;

  // What ElementProps forms from an element's length and material values
  // alone, kept for each length and material met (the bits of L, E, A, I
  // and kf): a footing's spans recur.
  struct SpanKey {
    std::array<std::uint64_t, 5> bits;
    bool operator==(const SpanKey&) const = default;
  };
  struct SpanKeyHash {
    std::size_t operator()(const SpanKey& k) const {
      std::uint64_t h = 0;
      for (std::uint64_t b : k.bits) h = (h ^ b) * 0x100000001b3u;
      return std::hash<std::uint64_t>{}(h);
    }
  };
  mutable std::unordered_map<SpanKey, ElementQuantities, SpanKeyHash> spans;

  void Size(int nodes, int members, int materials);
  double& Band(int r, int t) { return BANDA[rowStart[static_cast<std::size_t>(r - 1)] + (t - 1)]; }
  double Band(int r, int t) const { return BANDA[rowStart[static_cast<std::size_t>(r - 1)] + (t - 1)]; }
};

// Load resultants of element loads on one element.
struct ElementLoadResultants {
  double Q = 0, P = 0, N = 0, V = 0, Mf = 0;
};

// The longest element, as Λ = λL, whose results keep their precision. The
// station values add hyperbolic terms of size e^Λ that cancel to the result,
// so a double keeps about 16 - Λ / 2.3 digits of them: up to Λ = 25 the
// soil's reaction balances the loads to the error of its integration (about
// 1e-4), past Λ = 30 it drifts towards the 0.5 % the run allows, and by
// Λ = 40 it is noise.
constexpr double kMaxLambdaL = 25.0;

void BuildRestraints(Model& m);
void EQNUMB(Model& m);
void NEQCNT(Model& m);
void BANDWID(Model& m);
void ZEROBAND(Model& m);

ElementQuantities ElementProps(const Model& m, int e);
void ElementStiffness(const ElementQuantities& q, double K[6][6]);
void STIFFRJ(Model& m);
void FIXDIAG(Model& m);
// Reduces the band in place. Returns 0, or the first equation whose pivot is
// below the singularity tolerance (the last equation is tested too).
int GAUSRED(Model& m);
void FIXLOAD(Model& m);
void BKSUB(Model& m);

// Nodal load into the load vector (replacing what was there).
void ApplyNodalLoad(Model& m, int node, const double load[3]);
ElementLoadResultants LoadResultants(const ElementQuantities& q, const ElementLoad& load);
// Every element-load record into the load vector; also lists each element's
// records (firstLoad, nextLoad).
void ApplyElementLoads(Model& m);
// Sum of the resultants of every load record on element e, in record order
// (after ApplyElementLoads).
ElementLoadResultants ElementLoadsOn(const Model& m, const ElementQuantities& q, int e);
// End forces of element e in local axes: axial, shear, moment at i, then at j.
std::array<double, 6> MemberForces(const Model& m, int e);
// Displacement of a node's freedom (0 for a freedom without an equation).
double NodeDisplacement(const Model& m, int node, int freedom);

}  // namespace padsolve
