/*
 * Designs a combined footing by writing its input file, running Padsolve on it as a separate
 * process and reading the result file into the store, from which the bars are chosen and a
 * connecting beam is detailed. Each stage starts only when the one before it succeeded. The same
 * model, run and judgement serve the trials of deeper slabs, which work in a temporary folder and
 * leave the footing's own files alone. Results on disk are later recognised as current by forming
 * the input text again and comparing it with the saved one.
 */
#include "cf_design.h"

#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "cf_beam_detail.h"
#include "cftg_model.h"
#include "numeric.h"
#include "textfile.h"

namespace cfoot {

namespace fs = std::filesystem;

namespace {

const char kLongPath[] =
    "The project directory lengh may be too long.\nAnaysis and Design of combined footing may fail.\nPlease reduce "
    "the directory path length and try.";
const char kStaleResultKept[] =
    "The result file of an earlier run could not be removed.\n\nClose any program that uses it and try again.";

// The whole line must equal kSuccessLine, its leading blank included; the words inside a longer
// line do not count.
bool HasSuccessLine(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  while (platform::ReadLine(in, line))
    if (line == kSuccessLine) return true;
  return false;
}

bool ReadFileBytes(const fs::path& path, std::string& bytes) {
  // Only a regular file is read (a FIFO planted here would block).
  platform::InputFile in(path.string());
  if (!in.is_open()) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  bytes = ss.str();
  return !in.bad();
}

}  // namespace

std::string SolverProgram() { return (fs::path(platform::AppFolder()) / "Padsolve").string(); }

platform::ProcessResult RunSolver(const SolverJob& job, int timeoutMs) {
  return platform::Processes().Run(SolverProgram(), {job.Argument()}, timeoutMs);
}

bool JudgeSolverRun(const platform::ProcessResult& run) {
  return run.started && !run.timedOut && run.exitCode == 0 && HasSuccessLine(run.output);
}

// The installation message stands in for an empty output only when the run was not stopped; a
// stopped run with no output gives just the time line, 60000 ms being told as 60 seconds.
std::string SolverRunText(const platform::ProcessResult& run, int timeoutMs) {
  std::string text = run.output.empty() && !run.timedOut ? std::string(kInstallationMessage) : run.output;
  if (run.timedOut)
    text += platform::Format("\nAnalysis of combined footing was stopped after %d seconds.", timeoutMs / 1000);
  return text;
}

// All zones go into one message, so the count returned is 0 or 1.
int ReportLiftOff(const CCombinedFootingResult& store) {
  if (!store.IsLoaded()) return 0;
  const std::vector<LiftOffZone> zones = store.LiftOff();
  if (zones.empty()) return 0;
  std::string text = "Soil pressure is negative: the soil would have to pull on the footing\n";
  for (const LiftOffZone& z : zones)
    text += platform::Format("\nfrom %.2f m to %.2f m from the left end, down to %.1f kN/m at %.2f m", z.from, z.to,
                             z.least, z.at);
  text +=
      "\n\nSoil cannot pull: the footing lifts off the soil there, and the results do not hold as computed.\n"
      "Revise the footing (length, projections, depth) and redesign.";
  platform::ShowMessage(text, MB_OK | MB_ICONWARNING);
  return 1;
}

// The flags of the outcome tell how far the design came. detailCode keeps its start value 1 on
// every early return, so it means something only when succeeded is true.
DesignOutcome DesignCombinedFooting(const CCombinedFootings& footings, int index, CCombinedFootingResult& store,
                                    CBeamSteelDetail& detail, CBeamStirrupTable& stirrups, int timeoutMs) {
  DesignOutcome out;
  index = CCombinedFootings::Index(index);
  const CFootData& footing = footings[index];
  std::string message;
  const std::optional<SolverModel> model = MakeSolverModel(footing, index, &message);
  if (!model) {
    platform::ShowMessage(message, MB_OK);
    return out;
  }
  const std::optional<SolverJob> job = MakeSolverJob(footing);
  if (!job) {
    platform::ShowMessage(kBadFootingName, MB_OK);
    return out;
  }

  // This clears the Designed flag of every footing, not just this one's, along with the values and
  // any refusal; a run that fails from here on leaves nothing loaded.
  store.SetLoaded(false);
  store.SetDetailed(false);
  // Results of an earlier run must never be read as this run's.
  std::error_code ec;
  fs::remove(job->Result(), ec);
  // Removing a file that does not exist is no error, so a footing's first run passes here.
  if (ec || fs::exists(job->Result(), ec)) {
    platform::ShowMessage(kStaleResultKept, MB_OK);
    return out;
  }
  if (!WriteSolverInput(job->Input(), *model)) return out;
  out.checked = true;
  // Only a warning: the run goes on with the long path.
  if (job->Input().string().size() > 150) platform::ShowMessage(kLongPath, MB_OK | MB_ICONINFORMATION);

  const platform::ProcessResult run = RunSolver(*job, timeoutMs);
  out.ran = run.started;
  out.consoleText = SolverRunText(run, timeoutMs);
  // A finished run's text says what its results do not cover.
  const bool finished = JudgeSolverRun(run);
  platform::ShowMessage(finished ? out.consoleText + "\n" + kNoPunchingCheckNote : out.consoleText,
                        MB_OK | MB_ICONINFORMATION);
  if (!finished) return out;
  if (!store.ReadSolverResults(job->Result().string(), *model)) return out;
  // Marks the footing that was designed by its index; SetDesigned would mark the one shown.
  store.SetDesignedOf(index, true);
  out.succeeded = true;

  // Lift-off only warns: the bars are still chosen, and succeeded stays true even if the detailing
  // then refuses the footing.
  ReportLiftOff(store);
  out.detailCode = DetailFooting(footings, index, store, detail, stirrups);
  return out;
}

namespace {

// A folder of its own under the system's temporary folder, removed with
// everything in it when it goes.
class TrialFolder {
 public:
  // Path() stays empty when there is no temporary folder or none of the 16 names could be created;
  // the caller must test it.
  TrialFolder() {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) return;
    std::random_device random;
    for (int attempt = 0; attempt < 16 && path_.empty(); ++attempt) {
      const fs::path p = base / platform::Format("varek-slab-trial-%08x", static_cast<unsigned>(random()));
      // create_directory gives true only for a folder it has just made, so an existing one is
      // never adopted and later deleted by the destructor.
      if (fs::create_directory(p, ec) && !ec) path_ = p;
    }
  }
  ~TrialFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  // A copy would be a second owner, and the first to go would delete the folder under the other.
  TrialFolder(const TrialFolder&) = delete;
  TrialFolder& operator=(const TrialFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

SlabDepthTrial SlabDepthTrialOf(const CCombinedFootings& footings, int index) {
  index = CCombinedFootings::Index(index);
  // The footing is captured by value, so later edits to it do not reach the trial. A false return
  // ends the rounds of SlabDepthNeeded with the depth found so far.
  return [footing = footings[index], index](int depthMm, CCombinedFootingResult& into) {
    CFootData deeper = footing;
    const int units = FootingUnits(index);
    // LengthFactor turns the footing's unit into mm, so mm are divided by it: with a factor of
    // 1000, 450 mm becomes 0.45.
    deeper.Depth = static_cast<float>(depthMm / static_cast<double>(LengthFactor[units][UNITS_N_MM]));
    const std::optional<SolverModel> model = MakeSolverModel(deeper, index, nullptr);
    if (!model) return false;
    // Stays until the lambda returns, by which time the results have been read into the caller's
    // store.
    const TrialFolder folder;
    if (folder.Path().empty()) return false;
    const SolverJob job{folder.Path(), "trial"};
    {
      std::ofstream out(job.Input(), std::ios::binary);
      out << engine::WithCrlf(SolverInputText(*model));
      // Closed before the test, so that a failed final flush is noticed and Padsolve finds the
      // whole file.
      out.close();
      if (!out) return false;
    }
    // Each trial may take the default limit of 60 s, whatever timeoutMs the design was given, and
    // SlabDepthNeeded asks for up to six.
    if (!JudgeSolverRun(RunSolver(job))) return false;
    return into.ReadSolverResults(job.Result().string(), *model, false) == 1;
  };
}

int DetailFooting(const CCombinedFootings& footings, int index, CCombinedFootingResult& store,
                  CBeamSteelDetail& detail, CBeamStirrupTable& stirrups) {
  // Comes before SelectFootingBars, which chooses from the usable bars held in CFootSettings.
  CFootRebuildBarList();
  if (!store.SelectFootingBars(CFootSettings, SlabDepthTrialOf(footings, index))) {
    // No bars of an earlier design stay to be drawn.
    detail.ClearBarDetails();
    detail.ClearLayerTexts();
    detail.SetDetailed(0);
    return 0;
  }
  const SolverModel& m = store.Model();
  if (m.type != 1) return 1;
  // Adding 0.5 rounds to the nearest whole mm, so a breadth of 449.9999 counts as 450.
  return DetailConnectingBeam(detail, stirrups, store, platform::SaturatingInt(m.SectionBreadthMm() + 0.5),
                              platform::SaturatingInt(m.SectionDepthMm() + 0.5));
}

bool ResultsCurrent(const CCombinedFootings& footings, int index) {
  index = CCombinedFootings::Index(index);
  const CFootData& footing = footings[index];
  const std::optional<SolverModel> model = MakeSolverModel(footing, index, nullptr);
  const std::optional<SolverJob> job = MakeSolverJob(footing);
  if (!model || !job) return false;
  std::error_code ec;
  const auto size = fs::file_size(job->Result(), ec);
  // One element more than there are columns, each with CF_STATIONS records: 3 columns give 4 *
  // CF_STATIONS records.
  if (ec || size != static_cast<std::uintmax_t>(model->columnCount + 1) * CF_STATIONS * sizeof(SolverResultRecord))
    return false;
  std::string onDisk;
  if (!ReadFileBytes(job->Input(), onDisk)) return false;
  return onDisk == engine::WithCrlf(SolverInputText(*model));
}

int LoadFootingResults(const CCombinedFootings& footings, int index, CCombinedFootingResult& store) {
  if (!ResultsCurrent(footings, index)) return 0;
  index = CCombinedFootings::Index(index);
  // The model and job are used unchecked below because ResultsCurrent has just formed both from
  // this footing.
  const std::optional<SolverModel> model = MakeSolverModel(footings[index], index, nullptr);
  const std::optional<SolverJob> job = MakeSolverJob(footings[index]);
  return store.ReadSolverResults(job->Result().string(), *model);
}

}  // namespace cfoot
