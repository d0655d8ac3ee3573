#include "cf_solver_input.h"

#include <cmath>
#include <cstdlib>

#include "cftg_model.h"
#include "helpers.h"
#include "project_record.h"
#include "services.h"
#include "textfile.h"

namespace cfoot {

namespace {

// A dimension the solver can take: a finite number above 0, however small
// (the run's own checks judge a positive value that makes no footing).
bool Positive(double v) { return v > 0 && std::isfinite(v); }

// A fixed-point number of three decimals that never reads "-0.000".
std::string Fixed3(double v) {
  std::string s = platform::Format("%.3f", v);
  if (s == "-0.000") s = "0.000";
  return s;
}

// A value as the input file gives it to the solver: written in the format
// and read back.
double AsWritten(const char* format, double v) { return std::strtod(platform::Format(format, v).c_str(), nullptr); }

// What the user can change about an element the solver would refuse as too
// long: the distance it spans in the footing's own terms, the longest it may
// be, and what makes the footing span further.
std::string TooLongMessage(const CFootData& f, const SolverModel& m, int element, double lambda) {
  const int n = m.columnCount;
  const auto id = [&](int j) { return f.Columns[static_cast<std::size_t>(j)].Id; };
  std::string between;
  if (element == 0)
    between = "from the left end to column " + id(0);
  else if (element == n)
    between = "from column " + id(n - 1) + " to the right end";
  else
    between = "between columns " + id(element - 1) + " and " + id(element);
  const double length = m.WrittenLength(element);
  return platform::Format(
      "The distance %s (%.2f m) is too long for the footing on its soil: the modulus of subgrade reaction, the "
      "footing's width and its depth let it span at most %.2f m (lambda L = %.1f exceeds %.0f, beyond which the "
      "analysis loses its precision).\n\nMake the footing%s deeper, or bring the columns closer together or the "
      "ends nearer the columns, and try again.",
      between.c_str(), length, kSolverMaxLambdaL / lambda, lambda * length, kSolverMaxLambdaL,
      m.type == 1 ? " or its connecting beam" : "");
}

}  // namespace

std::optional<SolverJob> MakeSolverJob(const CFootData& footing) {
  if (!IsFootingName(footing.Name)) return std::nullopt;
  SolverJob job;
  job.folder = theProject.ProjectDirectory.empty() ? std::filesystem::path(".")
                                                   : std::filesystem::path(theProject.ProjectDirectory);
  job.base = theProject.ProjectName + "_" + footing.Name;
  return job;
}

void InvertedTee(double b, double D, double bw, double Db, double* I, double* A) {
  const double hw = Db > D ? Db - D : 0;
  const double a1 = b * D, a2 = bw * hw;
  const double y1 = D / 2, y2 = D + hw / 2;
  *A = a1 + a2;
  const double y = *A > 0 ? (a1 * y1 + a2 * y2) / *A : 0;
  *I = b * D * D * D / 12 + a1 * (y1 - y) * (y1 - y) + bw * hw * hw * hw / 12 + a2 * (y2 - y) * (y2 - y);
}

namespace {

// Why the solver cannot be given the footing as typed; null when it can.
const char* RefusedFootingInput(const CFootData& f, int type) {
  if (!Positive(f.RightProjection))
    return "Footing righ projection must be greater than zero.\n\nReivse footing right projection and try again.";
  if (!Positive(f.Width)) return "Footing width must be greater than zero.\n\nReivse footing width and try again.";
  if (!Positive(f.Depth)) return "Footing depth must be greater than zero.\n\nReivse footing depth and try again.";
  if (!Positive(f.SubgradeModulus)) return kSubgradeZeroMessage;
  if (type == 1) {
    if (!Positive(f.BeamBreadth)) return "Beam breadth must be greater than zero.\n\nReivse beam breadth and try again.";
    if (!Positive(f.BeamDepth)) return "Beam depth must be greater than zero.\n\nReivse beam depth and try again.";
    if (!(f.Depth < f.BeamDepth))
      return "Beam depth must be greater than footing depth.\n\nReivse beam depth and try again.";
    if (f.BeamBreadth > f.Width)
      return "Beam breadth must not be greater than footing width.\n\nRevise beam breadth and try again.";
  }
  if (!(f.Psf >= 1.5f) || !std::isfinite(f.Psf))
    return "Partial safety factor must be at least 1.5.\n\nRevise partial safety factor and try again.";
  if (f.ColumnCount < 2 || f.ColumnCount > CFOOT_MAX_COLUMNS)
    return "A combined footing needs two to ten columns.\n\nAdd the columns and try again.";
  for (int j = 0; j < f.ColumnCount; ++j) {
    const CFootColumn& c = f.Columns[static_cast<std::size_t>(j)];
    if (!Positive(c.Distance)) return "Column distance must be greater than zero.\n\nReivse coulmn distance and try again.";
    if (!std::isfinite(c.P) || !std::isfinite(c.Mz))
      return "Column load and moment must be numbers.\n\nRevise column data and try again.";
  }
  return nullptr;
}

// The section's area and second moment: an inverted tee of slab and beam,
// or the flat slab.
void SetSectionProperties(SolverModel& m) {
  if (m.type == 1) {
    InvertedTee(m.b, m.D, m.beamB, m.beamD, &m.I, &m.A);
  } else {
    m.I = static_cast<double>(m.b) * m.D * m.D * m.D / 12.0;
    m.A = static_cast<double>(m.b) * m.D;
  }
}

// The nodes from the left end, one at each column and one at the right
// end, and the columns' loads on them, in metres and kN (L and F the units'
// factors).
void PlaceColumns(const CFootData& f, float L, float F, SolverModel& m) {
  double x = 0;
  m.nodeX.push_back(0);
  for (int j = 0; j < f.ColumnCount; ++j) {
    const CFootColumn& c = f.Columns[static_cast<std::size_t>(j)];
    const double d = c.Distance * static_cast<double>(L);
    m.elementLength.push_back(d);
    x += d;
    m.nodeX.push_back(x);
    // Downward and anticlockwise as typed are negative in the solver's frame.
    m.load.push_back(-static_cast<double>(c.P * F));
    m.moment.push_back(-static_cast<double>(c.Mz * F * L));
  }
  const double right = static_cast<double>(f.RightProjection * L);
  m.elementLength.push_back(right);
  m.nodeX.push_back(x + right);
}

}  // namespace

std::optional<SolverModel> MakeSolverModel(const CFootData& f, int index, std::string* message) {
  auto refuse = [message](const char* text) {
    if (message) *message = text;
    return std::nullopt;
  };
  index = CCombinedFootings::Index(index);
  const int type = CFootType[index] == 1 ? 1 : 0;
  if (const char* why = RefusedFootingInput(f, type)) return refuse(why);

  SolverModel m;
  m.footingIndex = index;
  m.units = FootingUnits(index);
  m.type = type;
  m.columnCount = f.ColumnCount;
  const float L = LengthFactor[m.units][0];
  const float F = ForceFactor[m.units][0];
  m.b = f.Width * L;
  m.D = f.Depth * L;
  m.beamB = f.BeamBreadth * L;
  m.beamD = f.BeamDepth * L;
  m.topCover = CFootSettings.TopCover;
  m.bottomCover = CFootSettings.BottomCover;
  const double depthMm = static_cast<double>(f.Depth * LengthFactor[m.units][UNITS_N_MM]);
  if (!(m.topCover > 0) || !(m.bottomCover > 0) || !(depthMm > m.topCover + m.bottomCover))
    return refuse(
        "Footing depth must be greater than the top and bottom covers together.\n\nRevise footing depth and try "
        "again.");
  const int concrete = CFootConcreteIndex[index] >= 0 && CFootConcreteIndex[index] <= 5 ? CFootConcreteIndex[index] : 1;
  const int steel = CFootSteelIndex[index] == 1 ? 1 : 0;
  m.fck = ConcreteFck[concrete];
  m.fy = MainSteelFy[steel];
  m.psf = f.Psf;
  m.soil = f.SubgradeModulus;
  SetSectionProperties(m);
  PlaceColumns(f, L, F, m);

  // A size too small to be written (0.000 m) leaves lambda without meaning:
  // the solver's own checks refuse such a model.
  const double lambda = m.Lambda();
  for (int e = 0; e <= m.columnCount; ++e)
    if (std::isfinite(lambda) && lambda > 0 && lambda * m.WrittenLength(e) > kSolverMaxLambdaL) {
      if (message) *message = TooLongMessage(f, m, e, lambda);
      return std::nullopt;
    }
  return m;
}

double SolverModel::FlexuralRigidity() const {
  // As the solver forms it from the material line: a flat slab's I from its
  // section breadth and depth, the inverted T's as written.
  const double E = AsWritten("%.3le", engine::ConcreteModulus(fck));
  const bool beam = type == 1;
  const double B = AsWritten("%.3lf", beam ? beamB : b), depth = AsWritten("%.3lf", beam ? beamD : D);
  const double inertia = beam ? AsWritten("%.4le", I) : depth * (B * depth) * depth / 12.0;
  return E * inertia;
}

double SolverModel::FoundationStiffness() const { return AsWritten("%.3lf", soil) * AsWritten("%.3lf", b); }

double SolverModel::Lambda() const { return std::sqrt(std::sqrt(FoundationStiffness() / (4.0 * FlexuralRigidity()))); }

double SolverModel::WrittenLength(int element) const {
  const auto e = static_cast<std::size_t>(element);
  if (element < 0 || e + 1 >= nodeX.size()) return 0;
  return AsWritten("%3lf", nodeX[e + 1]) - AsWritten("%3lf", nodeX[e]);
}

std::string SolverInputText(const SolverModel& m) {
  using platform::Format;
  const int n = m.columnCount;
  std::string t = "Combined Footing  \n";
  t += Format("%d    %d    %d    %d\n", n + 2, n + 1, 0, 1);
  for (int k = 0; k < n + 2; ++k) t += Format("%d    %3lf\n", k + 1, m.nodeX[static_cast<std::size_t>(k)]);
  for (int j = 1; j <= n + 1; ++j) t += Format("%d    %d    %d    %d\n", j, j, j + 1, 1);
  const bool beam = m.type == 1;
  t += engine::SolverMaterialLine(m.fck, m.I, m.A, beam ? m.beamB : m.b, beam ? m.beamD : m.D, m.type, m.b, m.D,
                                  m.psf, m.soil);
  t += "\n";
  t += Format("%.1lf   %.1lf  %.3f  %.3f\n", m.fy, m.fck, static_cast<double>(m.topCover),
              static_cast<double>(m.bottomCover));
  t += Format("%.3le   %.3le\n", m.b / 2.0, m.b / 2.0);
  t += Format("%d\n", n);
  for (int j = 0; j < n; ++j)
    t += Format("%d   %.3f   ", j + 2, 0.0) + Fixed3(m.load[static_cast<std::size_t>(j)]) + "   " +
         Fixed3(m.moment[static_cast<std::size_t>(j)]) + "\n";
  t += Format("%d\n", 0);
  return t;
}

bool WriteSolverInput(const std::filesystem::path& path, const SolverModel& model) {
  // Whole or absent, but not forced to the disk: the input is written again at
  // every Design, and one lost to a power failure only makes its results stale.
  if (platform::WriteFileAtomically(path.string(), engine::WithCrlf(SolverInputText(model)), false)) return true;
  platform::ShowMessage(kInputFileFailed, MB_OK);
  return false;
}

}  // namespace cfoot
