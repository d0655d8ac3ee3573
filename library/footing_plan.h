// Plan sizing of an isolated pad footing under one column with axial load and
// biaxial moments: the soil pressure stays within the net safe bearing
// capacity and no corner loses contact; then the factored design pressures
// and the moments at the column faces.
#pragma once

#include "export.h"
#include "footing_records.h"

// Error codes of the footing routines (through the drivers' err).
enum {
  FTG_ERR_STEEL = 1,            // steel above 4 %, or a moment too large for the section
  FTG_ERR_LZ_MIN = 2,           // Lz below the minimum (update)
  FTG_ERR_LY_MIN = 3,           // Ly below the minimum (update)
  FTG_ERR_PRESSURE = 4,         // soil pressure above the capacity (the page's own check)
  FTG_ERR_EQUAL_PROJECTION = 5, // equal projections not found within 1000 steps
  FTG_ERR_NET_SBC = 6,          // net bearing capacity zero or less
  FTG_ERR_AXIAL_LOAD = 7,       // axial load below zero, or zero with a moment
  FTG_ERR_NO_CONVERGENCE = 8,   // a plan or depth search did not converge
  FTG_ERR_LOST_CONTACT = 9,     // a corner pressure below zero (update)
  FTG_ERR_BAR_LAYOUT = 10,      // the bars do not fit across the footing
};

// 0, or an error code (5, 6, 7, 8).
VAREK_API int Evalplan_Area(FootDataRecord* f);
// 0, or 5 after 1000 steps of 25 mm.
VAREK_API int Ftg_Eqapro(FootDataRecord* f);
// Sorts the trial tables by descending area; returns the trial count.
VAREK_API int LxLySort(FootDataRecord* f);
// Smallest plan that the development length and the minimum projection allow
// on each side of the column, an offset column's shorter side included.
VAREK_API void GetMinLxLy(FootDataRecord* f, double* minLz, double* minLy);
// Factored corner pressures A, B, C, D through the pointers; service ones
// into CornerPressure.
VAREK_API void Ftg_pressure(FootDataRecord* f, float* qA, float* qB, float* qC, float* qD);
// Moments at the column faces from the +z and +y projections and, for each of
// the four projections, the uniform pressure with the moment about its face
// of the linear soil pressure over it.
VAREK_API void Ftg_dsgnMoment(FootDataRecord* f, float pz, float py, float wPlusZ, float wMinusZ,
                              float wPlusY, float wMinusY);
// The design pressures and, through Ftg_dsgnMoment, the moments at the
// column faces.
VAREK_API void Ftg_EvalDesgnpres(FootDataRecord* f);
