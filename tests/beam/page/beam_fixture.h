// A Beam page built and initialised without being shown, with the supplied
// stirrup file (the kit's page fixture), and the worked beam.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "beam/beam_page.h"
#include "beam_records.h"
#include "page_fixture.h"
#include "project_record.h"
#include "state.h"
#include "services.h"
#include "tables.h"
#include "test_support.h"

class BeamPageTest : public PageTest<pages::CBeamPage> {
 public:
  // The worked beam: 230 x 450, M20, Fe415, 16 mm bars, one layer, two legs,
  // cover 25, span 4000, left hogging 50 kN.m unfactored, in units u.
  void TypeWorkedBeam(int u = UNITS_N_MM) {
    UnitsIndex[MEMBER_BEAM] = u;
    const double L = u == UNITS_KN_M ? 0.001 : (u == UNITS_KG_CM ? 0.1 : 1);
    const double M = u == UNITS_KN_M ? 1e-6 : (u == UNITS_KG_CM ? 0.01 : 1);
    Type(pages::IDC_BEAM_ID, QStringLiteral("B1"));
    Type(pages::IDC_BEAM_SPAN, 4000 * L);
    Type(pages::IDC_BEAM_BREADTH, 230 * L);
    Type(pages::IDC_BEAM_DEPTH, 450 * L);
    Type(pages::IDC_BEAM_LEFT_HOGGING, 50e6 * M);
    Pick(pages::IDC_BEAM_CONCRETE, 1);
    Pick(pages::IDC_BEAM_MAIN_STEEL, 0);
    Pick(pages::IDC_BEAM_MAIN_BARS, 3);  // 8, 10, 12, 16
    Pick(pages::IDC_BEAM_LAYERS, 0);
    Pick(pages::IDC_BEAM_LEGS, 0);
  }

};
