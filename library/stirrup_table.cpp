#include "stirrup_table.h"

#include <cctype>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "project_record.h"
#include "services.h"
#include "state.h"
#include "textfile.h"

int BeamStirrupLargestKey = 0;

namespace {
constexpr size_t kLinePiece = 149;  // a line longer than this arrives in pieces
constexpr size_t kMaxPath = 149;

std::string (*g_projectFolder)() = nullptr;

void ResetStirrupState() {
  BeamStirrupLargestKey = 0;
  g_projectFolder = nullptr;
}
engine::StateReset g_reset(ResetStirrupState);

bool StartsWith(const std::string& line, const char* keyword) {
  return line.compare(0, std::strlen(keyword), keyword) == 0;
}

// Lines of a stirrup file as the program reads them: a line of more than 149
// characters comes in 149-character pieces, each taken as a line of its own.
class LineReader {
 public:
  explicit LineReader(std::istream& in) : in_(in) {}
  bool Next(std::string& line) {
    if (pos_ >= rest_.size() && !more_) {
      if (!platform::ReadLine(in_, rest_)) return false;
      pos_ = 0;
      more_ = true;
    }
    const size_t left = rest_.size() - pos_;
    if (left >= kLinePiece) {
      line = rest_.substr(pos_, kLinePiece);
      pos_ += kLinePiece;
      // A line of exactly a multiple of the piece length ends with an empty piece.
      more_ = true;
    } else {
      line = rest_.substr(pos_);
      pos_ = rest_.size();
      more_ = false;
    }
    return true;
  }
  // The next line that is not a comment.
  bool NextContent(std::string& line) {
    while (Next(line))
      if (!StartsWith(line, "##")) return true;
    return false;
  }

 private:
  std::istream& in_;
  std::string rest_;
  size_t pos_ = 0;
  bool more_ = false;
};

// Reads count whole numbers as "%d %d ..." does: blanks before each number are
// free, each needs at least one digit; a number beyond the int range is not
// readable.
bool ScanInts(const std::string& line, int count, int* out) {
  const char* p = line.c_str();
  for (int i = 0; i < count; ++i) {
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
    long long v = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
      v = v * 10 + (*p++ - '0');
      if (v > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (negative) v = -v;
    if (v > INT_MAX || v < INT_MIN) return false;
    out[i] = static_cast<int>(v);
  }
  return true;
}
}  // namespace

void StirrupDefinition::InitStirrupRecord(int count, const int* types, const int* firsts,
                                          const int* seconds) {
  if (count < 0) count = 0;
  if (count > STIRRUP_MAX_ENTRIES) count = STIRRUP_MAX_ENTRIES;
  Count = count;
  for (int i = 0; i < STIRRUP_MAX_ENTRIES; ++i) {
    Type[i] = i < count ? types[i] : 0;
    First[i] = i < count ? firsts[i] : 0;
    Second[i] = i < count ? seconds[i] : 0;
  }
}

namespace engine {

int ReadStirrupDefinitions(std::istream& in, int headerCount, const StirrupSink& sink) {
  if (headerCount < 1) headerCount = 1;
  if (headerCount > 3) headerCount = 3;
  LineReader reader(in);
  std::string line;
  bool inGroup = false;
  while (reader.Next(line)) {
    if (!inGroup) {
      if (StartsWith(line, "EndDefinition")) return 0;
      if (StartsWith(line, "BeginGroup")) {
        std::string skipped;  // the line after "BeginGroup" is its caption
        reader.Next(skipped);
        inGroup = true;
      }
      continue;  // comments, "BeginDefinition" and anything else
    }
    if (StartsWith(line, "##")) continue;
    if (StartsWith(line, "EndGroup")) {
      inGroup = false;
      continue;
    }
    if (!StartsWith(line, "BeginStirrup")) continue;

    int header[3] = {0, 0, 0};
    if (!reader.NextContent(line) || !ScanInts(line, headerCount, header))
      return STIRRUP_FILE_FAULTY;
    int types[STIRRUP_MAX_ENTRIES], firsts[STIRRUP_MAX_ENTRIES], seconds[STIRRUP_MAX_ENTRIES];
    int count = 0;
    for (;;) {
      if (!reader.NextContent(line)) return STIRRUP_FILE_FAULTY;
      if (StartsWith(line, "EndStirrup")) break;
      if (count == STIRRUP_MAX_ENTRIES) return STIRRUP_FILE_FAULTY;
      int type = 0;
      if (!ScanInts(line, 1, &type)) return STIRRUP_FILE_FAULTY;
      if (!reader.NextContent(line)) return STIRRUP_FILE_FAULTY;
      int bars[2] = {0, 0};
      if (!ScanInts(line, type == 0 ? 1 : 2, bars)) return STIRRUP_FILE_FAULTY;
      types[count] = type;
      firsts[count] = bars[0];
      seconds[count] = bars[1];
      ++count;
    }
    StirrupDefinition definition;
    definition.InitStirrupRecord(count, types, firsts, seconds);
    if (sink(header, definition) != 0) return STIRRUP_FILE_FAULTY;
  }
  return 0;
}

int CheckStirrupEntries(const StirrupDefinition& definition, int bars) {
  long long marks = 0;
  for (int i = 0; i < definition.Count; ++i) {
    const bool pair = definition.Type[i] != 0;
    if (definition.First[i] < 1 || definition.First[i] > bars) return STIRRUP_FILE_FAULTY;
    if (pair && (definition.Second[i] < 1 || definition.Second[i] > bars))
      return STIRRUP_FILE_FAULTY;
    if (definition.Type[i] == 0) marks += 1;
    if (definition.Type[i] == 1) marks += 2;
  }
  return marks > bars ? STIRRUP_FILE_FAULTY : 0;
}

void SetProjectFolderSource(std::string (*source)()) { g_projectFolder = source; }

// Without an installed source the open project's folder is used.
std::string ProjectFolder() {
  return g_projectFolder ? g_projectFolder() : theProject.ProjectDirectory;
}

std::string FindStirrupFile(const std::string& name) {
  namespace fs = std::filesystem;
  auto usable = [](const std::string& path) {
    std::error_code ec;
    return path.size() <= kMaxPath && fs::exists(path, ec);
  };
  const std::string project = ProjectFolder();
  if (!project.empty()) {
    std::string path = project;
    if (path.back() != '/') path += '/';
    path += name;
    if (usable(path)) return path;
  }
  const std::string program = platform::AppFolder() + name;
  if (usable(program)) return program;
  return std::string();
}

}  // namespace engine

CBeamStirrupTable::CBeamStirrupTable() = default;

CBeamStirrupTable::~CBeamStirrupTable() { Clear(); }

int CBeamStirrupTable::LoadOrTell() {
  if (loaded_) return 0;
  const int err = Load();
  if (err == STIRRUP_FILE_MISSING)
    platform::ShowMessage(
        "Beam stirrup definition file BeamStirrup.stp is not availalbe or file could not be opened.\n"
        "This file should be available in install or current project directory.");
  else if (err == STIRRUP_FILE_FAULTY)
    platform::ShowMessage(
        "Beam stirrup definition is incorrect in BeamStirrup.stp file.\n If you have a custom "
        "BeamStirrup.stp file please verify and correct it.");
  return err;
}

int CBeamStirrupTable::Load() {
  for (auto& table : tables_) table.clear();
  const std::string path = engine::FindStirrupFile("BeamStirrup.stp");
  if (path.empty()) return STIRRUP_FILE_MISSING;
  std::ifstream in(path, std::ios::binary);
  if (!in) return STIRRUP_FILE_MISSING;
  const int r = ReadDefinitions(in);
  if (r == 0) loaded_ = 1;
  return r;
}

int CBeamStirrupTable::ReadDefinitions(std::istream& in) {
  return engine::ReadStirrupDefinitions(
      in, 2, [this](const int* header, const StirrupDefinition& definition) {
        const int legs = header[0];
        const int key = header[1];
        // The key is a 16-bit word; a layer has at least one bar.
        if (legs < 2 || legs > 8 || key < 1 || key > 0xFFFF) return int(STIRRUP_FILE_FAULTY);
        if (engine::CheckStirrupEntries(definition, key) != 0)
          return int(STIRRUP_FILE_FAULTY);
        tables_[legs - 2][static_cast<std::uint16_t>(key)] =
            std::make_unique<StirrupDefinition>(definition);
        if (key > BeamStirrupLargestKey) BeamStirrupLargestKey = key;
        return 0;
      });
}

const StirrupDefinition* CBeamStirrupTable::Find(int legs, int barsPerLayer, int* err) const {
  if (legs < 2 || legs > 8 || barsPerLayer < 1 || barsPerLayer > BeamStirrupLargestKey) {
    *err = STIRRUP_NOT_DEFINED;
    return nullptr;
  }
  const Table& table = tables_[legs - 2];
  auto it = table.find(static_cast<std::uint16_t>(barsPerLayer));
  if (it == table.end()) {
    *err = STIRRUP_NOT_DEFINED;
    return nullptr;
  }
  return it->second.get();
}

void CBeamStirrupTable::Clear() {
  if (!loaded_) return;
  for (auto& table : tables_) table.clear();
}

int CBeamStirrupTable::GetTiedBars(int wanted, int positions, int entries, const int* types,
                                   const int* firsts, const int* seconds, int* marked) {
  const int n = positions;
  for (int j = 0; j < n; ++j) marked[j] = 0;
  if (n < wanted) return 0;
  if (n == wanted) {
    for (int j = 0; j < n; ++j) marked[j] = 1;
    return 1;
  }
  int left = wanted;
  // Marks position p (from 1) when it lies in the row and is still free; a
  // bar that is already marked or outside the row is not counted again.
  auto mark = [&](int p) {
    if (left > 0 && p >= 1 && p <= n && !marked[p - 1]) {
      marked[p - 1] = 1;
      --left;
    }
  };
  for (int i = 0; i < entries && left > 0; ++i) {
    if (types[i] == 0) {
      mark(firsts[i]);
    } else if (types[i] == 1) {
      mark(firsts[i]);
      mark(seconds[i]);
    }
  }
  // The rest from both ends inward: 1, n, 2, n - 1, ...
  for (int visit = 0; visit < n && left > 0; ++visit) {
    const int p = visit % 2 == 0 ? 1 + visit / 2 : n - visit / 2;
    mark(p);
  }
  return 1;
}
