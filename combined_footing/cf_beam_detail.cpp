#include "cf_beam_detail.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "textfile.h"

namespace cfoot {

namespace {

// A face's bars as laid out (the left section: the three are alike): the
// distance from the inner face of the stirrup to their centroid, and their
// area. The engine stands layer 1 against the stirrup and each next layer
// the clear gap of IS 456 26.3.2 (b) beyond the one before.
struct FaceBars {
  double centroid = 0, area = 0;
};

constexpr int kMaxGroups = 64;
constexpr int kMaxLayers = 10;  // the most the engine lays

FaceBars LaidOut(const CBeamSteelDetail& detail, int face, int cover, int stirrup) {
  FaceBars f;
  for (int l = 1; l <= kMaxLayers; ++l) {
    int total = 0, groups = 0, dias[kMaxGroups], counts[kMaxGroups], largest = 0;
    if (!detail.GetLayerBars(face, SECTION_LEFT, l, &total, &groups, dias, counts, kMaxGroups, &largest)) continue;
    for (int g = 0; g < groups; ++g) f.area += counts[g] * 3.14159265358979 / 4 * dias[g] * dias[g];
  }
  if (f.area > 0) f.centroid = detail.BarDepth(face, SECTION_LEFT) - cover - stirrup;
  return f;
}

// Why a face of the beam cannot be laid out (a DETAIL_* code of the
// engine), with what to change, in the footing's terms.
std::string LayoutRefusal(int code, int face, int area, int breadth, int depth, int legs, int stirrup) {
  const char* which = face == FACE_TOP ? "top" : "bottom";
  std::string why, change;
  switch (code) {
    case DETAIL_NO_BARS:
      why = "no bar of the available list can be used for them";
      change = "Add bars to the available list of the combined footing's settings";
      break;
    case DETAIL_BREADTH_TOO_SMALL:
      why = platform::Format("its breadth of %d mm holds no bar inside its %d mm stirrups", breadth, stirrup);
      change = "Make the beam wider";
      break;
    case DETAIL_TOO_MANY_LAYERS:
      why = platform::Format("their %d mm2 need more layers than its depth of %d mm holds at the clear spacing of IS "
                             "456 26.3.2",
                             area, depth);
      change = "Make the beam wider or deeper, or add larger bars to the available list";
      break;
    case DETAIL_LEGS_DO_NOT_FIT:
      why = platform::Format("its breadth of %d mm cannot hold a bar at each of the %d legs of its %d mm stirrups in "
                             "their first layer",
                             breadth, legs, stirrup);
      change = "Make the beam wider, or add thinner bars to the available list";
      break;
    default:
      why = "the detailing cannot lay them out";
      change = "Revise the beam's size or the available bars";
      break;
  }
  return platform::Format("The connecting beam's %s bars cannot be laid out: %s.\n\n%s, and redesign.", which,
                          why.c_str(), change.c_str());
}

}  // namespace

int DetailConnectingBeam(CBeamSteelDetail& detail, CBeamStirrupTable& stirrups, CCombinedFootingResult& store,
                         int breadth, int depth) {
  const CFootSettingsRecord& st = CFootSettings;
  const int cover = static_cast<int>(st.TopCover);
  detail.ClearBarDetails();
  detail.ClearLayerTexts();
  detail.SetSection(breadth, depth, cover);
  // The bars lie inside the stirrups the store chose for the beam's width
  // and shear, the first layer holding one bar at each leg.
  const auto setStirrups = [&] {
    detail.SetAvailableBars(st.UsableCount, st.UsableDiameters, st.BeamMainIndex, 3, st.MatchBars,
                            store.Bars().stirrupLegs);
    detail.SetStirrup(store.Bars().stirrupDia);
  };
  setStirrups();
  detail.SetDetailingRules(static_cast<int>(st.MinSpacing), st.MinDia, st.RoundOffPercent, st.ShearRound);
  detail.SetSideFaceBars(st.SideFaceBars, depth, 0, 0, 0);

  // Each face is laid out on its own; a face that cannot be laid out
  // refuses the beam (a beam with one face bare is no design).
  const int faces[2] = {FACE_TOP, FACE_BOTTOM};
  int codes[2] = {1, 1};
  const auto lay = [&](int f) {
    const int area = f == 0 ? store.Bars().beamTopArea : store.Bars().beamBottomArea;
    detail.SetRequiredAreas(area, area, area);
    return detail.DetailBars(faces[f]);
  };
  const auto layBoth = [&] {
    detail.ClearBarDetails();
    for (int f = 0; f < 2; ++f) codes[f] = lay(f);
    return codes[0] == 1 && codes[1] == 1;
  };
  // The areas were designed with the bars in one layer; laid out, the bars'
  // centroids fix the effective depths, and a face that then needs more than
  // it was given, or a beam whose stirrups must grow, is designed and laid
  // out again (the bars and the stirrups only grow, so the rounds end).
  bool laid = layBoth();
  for (int round = 0; laid && round < 8; ++round) {
    const int stirrup = store.Bars().stirrupDia, legs = store.Bars().stirrupLegs;
    const FaceBars bottom = LaidOut(detail, FACE_BOTTOM, cover, stirrup);
    const FaceBars top = LaidOut(detail, FACE_TOP, cover, stirrup);
    const CCombinedFootingResult::BeamVerdict verdict =
        store.DesignConnectingBeam(st, bottom.centroid, top.centroid, bottom.area, top.area);
    if (verdict == CCombinedFootingResult::kRefused) {
      // Told by the store: the beam is not detailed.
      detail.ClearBarDetails();
      detail.ClearLayerTexts();
      detail.SetDetailed(0);
      return 0;
    }
    const bool stirrupsGrew = store.Bars().stirrupDia != stirrup || store.Bars().stirrupLegs != legs;
    if (verdict == CCombinedFootingResult::kCarries && !stirrupsGrew) break;
    if (stirrupsGrew) setStirrups();
    laid = layBoth();
  }
  for (int f = 0; f < 2; ++f)
    if (codes[f] != 1) {
      const int area = f == 0 ? store.Bars().beamTopArea : store.Bars().beamBottomArea;
      store.Refuse(FootingDesign::kBeamLayout, LayoutRefusal(codes[f], faces[f], area, breadth, depth,
                                                             store.Bars().stirrupLegs, store.Bars().stirrupDia));
      detail.ClearBarDetails();
      detail.ClearLayerTexts();
      detail.SetDetailed(0);
      return codes[f];
    }
  detail.BuildLayerTexts();
  detail.SetDetailed(1);

  const int err = stirrups.LoadOrTell();
  return err != 0 ? err : 1;
}

}  // namespace cfoot
