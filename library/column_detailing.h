// Bar detailing of a rectangular column: the required main-steel area laid out
// as groups of equal bars in layers along the reinforced faces, the lateral-tie
// rule of IS 456 clause 26.5.3.2, and the tie patterns read from the column's
// stirrup-definition file.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "beam_detailing.h"  // CBarDetail and the DETAIL_* codes
#include "stirrup_table.h"
#include "tables.h"

// Tie arrangements of the column settings; kinds 1 and 2 are also the kinds
// of the tie patterns.
enum {
  TIES_AUTOMATIC = 0,
  TIES_ONLY = 1,
  TIES_WITH_LINKS = 2,
};

// Faces of the tie rule: 1 the bars along the depth, 2 the bars along the
// breadth.
enum { COLUMN_FACE_DEPTH = 1, COLUMN_FACE_BREADTH = 2 };

// Main bars are never thinner than this.
inline constexpr int kColumnMinMainBar = 12;
// IS 456 26.5.3.1 (g): bars along any face of a column at most this far apart.
inline constexpr int kColumnMaxBarGap = 300;
// The layout's code when the bars that provide the required area would pass
// the largest area allowed.
inline constexpr int COLUMN_DETAIL_OVER_MAXIMUM = 40100;

// A main bar of a laid-out column: its centre from the section's centre (x
// along the breadth, positive to the right; y along the depth, positive up;
// mm), its diameter and its layer (1 the outer layer).
struct ColumnBarPlace {
  double x = 0, y = 0;
  int diameter = 0;
  int layer = 1;
};

class CColumnSteelDetail {
 public:
  CColumnSteelDetail() = default;
  CColumnSteelDetail(const CColumnSteelDetail&) = delete;
  CColumnSteelDetail& operator=(const CColumnSteelDetail&) = delete;

  void SetValid(int valid) { valid_ = valid; }
  int IsValid() const { return valid_; }
  // The section and its effective covers: the distance from each face to the
  // centres of the bars along it, as the design takes them.
  void SetSection(int breadth, int depth, int breadthCover, int depthCover);
  // count usable diameters (ascending) out of diameters[13]; the start and
  // link indices are clamped into the list.
  void SetAvailableBars(int count, const int* diameters, int mainIndex, int linkIndex);
  void SetDetailingRules(int minSpacing, float roundOffPercent);
  // The area to provide, the faces that carry it (2: the two faces across the
  // design's axis, 4: all) and the design case (1 bending about y: bars on
  // the faces of width D; 2 about z: on the faces of width b; 3 four faces).
  // Clears the largest area allowed.
  void SetRequiredArea(int area, int faces, int designCase);
  // The largest area the bars may provide (the maximum percentage of steel).
  void SetMaximumArea(long long area) { maximum_ = area; }
  void ClearBarDetails();
  void RemoveBarDetailsFrom(int key);
  void AddBarDetail(int diameter, int layer, int group, int count, int barArea);

  // Lays out the main bars: 0 when the area is provided; otherwise
  // DETAIL_NO_BARS, DETAIL_BREADTH_TOO_SMALL (the section cannot hold the
  // bars), DETAIL_TOO_MANY_LAYERS or COLUMN_DETAIL_OVER_MAXIMUM, with no
  // bars laid. Every bar keeps at least the larger of its diameter and the
  // minimum spacing clear of the next (IS 456 26.3.2); no two bars along a
  // face stand more than 300 mm apart (26.5.3.1 (g)): bars of the smallest
  // diameter are added where the bars that provide the area leave such gaps;
  // the whole never passes the largest area allowed.
  int LayoutMainBars();
  // Lays out, of the layouts below whose area lies between least and the
  // largest area allowed, the one of least area (then of fewest bars, then
  // with the larger corner bar) that accept() takes; accept reads the bars
  // laid (Bars()). The layouts: one layer, a bar at the corners (on two
  // faces, at the ends of each face) and one bar between them, as many bars
  // along each face as the 300 mm rule asks (26.5.3.1 (g)) up to as many as
  // its clear spacing holds (26.3.2), bars of the smallest diameter on the
  // side faces of a two-face layout where the rule asks for them. 0 with
  // the layout kept; otherwise COLUMN_DETAIL_OVER_MAXIMUM (DETAIL_NO_BARS,
  // DETAIL_NOT_USABLE) with no bars laid.
  int LayoutLeastAccepted(long long least, const std::function<bool()>& accept);
  // Whether accept() takes any of the strongest layouts the section holds,
  // whatever their area: each diameter on as many positions as the faces
  // hold. Leaves no bars laid.
  bool StrongestAccepted(const std::function<bool()>& accept);
  // The message of a layout code, or nullptr for 0.
  static const char* LayoutMessage(int code);

  int IsDetailed() const { return detailed_; }
  void SetDetailed(int detailed) { detailed_ = detailed; }
  void GetProvided(int* area, float* percent) const;
  std::string GetMainBarText() const;
  int GetLayerCount() const;
  int GetLayerBarCount(int layer) const;
  int GetMaxLayerBarCount() const;
  int GetMaxDia() const;
  int GetMinDia() const;
  int GetLinkDia() const;
  // Every bar laid, where it stands.
  const std::vector<ColumnBarPlace>& Bars() const { return bars_; }
  // The bars standing along a face at its cover, corners included (the end
  // bars of further layers of a two-face design stand along the side faces):
  // along the breadth (COLUMN_FACE_BREADTH, the top face, left to right) or
  // along the depth (COLUMN_FACE_DEPTH, the left face, top to bottom).
  std::vector<ColumnBarPlace> FaceBars(int face) const;
  int FaceBarCount(int face) const { return static_cast<int>(FaceBars(face).size()); }
  // The lateral ties of one face: number of legs and the pattern kind for the
  // bars along that face. 0 (nothing written) when no layout is detailed.
  int GetTieLegs(int arrangement, int face, int tieDiameter, int bars, int* legs, int* kind) const;

  // Section as fed, for the tie rules and the drawing.
  int Breadth() const { return breadth_; }
  int Depth() const { return depth_; }
  int BreadthCover() const { return breadthCover_; }
  int DepthCover() const { return depthCover_; }
  int DesignCase() const { return designCase_; }
  const std::vector<CBarDetail>& Groups() const { return groups_; }

  // Whole area of a bar (mm2, truncated).
  static int BarArea(int diameter);

  // A composition of bars before it is placed (see the layout).
  struct Plan;
  struct Option;

 private:
  std::vector<int> UsableMainBars(int* start) const;
  // The layouts of LayoutLeastAccepted with area from least to most, in the
  // order tried.
  std::vector<Option> Options(const std::vector<int>& usable, long long least, long long most) const;
  Plan PlanOf(const Option& option, int smallest) const;
  int Compose(const std::vector<int>& usable, int start, Plan* plan) const;
  bool Search(const std::vector<int>& usable, Plan* plan) const;
  long long Place(const Plan& plan, std::vector<ColumnBarPlace>* bars) const;
  void Keep(const std::vector<ColumnBarPlace>& bars);

  int valid_ = 1;
  int required_ = 0;
  long long maximum_ = -1;  // no limit while negative
  int breadth_ = 0, depth_ = 0, breadthCover_ = 0, depthCover_ = 0;
  int count_ = 0;
  int diameters_[BAR_COUNT] = {};
  int mainIndex_ = 0;
  int linkIndex_ = 0;
  int minSpacing_ = 40;
  float roundOff_ = 0;
  int faces_ = 0;
  int designCase_ = 0;
  int detailed_ = 0;
  long long provided_ = 0;
  std::vector<CBarDetail> groups_;  // keys 1..n are positions 0..n-1
  std::vector<ColumnBarPlace> bars_;
};

// Largest bars-along-a-face key read by any column stirrup table (only grows).
extern int ColumnStirrupLargestKey;

// The most tie legs a pattern holds across a face: ten entries of two legs.
inline constexpr int kColumnMaxTieLegs = 20;

// The column's tie patterns, one table per pair of legs 2..20 and kind 1..2.
class CColumnStirrupTable {
 public:
  CColumnStirrupTable() = default;
  ~CColumnStirrupTable() { Clear(); }
  CColumnStirrupTable(const CColumnStirrupTable&) = delete;
  CColumnStirrupTable& operator=(const CColumnStirrupTable&) = delete;

  // Finds and reads "ColumnStirrup2Face.stp": 0, STIRRUP_FILE_MISSING or
  // STIRRUP_FILE_FAULTY.
  int Load();
  int ReadDefinitions(std::istream& in);
  // The pattern for legs, bars along the face and kind, or nullptr with
  // *code = STIRRUP_NOT_DEFINED (*code = 0 when found).
  const StirrupDefinition* Find(int legs, int key, int kind, int* code) const;
  int IsLoaded() const { return loaded_; }
  void Clear();

  // Tie diameter and pitch (IS 456 clause 26.5.3.2 (c)), in mm: the diameter
  // is the largest of 6 mm, a quarter of the largest main bar (rounded up to
  // a diameter of the bar table) and the chosen link bar; the pitch the
  // least of 300 mm, b, D and 16 smallest main bars, rounded down to a
  // multiple of step (unrounded when the step is not positive or larger than
  // the pitch).
  static void GetLinkDiaAndSpacing(int largestMain, int smallestMain, int chosenLink, int b, int D,
                                   int step, int* spacing, int* diameter);

  static const char* MessageOf(int code);

 private:
  using Table = std::unordered_map<std::uint16_t, std::unique_ptr<StirrupDefinition>>;
  static int Slot(int legs, int kind) { return kind + 2 * legs - 5; }  // 0..2 * kColumnMaxTieLegs - 3
  int loaded_ = 0;
  Table tables_[2 * kColumnMaxTieLegs - 2];
};
