// The exported combined-footing model functions: models built in memory,
// written as solver input in metres, stored and restored.
#include <filesystem>

#include "cf_fixture.h"
#include "cftg_model.h"
#include "state.h"

namespace {

namespace fs = std::filesystem;

// Runs a test inside its own current folder (the model files are relative).
class ModelFunctionsTest : public ::testing::Test {
 protected:
  // The old folder is kept because the current folder belongs to the whole process and would stay
  // changed for later tests.
  void SetUp() override {
    old_ = fs::current_path();
    fs::current_path(dir_.path());
  }
  // Runs before the members are destroyed, so the process has left the temporary folder by the
  // time dir_ goes.
  void TearDown() override { fs::current_path(old_); }
  std::vector<std::string> Messages() const { return testing_support::TestServices().messages.Texts(); }
  testing_support::TempDir dir_;
  fs::path old_;
};

// Gives nodes at 0, 500, 3000 and 3600 mm: both ends and the two columns. Index -1 adds a new
// model, while an index from 0 selects one that exists.
void TwoColumnModel(const char* name = "M1", int index = -1) {
  const double distances[2] = {500, 2500};
  CftgModel(name, 0, 1500, 600, 2, 500, 600, distances, index);
}

TEST_F(ModelFunctionsTest, ModelOfTwoColumnsHasItsNodesBeamsAndOneShape) {
  TwoColumnModel();
  EXPECT_EQ(NodeNos(), 4);
  EXPECT_EQ(BeamNos(), 3);
  EXPECT_EQ(ShapeNos(), 1);
  // Unlike the footing page's writer, these functions write loads with the sign and size given:
  // 1000 stays 1000.000 in the file.
  const float loads[2] = {1000, 800}, moments[2] = {0, 25};
  CftgLoads(2, loads, moments);
  EXPECT_EQ(LdNodeNos(), 2);
  const float other[2] = {1, 1};
  CftgLoads(2, other, other);  // nodes that have a load keep it
  CftgMat(25, 500, 12000, 1.5f);
  ASSERT_EQ(CftgAnal(0, 0, 0, "two"), 0);
  EXPECT_EQ(testing_support::ReadFile("two.cfi"),
            "Combined Footing  \r\n"
            "4    3    0    1\r\n"
            "1    0.000\r\n2    0.500\r\n3    3.000\r\n4    3.600\r\n"
            "1    1    2    1\r\n2    2    3    1\r\n3    3    4    1\r\n"
            "2.500e+07   1.630e+06   2.7000e-02   9.0000e-01    1.500   0.600  0   1.500   0.600   1.50   "
            "12000.000\r\n"
            "500.0   25.0  40 60\r\n"
            "0.750   0.750\r\n"
            "2\r\n2   0.000   1000.000   0.000\r\n3   0.000   800.000   25.000\r\n"
            "0\r\n");
}

TEST_F(ModelFunctionsTest, TwoSectionsGiveTwoMaterialLines) {
  TwoColumnModel();
  // The first beam starts at 3600, where the model ends, and the second where the first ends, so
  // each adds one node and not two: 4 + 2 = 6. Each new size also adds a shape, which makes three.
  MemAllocBeam(3600, 400, 300, 450);
  MemAllocBeam(4000, 400, 300, 600);
  RenumbAll();
  EXPECT_EQ(ShapeNos(), 3);
  EXPECT_EQ(NodeNos(), 6);
  ASSERT_EQ(CftgAnal(1, 400, 900, "sections"), 0);
  const std::string text = testing_support::ReadFile("sections.cfi");
  // The fourth number is the count of shapes, and the last number of an element line is the shape
  // it uses.
  EXPECT_NE(text.find("6    5    0    3\r\n"), std::string::npos);
  EXPECT_NE(text.find("5    5    6    3\r\n"), std::string::npos);
  // Beam section (width x depth given) first, then the shape's own size.
  EXPECT_NE(text.find("    0.400   0.900  1   0.300   0.450   1.50"), std::string::npos) << text;
  EXPECT_NE(text.find("    0.400   0.900  1   0.300   0.600   1.50"), std::string::npos);
}

TEST_F(ModelFunctionsTest, ExistingModelIsSelectedByIndexAndAModelWithoutBeamsIsNotWritten) {
  TwoColumnModel("first");
  const double distances[3] = {400, 1000, 1000};
  CftgModel("second-model-with-a-long-name", 0, 1000, 500, 3, 400, 300, distances, -1);
  EXPECT_EQ(NodeNos(), 5);
  // Names are cut to 15 characters when stored.
  EXPECT_EQ(engine::CftgModelNames(), (std::vector<std::string>{"first", "second-model-wi"}));
  CftgModel("ignored", 0, 1, 1, 2, 1, 1, distances, 0);  // index 0: the first model again
  EXPECT_EQ(NodeNos(), 4);
  EXPECT_EQ(engine::CftgModelNames().size(), 2u);

  // Empties all models, so the next call has no beams to write: it must return -1 and leave no
  // file behind.
  VarekResetState();
  EXPECT_EQ(CftgAnal(0, 0, 0, "none"), -1);
  EXPECT_FALSE(fs::exists("none.cfi"));
  EXPECT_EQ(NodeNos(), 0);
}

TEST_F(ModelFunctionsTest, StoredModelsComeBackInAFreshStart) {
  // The first word, without the leading spaces, names the store file: job42.cfm.
  testing_support::WriteFile("struct.id", "  job42 other words\n");
  TwoColumnModel("A");
  const float loads[2] = {1000, 800}, moments[2] = {0, 25};
  CftgLoads(2, loads, moments);
  CftgMat(30, 415, 9000, 1.6f);
  const double distances[2] = {300, 2000};
  CftgModel("B", 0, 1200, 500, 2, 300, 400, distances, -1);
  const float zero[2] = {0, 0};
  CftgLoads(2, zero, zero);
  EXPECT_EQ(LdNodeNos(), 2);
  // Selects A again, since B was added last and is current; otherwise the file written next would
  // describe B. The other arguments are ignored for an existing model, so a null distance list is
  // fine here.
  CftgModel("", 0, 0, 0, 0, 0, 0, nullptr, 0);
  ASSERT_EQ(CftgAnal(0, 0, 0, "A-before"), 0);
  ASSERT_EQ(StoreCftg(), 0);
  ASSERT_TRUE(fs::exists("job42.cfm"));

  // Clears the memory so that whatever is found afterwards can only come from the stored file.
  VarekResetState();
  ASSERT_EQ(RestoreCftg(), 1);
  EXPECT_EQ(engine::CftgModelNames(), (std::vector<std::string>{"A", "B"}));
  // No model is selected first: the restore itself has to leave A current, with its sizes, loads
  // and materials.
  ASSERT_EQ(CftgAnal(0, 0, 0, "A-after"), 0);
  EXPECT_EQ(testing_support::ReadFile("A-after.cfi"), testing_support::ReadFile("A-before.cfi"));
  CftgModel("", 0, 0, 0, 0, 0, 0, nullptr, 1);
  EXPECT_EQ(NodeNos(), 4);
  EXPECT_EQ(LdNodeNos(), 0);  // loads of 0, 0, 0 come back as no load

  // A second restore adds no copies.
  ASSERT_EQ(RestoreCftg(), 1);
  EXPECT_EQ(engine::CftgModelNames().size(), 2u);
}

TEST_F(ModelFunctionsTest, RestoreRefusesBeamsNamingWhatWasNotRead) {
  testing_support::WriteFile("struct.id", "bad\n");
  testing_support::WriteFile("bad.cfm",
                             "F |X| \nD 20.000  415.000  8000.00000  1.500 750 750 \n"
                             "B 1 1 1 2\n"  // before its shape and nodes
                             "N  1  0  0.0  0.0  0.0 \nN  2  1000  0.0  -500.0  0.0 \nS 1 1500 600\n"
                             "B 2 1 1 2\nB 3 2 1 2\nB 4 1 1 9\n");
  // Lines are taken in order, and a beam counts only if its shape and both nodes were read before
  // it. Beam 1 comes too early, beam 3 names shape 2 and beam 4 names node 9, so only beam 2
  // stays. Refused beams do not make the restore fail. Node 1 has only zeros and so carries no
  // load.
  ASSERT_EQ(RestoreCftg(), 1);
  EXPECT_EQ(BeamNos(), 1);
  EXPECT_EQ(NodeNos(), 2);
  EXPECT_EQ(LdNodeNos(), 1);
}

TEST_F(ModelFunctionsTest, MissingFilesAreToldByTheOpeningFunction) {
  EXPECT_EQ(StoreCftg(), -1);
  EXPECT_EQ(RestoreCftg(), -1);
  // A non-null start value shows that a failed open sets the pointer to null itself.
  FILE* f = reinterpret_cast<FILE*>(1);
  EXPECT_EQ(Open_File(&f, "no/such/file", "rb"), 0);
  EXPECT_EQ(f, nullptr);
  // Three failed calls give three messages, so StoreCftg and RestoreCftg add none of their own.
  EXPECT_EQ(Messages(), (std::vector<std::string>(3, "Unable to open file!")));
}

}  // namespace
