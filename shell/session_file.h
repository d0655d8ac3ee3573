// The design session: the saved inputs and settings of the design pages of a
// project, in "<folder>/<name>.vkd". The sheet calls these with the blocks of
// the pages that exist. A new session is written in the block order whatever
// order the caller gives; a session that was read keeps the order (and the
// copies, and the text outside the blocks) its file had, and each block is
// read wherever it stands.
#pragma once

#include <functional>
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

// A block whose reader failed, with the bytes it stood on in the file (its
// comment line to its end line, or to where the next block begins) and what
// the reader found damaged (one sentence each). No bytes when the block is
// absent.
struct DamagedBlock {
  SessionBlockKind kind;
  std::string text;
  std::vector<std::string> damage;
};

// One piece of the session file as it stands, in file order: a block, or the
// text between blocks (before the first, after the last). Each kind is read
// from its first copy (`read`); a further copy, a block of a kind that no
// page reads, and the text outside the blocks are not read and keep their
// bytes as they stand.
struct FilePiece {
  std::optional<SessionBlockKind> kind;  // none: text outside the blocks
  bool read = false;
  std::string text;  // a piece not read
};

// What the program keeps of the session file between a load and a save: the
// file's bytes as last read or written (nothing: there was no file), so that a
// Save never writes over a file changed on disk since; the damaged blocks as
// read, so that a Save writes them back as they were rather than the start
// values their pages hold, unless the page has been changed since the load;
// and the pieces of the file in their order, with the copies not read and the
// text outside the blocks, so that a Save keeps that order and every byte
// that no page writes.
struct SessionMemory {
  std::optional<std::string> onDisk;
  struct Kept {
    SessionBlockKind kind;
    std::string text;
    std::string pageText;  // what the page wrote right after the load
    std::vector<std::string> damage;  // what was damaged, for the question
  };
  std::vector<Kept> kept;
  std::vector<FilePiece> layout;
};

// The "Save" button. Writes every block into a temporary file in the project
// folder and renames it over the session file only when every write and the
// close succeeded, so a failed save never destroys the previous session. On
// failure it shows "VAREK data save operation failed." followed by the file
// and the system's reason, and returns false; the caller keeps the sheet open
// with all its pages (nothing is lost). A session file that is a link is
// written at its target only when that lies in the project folder (or a
// folder in it); a link leading elsewhere is refused, nothing written.
// With a memory: a file changed on disk since it was read is written over
// only when the user agrees; a damaged block is written back as read while
// its page is unchanged, and a changed page replaces it only when the user
// agrees (the question names what was damaged); the blocks keep the order
// and the copies the file had, and the text outside the blocks stands where
// it stood. The memory then holds what was written.
bool SaveSession(const std::vector<SessionBlock*>& blocks, SessionMemory* memory = nullptr);

// The session text a Save would write now (damaged blocks kept as read while
// their pages are unchanged, in the file's order with its copies and the text
// outside the blocks); asks nothing.
std::string SessionText(const std::vector<SessionBlock*>& blocks, const SessionMemory* memory = nullptr);

// Writes the blocks, in block order, to a stream (what SaveSession stores).
bool WriteSession(const std::vector<SessionBlock*>& blocks, std::ostream& out);

// Reads the blocks from a stream, each from the first copy of its block
// wherever it stands: a block runs from its begin line (with the comment line
// "##Created by Membrix Module" right before it) to its end line or to the
// next begin line, and each reader sees its own block only. A line that is a
// damaged begin line (DamagedBlockBeginOf) where no block is open begins the
// block all the same, and its reader reports it damaged. A reader that fails
// has shown its message; a block found more than once is told once (which
// copy is read, and that the others are kept as they stand). Returns the
// blocks that failed; layout (when given) receives the pieces of the file.
std::vector<DamagedBlock> ReadSession(const std::vector<SessionBlock*>& blocks, std::istream& in,
                                      bool settingsOnly, std::vector<FilePiece>* layout = nullptr);

// Reads a whole session file's bytes into the blocks (every key) as
// LoadSession does, and fills the memory with what a Save needs: the bytes,
// the pieces of the file and the damaged blocks. Returns the blocks that
// failed (an absent one among them).
std::vector<DamagedBlock> ReadSessionFile(const std::vector<SessionBlock*>& blocks, std::string bytes,
                                          SessionMemory& memory);

// Reads the block of one kind from a whole session (another project's, for a
// settings dialog's "Read..."), wherever it stands, with read in
// settings-only mode; an absent block reaches read as an empty one. Returns
// read's result.
bool ReadOneBlock(std::istream& in, SessionBlockKind kind, const std::function<bool(SessionReader&)>& read);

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
