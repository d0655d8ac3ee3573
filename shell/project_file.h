// The project file: thirteen key/value line pairs describing the project,
// written once when the project is created and read when an existing project
// is opened. Plain C++ (no Qt): the readers are also exercised by the fuzzers.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "project_record.h"

namespace shell {

// A stamped date-and-time text as the screen shows it: the blanks that pad a
// one-digit day, month, hour, minute or second become zeros (" 5/ 3/2014 -
//  9: 7:45" shows "05/03/2014 - 09:07:45"). The stamp itself, as the project
// file and the reports keep it, is not changed.
std::string ShownDateTime(const std::string& stamped);

// "<folder>/<name>.kpj" of a record.
std::string ProjectFilePath(const ProjectRecord& record);

// Writes the 26 lines of the project file (CRLF line ends, no header, no
// trailing blank line). False when a write failed; the caller opens and
// closes the file.
bool WriteProjectFile(const ProjectRecord& record, std::ostream& out);

// Fills the record from a project file. Lines may end in LF or CRLF and may
// be of any length; only the line end is removed from a value. The value
// lines of "ProjectDirectory:" and "ProjectName:" are consumed and ignored
// (folder and name always come from where the file was found). A units index
// outside 0..2 becomes 1. Fields whose keys are missing keep their values.
// Always true.
bool ReadProjectFile(ProjectRecord& record, std::istream& in);

// A project created (the new-project wizard's Finish, once its file is
// written): the record becomes theProject and its units every member's unit
// system, each combined footing's included.
void StartNewProject(const ProjectRecord& record);

// The "Existing project" choice of the start dialog: asks the file-open seam
// for a project file, fills theProject from it and copies its units into the
// members' unit systems. False when the dialog was cancelled (the record is
// unchanged) or the file could not be opened ("Failed to open project file.";
// folder and name already hold the chosen file's).
bool OpenExistingProject();

}  // namespace shell
