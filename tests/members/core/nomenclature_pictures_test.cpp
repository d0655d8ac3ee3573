// The five nomenclature pictures: every symbol a dialog explains is labelled
// inside its picture, and every drawing object is released.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "nomenclature/nomenclature_drawing.h"
#include "recording_dc.h"

using namespace pages;

// Draws each picture into a recording device context and examines the calls it kept. Symbols must
// match a recorded text whole, so "Projection" does not stand in for "P"; further texts are
// allowed.
TEST(NomenclaturePictures, EverySymbolIsLabelledInsideThePicture) {
  struct Case {
    NomenclaturePicture picture;
    std::vector<std::string> symbols;
  } cases[] = {
      {kBeamNomenclature, {"Span", "b", "D", "Left Section", "Mid Section", "Right Section", "Mu", "Vu", "Tu"}},
      {kColumnNomenclature,
       {"b", "D", "y", "z", "P", "Mz", "My", "Effective length", "Unsupported length", "Cover b", "Cover D"}},
      {kFootingNomenclature,
       {"Lz", "Ly", "Z - Dim", "Y - Dim", "Z - Offset", "Y - Offset", "Depth", "Edge thickness", "P", "Mz", "My", "Q1",
        "Q2", "Q3", "Q4"}},
      {kCombinedFootingNomenclature,
       {"Column 1", "Column 2", "Distance 1-2", "Projection", "Width", "Depth", "Connecting beam"}},
      {kSlabNomenclature,
       {"Lx", "Ly", "1 Interior Panel", "2 One Short Edge", "3 One Long Edge", "4 Two Adjacent Edges",
        "5 Two Short Edges", "6 Two Long Edges", "7 Three Edges Discont.", "(One Long Edge Continuous)",
        "8 Three Edges Discont.", "(One Short Edge Continuous)", "9 Four Edges", "Discontinuous"}},
  };
  for (const auto& c : cases) {
    // A fresh recorder for each picture keeps one picture's labels from satisfying another's list.
    RecordingDC dc;
    c.picture.draw(dc);
    std::vector<std::string> texts;
    for (const auto& call : dc.Of(DrawCall::Text)) {
      texts.push_back(call.text);
      // Only the recorded points are tested, not how far the text runs from them. Points on the
      // border pass, both 0 and the full width or height.
      for (const auto& p : call.points) {
        EXPECT_GE(p.x, 0) << call.text;
        EXPECT_LE(p.x, c.picture.width) << call.text;
        EXPECT_GE(p.y, 0) << call.text;
        EXPECT_LE(p.y, c.picture.height) << call.text;
      }
    }
    // A case has no name, so the picture's width leads the message to tell which one lacks the
    // symbol.
    for (const auto& s : c.symbols)
      EXPECT_NE(std::find(texts.begin(), texts.end(), s), texts.end()) << c.picture.width << ": " << s;
    // Counted after each picture, so a drawing object left over is noticed at the picture that
    // made it.
    EXPECT_EQ(LiveGdiObjectCount(), 0);
  }
}
