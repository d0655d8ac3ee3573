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

// The "Save" button. Writes every block into a temporary file in the project
// folder and renames it over the session file only when every write and the
// close succeeded, so a failed save never destroys the previous session. On
// failure it shows "VAREK data save operation failed." and returns false; the
// caller keeps the sheet open with all its pages (nothing is lost).
bool SaveSession(const std::vector<SessionBlock*>& blocks);

// Writes the blocks, in block order, to a stream (what SaveSession stores).
bool WriteSession(const std::vector<SessionBlock*>& blocks, std::ostream& out);

// Reads the blocks, in block order, from a stream. A reader that fails has
// shown its message; the next one goes on from where it stopped.
void ReadSession(const std::vector<SessionBlock*>& blocks, std::istream& in, bool settingsOnly);

// Called once at start for an existing project. When the session file cannot
// be opened it shows "Varek saved data file open failed!\nData may not have
// been saved from previous session." and returns false: the pages keep their
// start values and the caller changes no flag. Otherwise every block is read
// (all keys) and true is returned, whether or not a block was damaged; the
// caller then clears the sheet's new-session flag and sets the pages' flags.
bool LoadSession(const std::vector<SessionBlock*>& blocks);

// Called once at start after a new project was created. Does nothing (and
// returns false) when theProject has no template path. When the template's session cannot be
// opened, or the template's file has no ".kpj" extension, it shows "Template
// project data file open failed!\nDefault values will be used for all
// settings." and returns false. Otherwise the blocks read their settings keys
// only and true is returned; no flag changes.
bool LoadTemplateSession(const std::vector<SessionBlock*>& blocks);

}  // namespace shell
