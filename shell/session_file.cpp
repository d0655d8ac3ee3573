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

// One line of the file as the readers see it (platform::ReadLineOrPass): where
// it starts, where the next line starts, and its text without the line end.
struct FileLine {
  std::size_t at, next;
  std::string_view text;
  bool tooLong;
};

std::size_t Offset(std::istream& in) {
  const std::streamoff at = in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
  return at < 0 ? 0 : static_cast<std::size_t>(at);
}

std::vector<FileLine> FileLines(const std::string& bytes) {
  std::istringstream in(bytes);
  std::vector<FileLine> lines;
  std::string line;
  for (;;) {
    const std::size_t at = Offset(in);
    const platform::LineRead read = platform::ReadLineOrPass(in, line);
    if (read == platform::LineRead::End) break;
    const std::size_t next = Offset(in);
    std::string_view text(bytes.data() + at, next - at);
    // An over-long line's text is taken from the bytes (a damaged begin line
    // may be one); a line holds no CR or LF, so its end is what they make up
    // at its tail.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    lines.push_back({at, next, text, read == platform::LineRead::TooLong});
  }
  return lines;
}

// The comment line that a block's writer puts before its begin line (blanks
// a hand edit left at its end, and the byte-order mark an editor put at the
// start of the file, aside). Other comment lines stay where they stand,
// outside the blocks.
bool IsOwnComment(const FileLine& line) {
  if (line.tooLong) return false;
  std::string_view text = line.text;
  if (line.at == 0 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.remove_prefix(3);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text == kBlockComment;
}

// Where a block stands in the file: its bytes, the number of its begin line,
// and whether that line is a damaged one.
struct Segment {
  SessionBlockKind kind;
  std::size_t from, to;
  long beginLine;
  bool damagedBegin;
};

// The block that a damaged begin line (line i) begins: the nearest of its
// begin lines, and of two as near, the one whose key or end line comes next
// (blank and comment lines aside). None when that cannot be told.
std::optional<SessionBlockKind> DamagedBeginAt(const std::vector<FileLine>& lines, std::size_t i) {
  // A begin line followed by more blanks than a line may hold.
  if (lines[i].tooLong)
    if (const std::optional<SessionBlockKind> kind = BlockBeginOf(lines[i].text)) return kind;
  const std::vector<SessionBlockKind> kinds = DamagedBlockBeginOf(lines[i].text);
  if (kinds.size() <= 1) return kinds.empty() ? std::nullopt : std::optional(kinds.front());
  for (std::size_t j = i + 1; j < lines.size(); ++j) {
    const FileLine& next = lines[j];
    const std::vector<std::string_view> words = next.tooLong ? std::vector<std::string_view>{} : SplitTokens(next.text);
    if (next.tooLong || words.empty() || next.text.compare(0, 2, "##") == 0) continue;
    for (SessionBlockKind kind : kinds)
      if (IsBlockKey(words.front(), kind) || IsBlockEnd(next.text, kind)) return kind;
    return std::nullopt;
  }
  return std::nullopt;
}

// The blocks of a session file in file order. A block runs from its begin
// line, with its own comment line right before it, to its end line, or to
// where the next block begins (a block cut short, a copy that lost its end
// line). Where no block is open, a damaged begin line begins a block too.
// Lines between blocks belong to none.
std::vector<Segment> Segments(const std::vector<FileLine>& lines, std::size_t size) {
  std::vector<Segment> segments;
  bool open = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const FileLine& line = lines[i];
    std::optional<SessionBlockKind> kind = line.tooLong ? std::nullopt : BlockBeginOf(line.text);
    bool damaged = false;
    if (!kind && !open) {
      kind = DamagedBeginAt(lines, i);
      damaged = kind.has_value();
    }
    if (kind) {
      const std::size_t from = i > 0 && IsOwnComment(lines[i - 1]) ? lines[i - 1].at : line.at;
      if (open) segments.back().to = from;
      segments.push_back({*kind, from, size, static_cast<long>(i + 1), damaged});
      open = true;
    } else if (open && !line.tooLong && IsBlockEnd(line.text, segments.back().kind)) {
      segments.back().to = line.next;
      open = false;
    }
  }
  return segments;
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

// The session as a Save writes it: a kept block's bytes stand for its page
// while the page writes what it wrote after the load, and also after a change
// when the page's kind is in `keepChanged`. With a layout the blocks stand in
// the file's order, the copies not read and the text outside the blocks where
// they stood; a block that the file did not hold stands where the block order
// puts it.
bool ComposeSession(const std::vector<SessionBlock*>& blocks, const SessionMemory* memory,
                    const std::vector<SessionBlockKind>& keepChanged, std::ostream& out) {
  SessionWriter writer(out);
  bool midLine = false;  // the text so far ends inside a line (a file without a last line end)
  auto asRead = [&](const std::string& text) {
    if (text.empty()) return;
    if (midLine) writer.Line("");
    writer.Bytes(text);
    midLine = text.back() != '\n' && text.back() != '\r';
  };
  auto write = [&](SessionBlock* b) {
    const SessionMemory::Kept* kept = nullptr;
    if (memory)
      for (const SessionMemory::Kept& k : memory->kept)
        if (k.kind == b->Kind()) kept = &k;
    const bool keep = std::find(keepChanged.begin(), keepChanged.end(), b->Kind()) != keepChanged.end();
    const std::string text = BlockText(*b);
    if (kept && (keep || text == kept->pageText)) {
      asRead(kept->text);
    } else if (!text.empty()) {
      if (midLine) writer.Line("");
      midLine = false;
      b->WriteBlock(writer);
    }
  };
  const std::vector<SessionBlock*> ordered = InBlockOrder(blocks);
  std::vector<SessionBlock*> pending = ordered;  // not written yet
  auto isPending = [&](SessionBlock* b) { return std::find(pending.begin(), pending.end(), b) != pending.end(); };
  if (memory) {
    auto inFile = [&](SessionBlockKind kind) {
      return std::any_of(memory->layout.begin(), memory->layout.end(),
                         [&](const FilePiece& f) { return f.read && f.kind == kind; });
    };
    for (const FilePiece& f : memory->layout) {
      if (f.kind)
        for (SessionBlock* b : ordered)
          if (!inFile(b->Kind()) && b->Kind() < *f.kind && isPending(b)) {
            write(b);
            std::erase(pending, b);
          }
      if (!f.read) {
        asRead(f.text);
        continue;
      }
      for (SessionBlock* b : ordered)
        if (b->Kind() == f.kind && isPending(b)) {
          write(b);
          std::erase(pending, b);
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
                                      bool settingsOnly, std::vector<FilePiece>* layout) {
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<Segment> segments = Segments(FileLines(bytes), bytes.size());
  auto textOf = [&](const Segment& s) { return bytes.substr(s.from, s.to - s.from); };
  const std::vector<SessionBlock*> ordered = InBlockOrder(blocks);
  std::vector<DamagedBlock> damaged;
  std::vector<bool> read(segments.size(), false);
  for (SessionBlock* b : ordered) {
    std::vector<std::size_t> copies;
    for (std::size_t i = 0; i < segments.size(); ++i)
      if (segments[i].kind == b->Kind()) copies.push_back(i);
    const bool present = !copies.empty();
    if (present && read[copies.front()]) continue;  // two blocks of one kind: the first reads it
    const std::string block = present ? textOf(segments[copies.front()]) : std::string();
    std::istringstream text(block);
    SessionReader reader(text);
    if (present && segments[copies.front()].damagedBegin) reader.NoteFraming("The begin line is damaged.");
    const bool ok = b->ReadBlock(reader, settingsOnly);
    if (present) read[copies.front()] = true;
    if (!ok) damaged.push_back({b->Kind(), block, reader.TakeDamage()});
    if (copies.size() > 1) {
      std::vector<long> lines;
      for (std::size_t i : copies) lines.push_back(segments[i].beginLine);
      TellCopies(b->Kind(), lines, settingsOnly);
    }
  }
  if (layout) {
    // The blocks, and the text before, between and after them.
    layout->clear();
    std::size_t at = 0;
    for (std::size_t i = 0; i <= segments.size(); ++i) {
      const std::size_t from = i < segments.size() ? segments[i].from : bytes.size();
      if (from > at) layout->push_back({std::nullopt, false, bytes.substr(at, from - at)});
      if (i == segments.size()) break;
      layout->push_back({segments[i].kind, read[i], read[i] ? std::string() : textOf(segments[i])});
      at = segments[i].to;
    }
  }
  return damaged;
}

std::vector<DamagedBlock> ReadSessionFile(const std::vector<SessionBlock*>& blocks, std::string bytes,
                                          SessionMemory& memory) {
  std::istringstream in(bytes);
  std::vector<DamagedBlock> damaged = ReadSession(blocks, in, false, &memory.layout);
  memory.onDisk = std::move(bytes);
  memory.kept.clear();
  for (const DamagedBlock& d : damaged) {
    if (d.text.empty()) continue;  // an absent block: nothing to keep
    for (SessionBlock* b : blocks)
      if (b && b->Kind() == d.kind) memory.kept.push_back({d.kind, d.text, BlockText(*b), d.damage});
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
  std::optional<std::string> bytes = FileBytes(SessionFilePath());
  if (!bytes) {
    platform::ShowMessage(
        "Varek saved data file open failed!\nData may not have been saved from previous session.");
    return false;
  }
  SessionMemory scratch;
  ReadSessionFile(blocks, std::move(*bytes), memory ? *memory : scratch);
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
