// Bars of a combined footing's connecting beam: the beam bar-detailing engine
// lays out the top and bottom faces from the two areas that the result store
// derived, one section repeated at left, mid and right, inside the stirrups
// the store chose; the stirrup table is loaded once for the drawing.
#pragma once

#include "beam_detailing.h"
#include "cf_result.h"
#include "stirrup_table.h"

namespace cfoot {

// Details the beam breadth x depth (whole mm) with the combined-footing
// settings, top face first, its bars inside the stirrups the store chose
// (their legs and diameter) at the clear spacing of IS 456 26.3.2. A face
// that cannot be laid out (40004 .. 40008: no usable bars, a breadth too
// small, more layers than the depth holds, legs not held) refuses the
// design through the store (Refuse, kBeamLayout) with why and what to
// change: nothing is laid out, the footing is not detailed and that code is
// returned. A missing or faulty stirrup file shows its message and returns
// its code (40002, 40003), the main bars staying laid out. 1 when
// everything is done. The areas were designed with the bars in one layer;
// the layout's centroids fix the effective depths, and the store designs
// the beam (and its stirrups) again for them until the bars laid out carry
// it. Where the store refuses the beam (its message shown), nothing is laid
// out and 0 is returned. Runs after Design, never from a paint handler.
int DetailConnectingBeam(CBeamSteelDetail& detail, CBeamStirrupTable& stirrups, CCombinedFootingResult& store,
                         int breadth, int depth);

}  // namespace cfoot
