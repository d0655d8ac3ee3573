// The Slab page built and initialised without being shown, and the panels
// typed into it.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <string>

#include "page_fixture.h"
#include "project_record.h"
#include "slab/slab_page.h"
#include "slab_records.h"
#include "tables.h"

class SlabPageTest : public PageTest<pages::CSlabPage> {
 public:
  void PickPanel(int index) { page->Control<QRadioButton>(pages::IDC_SLAB_PANEL_FIRST + index)->click(); }
  double Value(int id) { return Edit(id)->text().toDouble(); }
  std::string LabelText(int id) { return page->Control<QLabel>(id)->text().toStdString(); }

  // A 150 mm panel of M20 and Fe415, cover 20, 8 mm bars, live 5, floor
  // finish 1.5 and partitions 1 kN/m2, interior panel, in units u.
  void TypePanel(double shortM, double longM, int u = UNITS_N_MM) {
    UnitsIndex[MEMBER_SLAB] = u;
    page->OnSetActive();
    const double L = u == UNITS_KN_M ? 1 : (u == UNITS_KG_CM ? 100 : 1000);
    const double W = u == UNITS_KN_M ? 1 : (u == UNITS_KG_CM ? 0.01 : 0.001);
    Type(pages::IDC_SLAB_ID, QStringLiteral("S1"));
    Type(pages::IDC_SLAB_SHORT_SPAN, shortM * L);
    Type(pages::IDC_SLAB_LONG_SPAN, longM * L);
    Type(pages::IDC_SLAB_THICKNESS, 0.15 * L);
    Type(pages::IDC_SLAB_COVER, 0.02 * L);
    Type(pages::IDC_SLAB_LIVE, 5 * W);
    Type(pages::IDC_SLAB_FLOOR_FINISH, 1.5 * W);
    Type(pages::IDC_SLAB_PARTITION, 1 * W);
    Pick(pages::IDC_SLAB_CONCRETE, 1);
    Pick(pages::IDC_SLAB_STEEL, 1);
    Pick(pages::IDC_SLAB_SHORT_BARS, 0);
    Pick(pages::IDC_SLAB_LONG_BARS, 0);
    PickPanel(0);
  }
};
