#include "reports.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "beam_curtailment.h"
#include "beam_detailing.h"
#include "beam_records.h"
#include "column_design.h"
#include "column_records.h"
#include "footing_records.h"
#include "numeric.h"
#include "slab_design.h"
#include "slab_records.h"
#include "state.h"
#include "textfile.h"

const char ReportProductField[36] = "              Membrix              ";
const char BeamReportTitle[36] = "           BEAM DESIGN             ";
const char ColumnReportTitle[36] = "          COLUMN DESIGN            ";
const char SlabReportTitle[36] = "           SLAB DESIGN             ";
const char FootReportTitle[36] = "         FOOTING DESIGN            ";

int BeamReportHead = 0;
int ColumnReportHead = 0;
int ColumnProofHead = 0;
int SlabReportHead = 0;
int FootReportHead = 0;

namespace {

void ResetReportHeads() {
  BeamReportHead = ColumnReportHead = ColumnProofHead = SlabReportHead = FootReportHead = 0;
}
engine::StateReset g_reset(ResetReportHeads);

// Formats like fprintf, writes "\n" as CR LF, and remembers whether every
// write reached the file.
class ReportOut {
 public:
  explicit ReportOut(FILE* file) : file_(file), ok_(file != nullptr) {}

  void Print(const char* fmt, ...) __attribute__((format(printf, 2, 3))) {
    if (!file_) return;
    va_list args;
    va_start(args, fmt);
    bool formatted = true;
    const std::string line = platform::FormatV(fmt, args, &formatted);
    va_end(args);
    if (!formatted) {
      ok_ = false;
      last_ = -1;
      return;
    }
    const int n = static_cast<int>(line.size());
    std::string text;
    text.reserve(line.size() + 16);
    for (char c : line) {
      if (c == '\n') text += '\r';
      text += c;
    }
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) ok_ = false;
    last_ = n;
  }

  // count copies of c followed by tail.
  void Rule(char c, int count, const char* tail) {
    Print("%s%s", std::string(count, c).c_str(), tail);
  }

  bool ok() const { return ok_; }

  // The table head written by this call: its flag is set only once the whole
  // text has reached the file, so that a failed save (cut back by the page)
  // writes the head again next time.
  void HeadWritten(int& flag) { head_ = &flag; }

  int Result() {
    if (!file_) return -1;
    if (std::fflush(file_) != 0 || std::ferror(file_)) ok_ = false;
    if (ok_ && head_) *head_ = 1;
    return ok_ ? last_ : -1;
  }

 private:
  FILE* file_;
  bool ok_;
  int last_ = 0;
  int* head_ = nullptr;
};

const char* Text(const char* s) {
  return s ? s : "";
}

void DesignerLine(ReportOut& out, const char* designer, const char* dateTime) {
  out.Print("\n  Designer : %s                Date/Time: %s", Text(designer), Text(dateTime));
}

// The opening of a table head: a rule, the designer line, the title naming the
// members and the project, another rule (width and end of the closing rule as
// the table wants).
void HeadOpening(ReportOut& out, int width, const char* members, const char* designer,
                 const char* dateTime, const char* project, const char* closingEnd = "\n") {
  out.Rule('_', width, "\n");
  DesignerLine(out, designer, dateTime);
  out.Print("\n\n\tDesign of %s for the structure - %s\n", members, Text(project));
  out.Rule('_', width, closingEnd);
}

const char* IdOrUnknown(const char* id) {
  return (id && id[0] != '\0') ? id : "Unknown";
}

bool AllBlanks(const char* s) {
  for (; *s; ++s) {
    if (*s != ' ' && *s != '\t') return false;
  }
  return true;
}

// "Uniaxial Mz" or "Uniaxial My" for a section reinforced on two faces, by the
// moment they are designed for, "Biaxial" for four faces, and "Axial" for the
// axially loaded short column of IS 456 39.3: as the Design's check found it
// where the checks are given, otherwise worked out from the record.
const char* ColumnTypeText(const engine::ColumnReportBars* bars) {
  const ColumnDataRecord& c = ColumnData;
  bool axial = false;
  if (bars && bars->checks) {
    for (const engine::DesignCheck& check : *bars->checks)
      axial = axial || (check.id == engine::kColumnAxialFormula && check.verdict == engine::CheckVerdict::kPasses);
  } else {
    axial = engine::ColumnDesignedAxially();
  }
  if (axial) return "Axial";
  if (c.BarRows != 2) return "Biaxial";
  return c.DesignCase == 1 ? "Uniaxial My" : "Uniaxial Mz";
}

}  // namespace

int OutputHeader(FILE* file, const char* productField, const char* titleField) {
  ReportOut out(file);
  out.Print("\n       * * * * * * * * * * * * * * * * * * *\n");
  out.Print("       *%s*\n", Text(productField));
  out.Print("       *%s*\n", Text(titleField));
  out.Print("       *                                   *\n");
  out.Print("       *               Varek               *\n");
  out.Print("       *                                   *\n");
  out.Print("       * * * * * * * * * * * * * * * * * * *\n\n");
  return out.Result();
}

int beam_st_results(FILE* file, double b, double D, double Df, double flangeWidth, double span,
                    double beamSpacing, double* top, double* bottom, double* moments,
                    double* torsion, double* shear, double* stirrupSpacing, const char* project,
                    const char* designer, const char* dateTime, char* id) {
  return engine::BeamResults(file, b, D, Df, flangeWidth, span, beamSpacing, top, bottom, moments,
                             torsion, shear, stirrupSpacing, project, designer, dateTime, id,
                             nullptr);
}

namespace {

// How a bar's end is made, for the report.
std::string BeamBarEndText(const engine::BarRun& r, int end, const engine::BeamBarLayout* layout) {
  const engine::BarEnd& e = r.ends[end];
  const char* turn = r.face == FACE_TOP ? "down" : "up";
  switch (e.rule) {
    case engine::kEndPastInflection:
      return platform::Format("stops at %.f, past the point of inflection at %.f (26.2.3.4)", end ? r.to : r.from,
                              e.neededTo);
    case engine::kEndSupportLine:
      return "at the support line";
    case engine::kEndContinuous:
      return platform::Format("%.f straight past the support, into the next span or the support: %.f >= %.f",
                              e.straight, e.provided, std::ceil(e.needed));
    case engine::kEndSimpleSupport:
      return platform::Format("%.f straight past the support line, 90 deg bend %s, leg %.f: %.f >= %.f (26.2.3.3)",
                              e.straight, turn, e.leg, std::floor(e.provided), std::ceil(e.needed));
    case engine::kEndDuctileJoint:
      return platform::Format("%.f straight past the joint face, 90 deg bend %s, leg %.f: %.f >= Ld + 10 dia = %.f",
                              e.straight, turn, e.leg, std::floor(e.provided), std::ceil(e.needed));
    case engine::kEndLap: {
      if (!layout || e.lap < 0 || e.lap >= static_cast<int>(layout->laps.size())) return "lapped";
      const engine::BarLap& l = layout->laps[e.lap];
      const int other = l.runs[end == 1 ? 1 : 0];
      const engine::BarRun* o =
          other >= 0 && other < static_cast<int>(layout->runs.size()) ? &layout->runs[other] : nullptr;
      return platform::Format("lapped with %d-%d# over %.f to %.f (26.2.5.1)", o ? o->count : l.count,
                              o ? o->dia : l.dia[end == 1 ? 1 : 0], l.from, l.to);
    }
    default:
      return platform::Format("stops at %.f, needed to %.f (26.2.3.1)", end ? r.to : r.from, e.neededTo);
  }
}

// The stirrups' zones, a ductile beam's design shears and hinge zones, and
// every bar along the span: where it starts and stops and how its ends are
// anchored, so that the bars can be cut and bent from the report.
void BeamBarsAlongTheSpan(ReportOut& out, const engine::BeamReportBars& bars) {
  const double z = bars.zone, L = bars.span;
  if (bars.zones.empty()) {
    out.Print("\n Stirrups %dLg-%d#:  0 to %.f @ %d,  %.f to %.f @ %d,  %.f to %.f @ %d", bars.legs, bars.stirrupDia, z,
              bars.spacing[0], z, L - z, bars.spacing[1], L - z, L, bars.spacing[2]);
  } else {
    // Zone by zone, three to a line.
    out.Print("\n Stirrups %dLg-%d#:", bars.legs, bars.stirrupDia);
    bool laps = false;
    for (size_t i = 0; i < bars.zones.size(); ++i) {
      const engine::BeamReportBars::StirrupZone& zn = bars.zones[i];
      if (i > 0) out.Print(",");
      if (i > 0 && i % 3 == 0) out.Print("\n                 ");
      out.Print("  %.f to %.f @ %d%s", zn.from, zn.to, zn.pitch, zn.lap ? " (lap)" : "");
      laps = laps || zn.lap;
    }
    if (laps)
      out.Print(bars.ductile ? "\n   (lap): hoops over the laps, at most 150 and d/4 apart (IS 13920 6.2.6)"
                             : "\n   (lap): stirrups closed up over laps that splice more than half the bars at one "
                               "place (IS 456 26.2.5)");
  }
  if (bars.ductile) {
    out.Print("\n IS 13920 hinge zones (6.3.5): %.f from each support, stirrups @ %d (left) and @ %d (right)", z,
              bars.spacing[0], bars.spacing[2]);
    out.Print("\n IS 13920 design shear (factored, 6.3.3):  Left %+.3f KN   Mid Span %+.3f KN   Right %+.3f KN",
              bars.designShear[0] / 1000, bars.designShear[1] / 1000, bars.designShear[2] / 1000);
  }
  const engine::BeamBarLayout* layout = bars.layout;
  if (!layout) return;
  if (layout->laps.empty())
    out.Print("\n Bars along the span, no laps, x from the left support; anchorage (a >= b) as IS 456 26.2.2.1 counts it");
  else
    out.Print("\n Bars along the span, x from the left support; anchorage (a >= b) as IS 456 26.2.2.1 counts it; "
              "laps below");
  out.Print("\n Moment between the sections: a uniformly loaded span through the typed moments, both signs where typed");
  static const char* const kPeaks[2] = {"hogging", "sagging"};
  for (int f = 0; f < 2; ++f)
    if (bars.spanPeak[f] > 0)
      out.Print("\n   largest %s between them %.3f KN - M at x = %.f (factored, with torsion): Mid Span designed for it",
                kPeaks[f], bars.spanPeak[f] / 1e6, bars.spanPeakAt[f]);
  for (int face : {FACE_TOP, FACE_BOTTOM})
    for (const engine::BarRun& r : layout->runs) {
      if (r.face != face) continue;
      const std::string group = platform::Format("%d-%d#", r.count, r.dia);
      out.Print("\n %-7s %-7s layer %d  x = %5.f to %5.f%s", face == FACE_TOP ? "Top" : "Bottom", group.c_str(),
                r.layer, r.from, r.to,
                r.through ? "  through, holding the stirrups" : (r.chain ? "  holding the stirrups" : ""));
      out.Print("\n          left  end: %s", BeamBarEndText(r, 0, layout).c_str());
      out.Print("\n          right end: %s", BeamBarEndText(r, 1, layout).c_str());
    }
  if (layout->laps.empty()) return;
  // The laps, those of one place and bars together: where, how many bars of
  // which, the length laid against the one asked (on the smaller bar).
  out.Print("\n Laps (IS 456 26.2.5.1), the length on the smaller bar: in tension max(Ld, 30 dia) (c), in compression "
            "max(Ldc, 24 dia) (d)");
  std::vector<bool> done(layout->laps.size());
  for (int face : {FACE_TOP, FACE_BOTTOM})
    for (size_t i = 0; i < layout->laps.size(); ++i) {
      const engine::BarLap& l = layout->laps[i];
      if (l.face != face || done[i]) continue;
      int count = 0;
      for (size_t k = i; k < layout->laps.size(); ++k) {
        const engine::BarLap& o = layout->laps[k];
        if (done[k] || o.face != l.face || o.from != l.from || o.to != l.to || o.dia[0] != l.dia[0] ||
            o.dia[1] != l.dia[1])
          continue;
        done[k] = true;
        count += o.count;
      }
      const std::string pair = platform::Format("%d-%d#/%d#", count, l.dia[0], l.dia[1]);
      std::string how = l.tension ? "in tension" : "in compression";
      if (l.tension && l.factor > 1) how += platform::Format(" x %.1f", l.factor);
      out.Print("\n %-7s %-11s x = %5.f to %5.f  lap %.f >= %.f %s%s", face == FACE_TOP ? "Top" : "Bottom",
                pair.c_str(), l.from, l.to, l.to - l.from, std::ceil(l.needed), how.c_str(),
                l.hooped ? ", hooped" : "");
    }
}

}  // namespace

int engine::BeamResults(FILE* file, double b, double D, double Df, double flangeWidth, double span,
                        double beamSpacing, double* top, double* bottom, double* moments,
                        double* torsion, double* shear, double* stirrupSpacing,
                        const char* project, const char* designer, const char* dateTime,
                        char* id, const BeamReportBars* bars) {
  if (!file || !top || !bottom || !moments || !torsion || !shear || !stirrupSpacing) return -1;
  const BeamDataRecord& d = BeamData;
  const BeamSettingsRecord& s = BeamSettings;
  const bool flanged = s.BeamType != 0;
  const char* shownId = "Unknown";
  if (id && !AllBlanks(id)) {
    shownId = id;
  } else if (id) {
    std::strcpy(id, "Unknown");
  }

  ReportOut out(file);
  if (BeamReportHead == 0) {
    HeadOpening(out, 68, "Beams", designer, dateTime, project, "\n\n");
    out.Print("   All Linear Dimensions are in mm  Unless otherwise specified.   \n");
    out.Print("\n   Forces Shown Are Unfactored. ");
    out.Print("\n   Diameter Of Bar For Flexure Reinf. : %5d mm",
              platform::SaturatingInt(d.MainDia));
    out.Print("\n   Diameter Of Bar For Shear Reinf.   : %5d mm\n",
              platform::SaturatingInt(d.ShearDia));
    out.Rule('-', 88, "\n");
    out.HeadWritten(BeamReportHead);
  }
  out.Print(" Beam ID - %s", shownId);
  if (flanged) {
    out.Print("\n Df=%.f ", Df);
  } else {
    out.Print("\n   ");
  }
  out.Print("Breadth=%.f  Depth = %.f   Layers = %d ", b, D, s.Layers);
  if (flanged) out.Print("Span=%.f  Spacing=%.f  ", span, beamSpacing);
  out.Print("Eff. Depth=%.lf", D - d.EffectiveCover);
  out.Print("\n Clear Cover = %.lf   Fck = %.lf N/mm2 Fy = %.lf  N/mm2   Fys = %.lf N/mm2",
            s.ClearCover, d.Fck, d.Fy, d.Fys);
  if (flanged)
    out.Print("\n  Mid Span Section designed as T beam with flange width = %.f mm", flangeWidth);
  out.Print(
      "\n                     Moment     Moment     Torsion     Shear     Top     Bot    Spacing   "
      "Shear Bar");
  out.Print(
      "\n                     Hogging    Sagging                                                  "
      "   Legs");
  out.Print(
      "\n                     KN - M     KN - M     KN - M       KN       mm2     mm2      mm");

  // Every row prints its own torsion, shear and stirrup spacing, mid span
  // included: a spacing of 0 on a printed schedule would be read on site.
  static const char* const kSections[4] = {"", "Left Support", "Mid Span", "Right Support"};
  for (int i = 1; i <= 3; ++i) {
    out.Print("\n%-18s ", kSections[i]);
    out.Print(" %+8.3f  %+8.3f  %+8.3f  %+8.3f   %6.f   %6.f   %6.f   %5d", moments[i],
              moments[i + 3], torsion[i], shear[i], top[i], bottom[i], stirrupSpacing[i], s.Legs);
  }
  if (bars) {
    auto text = [](const char* t) { return t && *t ? t : "-"; };
    out.Print("\n Bars provided, outer layer first; d: effective depth designed with");
    for (int i = 0; i < 3; ++i)
      out.Print("\n%-18s  Top %-24s d=%-5.f Bottom %-24s d=%.f", kSections[i + 1],
                text(bars->top[i]), bars->dTop[i], text(bars->bottom[i]), bars->dBottom[i]);
    if (bars->side && *bars->side) out.Print("\n Side Face Bars     %s on each face", bars->side);
    BeamBarsAlongTheSpan(out, *bars);
  }
  out.Print("\n          Nominal Shear Spacing =  %.f mm \n", d.NominalSpacing);
  out.Rule('-', 88, "\n");
  return out.Result();
}

int column_st_results(FILE* file, const char* project, const char* designer, const char* dateTime,
                      const char* id) {
  return engine::ColumnResults(file, project, designer, dateTime, id, nullptr);
}

int column_proof_check(FILE* file, const char* project, const char* designer, const char* dateTime,
                       const char* id) {
  return engine::ColumnProofCheck(file, project, designer, dateTime, id, nullptr);
}

namespace {
// The bars and ties of the column under its row.
void ColumnBarLines(ReportOut& out, const engine::ColumnReportBars* bars) {
  if (!bars) return;
  for (const char* line : {bars->bars, bars->ties})
    if (line && *line) out.Print("        %s\n", line);
}
}  // namespace

int engine::ColumnResults(FILE* file, const char* project, const char* designer, const char* dateTime,
                          const char* id, const ColumnReportBars* bars) {
  if (!file) return -1;
  const ColumnDataRecord& c = ColumnData;
  const char* type = ColumnTypeText(bars);
  ReportOut out(file);
  if (ColumnReportHead == 0) {
    HeadOpening(out, 69, "columns", designer, dateTime, project);
    out.Print("All loads and moments factored (PSF applied); additional moments reduced by k of IS 456 "
              "39.7.1.1; Ast the design steel\n");
    out.Print(
        "COL-ID        LOADS (Factored)      Additional Moments   PSF  Effective Length  Breadth  "
        "Depth  Effective Cover Fck Fy     Ast  Column\n");
    out.Print(
        "          Axial       Mz       My       Mz       My            Depth   Breadth          "
        "         Depth  Breadth                 Design     \n");
    out.Print(
        "          (KN)      (KN M)   (KN M)   (KN M)   (KN M)          (Mts)   (Mts)    (mm)    "
        "(mm)      (mm)    (mm)             cm2  \n");
    out.Rule('-', 135, "\n");
    out.HeadWritten(ColumnReportHead);
  }
  // The record holds the additional moments unfactored after a design; the
  // row prints them factored, beside the factored loads.
  const double psf = c.Psf > 0 ? c.Psf : 1.0;
  out.Print("%-6s ", IdOrUnknown(id));
  out.Print("%+9.2lf %+8.2lf %+8.2lf  %+8.2lf %+8.2lf", c.Pu / 1000, c.Muz / 1e6, c.Muy / 1e6,
            c.MaddZ * psf / 1e6, c.MaddY * psf / 1e6);
  out.Print(" %+6.2lf %5.2lf   %5.2lf", c.Psf, c.LeffD / 1000, c.LeffB / 1000);
  out.Print("   %5.0lf  %5.0lf      %4.0lf    %4.0lf", c.B, c.D, c.CoverD, c.CoverB);
  out.Print("   %3.0lf %4.0lf", c.Fck, c.Fy);
  out.Print("  %6.2lf %s\n", c.Ast / 100, type);
  ColumnBarLines(out, bars);
  return out.Result();
}

int engine::ColumnProofCheck(FILE* file, const char* project, const char* designer, const char* dateTime,
                             const char* id, const ColumnReportBars* bars) {
  if (!file) return -1;
  const ColumnDataRecord& c = ColumnData;
  const char* type = ColumnTypeText(bars);
  ReportOut out(file);
  if (ColumnProofHead == 0) {
    out.Rule('_', 69, "\n");
    out.Print("\n\n  Designer : %s                Date/Time: %s", Text(designer), Text(dateTime));
    out.Print("\n\n\tDesign of columns for the structure - %s\n", Text(project));
    out.Rule('_', 69, "\n");
    static const char* const kLegend[] = {
        "P    = Unfactored Axial Load",
        "Mz   = Unfactored moment along depth",
        "My   = Unfactored moment along breadth",
        "L    = Unsupported Length",
        "Lex  = Effective Length along depth",
        "Ley  = Effective Length along breadth",
        "mux1 = Uniaxial Moment capacity along depth for axial load pu (factored)",
        "muy1 = Uniaxial Moment capacity along breadth for axial load pu (factored)",
        "Pu1  = Axial load capacity (factored)",
        "p    = Percentage of steel",
        "Max  = Reduced Slenderness moment along depth (unfactored)",
        "May  = Reduced Slenderness moment along breadth (unfactored)",
        "Mex  = Minimum Eccentricity moment along depth (unfactored)",
        "Mey  = Minimum Eccentricity moment along breadth (unfactored)",
        "Mdx  = Design moment along depth (unfactored)",
        "Mdy  = Design moment along breadth (unfactored)",
        "       Uniaxial is 2 face reinforcement",
        "       Biaxial  is 4 face reinforcement",
        "",
    };
    for (const char* line : kLegend) out.Print("%s\n", line);
    out.Print(
        "Col            Loads              Size             Length        Ecc. ratio              "
        "           Slndr Moments  Ecc Moments     Design Moments          Capacities\n");
    out.Print(
        "ID       P       Mz      My      D    b  PSF   L     Lex   Ley   ex/D  ey/b   d'/D  d'/b  "
        "fck  fy    Max     May    Mex     Mey      Mdx     Mdy     Pu1    mux1     muy1    puz  "
        "  pu/    mux/    muy/    Alpha      p    Ast    type\n");
    out.Print(
        "        KN     KN-M     KN-M    mm   mm        m      m     m                             "
        "(N/MM2)   KN-M    KN-M   KN-M    KN-M     KN-M    KN-M     KN     KN-M     KN-M    KN    "
        " puz    mux1    muy1                    cm2\n");
    out.Rule('-', 230, "\n");
    out.HeadWritten(ColumnProofHead);
  }
  // The design record holds factored loads and moments; the columns headed
  // "Unfactored" take them back through the partial safety factor, so that
  // the design moments add like quantities (the slenderness and eccentricity
  // moments are unfactored after a design).
  const double psf = c.Psf > 0 ? c.Psf : 1.0;
  const double p = c.Pu / psf, mz = c.Muz / psf, my = c.Muy / psf;
  const double mdx = std::max(mz, c.MeZ) + c.MaddZ;
  const double mdy = std::max(my, c.MeY) + c.MaddY;
  out.Print("%-5s  ", IdOrUnknown(id));
  out.Print("%7.2lf %7.2lf %7.2lf ", p / 1000, mz / 1e6, my / 1e6);
  out.Print("%4.0lf %4.0lf ", c.D, c.B);
  out.Print("%4.2lf ", c.Psf);
  out.Print("%5.2lf %5.2lf ", c.L / 1000, c.LeffD / 1000);
  out.Print("%5.2lf  ", c.LeffB / 1000);
  out.Print("%5.3lf ", c.Ex / c.D);
  out.Print("%5.3lf  ", c.Ey / c.B);
  out.Print("%4.2lf  ", c.CoverD / c.D);
  out.Print("%4.2lf ", c.CoverB / c.B);
  out.Print("%3.0lf ", c.Fck);
  out.Print("%4.0lf ", c.Fy);
  out.Print("%7.2lf %7.2lf %7.2lf %7.2lf %7.2lf %7.2lf %7.2lf %7.2lf %7.2lf %7.2lf ", c.MaddZ / 1e6,
            c.MaddY / 1e6, c.MeZ / 1e6, c.MeY / 1e6, mdx / 1e6, mdy / 1e6,
            c.ProofResults[3] * c.Fck * c.B * c.D / 1000, c.ProofResults[2] / 1e6,
            c.ProofResults[1] / 1e6, c.ProofResults[0]);
  out.Print("%6.3lf  %6.3lf  ", c.ProofResults[7], c.ProofResults[6]);
  out.Print("%6.3lf   ", c.ProofResults[5]);
  out.Print("%6.4lf   ", c.ProofResults[4]);
  out.Print("%5.3lf ", c.SteelPercent);
  out.Print("%6.2lf ", c.Ast / 100);
  out.Print(" %s\n", type);
  ColumnBarLines(out, bars);
  return out.Result();
}

int slab_st_results(FILE* file, const char* project, const char* designer, const char* dateTime,
                    const char* id) {
  if (!file) return -1;
  const SlabDataRecord& s = SlabData;
  ReportOut out(file);
  if (SlabReportHead == 0) {
    HeadOpening(out, 69, "slabs", designer, dateTime, project);
    out.Print("       P A N E L   T Y P E S \n");
    static const char* const kPanels[9] = {
        "1. Interior Panel",
        "2. One Short Edge Discontinuous",
        "3. One Long Edge Discontinuous",
        "4. Two Adjacent Edges Discontinuous",
        "5. Two Short Edges Discontinuous",
        "6. Two Long Edges Discontinuous",
        "7. Three Edges Discontinuous (One Long Edge Continuous)",
        "8. Three Edges Discontinuous (One Short Edge Continuous)",
        "9. Four Edges Discontinuous",
    };
    for (const char* line : kPanels) out.Print("%s\n", line);
    out.Print("\n");
    out.Print("%sShort Span%sLong Span\n", std::string(124, ' ').c_str(),
              std::string(24, ' ').c_str());
    out.Print(
        "Panel Panel  Length  Length  Cover       D E A D   L O A D S        LIVE-    EXTRA    "
        "TOTAL  FOS Dpth   Fck     Fy            Positive     Negative             Positive     "
        "Negative\n");
    out.Print(
        " Id.  type     Lx      Ly          Self     F.F    Part-   W.P.C    LOADS    LOADS    "
        "LOAD                             Dia    Ast   Spac.  Ast   Spac.   Dia    Ast   Spac.  "
        "Ast   Spac.\n");
    out.Print(
        "               m       m      mm   KN/m2   KN/m2   KN/m2   KN/m2    KN/m2    KN/m2    "
        "KN/m2        mm   N/mm2   N/mm2  mm     mm2    mm    mm2    mm     mm     mm2    mm    "
        "mm2    mm\n");
    out.Rule('-', 182, "\n");
    out.HeadWritten(SlabReportHead);
  }
  const float total =
      s.SelfWeight + s.FloorFinish + s.PartitionLoad + s.WaterproofLoad + s.LiveLoad + s.ExtraLoad;
  out.Print("%6s ", IdOrUnknown(id));
  out.Print(" %1d  ", s.PanelType);
  out.Print("%7.2f ", s.Lx / 1000);
  out.Print("%7.2f   ", s.Ly / 1000);
  out.Print("%3.0f  ", s.Cover);
  out.Print("%6.2f ", s.SelfWeight * 1000);
  out.Print("%7.2f %7.2f %7.2f ", s.FloorFinish * 1000, s.PartitionLoad * 1000,
            s.WaterproofLoad * 1000);
  out.Print("%7.2f  %7.2f  %7.2f  ", s.LiveLoad * 1000, s.ExtraLoad * 1000, total * 1000);
  out.Print(" %3.1f ", s.Psf);
  out.Print(" %3.0f ", s.Thickness);
  out.Print(" %5.0f ", s.Fck);
  out.Print(" %6.0f  ", s.Fy);
  // Each bar set as laid: its diameter, the area its bars provide and their
  // spacing (rounded down to the spacing step), as the page and drawing show
  // them.
  out.Print("%4.0f ", s.ShortBarDia);
  out.Print("%7.0f ", s.AstProvided[1]);
  out.Print("%5.0f ", s.BarSpacing[1]);
  out.Print("%6.0f ", s.AstProvided[0]);
  out.Print("%5.0f   ", s.BarSpacing[0]);
  out.Print("%4.0f ", s.LongBarDia);
  out.Print("%7.0f ", s.AstProvided[3]);
  out.Print("%5.0f ", s.BarSpacing[3]);
  out.Print("%6.0f ", s.AstProvided[2]);
  out.Print("%5.0f\n", s.BarSpacing[2]);
  // Below the row: the torsion steel at the corners (IS 456 D-1.8, D-1.9)
  // where a two-way panel has discontinuous edges, and the shear at d from
  // the supports (40.2.1.1).
  const engine::SlabCornerSteel corners = engine::SlabCornerSteelOf(s);
  if (corners.fullCorners + corners.halfCorners > 0) {
    out.Print("       Corner steel, top and bottom both ways over %.0f mm:", corners.extent);
    const char* sep = "";
    if (corners.fullCorners > 0) {
      out.Print(" %d corner%s with both edges discontinuous %.0f mm2 @ %.0f mm", corners.fullCorners,
                corners.fullCorners > 1 ? "s" : "", corners.fullArea, corners.fullSpacing);
      sep = ",";
    }
    if (corners.halfCorners > 0)
      out.Print("%s %d corner%s with one edge continuous %.0f mm2 @ %.0f mm", sep, corners.halfCorners,
                corners.halfCorners > 1 ? "s" : "", corners.halfArea, corners.halfSpacing);
    out.Print("\n");
  }
  // The shear as the Design that left the record checked it; a record no
  // Design stands behind (an outside caller's) is worked out here.
  engine::SlabShear shear;
  if (const engine::DesignCheck* check = SlabShearCheckOf(s))
    shear = {static_cast<float>(check->value), static_cast<float>(check->limit),
             check->verdict != engine::CheckVerdict::kFails};
  else
    shear = engine::SlabShearOf(s);
  out.Print("       Shear at d from the supports: tv = %.3f N/mm2 %s k.tc = %.3f N/mm2\n", shear.tauV,
            shear.passes ? "<=" : ">", shear.kTauC);
  return out.Result();
}

int foot_st_results(FILE* file, const char* project, const char* designer, const char* dateTime,
                    const char* id) {
  if (!file) return -1;
  const FootDataRecord& f = FootData;
  ReportOut out(file);
  if (FootReportHead == 0) {
    HeadOpening(out, 69, "footings", designer, dateTime, project);
    out.Print(
        "Footing    Size       Load        Column      Column      Thckns                        "
        "                                                                                    Area "
        "of steel  no bars Volume Weight Cover     Type\n");
    out.Print(
        "  Id.                 Eccenty       size      offset   @edge   @col                     "
        "                                                                                    <- "
        "Bottom -->     dir    of     of                 \n");
    out.Print(
        "          Lz    Ly     ez    ey    Cz    Cy    z     y                Fy    Fck     P    "
        "    Mz        My      PSF   Pressure Distribution [KN/M2]     SBC    Dia(B) Dia(T)  "
        "z-dir  y-dir    z    y Conc.  steel               \n");
    out.Print(
        "          mm    mm     mm    mm    mm    mm   mm    mm   mm     mm  N/mm2  N/mm2   KN   "
        "    KN-M      KN-M           edge1   edge2   edge3   edge4    KN/M2     mm     mm    "
        "sq.cm  sq.cm            Cu.m     KN    mm         \n");
    out.Rule('-', 223, "\n");
    out.HeadWritten(FootReportHead);
  }
  // Concrete volume in cubic metres: a tapering footing is its edge slab plus
  // the frustum between the column and the plan.
  float volume;
  if (f.Tapered == 1) {
    volume = (f.Ly * f.Lz * f.EdgeThickness +
              (f.DepthProvided - f.EdgeThickness) * (f.ColumnY * f.ColumnZ + f.Ly * f.Lz) / 2) /
             1e9f;
  } else {
    volume = f.DepthProvided * f.Lz * f.Ly / 1e9f;
  }
  // Steel weight in kN: the bars of each direction run the footing's length
  // in that direction, with the diameter of the layer that carries them.
  const float diaY = f.BarsYLayer == 1 ? f.TopBarDia : f.BottomBarDia;
  const float diaZ = f.BarsZLayer == 1 ? f.TopBarDia : f.BottomBarDia;
  const float areaY = 3.14159f / 4 * diaY * diaY;
  const float areaZ = 3.14159f / 4 * diaZ * diaZ;
  const float weight = (f.BarsY * f.Ly * areaY + f.BarsZ * f.Lz * areaZ) * 0.0000785f / 1000;

  out.Print("%6s ", IdOrUnknown(id));
  out.Print("%6.0f%6.0f%6.0f%6.0f%6.0f%6.0f%6.0f%6.0f", f.Lz, f.Ly, f.Ez, f.Ey, f.ColumnZ,
            f.ColumnY, f.OffsetZ, f.OffsetY);
  // A flat footing is as thick at its edge as at the column.
  out.Print("%5.0f", f.Tapered == 1 ? f.EdgeThickness : f.DepthProvided);
  out.Print("%7.0f", f.DepthProvided);
  out.Print("%5.0f", f.Fy);
  out.Print("%7.0f", f.Fck);
  out.Print("%9.2f", f.P / 1000);
  out.Print("%10.2f%10.2f", f.MzTotal / 1e6, f.My / 1e6);
  out.Print("%6.1f ", f.Psf);
  out.Print("%8.2f%8.2f%8.2f%8.2f", f.CornerPressure[0] * 1000, f.CornerPressure[1] * 1000,
            f.CornerPressure[2] * 1000, f.CornerPressure[3] * 1000);
  out.Print("%9.2f", f.Sbc * 1000);
  out.Print("%6.0f", f.BottomBarDia);
  out.Print("%7.0f  ", f.TopBarDia);
  out.Print("%7.1f%7.1f", f.AstZ / 100, f.AstY / 100);
  out.Print("%5d", f.BarsZ);
  out.Print("%4d", f.BarsY);
  out.Print("%7.2f", volume);
  out.Print("%7.2f", weight);
  out.Print("%6.0f", f.Cover);
  out.Print("%9s\n", f.Tapered == 1 ? "TRAP" : "FLAT");
  return out.Result();
}
