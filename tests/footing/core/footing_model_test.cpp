// The footing page's Design without its widgets: which path each Design takes
// and what it leaves in the result edits, on the records in force.
#include <gtest/gtest.h>

#include <cstring>

#include "footing_design.h"
#include "footing_fixture.h"
#include "footing_run.h"

using namespace pages;
using namespace footing_test;

namespace {

FootingShown Plan(const FootingResults& r) { return {r.lz, r.ly, r.depthProvided, r.barsZ, r.barsY}; }

bool SameRecord(const FootDataRecord& a, const FootDataRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// A new design, then updates of it: a refused update leaves the last design
// standing with its plan back in the edits; an accepted one keeps the user's
// plan; the "New design" box makes the next Design new again.
TEST(FootingDesignModel, NewDesignThenUpdates) {
  FootingDesignModel model;
  model.typed.in = Eccentric(UNITS_N_MM);
  model.typed.in.id = "F7";
  model.typed.shown = {123, 456, 0, 9, 9};  // whatever the edits held before

  const FootingOutcome& first = model.Design();
  EXPECT_EQ(first.path, FootingPath::NewDesign);
  ASSERT_FALSE(first.status.stopped);
  EXPECT_STREQ(FootId, "F7");
  EXPECT_EQ(model.committed.id, "F7");
  EXPECT_TRUE(model.Settle(UNITS_N_MM));
  EXPECT_FALSE(model.NewDesignPending());
  const FootingShown designed = Plan(first.results);
  EXPECT_EQ(model.typed.shown.lz, designed.lz);
  EXPECT_EQ(model.typed.shown.barsY, designed.barsY);
  const FootDataRecord last = FootData;

  // The box is unchecked after a new design: the next Design is an update.
  model.typed.in.newDesignBox = 0;
  model.typed.shown.lz = 1000;  // below the least length the soil allows
  const FootingOutcome& refused = model.Design();
  EXPECT_EQ(refused.path, FootingPath::Update);
  EXPECT_EQ(refused.status.StopId(), kFootLzBelowMinimum);
  model.ClearResults();  // as the page's stop does
  EXPECT_TRUE(model.Settle(UNITS_N_MM));
  EXPECT_TRUE(SameRecord(FootData, last));
  EXPECT_EQ(model.typed.shown.lz, designed.lz);
  EXPECT_EQ(model.Outcome().results.lz, designed.lz);
  EXPECT_EQ(model.Outcome().results.steelZ, first.results.steelZ);
  EXPECT_FALSE(model.NewDesignPending());

  model.typed.shown.lz = designed.lz + 300;
  const FootingOutcome& enlarged = model.Design();
  ASSERT_FALSE(enlarged.status.stopped);
  EXPECT_TRUE(enlarged.saveable);
  EXPECT_TRUE(model.Settle(UNITS_N_MM));
  EXPECT_EQ(model.typed.shown.lz, designed.lz + 300);

  model.typed.in.newDesignBox = 1;
  EXPECT_EQ(model.Design().path, FootingPath::NewDesign);
}

// A new design that stops leaves nothing to update: the next Design is new
// again and the result edits are empty, whatever an earlier design left.
TEST(FootingDesignModel, StoppedNewDesignLeavesNothingToUpdate) {
  FootingDesignModel model;
  model.typed.in = Concentric(UNITS_N_MM);
  ASSERT_FALSE(model.Design().status.stopped);
  ASSERT_TRUE(model.Settle(UNITS_N_MM));

  model.SessionLoaded();  // a session read: the next Design is new
  model.typed.in.id = "F2";
  model.typed.in.p = model.typed.in.mz = model.typed.in.my = 0;
  const FootingOutcome& o = model.Design();
  EXPECT_EQ(o.path, FootingPath::NewDesign);
  EXPECT_EQ(o.status.StopId(), kFootNoLoads);
  EXPECT_STREQ(FootId, "F2");  // the identifier typed, as every Design takes it
  model.ClearResults();
  EXPECT_FALSE(model.Settle(UNITS_N_MM));
  EXPECT_TRUE(model.NewDesignPending());
  EXPECT_EQ(model.typed.shown.lz, 0);
  EXPECT_EQ(model.typed.shown.barsZ, 0);
  EXPECT_EQ(model.Outcome().results.lz, 0);
}

// The inputs of the last Design and the edits' values each follow a unit
// change from the unit system they are typed in.
TEST(FootingDesignModel, FollowUnitsConvertsBothInputs) {
  FootingDesignModel model;
  model.committed = Concentric(UNITS_N_MM);
  model.typed.in = Concentric(UNITS_KN_M);
  EXPECT_TRUE(model.FollowUnits(UNITS_KN_M));
  EXPECT_EQ(model.committed.units, UNITS_KN_M);
  EXPECT_FLOAT_EQ(model.committed.p, 1000);           // 1000e3 N is 1000 kN
  EXPECT_FLOAT_EQ(model.committed.columnZ, 0.4f);     // 400 mm is 0.4 m
  EXPECT_FLOAT_EQ(model.typed.in.p, Force(1000e3f, UNITS_KN_M));
  EXPECT_FALSE(model.FollowUnits(UNITS_KN_M));
}
