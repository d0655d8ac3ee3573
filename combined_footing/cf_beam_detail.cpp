#include "cf_beam_detail.h"

#include <algorithm>
#include <cmath>


namespace cfoot {

namespace {

// A face's bars as laid out (the left section: the three are alike): the
// distance from the face to their centroid and their area. Layer 1 lies at
// the cover; each next layer its largest bar's half, the clear gap between
// layers and the next layer's half further in: IS 456 26.3.2 (b) asks for at
// least 15 mm and the larger bar, the settings for the minimum clear spacing.
struct FaceBars {
  double centroid = 0, area = 0;
};

constexpr int kMaxGroups = 64;
constexpr int kMaxLayers = 10;  // the most the engine lays

FaceBars LaidOut(const CBeamSteelDetail& detail, int face, int minSpacing) {
  FaceBars f;
  double moment = 0, centre = 0;
  int previous = 0;
  // The layers as laid (their texts are built only at the end).
  for (int l = 1; l <= kMaxLayers; ++l) {
    int total = 0, groups = 0, dias[kMaxGroups], counts[kMaxGroups], largest = 0;
    if (!detail.GetLayerBars(face, SECTION_LEFT, l, &total, &groups, dias, counts, kMaxGroups, &largest) ||
        groups == 0)
      continue;
    centre = previous == 0 ? largest / 2.0
                           : centre + previous / 2.0 + std::max({15, minSpacing, previous, largest}) + largest / 2.0;
    previous = largest;
    double area = 0;
    for (int g = 0; g < groups; ++g) area += counts[g] * 3.14159265358979 / 4 * dias[g] * dias[g];
    f.area += area;
    moment += area * centre;
  }
  if (f.area > 0) f.centroid = moment / f.area;
  return f;
}

}  // namespace

int DetailConnectingBeam(CBeamSteelDetail& detail, CBeamStirrupTable& stirrups, CCombinedFootingResult& store,
                         int breadth, int depth) {
  const CFootSettingsRecord& st = CFootSettings;
  detail.ClearBarDetails();
  detail.ClearLayerTexts();
  detail.SetSection(breadth, depth, static_cast<int>(st.TopCover));
  detail.SetAvailableBars(st.UsableCount, st.UsableDiameters, st.BeamMainIndex, 3, st.MatchBars, st.Legs);
  detail.SetDetailingRules(static_cast<int>(st.MinSpacing), st.MinDia, st.RoundOffPercent, st.ShearRound);
  detail.SetSideFaceBars(st.SideFaceBars, depth, 0, 0, 0);

  // Each face is laid out on its own. A face that cannot be detailed is told
  // (the first such message) and left bare: the faces that could be laid out
  // are laid out again on a clean detail, so that the failed face keeps no
  // part of a layout, and the beam is drawn with the bars it has.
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
  // it was given is designed and laid out again (the bars only grow, so the
  // rounds end).
  const int minSpacing = std::isfinite(st.MinSpacing) ? static_cast<int>(st.MinSpacing) : 0;
  bool laid = layBoth();
  for (int round = 0; laid && round < 8; ++round) {
    const FaceBars bottom = LaidOut(detail, FACE_BOTTOM, minSpacing), top = LaidOut(detail, FACE_TOP, minSpacing);
    if (!store.DesignConnectingBeam(st, bottom.centroid, top.centroid, bottom.area, top.area)) break;
    laid = layBoth();
  }
  int result = 1;
  for (int f = 0; f < 2; ++f)
    if (codes[f] != 1 && result == 1) {
      detail.ShowDetailingError(codes[f]);
      result = codes[f];
    }
  if (result != 1) {
    detail.ClearBarDetails();
    for (int f = 0; f < 2; ++f)
      if (codes[f] == 1) lay(f);
  }
  detail.BuildLayerTexts();
  detail.SetDetailed(codes[0] == 1 || codes[1] == 1 ? 1 : 0);

  const int err = stirrups.LoadOrTell();
  if (err != 0 && result == 1) result = err;
  return result;
}

}  // namespace cfoot
