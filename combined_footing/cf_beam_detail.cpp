#include "cf_beam_detail.h"


namespace cfoot {

int DetailConnectingBeam(CBeamSteelDetail& detail, CBeamStirrupTable& stirrups, const CCombinedFootingResult& store,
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
  const int areas[2] = {store.Bars().beamTopArea, store.Bars().beamBottomArea};
  const int faces[2] = {FACE_TOP, FACE_BOTTOM};
  int codes[2] = {1, 1};
  const auto lay = [&](int f) {
    detail.SetRequiredAreas(areas[f], areas[f], areas[f]);
    return detail.DetailBars(faces[f]);
  };
  int result = 1;
  for (int f = 0; f < 2; ++f) {
    codes[f] = lay(f);
    if (codes[f] != 1 && result == 1) {
      detail.ShowDetailingError(codes[f]);
      result = codes[f];
    }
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
