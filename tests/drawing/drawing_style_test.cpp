#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "draw_test_util.h"
#include "drawing.h"
#include "drawing_style.h"
#include "tables.h"

using namespace engine;

namespace {

// Every recorded call with the state that decides how it draws.
std::string Recorded(const RecordingDC& dc) {
  std::ostringstream out;
  for (const DrawCall& c : dc.calls) {
    const DcState& s = c.state;
    out << c.kind;
    for (const POINT& p : c.points) out << ' ' << p.x << ',' << p.y;
    out << " [" << c.text << "] pen " << s.pen.style << '/' << s.pen.width << '/' << s.pen.color << " brush "
        << s.brush.hollow << '/' << s.brush.color << " font " << s.font.lfHeight << '/' << s.font.lfEscapement << '/'
        << int(s.font.lfUnderline) << " text " << s.textColor << " align " << s.textAlign << '\n';
  }
  return out.str();
}

// The role helpers draw what the primitives draw with the role's size,
// colours and pen: each placement of a dimension's line and each shoulder
// and offset of a leader, in the colour drawing's slots.
TEST(DrawingStyle, HelpersDrawAsThePrimitivesWithTheRole) {
  SetDrawColours(1, 0);
  const DrawRole d = kDimensionRole;
  const struct {
    DimensionLine line;
    int side, offset;
  } dimensions[] = {{DimensionLine::kOnPoints, 0, 0}, {DimensionLine::kLeftOrAbove, 1, 1},
                    {DimensionLine::kRightOrBelow, 0, 1}};
  for (const auto& k : dimensions)
    for (POINT b : {POINT{300, 200}, POINT{100, 20}}) {
      SCOPED_TRACE(testing::Message() << "side " << k.side << " offset " << k.offset << " to " << b.x << "," << b.y);
      RecordingDC role, primitive;
      DrawRoleDimension(role, d, {100, 200}, b, "2500", k.line, kFigureFitted);
      DrawDimension(100, 200, b.x, b.y, DrawColours[4], PS_SOLID, &primitive, 1, "2500", DrawColours[5], 15, k.side,
                    k.offset, kDimensionTextFitted);
      EXPECT_EQ(Recorded(role), Recorded(primitive));
    }
  const struct {
    Shoulder shoulder;
    LabelOffset offset;
    int side, shift;
  } leaders[] = {{Shoulder::kRight, kOnShoulder, 0, 0}, {Shoulder::kRight, kWholeText, 0, 2},
                 {Shoulder::kUp, kHalfText, 1, 1}};
  for (const auto& k : leaders) {
    SCOPED_TRACE(testing::Message() << "side " << k.side << " shift " << k.shift);
    RecordingDC role, primitive;
    DrawRoleLeader(role, kLabelRole, {10, 10}, {50, 40}, "4-16#", k.shoulder, k.offset, TA_LEFT);
    DrawAnnotation(10, 10, 50, 40, DrawColours[7], PS_SOLID, &primitive, 1, "4-16#", DrawColours[8], 16, k.side,
                   k.shift, TA_LEFT);
    EXPECT_EQ(Recorded(role), Recorded(primitive));
  }
}

// A role's text takes its colour from its slot as the slots stand when it
// draws (greyed for a result no longer current), unless it has a colour of
// its own; the title is underlined, the credit line reads upwards.
TEST(DrawingStyle, TextsTakeTheirSlotsAsTheyStand) {
  SetDrawColours(1, 0);
  const COLORREF grey = RGB(150, 150, 150), own = RGB(1, 2, 3);
  RecordingDC dc;
  DrawRoleText(dc, kTitleRole, 0, 0, "B1", TA_CENTER);
  DrawColours[kTitleSlot] = grey;
  DrawRoleText(dc, kTitleRole, 0, 0, "B1", TA_CENTER);
  DrawRoleText(dc, kTitleRole.WithText(FixedInk(own)), 0, 0, "B1", TA_CENTER);
  DrawCreditLine(dc, 5, 6);
  const std::vector<DrawCall> texts = dc.Of(DrawCall::Text);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].state.textColor, RGB(0, 125, 0));
  EXPECT_EQ(texts[1].state.textColor, grey);
  EXPECT_EQ(texts[2].state.textColor, own);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(texts[i].state.font.lfHeight, 21);
    EXPECT_EQ(texts[i].state.font.lfUnderline, 1);
  }
  EXPECT_EQ(texts[3].state.font.lfEscapement, 900);
  EXPECT_EQ(texts[3].state.textColor, DrawColours[kOutlineSlot]);
  EXPECT_EQ(texts[3].points[0], (POINT{5, 6}));
}

}  // namespace
