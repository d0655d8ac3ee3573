#include "footing_run.h"

#include <cmath>

#include "footing_design.h"
#include "helpers.h"
#include "services.h"
#include "tables.h"

namespace pages {

namespace {

constexpr float kPi = 3.1415927f;

int UnitOrDefault(int u) { return u >= 0 && u < 3 ? u : UNITS_N_MM; }

// Area of one bar, cut to a whole mm2 as the result edits show it.
float WholeBarArea(float dia) { return std::trunc(kPi / 4 * dia * dia); }

// The typed inputs converted into newtons and millimetres; the grade and bar
// lists' selections from the settings.
void FillNewDesign(const FootingInputs& in, int u, const FootSettingsRecord& st, int usableCount,
                   FootDataRecord& f) {
  const float F = ForceFactor[u][1];
  const float L = LengthFactor[u][1];
  f.P = in.p * F;
  f.Mz = in.mz * F * L;
  f.My = in.my * F * L;
  f.FoundingDepth = in.foundingDepth * L;
  f.EdgeThickness = in.edgeThickness * L;
  f.SoilUnitWeight = in.unitWeight * F / (L * L * L);
  f.Psf = in.psf;
  f.ColumnY = in.columnY * L;
  f.OffsetY = in.offsetY * L;
  f.ColumnZ = in.columnZ * L;
  f.OffsetZ = in.offsetZ * L;
  f.MinSteelPercent = in.minSteel;
  f.Sbc = in.sbc * F / (L * L);
  auto bar = [&](int index) {
    if (index < 0 || index >= usableCount) index = 0;
    return static_cast<float>(st.UsableDiameters[index]);
  };
  if (usableCount > 0) {
    f.BottomBarDia = bar(st.BottomBarIndex);
    f.TopBarDia = bar(st.TopBarIndex);
  }
  const int concrete = st.ConcreteIndex >= 0 && st.ConcreteIndex < 6 ? st.ConcreteIndex : 1;
  const int steel = st.SteelIndex >= 0 && st.SteelIndex < 3 ? st.SteelIndex : 1;
  f.Fck = ConcreteFck[concrete];
  f.Fy = SteelFy[steel];
}

FootingOutcome Stopped(FootingPath path, int code, FootingMessage message) {
  FootingOutcome o;
  o.path = path;
  o.code = code;
  o.message = message;
  return o;
}

FootingOutcome NewDesign(const FootingInputs& in, int u, const FootSettingsRecord& st, int usableCount,
                         FootDataRecord& f) {
  constexpr FootingPath path = FootingPath::NewDesign;
  FillNewDesign(in, u, st, usableCount, f);
  if (AppEqual(f.P, 0) && AppEqual(f.Mz, 0) && AppEqual(f.My, 0)) return Stopped(path, 0, FootingMessage::NoLoads);
  if (AppEqual(f.ColumnZ, 0) && AppEqual(f.ColumnY, 0)) return Stopped(path, 0, FootingMessage::NoColumn);
  if (AppEqual(f.Sbc, 0)) return Stopped(path, 0, FootingMessage::NoBearingCapacity);
  if (usableCount <= 0) return Stopped(path, 0, FootingMessage::NoBars);
  int err = 0;
  Ftg_dsn_new(&f, &err);
  if (err > 0) return Stopped(path, err, FootingMessageOfCode(err));
  FootingOutcome o;
  o.path = path;
  o.designed = true;
  o.saveable = true;
  o.results = FootingResultsOf(f, u);
  return o;
}

FootingOutcome Update(const FootingShown& shown, int box, int u, FootDataRecord& f) {
  constexpr FootingPath path = FootingPath::Update;
  // A refused update leaves the last design whole: plan, depths, steel,
  // pressures and bars belong together.
  const FootDataRecord before = f;
  f.NewDesign = box;
  if (AppEqual(shown.lz, f.Lz) && AppEqual(shown.ly, f.Ly) && AppEqual(shown.depthProvided, f.DepthProvided) &&
      shown.barsZ == f.BarsZ && shown.barsY == f.BarsY) {
    FootingOutcome o;
    o.path = path;
    o.designed = true;
    o.message = FootingMessage::NotModified;
    o.results = FootingResultsOf(f, u);
    return o;
  }
  f.Lz = shown.lz;
  f.Ly = shown.ly;
  f.BarsY = f.UserBarsY = shown.barsY;
  f.BarsZ = f.UserBarsZ = shown.barsZ;
  f.DepthProvided = shown.depthProvided;
  int err = 0;
  Ftg_dsn_update(&f, &err);
  if (err <= 0) {
    for (float q : f.CornerPressure)
      if (q > f.NetSbc) err = FTG_ERR_PRESSURE;
  }
  if (err > 0) {
    f = before;
    return Stopped(path, err, FootingMessageOfCode(err));
  }
  FootingOutcome o;
  o.path = path;
  o.designed = true;
  o.saveable = true;
  o.results = FootingResultsOf(f, u);
  return o;
}

}  // namespace

const char* FootingMessageText(FootingMessage id) {
  switch (id) {
    case FootingMessage::SteelAboveMaximum:
      return "Design steel exceeds maximum allowable percent.";
    case FootingMessage::LzBelowMinimum:
      return "Footing Z-dimention (Lz) less than minimum required.\n\nRevise Z-dimension and try again.";
    case FootingMessage::LyBelowMinimum:
      return "Footing Y-dimention (Ly) less than minimum required.\n\nRevise Y-dimension and try again.";
    case FootingMessage::PressureAboveCapacity:
      return "Soil bearing pressure exceeds design pressure.\nRevise footting dimensions and try again.";
    case FootingMessage::EqualProjectionNotFound:
      return "Footing with equal projections not found within 25 m of projection.\n"
             "Check all input data for correctness and try again.";
    case FootingMessage::NetCapacityNotPositive:
      return "Net safe bearing capacity is zero or less: the overburden at the founding level\n"
             "takes the whole bearing capacity.\n\nRevise bearing capacity, founding depth or unit weight "
             "and try again.";
    case FootingMessage::AxialLoadInvalid:
      return "Axial force must not be negative, and a moment needs an axial force.\n\n"
             "Revise the loads and try again.";
    case FootingMessage::NotConverging:
      return "Footing sizing is not converging.\nCheck all input data for correctness and try again.";
    case FootingMessage::CornerLosesContact:
      return "A footing corner loses contact with the soil.\nRevise footing dimensions and try again.";
    case FootingMessage::NoLoads:
      return "Apply Loads before clicking Result button.";
    case FootingMessage::NoColumn:
      return "Enter Column/Pedestal dimensions before clicking Result button.";
    case FootingMessage::NoBearingCapacity:
      return "Enter Safe Bearing Capacity of soil before clicking Result button.";
    case FootingMessage::NoBars:
      return "No bar diameter is available for the footing.\n\nPick bar diameters in the settings and try again.";
    case FootingMessage::NotModified:
      return "Design result parameters have not been modified and hence \ndesign does not require update.\n\n"
             "If any settings have been modified, please redesign as new footing.";
    case FootingMessage::None:
      break;
  }
  return nullptr;
}

FootingMessage FootingMessageOfCode(int code) {
  return code >= FTG_ERR_STEEL && code <= FTG_ERR_LOST_CONTACT ? static_cast<FootingMessage>(code)
                                                                : FootingMessage::None;
}

unsigned FootingMessageStyle(FootingMessage id) {
  return id == FootingMessage::NotModified ? MB_ICONINFORMATION : MB_OK;
}

FootingPath ChooseFootingPath(const FootingInputs& in, bool newDesignPending) {
  return in.newDesignBox != 0 || newDesignPending ? FootingPath::NewDesign : FootingPath::Update;
}

FootingOutcome RunFootingDesign(const FootingInputs& in, const FootingShown& shown, int units,
                                bool newDesignPending, const FootSettingsRecord& settings, int usableCount,
                                FootDataRecord& data) {
  const int u = UnitOrDefault(units);
  if (ChooseFootingPath(in, newDesignPending) == FootingPath::NewDesign) {
    data.NewDesign = in.newDesignBox;
    return NewDesign(in, u, settings, usableCount, data);
  }
  return Update(shown, in.newDesignBox, u, data);
}

FootingResults FootingResultsOf(const FootDataRecord& f, int units) {
  const int u = UnitOrDefault(units);
  FootingResults r;
  r.lz = f.Lz;
  r.ly = f.Ly;
  // The y bars lie in the layer Ftg_barnos gave them; the z bars in the other.
  const float diaY = f.BarsYLayer == 1 ? f.TopBarDia : f.BottomBarDia;
  const float diaZ = f.BarsYLayer == 1 ? f.BottomBarDia : f.TopBarDia;
  r.steelY = WholeBarArea(diaY) * static_cast<float>(f.BarsY);
  r.steelZ = WholeBarArea(diaZ) * static_cast<float>(f.BarsZ);
  r.astY = f.AstY;
  r.astZ = f.AstZ;
  r.barsY = f.BarsY;
  r.barsZ = f.BarsZ;
  r.effDepthRequired = f.EffDepthRequired;
  r.effDepthProvided = f.EffDepthProvided;
  r.depthRequired = f.DepthRequired;
  r.depthProvided = f.DepthProvided;
  r.ey = f.Ey * LengthFactor[1][u];
  r.ez = f.Ez * LengthFactor[1][u];
  for (int i = 0; i < 4; ++i) r.corner[i] = f.CornerPressure[i];
  r.qav = f.Psf > 0 ? f.DesignPressure[2] / f.Psf : 0;
  r.momentDepth = f.MomentDepth;
  r.punchingDepth = f.PunchingDepth;
  r.shearDepth = f.OneWayShearDepth;
  return r;
}

}  // namespace pages
