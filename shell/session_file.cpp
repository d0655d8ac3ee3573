#include "session_file.h"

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
bool IsCommentLine(std::string_view line) {
  return line.compare(0, 2, "##") == 0 && line.find('\r') == std::string_view::npos;
}

// The block whose begin line the line is, or holds among the pieces that lone
// carriage returns join into one line.
std::optional<SessionBlockKind> BeginKindOf(std::string_view line) {
  for (std::size_t at = 0;;) {
    const std::size_t cr = line.find('\r', at);
    if (const std::optional<SessionBlockKind> kind = BlockBeginOf(line.substr(at, cr - at))) return kind;
    if (cr == std::string_view::npos) return std::nullopt;
    at = cr + 1;
  }
}

// Where a block stands in the file: its bytes and the number of its begin line.
struct Segment {
  SessionBlockKind kind;
  std::size_t from, to;
  long beginLine;
};

// The blocks of a session file in file order. A block runs from its begin
// line, with the comment lines right before it, to its end line, or to where
// the next block begins (a block cut short, a copy that lost its end line).
// Lines between blocks belong to none, nor do comment lines at the end of
// the file.
std::vector<Segment> Segments(const std::string& bytes) {
  std::vector<Segment> segments;
  bool open = false;
  std::optional<std::size_t> comments;  // where the comment lines right before this line start
  long number = 0;
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t nl = bytes.find('\n', at);
    const std::size_t next = nl == std::string::npos ? bytes.size() : nl + 1;
    std::string_view line(bytes.data() + at, (nl == std::string::npos ? bytes.size() : nl) - at);
    if (!line.empty() && line.back() == '\r' && nl != std::string::npos) line.remove_suffix(1);
    ++number;
    // A line the readers pass over as too long is none of the framing's.
    const bool plain = line.size() <= platform::kMaxLineLength;
    if (const std::optional<SessionBlockKind> kind = plain ? BeginKindOf(line) : std::nullopt) {
      const std::size_t from = comments.value_or(at);
      if (open) segments.back().to = from;
      segments.push_back({*kind, from, bytes.size(), number});
      open = true;
      comments.reset();
    } else if (open && plain && IsBlockEnd(line, segments.back().kind)) {
      segments.back().to = next;
      open = false;
      comments.reset();
    } else if (plain && IsCommentLine(line)) {
      if (!comments) comments = at;
    } else {
      comments.reset();
    }
    at = next;
  }
  // Comment lines after the last line of a block cut short by the end of the
  // file belong to no block (they would open the next one written after it).
  if (open && comments) segments.back().to = *comments;
  return segments;
}

// The lines of a piece of the file as its readers see them (an over-long line
// is not among them).
std::vector<std::string> LinesOf(const std::string& text) {
  std::istringstream in(text);
  SessionReader reader(in);
  std::vector<std::string> lines;
  std::string line;
  while (!reader.AtEnd())
    if (reader.Next(line)) lines.push_back(std::move(line));
  return lines;
}

// "3", "3 and 120", "3, 120 and 240".
std::string LineList(const std::vector<long>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i) text += i + 1 == numbers.size() ? " and " : ", ";
    text += std::to_string(numbers[i]);
  }
  return text;
}

void TellCopies(SessionBlockKind kind, const std::vector<long>& beginLines, bool settingsOnly) {
  const bool many = beginLines.size() > 2;
  std::string text = std::string("The ") + BlockName(kind) + " data stands " + std::to_string(beginLines.size()) +
                     " times in the session file, from lines " + LineList(beginLines) + ".\nThe data from line " +
                     std::to_string(beginLines.front()) + " is read.";
  if (!settingsOnly)
    text += many ? " The other copies are not read; Save keeps them in the file as they stand."
                 : " The other copy is not read; Save keeps it in the file as it stands.";
  platform::ShowMessage(text, MB_OK | MB_ICONWARNING);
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
// when the page's kind is in `keepChanged`. With a layout the blocks stand in
// the file's order, with the copies not read where they stood; a block that
// the file did not hold stands where the block order puts it.
bool ComposeSession(const std::vector<SessionBlock*>& blocks, const SessionMemory* memory,
                    const std::vector<SessionBlockKind>& keepChanged, std::ostream& out) {
  SessionWriter writer(out);
  auto write = [&](SessionBlock* b) {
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
  };
  const std::vector<SessionBlock*> ordered = InBlockOrder(blocks);
  std::vector<SessionBlock*> pending = ordered;  // not written yet
  auto take = [&](SessionBlock* b) { std::erase(pending, b); };
  if (memory) {
    auto inFile = [&](SessionBlockKind kind) {
      return std::any_of(memory->layout.begin(), memory->layout.end(),
                         [&](const FileBlock& f) { return f.read && f.kind == kind; });
    };
    for (const FileBlock& f : memory->layout) {
      for (SessionBlock* b : ordered)
        if (!inFile(b->Kind()) && b->Kind() < f.kind && std::find(pending.begin(), pending.end(), b) != pending.end()) {
          write(b);
          take(b);
        }
      if (!f.read) {
        for (const std::string& line : f.lines) writer.Line(line);
        continue;
      }
      for (SessionBlock* b : ordered)
        if (b->Kind() == f.kind && std::find(pending.begin(), pending.end(), b) != pending.end()) {
          write(b);
          take(b);
          break;
        }
    }
  }
  for (SessionBlock* b : pending) write(b);
  out.flush();
  return writer.ok();
}

}  // namespace

std::vector<DamagedBlock> ReadSession(const std::vector<SessionBlock*>& blocks, std::istream& in,
                                      bool settingsOnly, std::vector<FileBlock>* layout) {
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<Segment> segments = Segments(bytes);
  const std::vector<SessionBlock*> ordered = InBlockOrder(blocks);
  std::vector<DamagedBlock> damaged;
  std::vector<bool> read(segments.size(), false);
  for (SessionBlock* b : ordered) {
    std::vector<std::size_t> copies;
    for (std::size_t i = 0; i < segments.size(); ++i)
      if (segments[i].kind == b->Kind()) copies.push_back(i);
    const bool present = !copies.empty();
    if (present && read[copies.front()]) continue;  // two blocks of one kind: the first reads it
    std::istringstream text(present ? bytes.substr(segments[copies.front()].from,
                                                   segments[copies.front()].to - segments[copies.front()].from)
                                    : std::string());
    SessionReader reader(text);
    reader.StartRecord();
    const bool ok = b->ReadBlock(reader, settingsOnly);
    if (present) read[copies.front()] = true;
    if (!ok) {
      // The block as it stands, also the lines after where its reader stopped.
      std::string line;
      while (!reader.AtEnd()) reader.Next(line);
      damaged.push_back({b->Kind(), reader.TakeRecord(), reader.TakeDamage()});
    }
    if (copies.size() > 1) {
      std::vector<long> lines;
      for (std::size_t i : copies) lines.push_back(segments[i].beginLine);
      TellCopies(b->Kind(), lines, settingsOnly);
    }
  }
  if (layout) {
    layout->clear();
    for (std::size_t i = 0; i < segments.size(); ++i) {
      FileBlock f{segments[i].kind, read[i], {}};
      if (!f.read) f.lines = LinesOf(bytes.substr(segments[i].from, segments[i].to - segments[i].from));
      layout->push_back(std::move(f));
    }
  }
  return damaged;
}

bool ReadOneBlock(std::istream& in, SessionBlockKind kind, const std::function<bool(SessionReader&)>& read) {
  // The reader as the one block of a session read in settings-only mode.
  class OneBlock : public SessionBlock {
   public:
    OneBlock(SessionBlockKind kind, const std::function<bool(SessionReader&)>& read) : kind_(kind), read_(read) {}
    SessionBlockKind Kind() const override { return kind_; }
    void WriteBlock(SessionWriter&) override {}
    bool ReadBlock(SessionReader& in, bool) override { return read_(in); }
    void ViewReport() override {}

   private:
    SessionBlockKind kind_;
    const std::function<bool(SessionReader&)>& read_;
  } block(kind, read);
  return ReadSession({&block}, in, 1).empty();
}

std::string SessionText(const std::vector<SessionBlock*>& blocks, const SessionMemory* memory) {
  std::ostringstream text;
  ComposeSession(blocks, memory, {}, text);
  return text.str();
}

namespace {

// The question before a changed page replaces a damaged block: what was
// damaged, then whether the page's values replace it.
std::string ReplaceQuestion(const SessionMemory::Kept& kept) {
  std::string text = std::string("The ") + BlockName(kept.kind) +
                     " data in the session file was damaged when read and is kept as it was.";
  for (const std::string& s : kept.damage) text += "\n" + s;
  return text + "\nReplace it with the values on the page?";
}

}  // namespace

bool SaveSession(const std::vector<SessionBlock*>& blocks, SessionMemory* memory) {
  const std::string path = SessionFilePath();
  const std::string& folder = theProject.ProjectDirectory;
  // A link planted under the session's name must not carry the session (and
  // the write) out of the project: only a link into the project is followed.
  if (const std::string target = platform::LinkedPath(path);
      !target.empty() && target != path && !platform::IsWithinFolder(target, folder)) {
    platform::ShowMessage("VAREK data save operation failed.\n" + path + " is a link to " + target +
                          ", outside the project folder.\nNothing was written.");
    return false;
  }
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
        const int answer = platform::ShowMessage(ReplaceQuestion(kept), MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) return false;
        (answer == IDYES ? replace : keepChanged).push_back(kept.kind);
      }
    }
  }
  std::ostringstream content;
  bool ok = ComposeSession(blocks, memory, keepChanged, content);
  int error = ok ? 0 : EIO;
  if (ok && !platform::WriteFileAtomically(path, content.str(), true, folder)) {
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
  std::vector<FileBlock> layout;
  std::vector<DamagedBlock> damaged = ReadSession(blocks, in, 0, &layout);
  if (memory) {
    memory->onDisk = std::move(bytes);
    memory->layout = std::move(layout);
    memory->kept.clear();
    for (DamagedBlock& d : damaged) {
      if (d.lines.empty()) continue;  // an absent block: nothing to keep
      for (SessionBlock* b : blocks)
        if (b && b->Kind() == d.kind)
          memory->kept.push_back({d.kind, std::move(d.lines), BlockText(*b), std::move(d.damage)});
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
