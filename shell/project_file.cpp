#include "project_file.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "combined_footing_records.h"
#include "services.h"
#include "session_block.h"
#include "tables.h"
#include "textfile.h"

namespace shell {

namespace {

struct ProjectKey {
  const char* key;
  std::size_t compare;
  std::string ProjectRecord::*field;  // nullptr: the value is read and dropped
};

// Looked for in this order; the first match wins. Folder and name are keys
// too, so that their value lines are used up and never taken for a key (a
// project may be called "ProjectTitle").
const ProjectKey kKeys[] = {
    {"ProjectDirectory", 16, nullptr},
    {"ProjectName", 11, nullptr},
    {"CreationDate", 12, &ProjectRecord::CreationDate},
    {"ProjectTitle", 12, &ProjectRecord::ProjectTitle},
    {"ProjectNumber", 12, &ProjectRecord::ProjectNumber},
    {"ProjectReferenceNo", 15, &ProjectRecord::ProjectReferenceNo},
    {"ProjectClientName", 16, &ProjectRecord::ProjectClientName},
    {"ProjectClientAddress", 16, &ProjectRecord::ProjectClientAddress},
    {"ProjectConsultantName", 20, &ProjectRecord::ProjectConsultantName},
    {"ProjectConsultantAddress", 20, &ProjectRecord::ProjectConsultantAddress},
    {"ProjectConsultantPhoneNo", 20, &ProjectRecord::ProjectConsultantPhoneNo},
    {"ProjectDesignerName", 18, &ProjectRecord::ProjectDesignerName},
    {"ProjectUnits", 12, &ProjectRecord::ProjectUnitsText},
};

// "<index> <text>": the leading integer (the index keeps its value when there
// is none; one outside 0..2 becomes N-mm) and the value without its first two
// characters (the index digit and its blank).
void ReadUnits(ProjectRecord& record, const std::string& value) {
  const char* start = value.c_str();
  char* end = nullptr;
  errno = 0;
  long index = std::strtol(start, &end, 10);
  if (end != start) {
    record.ProjectUnits = (errno == ERANGE || index < UNITS_KN_M || index > UNITS_KG_CM)
                              ? UNITS_N_MM
                              : static_cast<int>(index);
  }
  record.ProjectUnitsText = value.size() > 2 ? value.substr(2) : std::string();
}

}  // namespace

std::string ShownDateTime(const std::string& stamped) {
  std::string shown = stamped;
  const std::size_t n = shown.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const bool digitNext = shown[i + 1] >= '0' && shown[i + 1] <= '9';
    const bool oneDigit = i + 2 >= n || shown[i + 2] < '0' || shown[i + 2] > '9';
    if (shown[i] == ' ' && digitNext && oneDigit) shown[i] = '0';
  }
  return shown;
}

std::string ProjectFilePath(const ProjectRecord& record) {
  return record.ProjectDirectory + "/" + record.ProjectName + ".kpj";
}

bool WriteProjectFile(const ProjectRecord& r, std::ostream& out) {
  const std::pair<const char*, const std::string*> pairs[] = {
      {"ProjectDirectory:", &r.ProjectDirectory},
      {"ProjectName:", &r.ProjectName},
      {"CreationDate:", &r.CreationDate},
      {"ProjectTitle:", &r.ProjectTitle},
      {"ProjectNumber:", &r.ProjectNumber},
      {"ProjectReferenceNo:", &r.ProjectReferenceNo},
      {"ProjectClientName:", &r.ProjectClientName},
      {"ProjectClientAddress:", &r.ProjectClientAddress},
      {"ProjectConsultantName:", &r.ProjectConsultantName},
      {"ProjectConsultantAddress:", &r.ProjectConsultantAddress},
      {"ProjectConsultantPhoneNo:", &r.ProjectConsultantPhoneNo},
      {"ProjectDesignerName:", &r.ProjectDesignerName},
  };
  bool ok = true;
  for (const auto& [key, value] : pairs) {
    ok = platform::WriteLine(out, key) && ok;
    ok = platform::WriteLine(out, *value) && ok;
  }
  ok = platform::WriteLine(out, "ProjectUnits:") && ok;
  ok = platform::WriteLine(out,
                           platform::Format("%d %s", r.ProjectUnits, r.ProjectUnitsText.c_str())) &&
       ok;
  out.flush();
  return ok && static_cast<bool>(out);
}

bool ReadProjectFile(ProjectRecord& record, std::istream& in) {
  std::string line;
  std::string value;
  while (platform::ReadLine(in, line)) {
    const ProjectKey* match = nullptr;
    for (const ProjectKey& k : kKeys) {
      if (MatchesKey(line, k.key, k.compare)) {
        match = &k;
        break;
      }
    }
    if (!match) continue;
    if (!platform::ReadLine(in, value)) break;
    if (!match->field) continue;
    if (match->field == &ProjectRecord::ProjectUnitsText) {
      ReadUnits(record, value);
    } else {
      record.*(match->field) = value;
    }
  }
  return true;
}

void StartNewProject(const ProjectRecord& record) {
  theProject = record;
  for (int& units : UnitsIndex) units = record.ProjectUnits;
}

bool OpenExistingProject() {
  platform::FileDialogService* dialogs = platform::FileDialogs();
  if (!dialogs) return false;
  std::optional<std::string> chosen =
      dialogs->OpenFile("", "Project Files(*.kpj)|*.kpj|", "kpj", "");
  if (!chosen || chosen->empty()) return false;

  const std::string& path = *chosen;
  std::size_t slash = path.find_last_of('/');
  std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
  theProject.ProjectDirectory = slash == std::string::npos ? "." : path.substr(0, slash);
  std::size_t dot = fileName.find_last_of('.');
  theProject.ProjectName = dot == std::string::npos ? fileName : fileName.substr(0, dot);

  platform::InputFile in;
  if (!in.Open(path)) {
    platform::ShowMessage("Failed to open project file.");
    return false;
  }
  ReadProjectFile(theProject, in);

  // The project's units become every member's unit system; of the combined
  // footings, the one shown (CurrentCFoot). A saved session read afterwards
  // may set them again.
  UnitsIndex[MEMBER_BEAM] = theProject.ProjectUnits;
  UnitsIndex[MEMBER_COLUMN] = theProject.ProjectUnits;
  UnitsIndex[MEMBER_SLAB] = theProject.ProjectUnits;
  UnitsIndex[MEMBER_FOOTING] = theProject.ProjectUnits;
  UnitsIndex[MEMBER_CFOOT_FIRST + CFootCurrentIndex()] = theProject.ProjectUnits;
  return true;
}

}  // namespace shell
