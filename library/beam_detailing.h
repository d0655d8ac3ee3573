// Bar detailing of a beam: turns the required steel of the left support, mid
// span and right support of one face into groups of equal bars per layer,
// within the breadth, the depth, the minimum clear spacing, the stirrup legs
// and the round-off rule for the last bar.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tables.h"

// Faces and sections of the detailing.
enum { FACE_BOTTOM = 0, FACE_TOP = 1 };
enum { SECTION_LEFT = 0, SECTION_MID = 1, SECTION_RIGHT = 2 };

// Return codes of the detailing.
enum {
  DETAIL_NO_BARS = 40004,
  DETAIL_BREADTH_TOO_SMALL = 40005,
  DETAIL_TOO_MANY_LAYERS = 40006,
  DETAIL_LEGS_DO_NOT_FIT = 40007,
  DETAIL_NOT_USABLE = 40008,
};

// One group of equal bars in a layer (layer 1 is the outermost).
class CBarDetail {
 public:
  CBarDetail(int group, int layer, int count, int diameter)
      : Group(group), Layer(layer), Count(count), Diameter(diameter) {}
  virtual ~CBarDetail() = default;
  int Group;
  int Layer;
  int Count;
  int Diameter;  // mm
};

class CBeamSteelDetail {
 public:
  CBeamSteelDetail();
  virtual ~CBeamSteelDetail();
  CBeamSteelDetail(const CBeamSteelDetail&) = delete;
  CBeamSteelDetail& operator=(const CBeamSteelDetail&) = delete;

  // Set-up, in this order before each detailing.
  void ClearBarDetails();
  void ClearLayerTexts();
  void SetSection(int breadth, int depth, int cover);
  void SetAvailableBars(int count, const int* diameters, int startIndex, int layers, int matchBars,
                        int legs);
  void SetDetailingRules(int minSpacing, int minDiameter, float roundOffPercent, int shearRound);
  // Side-face bars (IS 456 clauses 26.5.1.3 and 26.5.1.7(b)) when the option
  // is set and the web is deeper than 750 mm, or deeper than 450 mm with a
  // torsion at any of the three sections.
  void SetSideFaceBars(int option, int depth, double leftTorsion, double midTorsion,
                       double rightTorsion);
  void SetRequiredAreas(int left, int mid, int right);
  // The bars lie inside stirrups of this diameter (mm), which lie the cover
  // inside the faces; 0 (the start) puts the bars at the cover.
  void SetStirrup(int diameter) { stirrup_ = diameter; }
  // The most clear distance between the bars of the outer layer of a face in
  // tension at a section (IS 456 Table 15, clause 26.3.3(a)); 0: no limit.
  void SetMaxClearSpacing(int face, int section, int clear);
  // 1: the bars run through the span. Each face is laid out first at the
  // section that needs the most steel; every other section then takes its
  // bars from that section's, outer layer first (at least the stirrup legs'
  // bars and enough for its own most clear distance), so that each bar of a
  // section continues from one of the governing section's bars. 0 (the
  // start): each section is laid out on its own (or matched to a neighbour).
  void SetRunThrough(int on) { runThrough_ = on; }
  // The most steel a face may hold at a section, as a fraction of the
  // breadth times the effective depth of its bars as laid (IS 13920 clause
  // 6.2.2: 0.025); 0 (the start): no limit. A section laid above it is laid
  // again within it where the rules allow.
  void SetMostSteel(double ratio) { mostSteel_ = ratio > 0 ? ratio : 0; }

  // Lays out one face; 1 when done, else one of the DETAIL_* codes.
  int DetailBars(int face);
  void GetProvidedAreas(int* left, int* mid, int* right) const;
  void BuildLayerTexts();
  // Shows the message of a detailing code; 1 when one was shown.
  int ShowDetailingError(int code) const;
  void SetValid(int valid) { usable_ = valid; }
  int IsValid() const { return usable_; }
  void SetDetailed(int detailed) { detailed_ = detailed; }
  int IsDetailed() const { return detailed_; }

  // Queries of the drawings.
  const char* GetLayerText(int face, int section, int layer) const;
  int GetLayerCount(int face, int section) const;
  int GetMaxLayerCount(int face) const;
  int GetLayerBars(int face, int section, int layer, int* total, int* groups, int* diameters,
                   int* counts, int maxGroups, int* maxDiameter) const;
  int GetMaxBarsInLayer(int section) const;
  int GetMinBarDia(int section, int faces, int largest) const;
  // Side-face bars of the section with the owner's minimum-diameter index
  // into the usable bars; 1 when the side-face option is in force.
  int GetSideFaceBars(int minDiaIndex, int* diameter, int* count) const;

  // Whole area of a bar (mm2, truncated).
  static int WholeArea(int diameter);

  // Clear distance between bars of diameter d side by side and between
  // layers: the minimum spacing set, and at least the bar's diameter (IS 456
  // clause 26.3.2).
  int ClearSpacing(int diameter) const;
  // Where the bars stand, as detailed: the distance from the face to the
  // centroid of the face's bars (0 without bars), from the face to the outer
  // edge of a layer, and the largest bar of a layer (0 without bars). The
  // outer layer lies against the stirrup; each further layer lies the clear
  // spacing of its larger bars beyond the one before.
  double BarDepth(int face, int section) const;
  int LayerEdge(int face, int section, int layer) const;
  int LayerDiameter(int face, int section, int layer) const;
  // The outer layer's bars of a face in tension stand farther apart than the
  // most clear distance set: the breadth takes no more bars at the minimum
  // clear spacing.
  bool ExceedsMaxSpacing(int face, int section) const;

 private:
  using Groups = std::vector<std::unique_ptr<CBarDetail>>;
  static int MapIndex(int face, int section) { return face + 2 * section; }
  static bool ValidPlace(int face, int section) {
    return face >= 0 && face <= 1 && section >= 0 && section <= 2;
  }
  // The steps of DetailBars: a face's sections laid out one by one, each
  // continued from a neighbour's bars where the rules say so, else searched
  // for diameter by diameter and layer by layer.
  struct FaceLayout;
  struct SectionSearch;
  // 0 when the section is laid out, else the DETAIL_* code that stops it.
  int LaySection(FaceLayout& f, int section);
  // True where the neighbour's bars cover the section.
  bool StartFromNeighbour(FaceLayout& f, SectionSearch& s);
  // 0 when the search finds a layout, else the rule that stops it.
  int SearchSection(FaceLayout& f, SectionSearch& s);
  int TakeDiameter(FaceLayout& f, SectionSearch& s) const;
  // True where the outer layer's first group leaves area to cover with more
  // bars of the diameter; false where the search goes on from the top.
  bool StartOuterLayer(const FaceLayout& f, SectionSearch& s);
  // False where the layer is full.
  bool FillLayer(const FaceLayout& f, SectionSearch& s);
  int CloseFullLayer(FaceLayout& f, SectionSearch& s);
  void MarkWideOuterLayers(int face, long long clearWidth);
  void ClearProvidedAreas();
  void AddBarGroup(int diameter, int layer, int group, int face, int section, int count);
  void ClearSectionBars(int section, int face, int fromGroup);
  int MatchNeighbourBars(int neighbour, int section, int face, long long* remaining, int* layer,
                         int* group, int* barsInLayer);
  // Bars of diameter d that the outer layer of (face, section) needs to keep
  // within its most clear distance: at least the legs, at most capacity.
  long long OuterLayerBars(int face, int section, int d, long long capacity) const;
  long long ClearWidth() const;
  // The section's bars hold more than the most steel set.
  bool AboveMostSteel(int face, int section) const;
  // The layout of the least steel among those the rules allow (bars of one
  // diameter from the chosen bar or the minimum diameter up, the last layer
  // completed with smaller bars; the stirrup legs and the most clear
  // distance in the outer layer, the clear spacing, the layers the depth
  // allows, the most steel), within the preferred layers where one is.
  // 1 with the groups in plan; where none lies within the most steel, 0
  // with the least steel beyond it; else the code of the rule that stops
  // every layout.
  int LayoutWithinRules(int face, int section, long long area, std::vector<CBarDetail>* plan) const;
  struct RuleLayout;
  struct RuleSearch;
  // Weighs c bars of the search's main bar and k of psi against the best
  // layouts found.
  void ConsiderLayout(long long c, int psi, long long k, RuleSearch* rs) const;
  void SetSideFaceFlag(int flag) { sideFace_ = flag; }
  int HighestLayer(int face, int section) const;

  int usable_ = 1;
  int required_[3] = {0, 0, 0};
  int breadth_ = 0, depth_ = 0, cover_ = 0;
  int usableCount_ = 0;
  int usableDiameters_[BAR_COUNT] = {};
  int startIndex_ = 0;
  int layers_ = 1;
  int minSpacing_ = 40;
  int minDiameter_ = 12;
  float roundOff_ = 0;
  int match_ = 0;
  int shearRound_ = 0;
  int legs_ = 2;
  int detailed_ = 0;
  float provided_[3] = {0, 0, 0};
  std::vector<std::string> texts_[6];
  Groups bars_[6];
  int sideFace_ = 0;
  int stirrup_ = 0;
  int runThrough_ = 0;
  double mostSteel_ = 0;
  int maxClear_[6] = {};
  bool spacingShort_[6] = {};
};
