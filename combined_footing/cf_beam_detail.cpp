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

  int result = 1;
  const int areas[2] = {store.Bars().beamTopArea, store.Bars().beamBottomArea};
  const int faces[2] = {FACE_TOP, FACE_BOTTOM};
  for (int f = 0; f < 2 && result == 1; ++f) {
    detail.SetRequiredAreas(areas[f], areas[f], areas[f]);
    const int code = detail.DetailBars(faces[f]);
    if (code != 1) {
      detail.ShowDetailingError(code);
      result = code;
    }
  }
  detail.BuildLayerTexts();
  detail.SetDetailed(result == 1 ? 1 : 0);

  const int err = stirrups.LoadOrTell();
  if (err != 0 && result == 1) result = err;
  return result;
}

}  // namespace cfoot
