// The combined footing's four views, without widgets, drawn into the page's
// "Design Drawing" frame: its DrawingFrame's rect is what the frame leaves
// inside its border and under its caption, and every text, line and bar
// stays inside it.
//
//   Drawing  plan and elevation with the columns and their loads (beside the
//            arrows, or in a table right of the picture where they do not fit)
//   Forces   soil pressure, settlement, bending moment and shear force under
//            the service loads (the design multiplies them by the load factor)
//   Steel    longitudinal tension and compression steel, transverse steel and
//            the stirrup shear
//   Detail   plan, longitudinal section and cross-section with the chosen
//            bars and, with a connecting beam, its layers, side-face bars
//            and stirrup
//
// Each diagram of Forces and Steel is one filled polygon and one polyline
// through the stations, over a distance axis in metres.
// Everything is read from the footing's fields as shown, the result store and
// the connecting beam's detailing engine; the paint works nothing out, shows
// no message and divides by nothing that can be zero. The three result views
// show a "no results" line while the store holds no results of the shown
// footing (never designed, switched to, or an input changed since Design);
// of a footing whose design was refused, Steel and Detail show that line
// (kCfBarsRefused), Forces its analysis.
#pragma once

#include <string>

#include "beam_detailing.h"
#include "cf_footings.h"
#include "cf_result.h"
#include "dc.h"
#include "member_core.h"
#include "stirrup_table.h"

namespace pages {

enum CfView { CF_VIEW_DRAWING = 1, CF_VIEW_FORCES = 2, CF_VIEW_STEEL = 3, CF_VIEW_DETAIL = 4 };

inline constexpr const char* kCfNoResults = "No results: design this footing to see this view.";
// The Steel and Detail views of a footing whose design was refused.
inline constexpr const char* kCfBarsRefused =
    "No bars: this footing cannot be built as it stands; revise it as told at Design and redesign.";
inline constexpr const char* kCfTooManyBarTypes =
    "Too many bar types in a layer.\nPlease revise bar diameter and redesign.";
// Bar groups of one connecting-beam layer the Detail view can draw.
inline constexpr int kCfMaxLayerGroups = 20;
// Grid colour of the diagrams.
inline constexpr COLORREF kCfGridColour = RGB(200, 200, 200);

struct CombinedFootingDrawing {
  const cfoot::CFootData& footing;  // the shown footing's fields as the page holds them
  int units = 1;                    // the footing's unit system
  int type = 0;                     // 0 flat slab, 1 slab with connecting beam
  const cfoot::CCombinedFootingResult& store;
  const CBeamSteelDetail& detail;
  const CBeamStirrupTable& stirrups;
  int view = CF_VIEW_DRAWING;
};

// True when the store holds the shown footing's results: loaded, designed and
// of as many elements as the footing has columns plus one.
bool CfHasResults(const CombinedFootingDrawing& d);

// Draws the current view and the firm line into frame-local coordinates. The
// caller has filled the colour slots (all seventeen).
void DrawCombinedFooting(DeviceContext& dc, const DrawingFrame& frame, const CombinedFootingDrawing& d);

// False when a layer of the connecting beam holds more bar groups than the
// Detail view draws; the page then tells kCfTooManyBarTypes from its handler.
bool CfBeamLayersDrawable(const CBeamSteelDetail& detail);

// The connecting beam's stirrup as the Detail view labels it: legs,
// diameter and the spacing rounded down to the settings' step.
std::string CfStirrupText(const cfoot::CCombinedFootingResult& store);

// Whole millimetres of a length typed in unit system u (half away from zero).
int CfMillimetres(double typed, int units);

}  // namespace pages
