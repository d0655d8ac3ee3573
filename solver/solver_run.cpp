/*
 * Turns the text of one input file into a printed analysis and design report plus binary result
 * records. A run reads, checks, solves and reports in one fixed sequence, with the model as the
 * state its stages share. Text and records collect in the run's buffers and go to the caller's
 * sinks in pieces, or stay in the returned output when a sink is empty. A failure at any stage
 * writes its message to both report and console, then unwinds to a single exit that leaves the run
 * marked incomplete. The encoder and decoder at the end convert result records to and from a byte
 * layout that does not depend on the machine.
 */
#include "solver_run.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "analysis.h"
#include "fortran_format.h"
#include "list_input.h"

namespace padsolve {

namespace {

// Capacity checks of the control line (their numbered texts are what callers see).
constexpr int kMaxNodes = 400;
constexpr int kMaxElements = 1000;
constexpr int kMaxRestrained = 80;
constexpr int kMaxFixed = 80;
constexpr int kMaxMaterials = 25;
constexpr long long kMaxBandValues = 60000;
// Bounds the number of element-load records, not of distinct elements: an element listed twice
// counts twice.
constexpr int kMaxLoadedElements = 400;
// The soil's reaction balances the loads to this fraction of their magnitude.
constexpr double kBalanceTolerance = 0.005;

// Thrown once a stage has written why the run ends.
struct Stop {};

// One object serves one analysis. Go moves the collected output away at its end, so it must not be
// called a second time on the same object.
class Run {
 public:
  Run(std::string_view input, const std::string& stamp, const std::function<void(std::string_view)>& sink,
      const std::function<void(std::string_view)>& resultSink)
      : in_(input), stamp_(stamp), sink_(sink), resultSink_(resultSink) {
    // Pieces are handed over from one buffer that is never regrown: fresh
    // memory costs more to touch than the text costs to format.
    if (sink_) out_.report.reserve(kChunk + kChunkSlack);
  }

  RunOutput Go() {
    try {
      // The two nested try blocks let an input error take the same way out as the others. The
      // inner handler passes the reader's message to Error, which throws Stop; a handler does not
      // catch what is thrown inside itself, so the outer block is needed to receive it.
      try {
        Stages();
        out_.complete = true;
      } catch (const InputError& e) {
        Error(e.what());
      }
    } catch (const Stop&) {
      // Drops the records kept in memory, so a stopped run returns none. Pieces already given to a
      // result sink cannot be recalled here, and records still waiting in resultBytes_ are never
      // sent.
      out_.results.clear();
    }
    // The move is written out because out_ is a member: a plain return would copy the whole report
    // and the records.
    return std::move(out_);
  }

 private:
  // ---- output -----------------------------------------------------------
  void Line(const std::string& text) {
    // Appends without calling Handover, so text added here waits for the next Write. Lines written
    // after the last Write, such as a final error, therefore reach the caller in RunOutput::report
    // and not through the sink.
    out_.report += text;
    out_.report += "\r\n";
  }
  void Write(std::string_view fmt, std::initializer_list<FortranValue> values = {}) {
    // Formats by a Fortran-style format straight into the report, ending each record with CR LF,
    // and then offers the buffer to the sink. One call can produce several lines, since a slash in
    // the format starts a new record.
    AppendRecords(out_.report, fmt, std::span<const FortranValue>(values.begin(), values.size()), "\r\n");
    Handover();
  }
  // A table's rows, through a format compiled once.
  void Write(const RecordFormat& fmt, std::initializer_list<FortranValue> values) {
    fmt.Append(out_.report, std::span<const FortranValue>(values.begin(), values.size()), "\r\n");
    Handover();
  }
  void Handover() {
    // The sink gets a view of the live buffer, which is cleared straight afterwards, so it must
    // use or copy the text before it returns. Nothing is handed over below 65536 bytes; whatever
    // remains at the end of the run is returned in the report.
    if (sink_ && out_.report.size() >= kChunk) {
      sink_(out_.report);
      out_.report.clear();
    }
  }
  static constexpr size_t kChunk = 1 << 16;
  // More than the longest statement the report writes (the headings of the
  // station table), so that a piece never outgrows its buffer.
  static constexpr size_t kChunkSlack = 1 << 12;
  // The result records go in smaller pieces: a fresh page of their buffer
  // costs more than the few more writes.
  static constexpr size_t kResultChunk = 1 << 14;
  // The result records, straight to the caller's sink in pieces, or kept.
  void Result(const SolverResultRecord& r) {
    if (!resultSink_) {
      out_.results.push_back(r);
      return;
    }
    // Grows the buffer by one record and encodes in place. A piece goes out on reaching 16384
    // bytes, that is 256 records of 64 bytes, so a piece never splits a record.
    const size_t at = resultBytes_.size();
    resultBytes_.resize(at + kResultBytes);
    EncodeResult(r, resultBytes_.data() + at);
    if (resultBytes_.size() >= kResultChunk) FlushResults();
  }
  void FlushResults() {
    if (resultSink_ && !resultBytes_.empty()) resultSink_(resultBytes_);
    resultBytes_.clear();
  }
  static constexpr size_t kResultBytes = 64;
  void Console(const std::string& text) {
    out_.console += text;
    out_.console += '\n';
  }
  // A numbered error: its line in the report and on the console, and the run ends.
  [[noreturn]] void ERRSTOP(int code) {
    // A code without a case keeps this empty text: the run still ends, but with a blank line as
    // its message. A new code therefore needs its own case.
    const char* text = "";
    switch (code) {
      case 1: text = " * * * ERROR Number of Nodes exceeds 400"; break;
      case 2: text = " * * * ERROR Number of Elements exceeds 1000"; break;
      case 3: text = " * * * ERROR Number of Restrained nodes exceeds 80"; break;
      case 4: text = " * * * ERROR Number of Nodes with fixed disp. exceeds 80"; break;
      case 5: text = " * * * ERROR Number of Material property sets exceeds 25"; break;
      case 7: text = " * * * ERROR Insufficient Memory......"; break;
      case 10: text = " * * * ERROR Atleast one restrained node required "; break;
    }
    Line(text);
    Console(text);
    throw Stop{};
  }
  // An error of the model or of the input text: two empty lines and the
  // message in the report, the message on the console, and the run ends.
  [[noreturn]] void Error(const std::string& message) {
    // Used for faults found by the stages and, through Go, for those raised by the input reader.
    // Records pending at this point stay unsent, because throwing Stop skips the flush at the end
    // of PRESURRJ.
    const std::string text = " * * * ERROR " + message;
    Line("");
    Line("");
    Line(text);
    Console(text);
    throw Stop{};
  }
  // Formats a number as a five-character field for messages and supplies the gap after the
  // preceding word, which is why the texts joined to it carry no trailing space.
  static std::string I5(int v) { return EditI(v, 5); }

  // ---- stages -----------------------------------------------------------
  void Stages() {
    // The stages consume the input strictly from front to back, so the order of the reading calls
    // is also the order of the data in the file: title, control line, nodes, elements, materials,
    // design data, sides, fixed displacements, loads. Moving a reading stage changes which numbers
    // it receives.
    Opening();
    ControlLine();
    LimitChecks();
    // Sizing comes after LimitChecks, so the arrays are only made for counts already known to be
    // in range.
    m_.Size(m_.NNODE, m_.NMEMB, m_.NMATL);
    CORDGEN();
    NodalTable();
    INTGEN();
    ElementTable();
    // Runs after ElementTable, so the report shows the connections as typed before naming a bad
    // one, and before the stages that use node and material numbers as indices.
    CheckElements();
    BuildRestraints(m_);
    EQNUMB(m_);
    Materials();
    DesignAndSides();
    FixedDisplacements();
    CheckModel();
    NEQCNT(m_);
    BANDWID(m_);
    // Adds one value per equation to the band before comparing with the limit, in 64-bit
    // arithmetic so the product cannot overflow an int. With 240 equations, a band of 249 needs
    // 240 x 249 + 240 = 60000 values and passes; a band of 250 needs 60240 and ends the run.
    if (static_cast<long long>(m_.NEQNS) * m_.NBAND + m_.NEQNS > kMaxBandValues) ERRSTOP(7);
    ZEROBAND(m_);
    STIFFRJ(m_);
    // Prescribed displacements are handled in two halves: the matrix must be changed before
    // GAUSRED reduces it, and the load vector only after LOADRJ has filled it, before BKSUB
    // solves. Both halves depend on the same NFIXD test and must stay paired.
    if (m_.NFIXD != 0) FIXDIAG(m_);
    // A non-zero return is the number of the equation at which the reduction failed. The loads
    // have not been read by then, so a singular model is reported ahead of any mistake in the load
    // records.
    if (const int eq = GAUSRED(m_); eq != 0) {
      Line("");
      Line("");
      Line("* * * MATRIX IS SINGULAR");
      Line(" * * * ERROR in Diagonal term of  Equation= " + I5(eq));
      Console("* * * MATRIX IS SINGULAR");
      Console(" * * * ERROR in Diagonal term of  Equation= " + I5(eq));
      throw Stop{};
    }
    LOADRJ();
    if (m_.NFIXD != 0) FIXLOAD(m_);
    BKSUB(m_);
    // The reduced band is done with: the memory it held takes the results.
    m_.BANDA = std::vector<double>();
    // Assigning an empty vector gives back the storage, which clear() would keep. Stages after
    // this point must not use BANDA or rowStart.
    m_.rowStart = std::vector<std::size_t>();
    for (double d : m_.DISPV)
      if (!std::isfinite(d)) Error("The displacements are not finite numbers: the model cannot be solved");
    // Stands ahead of Displacements so that a solution judged to be rounding noise ends the run
    // before any of its figures are printed.
    CheckBalance();
    Displacements();
    STRESSRJ();
    PRESURRJ();
    TIMELOG();
    Write("(/,/,' *** END OF COMBINED FOOTING ANALYSIS ''& DESIGN RESULTS ***')");
  }

  void Opening() {
    Line("");
    Line(" ****************************************************************");
    Line(" *                          PADSOLVE                            *");
    Line(" *       Combined footing: beams on an elastic foundation       *");
    Line(" *           Analysis and limit-state design to IS 456          *");
    Line(" ****************************************************************");
    Line("");
    Line(" Run on " + stamp_);
    Line("");
    Line(" *** T I T L E ***");
    Line("");
    std::string title = in_.ReadTitle("title line");
    while (!title.empty() && title.back() == ' ') title.pop_back();
    Line(" " + title);
  }

  void ControlLine() {
    in_.Read("control line", {&m_.NNODE, &m_.NMEMB, &m_.NFIXD, &m_.NMATL});
    // The node count is taken as the number of restrained nodes, so LimitChecks applies both
    // limits to the same figure. With 100 nodes the test against 400 passes and the test against
    // 80 ends the run; with 0 nodes the run ends on the message asking for a restrained node.
    restrained_ = m_.NNODE;
    Write("(/,' *** C O N T R O L   I N F O R M A T I O N ***')");
    Write(
        "(/,' Number of Nodes . . . . . . . . . . . . . = ',I4,/,' Number of Members . . . . . . . . . . . . = "
        "',I4,/,' Number of Nodes with Fixed Displacements. = ',I4,/,' Number of Different Types of Materials. . "
        "= ',I4,/)",
        {m_.NNODE, m_.NMEMB, m_.NFIXD, m_.NMATL});
  }

  void LimitChecks() {
    // The first failing test decides the message, so the order matters when several counts are out
    // of range. The lower bounds matter to later code too: NFIXD is cast to an unsigned size,
    // where a negative value would become enormous.
    if (m_.NNODE > kMaxNodes) ERRSTOP(1);
    if (m_.NMEMB > kMaxElements) ERRSTOP(2);
    if (restrained_ > kMaxRestrained) ERRSTOP(3);
    if (m_.NFIXD > kMaxFixed) ERRSTOP(4);
    if (m_.NMATL > kMaxMaterials) ERRSTOP(5);
    if (restrained_ < 1) ERRSTOP(10);
    if (m_.NMEMB < 1) Error("Number of Members must be at least 1");
    if (m_.NFIXD < 0) Error("Number of Nodes with Fixed Displacements must not be negative");
    if (m_.NMATL < 1) Error("Number of Materials must be at least 1");
  }

  // Reads records until one carries a number of at least NNODE, so the last node closes the list
  // and must come last. The others may come in any order, and a repeated number replaces the
  // earlier coordinate. A number above NNODE is not stored, since it would index past the arrays,
  // and ends the run below.
  void CORDGEN() {
    int n = 0;
    double x = 0.0;
    do {
      in_.Read("node records", {&n, &x});
      if (n < 1) Error("in Node Data: node number" + I5(n) + " is below 1");
      if (n <= m_.NNODE) {
        m_.x[n] = x;
        m_.y[n] = 0.0;
      }
    } while (n < m_.NNODE);
    if (n != m_.NNODE) {
      const std::string text = " * * * ERROR in Node Data of the Node" + I5(n);
      Line("");
      Line("");
      Line(text);
      Console(text);
      throw Stop{};
    }
  }

  void NodalTable() {
    Write("(/,/,' *** N O D A L  D A T A ***        ')");
    Write("(/,/,'    Node ',4X,' X-coord',/)");
    for (int n = 1; n <= m_.NNODE; ++n) Write("(2X,I5,3X,F10.3)", {n, m_.x[n]});
  }

  void INTGEN() {
    int e = 0, i = 0, j = 0, mat = 0;
    do {
      in_.Read("element records", {&e, &i, &j, &mat});
      if (e < 1) Error("in Element Data: element number" + I5(e) + " is below 1");
      // Type 2 also marks the element as given: CheckElements treats type 0 as a gap in the list.
      // Reading ends at the first number that reaches NMEMB, so the last element must close the
      // list, as in CORDGEN.
      if (e <= m_.NMEMB) m_.elements[e] = Element{i, j, mat, 2};
    } while (e < m_.NMEMB);
    if (e != m_.NMEMB) {
      if (m_.NMEMB == m_.NNODE) {
        const std::string text = " * * * ERROR in Element Connection Data of Element" + I5(e);
        Line("");
        Line("");
        Line(text);
        Console(text);
      }
      const std::string text = " * * * ERROR in Material no. of Element" + I5(e);
      Line("");
      Line("");
      Line(text);
      Console(text);
      throw Stop{};
    }
  }

  void ElementTable() {
    Write("(/,/,' *** E L E M E N T   I N F O R M A T I O N ***')");
    Write("(/,' Element No. ',3X,' Material No.',6X,'Type',6X,'Node i',6X,' Node j',/)");
    for (int e = 1; e <= m_.NMEMB; ++e) {
      const Element& el = m_.elements[e];
      Write("(1X,I5,12X,I5,3(8X,I5))", {e, el.mat, el.type, el.i, el.j});
    }
  }

  // Every element must have been given, with end nodes and material in range.
  void CheckElements() {
    for (int e = 1; e <= m_.NMEMB; ++e) {
      const Element& el = m_.elements[e];
      if (el.type == 0) Error("in Element Data: element" + I5(e) + " is not given");
      if (el.i < 1 || el.i > m_.NNODE || el.j < 1 || el.j > m_.NNODE)
        Error("in Element Data: a node of element" + I5(e) + " is outside 1 to the number of nodes");
      if (el.mat < 1 || el.mat > m_.NMATL)
        Error("in Element Data: material of element" + I5(e) + " is outside 1 to the number of materials");
    }
  }

  void Materials() {
    for (int k = 1; k <= m_.NMATL; ++k) {
      Material& mt = m_.materials[k];
      // The design data is shared by the whole model, so each material line overwrites the footing
      // type, breadth, depth and safety factor, and those of the last line remain. Only the
      // footing breadth is also kept per material, where CheckModel tests it.
      DesignData& dd = m_.design;
      in_.Read("material lines", {&mt.E, &mt.G, &mt.I, &mt.A, &mt.B, &mt.D, &dd.ftgType, &dd.footingBreadth,
                                  &dd.footingDepth, &dd.sf, &mt.k});
      mt.footingBreadth = dd.footingBreadth;
      // Turns the subgrade modulus per unit area into one per unit length of beam: 20000 with a
      // footing 2 wide gives 40000. The material table prints this product, not the typed value.
      mt.kf = mt.k * dd.footingBreadth;
      // Type 1 keeps the typed area and inertia; the other types replace them by those of a B x D
      // rectangle. For B = 0.3 and D = 0.6, A = 0.18 and I = 0.6 x 0.18 x 0.6 / 12 = 0.0054, the
      // usual B D^3 / 12.
      if (dd.ftgType != 1) {
        mt.A = mt.B * mt.D;
        mt.I = mt.D * (mt.B * mt.D) * mt.D / 12.0;
      }
    }
    Write("(/,/,' *** M A T E R I A L  D A T A ***')");
    Write("(/,' Mat No.',4X,'Young`s mod',4X,'Shear mod',6X,'Inertia',7X,'Area',7X,' Subgr Mod',/)");
    for (int k = 1; k <= m_.NMATL; ++k) {
      const Material& mt = m_.materials[k];
      Write("(I4,6X,E12.5,4(2X,E12.5))", {k, mt.E, mt.G, mt.I, mt.A, mt.kf});
    }
  }

  void DesignAndSides() {
    DesignData& dd = m_.design;
    in_.Read("design-data line", {&dd.fy, &dd.fck, &dd.topCover, &dd.bottomCover});
    in_.Read("sides line", {&dd.side1, &dd.side2});
  }

  void FixedDisplacements() {
    m_.fixed.assign(static_cast<size_t>(m_.NFIXD), FixedDisplacement{});
    for (FixedDisplacement& f : m_.fixed) {
      in_.Read("fixed-displacement records", {&f.node, &f.value[0], &f.value[1], &f.value[2]});
      if (f.node < 1 || f.node > m_.NNODE)
        Error("in Fixed Displacement Data: node" + I5(f.node) + " is outside 1 to the number of nodes");
    }
    if (m_.NFIXD == 0) return;
    Write(
        "(/,/,' NODES AT WHICH THE VALUE OF DISPLACEMENTS ARE FIXED  ',/,52('-'),/,/,'  "
        "NODE',9X,'X-DISP.',7X,'Y-DISP',8X,'THETA Z-DISP',/,55('-'),/)");
    for (const FixedDisplacement& f : m_.fixed)
      Write("(1X,I4,3(5X,F10.4))", {f.node, f.value[0], f.value[1], f.value[2]});
  }

  // Values for which the foundation-beam element or the section design has no
  // finite result are refused before anything is formed from them.
  void CheckModel() {
    for (int k = 1; k <= m_.NMATL; ++k) {
      const Material& mt = m_.materials[k];
      // The tests here are written as a negated "greater than" so that a NaN, for which every such
      // comparison is false, is refused along with zero and negative values. Rewriting one as
      // "less than or equal" would let NaN through.
      if (!(mt.k > 0.0)) Error("Subgrade modulus of Material" + I5(k) + " must be greater than zero");
      if (!(mt.footingBreadth > 0.0)) Error("Footing breadth of Material" + I5(k) + " must be greater than zero");
      if (!(mt.E * mt.I > 0.0)) Error("E x I of Material" + I5(k) + " must be greater than zero");
    }
    for (int e = 1; e <= m_.NMEMB; ++e) {
      const Element& el = m_.elements[e];
      // Must come before ElementProps, which then only sees elements of positive length. It also
      // fixes the direction of an element: node i is its left end.
      if (!(m_.x[el.j] > m_.x[el.i]))
        Error("Element" + I5(e) + " has zero or negative length: its node j must lie to the right of node i");
      const ElementQuantities q = ElementProps(m_, e);
      if (!(q.Lam <= kMaxLambdaL))
        Error("Element" + I5(e) + " is too long for its foundation: Lambda x L =" + EditE(q.Lam, 12, 4) +
              " exceeds " + std::to_string(static_cast<int>(kMaxLambdaL)) +
              ", beyond which its results lose the balance of the loads; divide it into shorter elements");
      if (!std::isfinite(q.Delta) || !(q.Delta > 0.0) || !std::isfinite(q.R1) || !std::isfinite(q.T1) ||
          !std::isfinite(q.C1))
        Error("Element" + I5(e) + " is too short or too stiff for its foundation: its stiffness is not finite");
    }
    // The grades of concrete and steel the section design is made for; a value
    // outside them is a typing error, not a material.
    const DesignData& dd = m_.design;
    if (!(dd.fck >= 10.0 && dd.fck <= 100.0)) Error("Fck must lie between 10 and 100 N/mm2");
    if (!(dd.fy >= 200.0 && dd.fy <= 600.0)) Error("Fy must lie between 200 and 600 N/mm2");
    if (!(dd.topCover > 0.0) || !(dd.bottomCover > 0.0)) Error("Top and bottom covers must be greater than zero");
    // Only a slab under a connecting beam is designed with the footing depth.
    if (dd.ftgType == 1 && !(dd.footingDepth * 1000.0 - dd.bottomCover > 0.0))
      Error("Footing depth must exceed the bottom cover");
    if (dd.ftgType == 1 && !(dd.footingDepth * 1000.0 - dd.topCover > 0.0))
      Error("Footing depth must exceed the top cover");
    // This loop goes by element, so section sizes are tested just for the materials in use, unlike
    // the first loop, which tests each material line.
    for (int e = 1; e <= m_.NMEMB; ++e) {
      const int k = m_.elements[e].mat;
      const Material& mt = m_.materials[k];
      if (!(mt.B > 0.0)) Error("Section breadth of Material" + I5(k) + " must be greater than zero");
      // Depths are typed in metres and covers in millimetres, hence the factor 1000: a depth of
      // 0.45 with a cover of 50 leaves 450 - 50 = 400. An effective depth of zero or less is
      // refused.
      if (!(mt.D * 1000.0 - dd.bottomCover > 0.0))
        Error("Section depth of Material" + I5(k) + " must exceed the bottom cover");
      if (!(mt.D * 1000.0 - dd.topCover > 0.0))
        Error("Section depth of Material" + I5(k) + " must exceed the top cover");
    }
  }

  // The soil's reaction must balance the loads: where it does not (beyond
  // kBalanceTolerance), the results are rounding noise, not a solution. A
  // model with prescribed displacements is held by them as well as by the
  // soil and is not judged.
  void CheckBalance() {
    if (m_.NFIXD != 0) return;
    // A true answer here settles the matter without computing the full balance. Otherwise
    // BalanceOfSoil supplies the sums, and a model whose force scale is not positive is let
    // through, as there is no load to compare the reaction with.
    if (SoilSurelyBalances(m_, kBalanceTolerance)) return;
    const SoilBalance b = BalanceOfSoil(m_);
    if (!(b.forceScale > 0) || b.Holds(kBalanceTolerance)) return;
    Error("The soil reaction does not balance the loads: it carries" + EditE(b.reaction, 12, 4) + " of" +
          EditE(b.load, 12, 4) + " kN and" + EditE(b.reactionMoment, 12, 4) + " of" + EditE(b.loadMoment, 12, 4) +
          " kN.m about the left end; the results are not meaningful and none are written");
  }

  void LOADRJ() {
    m_.LOADV.assign(static_cast<size_t>(m_.NEQNS), 0.0);
    int count = 0;
    in_.Read("nodal-load count", {&count});
    if (count < 0) Error("Number of nodal loads must not be negative");
    if (count != 0) {
      Write("(/,/,' *** N O D A L  L O A D S ***')");
      Write("(/,' Node',7X,'X-load',6X,'Y-load',8X,'Moment     ',/)");
    }
    for (int r = 0; r < count; ++r) {
      int node = 0;
      double load[3] = {0, 0, 0};
      in_.Read("nodal-load records", {&node, &load[0], &load[1], &load[2]});
      if (node < 1 || node > m_.NNODE)
        Error("in Nodal Load Data: node" + I5(node) + " is outside 1 to the number of nodes");
      Write("(I4,3(4X,F10.4))", {node, load[0], load[1], load[2]});
      // Nodal loads go into the load vector record by record, while element loads are first stored
      // in the model and applied together once every record has been read and its element number
      // checked.
      ApplyNodalLoad(m_, node, load);
    }
    count = 0;
    in_.Read("element-load count", {&count});
    if (count < 0) Error("Number of element loads must not be negative");
    if (count > kMaxLoadedElements) Error("Number of element loads exceeds 400");
    if (count != 0) {
      Write("(/,/,' *** E L E M E N T  L O A D S',/,/)");
      Write("(' Element',7X,'UDLx',6X,'UDLy',8X,'Conload-x',7X,'Conload-y',/)");
    }
    m_.elementLoads.assign(static_cast<size_t>(count), ElementLoad{});
    for (ElementLoad& l : m_.elementLoads) {
      in_.Read("element-load records", {&l.element, &l.udlx, &l.udly, &l.conx, &l.cony});
      if (l.element < 1 || l.element > m_.NMEMB)
        Error("in Element Load Data: element" + I5(l.element) + " is outside 1 to the number of elements");
      Write("(I3,5X,F10.4,3(F10.4,5X))", {l.element, l.udlx, l.udly, l.conx, l.cony});
    }
    ApplyElementLoads(m_);
    // The last records read: the text's memory takes what the run forms next.
    in_.Release();
  }

  void Displacements() {
    Write("(/,/,/,' *** N O D A L  D I S P L A C E M E N T S ***',/)");
    Write("(/,/,'  Node',10X,'X-disp.',12X,'Y-disp',9X,'Rotation    ',/)");
    for (int n = 1; n <= m_.NNODE; ++n)
      Write("(I5,6X,3(E14.6,4X))",
            {n, NodeDisplacement(m_, n, 0), NodeDisplacement(m_, n, 1), NodeDisplacement(m_, n, 2)});
  }

  void STRESSRJ() {
    Write(
        "(/,/,' *** M E M B E R  F O R C E S ***     ',/,'                                          ',/,/,' "
        "Element ',1X,'Axl Force',3X,'Shr Force',4X,'Moment',7X,'Axl Force',3X,'Shr Force',4X,'Moment',/)");
    for (int e = 1; e <= m_.NMEMB; ++e) {
      // A value that is not finite only sets a flag here; the run goes on so that the report shows
      // the whole table, and PRESURRJ ends it after its own tables are written.
      const auto f = MemberForces(m_, e);
      for (double v : f)
        if (!std::isfinite(v)) finite_ = false;
      Write("(2X,I3,2X,6(1X,E11.5))", {e, f[0], f[1], f[2], f[3], f[4], f[5]});
    }
  }

  void PRESURRJ() {
    const DesignData& dd = m_.design;
    Write("(/,' *** PRESSURE, MOMENT AND SHEAR FORCE FOR BEAM ON ','ELASTIC FOUNDATION ***')");
    Write("(/,/,' *** DESIGN  DATA ***')");
    Write(
        "(/,' Fy = ',F5.1,'   Fck = ',F5.1,'  Safety Factor = ',F3.1,/,' Bottom Cover = ',F5.1,'  Top Cover = "
        "',F5.1)",
        {dd.fy, dd.fck, dd.sf, dd.bottomCover, dd.topCover});
    Write("(' Side 1 = ',F6.2,' Side 2 = ',F6.2)", {dd.side1, dd.side2});
    Write("(' Beam Breadth = ',F8.2,'     Slab Breadth = ',F8.2)", {m_.materials[1].B, dd.footingBreadth});
    Write("(' Beam Depth   = ',F8.2,'     Slab Depth   = ',F8.2)", {m_.materials[1].D, dd.footingDepth});
    int inadequate = 0;
    // Reserves once for the station tables when the report is held whole: 1000 elements take 1000
    // x 13 x 140 + 4096 = 1824096 bytes. With a sink the buffer allotted at construction is
    // enough.
    if (!sink_) out_.report.reserve(out_.report.size() + static_cast<size_t>(m_.NMEMB) * 13 * 140 + 4096);
    if (resultSink_)
      resultBytes_.reserve(kResultChunk);
    else
      out_.results.reserve(static_cast<size_t>(m_.NMEMB) * 11);
    SpanMemo spans(m_);
    for (int e = 1; e <= m_.NMEMB; ++e) {
      const Element& el = m_.elements[e];
      const ElementQuantities q = ElementProps(m_, e);
      Write("(/,' Element =',I3,4X,'Node -i = ',I3,4X,'Node -j = ',I3,'  Span = ',F8.3)", {e, el.i, el.j, q.L});
      Write(
          "(/,' X/L  Pressure    SBC     Moment(L)','   Moment(T)  Shear  AstL(cm2) PtL AscL(cm2)',' PcL "
          "AstT(cm2) PtT AscT(cm2) PcT tauc  tauv  ','  Vus',/)");
      const auto stations = ElementStations(m_, q, e, &spans);
      for (const StationResult& s : stations) {
        const double nan = std::nan("");
        const SectionSteel& L = s.longitudinal;
        const SectionSteel& T = s.transverse;
        static const RecordFormat kStationRow(
            "(F3.1,2(1X,F9.2),2(1X,F10.3),1X,F9.2,1X,2(F7.2,2X,F4.2,1X),2(F7.2,2X,F4.2),2(1X,F5.3),1X,F8.2)");
        // Steel areas are divided by 100 to print square millimetres as square centimetres, so
        // 1256 shows as 12.56. Where a section is inadequate, NaN goes into its two
        // compression-steel columns in place of a figure that has no meaning.
        Write(kStationRow,
              {static_cast<double>(s.xl), s.p, s.sbc, s.M, s.MT, s.V, L.Ast / 100.0, L.pt,
               L.inadequate ? nan : L.Asc / 100.0, L.inadequate ? nan : L.pc, T.Ast / 100.0, T.pt,
               T.inadequate ? nan : T.Asc / 100.0, T.inadequate ? nan : T.pc, s.tauc, s.tauv, s.Vus});
        // An inadequate section does not stop the loop: each one gets its own line below its
        // station's row, and the run fails after the last element, so a single run names them all.
        for (const SectionSteel* sec : {&L, &T}) {
          if (!sec->inadequate) continue;
          ++inadequate;
          Line(std::string(" * * * ") + (sec == &L ? "Longitudinal" : "Transverse") +
               " section inadequate at X/L =" + EditF(s.xl, 4, 1) +
               ": its compression steel cannot be designed");
        }
        const SolverResultRecord r = ResultRecord(s);
        const double values[] = {r.Pressure, r.MomentL, r.Shear, r.Deflection, r.AstL, r.AscL, r.AstT, r.Vus,
                                 s.sbc,      s.MT,      L.pt,    T.Ast,        T.pt,   s.tauc, s.tauv};
        // Covers the eight values of the record and seven more of the station, so a bad number
        // that appears only in the report also fails the run.
        for (double v : values)
          if (!std::isfinite(v)) finite_ = false;
        Result(r);
      }
    }
    // Non-finite values are reported ahead of inadequate sections, and either one ends the run
    // before the last flush. A run with fewer than 256 records that fails here has therefore sent
    // none to the sink.
    if (!finite_) Error("The analysis gave values that are not finite numbers; no results are written");
    if (inadequate > 0)
      Error("Section inadequate at" + I5(inadequate) +
            " station(s): compression steel cannot be designed; revise the section or the covers");
    FlushResults();
  }

  void TIMELOG() {
    // The times are printed as constant zeros; nothing is measured, so this block reads the same
    // in every run.
    Write("(/,/,/,/,5X,'O V E R A L L    T I M E    L O G    ','<in Secs>',/,/)");
    Write("(5X,'Reading and Generating Nodal Data    =',F8.2)", {0.0});
    Write("(5X,'Reading and Generating Element Data  =',F8.2)", {0.0});
    Write("(5X,'Assembling Global Stiffness Matrix   =',F8.2)", {0.0});
    Write("(5X,'Decomposing Stiffness Matrix         =',F8.2)", {0.0});
    Write("(5X,'Evaluating Disp. and Element Forces  =',F8.2,/)", {0.0});
    Write("(5X,'Total Solution Time                  =',F8.2)", {0.0});
  }

  ListInput in_;
  std::string stamp_;
  // Held by reference, so both functions must outlive the Run. Analyse ensures this by creating
  // and finishing the Run within one expression, during which even its default arguments still
  // exist.
  const std::function<void(std::string_view)>& sink_;
  const std::function<void(std::string_view)>& resultSink_;
  std::string resultBytes_;
  Model m_;
  RunOutput out_;
  int restrained_ = 0;
  bool finite_ = true;
};

}  // namespace

RunOutput Analyse(std::string_view input, const std::string& runStamp,
                  const std::function<void(std::string_view)>& reportSink,
                  const std::function<void(std::string_view)>& resultSink) {
  return Run(input, runStamp, reportSink, resultSink).Go();
}

// Writes 64 bytes at p, which the caller must have provided. Taking each double's bits from the
// low byte upwards gives the same bytes on any machine: 1.0 is stored as six zero bytes, then F0
// and 3F. The field order here must match the one DecodeResults relies on.
void EncodeResult(const SolverResultRecord& r, char* p) {
  const double v[8] = {r.Pressure, r.MomentL, r.Shear, r.Deflection, r.AstL, r.AscL, r.AstT, r.Vus};
  for (double d : v) {
    const std::uint64_t u = std::bit_cast<std::uint64_t>(d);
    for (int b = 0; b < 8; ++b) *p++ = static_cast<char>((u >> (8 * b)) & 0xFF);
  }
}

std::string EncodeResults(const std::vector<SolverResultRecord>& records) {
  std::string bytes(records.size() * 64, '\0');
  for (size_t k = 0; k < records.size(); ++k) EncodeResult(records[k], bytes.data() + 64 * k);
  return bytes;
}

std::vector<SolverResultRecord> DecodeResults(std::string_view bytes) {
  std::vector<SolverResultRecord> out;
  // Takes whole records only: 130 bytes give two records and the last two bytes are ignored. Empty
  // input gives an empty list.
  for (size_t at = 0; at + 64 <= bytes.size(); at += 64) {
    double v[8];
    for (int k = 0; k < 8; ++k) {
      std::uint64_t u = 0;
      // Rebuilds the bits from the low byte up. The cast to unsigned char is needed where char is
      // signed: a byte F0 would otherwise widen to a negative number and set the higher bits as
      // well.
      for (int b = 0; b < 8; ++b)
        u |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + 8 * k + b])) << (8 * b);
      v[k] = std::bit_cast<double>(u);
    }
    // The fields are filled by position, so this relies on the member order of SolverResultRecord
    // as well as on the order written by EncodeResult.
    out.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
  }
  return out;
}

}  // namespace padsolve
