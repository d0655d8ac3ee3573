// The isolated footing's block of the design session and its report: the
// golden block, a round trip, the settings-only read, hostile blocks; Save
// and Output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "footing_block.h"
#include "footing_fixture.h"
#include "footing_report.h"
#include "project_record.h"
#include "reports.h"
#include "services.h"
#include "test_support.h"
#include "textfile.h"

using namespace pages;
using namespace footing_test;

namespace {

std::string Crlf(const std::string& lf) {
  std::string out;
  for (char c : lf) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Everything a block reads into.
struct State {
  FootingInputs in;
  int units = UnitsIndex[MEMBER_FOOTING];
  FootSettingsRecord st = FootSettings;
  FootDataRecord data = FootData;

  std::string Write() const {
    std::ostringstream out;
    shell::SessionWriter w(out);
    WriteFootingBlock(w, in, st, data, units);
    EXPECT_TRUE(w.ok());
    return out.str();
  }
  struct Read {
    bool ok = false;
    bool memberRead = false;
  };
  Read ReadText(const std::string& text, bool settingsOnly = 0) {
    std::istringstream is(text);
    shell::SessionReader r(is);
    Read result;
    FootingSettingsSet read{units, st, data};
    result.ok = ReadFootingBlock(r, settingsOnly, in, read, &result.memberRead);
    st = read.record;
    data = read.data;
    units = read.units;
    return result;
  }
};

const char* const kStartBlock =
    "##Created by Membrix Module\n"
    "BeginFootData\n"
    "FootId\nF1\n"
    "FootParam\n    1     1     1     0\n"
    "FootDim\n150.000000 1500.000000 0.000000 0.000000 0.000000 0.000000\n"
    "FootLoad\n0.000000 0.000000 0.000000\n"
    "FootDes\n1.500000 0.100000 0.000020 0.120000 1 0 0\n"
    "FootSet\n50.000000 300.000000 0 1 1 0 0\n"
    "FootDet\n0 450 75\n"
    "FootFile\nFootOutput.txt\n"
    "FootBar\n    1\n    1\n    1\n    1\n    1\n    1\n    1\n    1\n    1\n    0\n    0\n    0\n    0\n"
    "EndFootData\n";

std::vector<std::string> Messages() { return testing_support::TestServices().messages.Texts(); }

}  // namespace

TEST(FootingBlock, StartBlockIsGolden) {
  EXPECT_EQ(State().Write(), Crlf(kStartBlock));
  // An identifier the block could not read back is written as the last
  // designed one; an over-long one is cut to what FootId holds.
  State s;
  s.in.id = std::string("A\0B", 3);
  EXPECT_EQ(s.Write(), Crlf(kStartBlock));
  s.in.id = std::string(60, 'x');
  EXPECT_NE(s.Write().find("FootId\r\n" + std::string(49, 'x') + "\r\n"), std::string::npos);
}

TEST(FootingBlock, RoundTripKeepsEveryValue) {
  State a;
  a.in = Eccentric(UNITS_KN_M);
  a.in.id = "FT-12";
  a.in.newDesignBox = 0;
  a.in.offsetZ = 0.125f;
  a.units = UNITS_KN_M;
  a.st.ConcreteIndex = 4;
  a.st.SteelIndex = 2;
  a.st.Colour = 1;
  a.st.Cover = 65;
  a.st.MinProjection = 250;
  a.st.BottomBarIndex = 3;
  a.st.TopBarIndex = 1;
  std::strcpy(a.st.OutputFile, "Pads.txt");
  a.st.BarInUse[0] = 0;
  a.st.BarInUse[12] = 1;
  a.data.EqualProjection = 1;
  a.data.NewDesign = 0;
  a.data.UseConcreteShear = 0;
  a.data.Tapered = 1;
  a.data.Square = 1;
  a.data.RoundOffStep = 25;
  a.data.BarBendLength = 600;
  a.data.TaperOffset = 125;
  const std::string text = a.Write();

  State b;
  const auto read = b.ReadText(text);
  EXPECT_TRUE(read.ok);
  EXPECT_TRUE(read.memberRead);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(b.in.id, "FT-12");
  EXPECT_FLOAT_EQ(b.in.p, a.in.p);
  EXPECT_FLOAT_EQ(b.in.mz, a.in.mz);
  EXPECT_FLOAT_EQ(b.in.my, a.in.my);
  EXPECT_FLOAT_EQ(b.in.columnY, a.in.columnY);
  EXPECT_FLOAT_EQ(b.in.offsetZ, 0.125f);
  EXPECT_FLOAT_EQ(b.in.sbc, a.in.sbc);
  EXPECT_FLOAT_EQ(b.in.foundingDepth, a.in.foundingDepth);
  EXPECT_EQ(b.in.newDesignBox, 0);  // the committed box state
  EXPECT_EQ(b.units, UNITS_KN_M);
  EXPECT_EQ(b.st.ConcreteIndex, 4);
  EXPECT_EQ(b.st.SteelIndex, 2);
  EXPECT_EQ(b.st.Colour, 1);
  EXPECT_EQ(b.st.BottomBarIndex, 3);
  EXPECT_EQ(b.st.TopBarIndex, 1);
  EXPECT_STREQ(b.st.OutputFile, "Pads.txt");
  EXPECT_EQ(std::memcmp(b.st.BarInUse, a.st.BarInUse, sizeof a.st.BarInUse), 0);
  EXPECT_EQ(b.data.NewDesign, 0);  // the new-design flag of the last Design
  EXPECT_EQ(b.data.EqualProjection, 1);
  EXPECT_EQ(b.data.UseConcreteShear, 0);
  EXPECT_EQ(b.data.Tapered, 1);
  EXPECT_EQ(b.data.Square, 1);
  EXPECT_EQ(b.data.RoundOffStep, 25);
  EXPECT_EQ(b.data.BarBendLength, 600);
  EXPECT_EQ(b.data.TaperOffset, 125);
  // Cover and minimum projection reach the design record too, and the
  // settings lists show the restored steps.
  EXPECT_EQ(b.st.Cover, 65);
  EXPECT_EQ(b.data.Cover, 65);
  EXPECT_EQ(b.data.MinProjection, 250);
  EXPECT_EQ(b.st.RoundOffIndex, 2);
  EXPECT_EQ(b.st.TaperOffsetIndex, 3);
  EXPECT_EQ(b.Write(), text);
}

// A soil unit weight of 0.0000185 N/mm3 comes back as typed (it was saved as
// 0.000019, 2.7 % heavier); the block's other lines keep their bytes.
// The plan, thickness and bars of an update ride with the block while the
// box is cleared, refused values as typed; a block without them (every
// block written before them) leaves the inputs without an update, and a
// checked box writes none.
TEST(FootingBlock, TheUpdateTypedOverTheResultsIsKept) {
  State s;
  s.in.newDesignBox = 0;
  s.in.update = {5500, 1700, 650, 22, -1};
  const std::string text = s.Write();
  EXPECT_NE(text.find("FootBar\r\n"), std::string::npos);
  EXPECT_NE(text.find("FootUpd\r\n5500.000000 1700.000000 650.000000 22 -1\r\nEndFootData\r\n"), std::string::npos)
      << text;
  State back;
  ASSERT_TRUE(back.ReadText(text).ok);
  EXPECT_EQ(back.in.update.lz, 5500);
  EXPECT_EQ(back.in.update.ly, 1700);
  EXPECT_EQ(back.in.update.depthProvided, 650);
  EXPECT_EQ(back.in.update.barsZ, 22);
  EXPECT_EQ(back.in.update.barsY, -1);
  EXPECT_EQ(back.Write(), text);

  State older = back;
  ASSERT_TRUE(older.ReadText(Crlf(kStartBlock)).ok);
  EXPECT_TRUE(older.in.update.Empty());
  State settings = back;
  ASSERT_TRUE(settings.ReadText(Crlf(kStartBlock), 1).ok);
  EXPECT_EQ(settings.in.update.lz, 5500) << "a settings-only read leaves the footing alone";

  // The design values' line lost with the update right after it: FootUpd is
  // a key, so only those values are damaged and the lines after are read.
  std::string lost = text;
  const std::string update = "FootUpd\r\n5500.000000 1700.000000 650.000000 22 -1\r\n";
  lost.erase(lost.find(update), update.size());
  const auto des = lost.find("FootDes\r\n") + 9;
  lost.replace(des, lost.find("\r\n", des) + 2 - des, update);
  State damaged;
  damaged.st.Cover = 75;
  EXPECT_FALSE(damaged.ReadText(lost).ok);
  EXPECT_EQ(damaged.in.update.lz, 5500);
  EXPECT_EQ(damaged.st.Cover, back.st.Cover) << "the settings after the update are read";

  s.in.newDesignBox = 1;
  EXPECT_EQ(s.Write().find("FootUpd"), std::string::npos);
}

TEST(FootingBlock, SmallValuesComeBackAsSaved) {
  State a;
  a.in.unitWeight = 0.0000185f;
  a.in.minSteel = 0.1234567f;
  a.in.offsetY = 1e-7f;
  const std::string text = a.Write();
  EXPECT_NE(text.find("FootDes\r\n1.500000 0.100000 0.0000185 0.1234567 1 0 0\r\n"), std::string::npos) << text;
  State b;
  ASSERT_TRUE(b.ReadText(text).ok);
  EXPECT_EQ(b.in.unitWeight, 0.0000185f);
  EXPECT_EQ(b.in.minSteel, 0.1234567f);
  EXPECT_EQ(b.in.offsetY, 1e-7f);
  EXPECT_EQ(b.Write(), text);
}

TEST(FootingBlock, SettingsOnlyLeavesTheFootingAlone) {
  State a;
  a.in = Concentric(UNITS_N_MM);
  a.in.id = "OTHER";
  a.in.newDesignBox = 0;
  a.st.SteelIndex = 0;
  a.st.Cover = 75;
  a.st.BottomBarIndex = 4;
  a.data.NewDesign = 0;
  a.data.Tapered = 1;
  a.units = UNITS_KG_CM;
  std::strcpy(a.st.OutputFile, "Other.txt");
  State b;
  b.in.id = "MINE";
  b.in.p = 42;
  const auto read = b.ReadText(a.Write(), 1);
  EXPECT_TRUE(read.ok);
  EXPECT_FALSE(read.memberRead);
  EXPECT_EQ(b.in.id, "MINE");
  EXPECT_EQ(b.in.p, 42);
  EXPECT_EQ(b.in.newDesignBox, 1);
  EXPECT_EQ(b.st.BottomBarIndex, 0);  // read with the footing's design values only
  EXPECT_EQ(b.units, UNITS_KG_CM);
  EXPECT_EQ(b.st.SteelIndex, 0);
  EXPECT_EQ(b.st.Cover, 75);
  EXPECT_EQ(b.data.Cover, 75);
  EXPECT_EQ(b.data.Tapered, 1);
  EXPECT_EQ(b.data.NewDesign, 0);
  EXPECT_STREQ(b.st.OutputFile, "Other.txt");
}

// Sizes, loads and design values that the page's edits refuse are read as
// saved (the page shows them refused and Design waits for a correction); so
// is everything after them.
TEST(FootingBlock, ValuesRefusedByTheEditsAreReadAsSaved) {
  std::string text = kStartBlock;
  text.replace(text.find("150.000000 1500.000000 0.000000"), 31, "150.000000 1500.000000 -400.000000");
  text.replace(text.find("0.000000 0.000000 0.000000\nFootDes"), 8, "-10.000000");
  text.replace(text.find("1.500000 0.100000 0.000020 0.120000"), 35, "1.200000 -0.100000 0.000020 0.100000");
  text.replace(text.find("0 450 75"), 8, "0 600 75");
  State s;
  EXPECT_TRUE(s.ReadText(text).ok);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(s.in.columnY, -400);
  EXPECT_EQ(s.in.p, -10);
  EXPECT_EQ(s.in.psf, 1.2f);
  EXPECT_EQ(s.in.sbc, -0.1f);
  EXPECT_EQ(s.in.minSteel, 0.1f);
  EXPECT_EQ(s.data.BarBendLength, 600);
  EXPECT_EQ(s.Write(), Crlf(text));
}

// Each damaged block fails with the message once and keeps what was read
// around the damage; nothing of the damaged value is stored.
TEST(FootingBlock, HostileBlocks) {
  struct Case {
    const char* what;
    const char* from;  // a line of the start block ...
    const char* to;    // ... replaced by this
  } cases[] = {
      {"FootDes with six numbers", "1.500000 0.100000 0.000020 0.120000 1 0 0", "1.5 0.1 0.00002 0.12 1 0"},
      {"box state 2", "1.500000 0.100000 0.000020 0.120000 1 0 0", "1.5 0.1 0.00002 0.12 2 0 0"},
      {"bar index 13", "1.500000 0.100000 0.000020 0.120000 1 0 0", "1.5 0.1 0.00002 0.12 1 13 0"},
      {"units 3", "    1     1     1     0", "3 1 1 0"},
      {"grade 6", "    1     1     1     0", "1 6 1 0"},
      {"steel grade -1", "    1     1     1     0", "1 1 -1 0"},
      {"not a number", "0.000000 0.000000 0.000000", "1000 nan 0"},
      {"a load no float holds", "0.000000 0.000000 0.000000", "1e39 0 0"},
      {"cover 0", "50.000000 300.000000 0 1 1 0 0", "0 300 0 1 1 0 0"},
      {"cover written as 0", "50.000000 300.000000 0 1 1 0 0", "0.0001 300 0 1 1 0 0"},
      {"minimum projection 0", "50.000000 300.000000 0 1 1 0 0", "40 0 0 1 1 0 0"},
      {"flag 2", "50.000000 300.000000 0 1 1 0 0", "40 300 0 1 2 0 0"},
      {"bend length 299", "0 450 75", "0 299 75"},
      {"bend length 32001", "0 450 75", "0 32001 75"},
      {"round-off step 30", "0 450 75", "30 450 75"},
      {"taper offset 80", "0 450 75", "0 450 80"},
      {"report name with a path", "FootOutput.txt", "../etc/passwd"},
      {"report name too long", "FootOutput.txt", nullptr},
      {"identifier too long", "FootId\nF1", nullptr},
      {"identifier with a control character", "FootId\nF1", "FootId\nF\x01"},
  };
  for (const auto& c : cases) {
    std::string text = kStartBlock;
    // The over-long texts: 50 characters of identifier, 100 of report name.
    const std::string from = c.from;
    const std::string to = c.to ? c.to : (from == "FootOutput.txt" ? std::string(100, 'r') : "FootId\n" + std::string(50, 'x'));
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << c.what;
    text.replace(at, from.size(), to);
    testing_support::TestServices().messages.shown.clear();
    State s;
    s.in.p = 7;
    s.st.Cover = 33;
    const FootSettingsRecord st = s.st;
    const auto read = s.ReadText(text);
    EXPECT_FALSE(read.ok) << c.what;
    const auto shown = testing_support::TestServices().messages.shown;
    ASSERT_EQ(shown.size(), 1u) << c.what;
    EXPECT_EQ(shown[0].text.rfind("Error reading isolated footing data.\n", 0), 0u) << shown[0].text;
    EXPECT_EQ(shown[0].style & MB_ICONMASK, unsigned{MB_ICONSTOP});
    // Values of the damaged line stay as they were.
    EXPECT_NE(s.units, 3) << c.what;
    EXPECT_EQ(s.in.psf, 1.5f) << c.what;
    EXPECT_GE(s.in.columnY, 0) << c.what;
    if (from.rfind("40.000000", 0) == 0) {
      EXPECT_EQ(s.st.Cover, st.Cover) << c.what;
    }
    EXPECT_STREQ(s.st.OutputFile, "FootOutput.txt") << c.what;
    EXPECT_EQ(s.data.BarBendLength, 450) << c.what;
  }

  // A block cut short, and a bar list that leaves no diameter.
  for (const std::string& text :
       {std::string(kStartBlock).substr(0, std::string(kStartBlock).find("FootFile")),
        std::string(kStartBlock).replace(std::string(kStartBlock).find("FootBar\n") + 8, 78,
                                         "    0\n    0\n    0\n    0\n    0\n    0\n    0\n    0\n    0\n    0\n    0\n    0\n    0\n")}) {
    testing_support::TestServices().messages.shown.clear();
    State s;
    EXPECT_FALSE(s.ReadText(text).ok);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(s.st.BarInUse[0], 1);
    // What stood before the damage was read.
    EXPECT_EQ(s.data.BarBendLength, 450);
  }
  // A short bar list ends quietly, keeping the remaining flags.
  testing_support::TestServices().messages.shown.clear();
  std::string shortList = kStartBlock;
  shortList.replace(shortList.find("FootBar\n") + 8, 78, "    0\n");
  State s;
  EXPECT_TRUE(s.ReadText(shortList).ok) << shortList;
  EXPECT_EQ(s.st.BarInUse[0], 0);
  EXPECT_EQ(s.st.BarInUse[1], 1);
  EXPECT_TRUE(Messages().empty());
}

TEST(FootingReport, SaveAppendsOneRowAndChecksTheWrite) {
  testing_support::TempDir dir;
  theProject.ProjectDirectory = dir.str();
  theProject.ProjectName = "Tower";
  FootSettings.Cover = 40;
  ASSERT_EQ(WriteFootingReport(), ReportSave::Saved);
  const std::string first = testing_support::ReadFile(dir / "FootOutput.txt");
  EXPECT_NE(first.find("FOOTING DESIGN"), std::string::npos);
  ASSERT_EQ(WriteFootingReport(), ReportSave::Saved);
  const std::string second = testing_support::ReadFile(dir / "FootOutput.txt");
  EXPECT_GT(second.size(), first.size());
  EXPECT_EQ(second.rfind("FOOTING DESIGN"), first.rfind("FOOTING DESIGN"));  // one banner

  // A report deleted between two saves gets a new banner.
  std::filesystem::remove(dir / "FootOutput.txt");
  ASSERT_EQ(WriteFootingReport(), ReportSave::Saved);
  EXPECT_NE(testing_support::ReadFile(dir / "FootOutput.txt").find("FOOTING DESIGN"), std::string::npos);

  // A folder that does not exist, a name that is not a plain file name.
  theProject.ProjectDirectory = dir / "missing";
  EXPECT_EQ(WriteFootingReport(), ReportSave::OpenFailed);
  EXPECT_STREQ(ReportSaveMessage(ReportSave::OpenFailed), "File open failed!");
  theProject.ProjectDirectory = dir.str();
  std::strcpy(FootSettings.OutputFile, "../x.txt");
  EXPECT_EQ(WriteFootingReport(), ReportSave::OpenFailed);
  // A full disk: the write fails and Save says so.
  std::strcpy(FootSettings.OutputFile, "FootOutput.txt");
  std::filesystem::remove(dir / "FootOutput.txt");
  {
    platform::IgnoreFileSizeSignal();  // as the program does at start
    testing_support::FileSizeLimit full(0);
    ASSERT_TRUE(full.active());
    EXPECT_EQ(WriteFootingReport(), ReportSave::WriteFailed);
  }
  EXPECT_NE(ReportSaveMessage(ReportSave::WriteFailed), nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir / "FootOutput.txt"));
  EXPECT_EQ(ReportSaveMessage(ReportSave::Saved), nullptr);
}

TEST(FootingReport, OutputOpensTheReportOrSaysItIsMissing) {
  testing_support::TempDir dir;
  theProject.ProjectDirectory = dir.str();
  OpenFootingReport();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], dir.str() + "/FootOutput.txt\nDesign result file not available!\nVerify the design result file name.");
  EXPECT_TRUE(testing_support::TestServices().editor.opened.empty());
  testing_support::WriteFile(dir / "FootOutput.txt", "x");
  OpenFootingReport();
  ASSERT_EQ(testing_support::TestServices().editor.opened.size(), 1u);
  EXPECT_EQ(testing_support::TestServices().editor.opened[0], dir.str() + "/FootOutput.txt");
}
