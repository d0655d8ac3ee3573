// Reinforcement details of a rectangular section: the ties or links of one
// stirrup definition drawn around the main bars, and the side-face bars of a
// deep beam.
#pragma once

#include "dc.h"
#include "export.h"

// Stirrup kinds of DrawStirrup.
enum : int { STIRRUP_CLOSED_TIES = 3, STIRRUP_LINKS = 4, STIRRUP_BEAM_LINKS = 5 };

// Everything DrawSideFaceBars needs, passed by value.
struct SideFaceBarDrawing {
  DeviceContext* dc;
  // Centres of the four corner bars: top-left, top-right, bottom-left,
  // bottom-right.
  const POINT* corners;
  int barSize;      // side-face bar diameter, device units
  int barDiameter;  // side-face bar diameter in mm, for the label
  int pairs;        // side-face bars on each face
  int topLayers;    // main-bar layers at the top face
  int bottomLayers; // main-bar layers at the bottom face
  int layerGap;     // clear gap between main-bar layers, device units
  int penStyle;
  int penWidth;
  COLORREF barColour;            // bars, leader and label
  COLORREF annotationLineColour; // carried for the caller
  COLORREF annotationTextColour; // carried for the caller
  int textSize;
  int leaderLength;  // extra length of the label's leader
  // 0: every pair is labelled beside the section. k > 0: no label is drawn;
  // the centre of the right bar of pair k goes to labelAt (when given), for
  // a caller that places its labels itself.
  int labelledPair = 0;
  POINT* labelAt = nullptr;
};

// Draws the entries of a stirrup definition around the bars of a section.
// corners: the four corner-bar centres (top-left, top-right, bottom-left,
// bottom-right). linkBars (kinds 4 and 5) and tieBars (kind 3): the bar
// centres of the row, element 0 holding bar number 1. barSize: main-bar
// diameter in device units, also the hook leg length. Entries of type 1 join
// two bars, others hold one; an entry naming a bar outside 1..barCount is
// skipped. covered (in and out, may be null): ties drawn first record whether
// they hold both end bars, so that links drawn next with the same flag do not
// repeat the link between the first and the last bar. unused1 and unused2 are
// carried for the callers.
VAREK_API void DrawStirrup(DeviceContext* dc, const POINT* corners, const POINT* linkBars,
                           const POINT* tieBars, int barSize, int barCount, int entryCount,
                           const int* types, const int* firsts, const int* seconds, int kind,
                           int penStyle, int penWidth, COLORREF colour, int unused1, int unused2,
                           int label, const char* labelText, int textSize, int labelOffset,
                           int* covered, int leaderLength);

// Side-face bars as pairs of filled bar sections on the two side faces, spaced
// evenly over the clear height between the innermost main-bar layers, each
// pair labelled "2-<dia># Side-face". Nothing is drawn without pairs.
VAREK_API void DrawSideFaceBars(SideFaceBarDrawing drawing);
