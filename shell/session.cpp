#include "session.h"

#include <algorithm>
#include <sstream>

#include "project_record.h"
#include "services.h"
#include "textfile.h"

namespace shell {

namespace {

std::vector<SessionBlock*> InBlockOrder(const std::vector<SessionBlock*>& blocks) {
  std::vector<SessionBlock*> ordered;
  for (SessionBlock* b : blocks) {
    if (b) ordered.push_back(b);
  }
  std::stable_sort(ordered.begin(), ordered.end(), [](SessionBlock* a, SessionBlock* b) {
    return static_cast<int>(a->Kind()) < static_cast<int>(b->Kind());
  });
  return ordered;
}

}  // namespace

std::string SessionFilePath() {
  return theProject.ProjectDirectory + "/" + theProject.ProjectName + ".vkd";
}

std::optional<std::string> TemplateSessionPath(const std::string& projectFilePath) {
  std::size_t slash = projectFilePath.find_last_of('/');
  std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  std::size_t dot = projectFilePath.find_last_of('.');
  if (dot == std::string::npos || dot < nameStart) return std::nullopt;
  std::string ext = projectFilePath.substr(dot);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext != ".kpj") return std::nullopt;
  return projectFilePath.substr(0, dot) + ".vkd";
}

bool WriteSession(const std::vector<SessionBlock*>& blocks, std::ostream& out) {
  SessionWriter writer(out);
  for (SessionBlock* b : InBlockOrder(blocks)) b->WriteBlock(writer);
  out.flush();
  return writer.ok();
}

void ReadSession(const std::vector<SessionBlock*>& blocks, std::istream& in, bool settingsOnly) {
  SessionReader reader(in);
  for (SessionBlock* b : InBlockOrder(blocks)) b->ReadBlock(reader, settingsOnly);
}

bool SaveSession(const std::vector<SessionBlock*>& blocks) {
  std::ostringstream content;
  bool ok = WriteSession(blocks, content);
  ok = ok && platform::WriteFileAtomically(SessionFilePath(), content.str());
  if (!ok) platform::ShowMessage("VAREK data save operation failed.");
  return ok;
}

bool LoadSession(const std::vector<SessionBlock*>& blocks) {
  platform::InputFile in;
  if (!in.Open(SessionFilePath())) {
    platform::ShowMessage(
        "Varek saved data file open failed!\nData may not have been saved from previous session.");
    return false;
  }
  ReadSession(blocks, in, 0);
  return true;
}

bool LoadTemplateSession(const std::vector<SessionBlock*>& blocks) {
  if (theProject.TemplateProjectPath.empty()) return false;
  std::optional<std::string> path = TemplateSessionPath(theProject.TemplateProjectPath);
  platform::InputFile in;
  if (!path || !in.Open(*path)) {
    platform::ShowMessage(
        "Template project data file open failed!\nDefault values will be used for all settings.");
    return false;
  }
  ReadSession(blocks, in, 1);
  return true;
}

}  // namespace shell
