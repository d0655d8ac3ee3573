#include "session.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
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

namespace {

// A comment line of the file's own (a line joined from lone carriage returns
// may start like one but holds a whole block).
bool IsCommentLine(const std::string& line) {
  return line.compare(0, 2, "##") == 0 && line.find('\r') == std::string::npos;
}

// Passes over what a failed reader left of its block: up to its end line
// (used up) or to the begin line of another block (left for its reader).
void PassDamagedBlock(SessionReader& reader, SessionBlockKind kind) {
  std::string line;
  for (;;) {
    if (!reader.Next(line)) {
      if (reader.AtEnd()) return;
      continue;  // an over-long line
    }
    if (IsBlockEnd(line, kind)) return;
    const std::optional<SessionBlockKind> begins = BlockBeginOf(line);
    if (begins && *begins != kind) {
      reader.PutBack(std::move(line));
      return;
    }
  }
}

std::string BlockText(SessionBlock& block) {
  std::ostringstream text;
  SessionWriter writer(text);
  block.WriteBlock(writer);
  return text.str();
}

// The whole file as it stands on disk; nothing when there is no file (or none
// that can be read).
std::optional<std::string> FileBytes(const std::string& path) {
  platform::InputFile in;
  if (!in.Open(path)) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return bytes;
}

// The session as a Save writes it: a kept block's lines stand for its page
// while the page writes what it wrote after the load, and also after a change
// when the page's kind is in `keepChanged`.
bool ComposeSession(const std::vector<SessionBlock*>& blocks, const SessionMemory* memory,
                    const std::vector<SessionBlockKind>& keepChanged, std::ostream& out) {
  SessionWriter writer(out);
  for (SessionBlock* b : InBlockOrder(blocks)) {
    const SessionMemory::Kept* kept = nullptr;
    if (memory)
      for (const SessionMemory::Kept& k : memory->kept)
        if (k.kind == b->Kind()) kept = &k;
    const bool keep = std::find(keepChanged.begin(), keepChanged.end(), b->Kind()) != keepChanged.end();
    if (kept && (keep || BlockText(*b) == kept->pageText)) {
      for (const std::string& line : kept->lines) writer.Line(line);
    } else {
      b->WriteBlock(writer);
    }
  }
  out.flush();
  return writer.ok();
}

}  // namespace

std::vector<DamagedBlock> ReadSession(const std::vector<SessionBlock*>& blocks, std::istream& in,
                                      bool settingsOnly) {
  SessionReader reader(in);
  std::vector<DamagedBlock> damaged;
  for (SessionBlock* b : InBlockOrder(blocks)) {
    reader.StartRecord();
    const bool ok = b->ReadBlock(reader, settingsOnly);
    if (!ok) PassDamagedBlock(reader, b->Kind());
    std::vector<std::string> lines = reader.TakeRecord();
    if (ok) continue;
    // Comment lines read last open the next block: they are left for it.
    while (!lines.empty() && IsCommentLine(lines.back())) {
      reader.PutBack(std::move(lines.back()));
      lines.pop_back();
    }
    damaged.push_back({b->Kind(), std::move(lines)});
  }
  return damaged;
}

std::string SessionText(const std::vector<SessionBlock*>& blocks, const SessionMemory* memory) {
  std::ostringstream text;
  ComposeSession(blocks, memory, {}, text);
  return text.str();
}

bool SaveSession(const std::vector<SessionBlock*>& blocks, SessionMemory* memory) {
  const std::string path = SessionFilePath();
  std::vector<SessionBlockKind> keepChanged, replace;
  if (memory) {
    // Another program or user may have saved the project since it was read.
    if (FileBytes(path) != memory->onDisk &&
        platform::ShowMessage("The session file was changed on disk since it was read:\n" + path +
                                  "\nWrite this session over it?",
                              MB_YESNO | MB_ICONWARNING) != IDYES)
      return false;
    for (const SessionMemory::Kept& kept : memory->kept) {
      for (SessionBlock* b : blocks) {
        if (!b || b->Kind() != kept.kind || BlockText(*b) == kept.pageText) continue;
        const int answer = platform::ShowMessage(
            std::string("The ") + BlockName(kept.kind) +
                " data in the session file was damaged when read and is kept as it was.\n"
                "Replace it with the values on the page?",
            MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) return false;
        (answer == IDYES ? replace : keepChanged).push_back(kept.kind);
      }
    }
  }
  std::ostringstream content;
  bool ok = ComposeSession(blocks, memory, keepChanged, content);
  int error = ok ? 0 : EIO;
  if (ok && !platform::WriteFileAtomically(path, content.str())) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    platform::ShowMessage("VAREK data save operation failed.\nWriting " + path + " failed: " +
                          std::strerror(error) + ".");
    return false;
  }
  if (memory) {
    memory->onDisk = content.str();
    std::erase_if(memory->kept, [&](const SessionMemory::Kept& k) {
      return std::find(replace.begin(), replace.end(), k.kind) != replace.end();
    });
  }
  return true;
}

bool LoadSession(const std::vector<SessionBlock*>& blocks, SessionMemory* memory) {
  const std::string path = SessionFilePath();
  std::optional<std::string> bytes = FileBytes(path);
  if (!bytes) {
    platform::ShowMessage(
        "Varek saved data file open failed!\nData may not have been saved from previous session.");
    return false;
  }
  std::istringstream in(*bytes);
  std::vector<DamagedBlock> damaged = ReadSession(blocks, in, 0);
  if (memory) {
    memory->onDisk = std::move(bytes);
    memory->kept.clear();
    for (DamagedBlock& d : damaged) {
      if (d.lines.empty()) continue;  // an absent block: nothing to keep
      for (SessionBlock* b : blocks)
        if (b && b->Kind() == d.kind) memory->kept.push_back({d.kind, std::move(d.lines), BlockText(*b)});
    }
  }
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
