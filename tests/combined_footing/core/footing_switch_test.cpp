// The combined-footing page's footings without widgets: what a switch to
// another footing stores of the one left and shows of the other, which typed
// values and names are taken, and which results become stale.
#include <gtest/gtest.h>

#include <string>

#include "combined_footing/combined_footing_run.h"
#include "combined_footing_records.h"

using namespace pages;

TEST(CombinedFootingModel, SwitchStoresTheFootingLeftAndShowsTheOther) {
  CombinedFootingModel model;
  model.Footings()[2].Width = 2400;
  CFootConcreteIndex[2] = 3;
  CFootType[2] = 1;

  CfInputs& in = model.Inputs();
  in.width = 1800;
  in.depth = 700;
  in.concrete = 4;
  in.type = 1;
  in.columnId = "K4";  // the column being typed
  model.Results().SetDesignedOf(0, true);
  model.Results().SetDesignedOf(2, true);
  model.Results().SetLoaded(true);

  model.SwitchTo(2, "BASE");

  EXPECT_EQ(CurrentCFoot, 2);
  EXPECT_EQ(PreviousCFoot, 0);
  const cfoot::CFootData& left = model.Footings()[0];
  EXPECT_EQ(left.Width, 1800);
  EXPECT_EQ(left.Depth, 700);
  EXPECT_EQ(left.Name, "BASE");
  EXPECT_EQ(CFootConcreteIndex[0], 4);
  EXPECT_EQ(CFootType[0], 1);
  // The footing shown now, in the working fields.
  EXPECT_EQ(in.footing, 2);
  EXPECT_EQ(in.width, 2400);
  EXPECT_EQ(in.name, model.Footings()[2].Name);
  EXPECT_EQ(in.concrete, 3);
  EXPECT_EQ(in.columnId, "K4");
  // The results held were the footing left's: none stand now.
  EXPECT_FALSE(model.Results().IsLoaded());
  EXPECT_FALSE(model.Results().GetDesigned(0));
  EXPECT_FALSE(model.Results().GetDesigned(2));
}

// What is typed is stored as typed, a value its edit refuses too (it is
// saved as every page saves it; Design refuses it): a switch to another
// footing and back shows it again.
TEST(CombinedFootingModel, CommitKeepsARefusedValueAsTyped) {
  CombinedFootingModel model;
  model.Footings()[0].Depth = 600;
  CfInputs& in = model.Inputs();
  in.width = -3;
  in.depth = 700;
  model.SwitchTo(1, model.Footings()[0].Name);
  EXPECT_EQ(model.Footings()[0].Width, -3);
  EXPECT_EQ(model.Footings()[0].Depth, 700);
  model.SwitchTo(0, model.Footings()[1].Name);
  EXPECT_EQ(in.width, -3);
}

// The typed name is judged alike on every path that stores it: another
// footing's name is never taken (that footing is named), a usable new name
// renames the footing and makes the results it had stale, an unusable one
// is refused.
TEST(CombinedFootingModel, TypedNames) {
  struct Case {
    const char* what;
    std::string typed;
    TypedFootingName::Kind kind;
    std::string name;  // footing 0's name afterwards
    bool stale;
  } const cases[] = {
      {"its own name", cfoot::StartFootingName(0), TypedFootingName::Kept, cfoot::StartFootingName(0), false},
      {"another footing's", cfoot::StartFootingName(3), TypedFootingName::Other, cfoot::StartFootingName(0), false},
      {"a new name", "WEST", TypedFootingName::Taken, "WEST", true},
      {"not a file name", "a/b", TypedFootingName::Refused, cfoot::StartFootingName(0), false},
  };
  for (const Case& c : cases) {
    CombinedFootingModel model;
    model.Results().SetDesignedOf(0, true);
    model.Results().SetDesignedOf(1, true);
    const TypedFootingName typed = model.Commit(0, c.typed);
    EXPECT_EQ(typed.kind, c.kind) << c.what;
    if (c.kind == TypedFootingName::Other) {
      EXPECT_EQ(typed.other, 3) << c.what;
    }
    EXPECT_EQ(model.Footings()[0].Name, c.name) << c.what;
    EXPECT_EQ(model.Inputs().name, c.name) << c.what;
    // Emptying the store drops every footing's designed flag; a name that
    // changes nothing keeps them.
    EXPECT_EQ(model.Results().GetDesigned(0), !c.stale) << c.what;
    EXPECT_EQ(model.Results().GetDesigned(1), !c.stale) << c.what;
  }
}

// An input change makes only results that stand stale: without any, the
// other footings keep theirs.
TEST(CombinedFootingModel, InputChangedWithoutResultsKeepsTheOtherFootings) {
  CombinedFootingModel model;
  model.Results().SetDesignedOf(4, true);
  EXPECT_FALSE(model.InputChanged());
  EXPECT_TRUE(model.Results().GetDesigned(4));
  model.Results().SetDesignedOf(0, true);
  EXPECT_TRUE(model.InputChanged());
  EXPECT_FALSE(model.Results().GetDesigned(0));
}
