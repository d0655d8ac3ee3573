// The design session: the saved inputs and settings of the design pages of a
// project, in "<folder>/<name>.vkd". The sheet calls these with the blocks of
// the pages that exist; they are put in the file's fixed block order whatever
// order the caller gives.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "session_block.h"

namespace shell {

// "<ProjectDirectory>/<ProjectName>.vkd" of theProject.
std::string SessionFilePath();

// The session file of a template project: the project file's extension
// ".kpj", in any mixture of capitals, replaced by ".vkd"; the folders and the
// file title stay as they are. Nothing when the file's extension is not ".kpj".
std::optional<std::string> TemplateSessionPath(const std::string& projectFilePath);

// A block whose reader failed, with the lines it stood on in the file (its
// comment line to its end line, or to where the next block begins; an
// over-long line is not among them). No lines when the block is absent.
struct DamagedBlock {
  SessionBlockKind kind;
  std::vector<std::string> lines;
};

// What the program keeps of the session file between a load and a save: the
// file's bytes as last read or written (nothing: there was no file), so that a
// Save never writes over a file changed on disk since, and the damaged blocks
// as read, so that a Save writes them back as they were rather than the start
// values their pages hold, unless the page has been changed since the load.
struct SessionMemory {
  std::optional<std::string> onDisk;
  struct Kept {
    SessionBlockKind kind;
    std::vector<std::string> lines;
    std::string pageText;  // what the page wrote right after the load
  };
  std::vector<Kept> kept;
};

// The "Save" button. Writes every block into a temporary file in the project
// folder and renames it over the session file only when every write and the
// close succeeded, so a failed save never destroys the previous session. On
// failure it shows "VAREK data save operation failed." followed by the file
// and the system's reason, and returns false; the caller keeps the sheet open
// with all its pages (nothing is lost).
// With a memory: a file changed on disk since it was read is written over
// only when the user agrees; a damaged block is written back as read while
// its page is unchanged, and a changed page replaces it only when the user
// agrees. The memory then holds what was written.
bool SaveSession(const std::vector<SessionBlock*>& blocks, SessionMemory* memory = nullptr);

// The session text a Save would write now (damaged blocks kept as read while
// their pages are unchanged); asks nothing.
std::string SessionText(const std::vector<SessionBlock*>& blocks, const SessionMemory* memory = nullptr);

// Writes the blocks, in block order, to a stream (what SaveSession stores).
bool WriteSession(const std::vector<SessionBlock*>& blocks, std::ostream& out);

// Reads the blocks, in block order, from a stream. A reader that fails has
// shown its message; the lines of its block that it left are passed over up
// to its end line or to the next block's begin line, which the next reader
// then finds. Returns the blocks that failed.
std::vector<DamagedBlock> ReadSession(const std::vector<SessionBlock*>& blocks, std::istream& in,
                                      bool settingsOnly);

// Called once at start for an existing project. When the session file cannot
// be opened it shows "Varek saved data file open failed!\nData may not have
// been saved from previous session." and returns false: the pages keep their
// start values and the caller changes no flag. Otherwise every block is read
// (all keys) and true is returned, whether or not a block was damaged; the
// caller then clears the sheet's new-session flag and sets the pages' flags.
// The memory (when given) receives the file's bytes and the damaged blocks.
bool LoadSession(const std::vector<SessionBlock*>& blocks, SessionMemory* memory = nullptr);

// Called once at start after a new project was created. Does nothing (and
// returns false) when theProject has no template path. When the template's session cannot be
// opened, or the template's file has no ".kpj" extension, it shows "Template
// project data file open failed!\nDefault values will be used for all
// settings." and returns false. Otherwise the blocks read their settings keys
// only and true is returned; no flag changes.
bool LoadTemplateSession(const std::vector<SessionBlock*>& blocks);

}  // namespace shell
