// The isolated footing's process-wide records: the design record that the
// footing page fills and passes by address to the footing routines, the
// footing identifier and the footing settings.
#pragma once

#include "export.h"
#include "tables.h"

// Newtons and millimetres throughout (forces N, moments N.mm, lengths mm,
// pressures and strengths N/mm2, unit weight N/mm3, areas mm2). Every field
// is four bytes wide.
struct FootDataRecord {
  float TopBarDia;           // upper layer of the bottom mesh
  float BottomBarDia;        // lowest layer of the bottom mesh
  int Tapered;               // 0 flat, 1 tapering footing
  int Square;                // 0 rectangular, 1 square plan
  float P;                   // unfactored axial load
  float Mz;                  // moment Mz as entered
  float My;                  // moment My; replaced by |My| + P.OffsetY by the plan sizing
  float MzTotal;             // |Mz| + P.OffsetZ
  float ColumnZ;             // column size along z
  float ColumnY;             // column size along y
  float OffsetZ;             // column offset from the footing centre along z
  float OffsetY;             // along y
  float FoundingDepth;
  float SoilUnitWeight;      // overburden unit weight
  float Sbc;                 // safe bearing capacity
  float MinSteelPercent;     // of the gross section, width times overall depth
  float Psf;
  float EdgeThickness;       // edge thickness of a tapering footing
  float Cover;
  int EqualProjection;       // 1 = equal projections on both sides of the column
  float Fck;
  float Fy;
  float MinProjection;       // minimum projection beyond the column face
  int NewDesign;             // the page's "New design" box at the last Design
  int UseConcreteShear;      // a setting kept in the settings and files
  float Ly;
  float Lz;
  float EffDepthRequired;
  float EffDepthProvided;
  float DepthProvided;
  float DepthRequired;
  float AstY;                // steel for MomentY, spread over Lz
  float AstZ;                // steel for MomentZ, spread over Ly
  int BarsZ;
  int BarsY;
  int BarsZLayer;            // 0 lowest layer (BottomBarDia), 1 upper layer (TopBarDia)
  int BarsYLayer;
  float MomentDepth;
  float PunchingDepth;
  float OneWayShearDepth;
  int UserBarsZ;
  int UserBarsY;
  float Ez;
  float Ey;
  float DesignPressure[3];   // factored, heavier edges averaged: z, y, their mean (punching)
  float CornerPressure[4];   // service pressures at corners A, B, C, D
  float MomentZ;
  float MomentY;
  float GoverningDepth;
  float MinEffDepth;
  float UserDepth;
  float ShearSteelFloor[2];  // floors of the steel ratio (z, y) for the shear strength
  float NetSbc;
  float ProjectionZ;         // projection on the -z side
  float ProjectionY;         // projection on the -y side
  int TrialCount;            // trial plan shapes, at most 50
  float ShearStrength;
  float ShearStrengthZ;
  float ShearStrengthY;
  float ShearStressZ;
  float ShearStressY;
  float PressureLoadFactor;
  int RoundOffStep;          // plan and depth round-off step, 0 = none
  int BarBendLength;
  int TaperOffset;
};

// Settings of the isolated footing.
struct FootSettingsRecord {
  int ConcreteIndex;               // into ConcreteFck
  int SteelIndex;                  // into SteelFy
  int Colour;                      // 0 black drawing, 1 colour
  float Cover;                     // mm
  char OutputFile[100];
  float MinProjection;             // mm
  int BarInUse[BAR_COUNT];
  int UsableDiameters[BAR_COUNT];
  int BottomBarIndex;
  int TopBarIndex;
  int TaperOffsetIndex;            // "50", "75", "100", "125", "150"
  int RoundOffIndex;               // "0", "10", "25", "40", "50", "75", "100", "125", "150"
};

enum { FOOT_TRIAL_SIZE = 50 };

#ifdef __cplusplus
extern "C" {
#endif

extern FootDataRecord FootData;
extern char FootId[50];
extern FootSettingsRecord FootSettings;

// The plan sizing's trials, in parallel: area, Lz, Ly and shape ratio.
extern float FootTrialArea[FOOT_TRIAL_SIZE];
extern float FootTrialLz[FOOT_TRIAL_SIZE];
extern float FootTrialLy[FOOT_TRIAL_SIZE];
extern float FootTrialRatio[FOOT_TRIAL_SIZE];

#ifdef __cplusplus
}
#endif
