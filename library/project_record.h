// The description of the project that the program works on: one record per
// run, filled at start from the project file or by the new-project wizard and
// read by everything that builds a file path of the project or prints a
// report header. Detailing code of the engine looks for the project's own
// stirrup-definition files through it, so it lives with the engine.
#pragma once

#include <string>

struct ProjectRecord {
  std::string ProjectName;  // the project file's name without its extension
  std::string ProjectTitle;
  std::string ProjectDirectory;  // the project folder, without a trailing separator
  std::string CreationDate;
  std::string ProjectNumber;
  std::string ProjectReferenceNo;
  std::string ProjectClientName;
  std::string ProjectClientAddress;
  std::string ProjectConsultantName;
  std::string ProjectConsultantAddress;
  std::string ProjectConsultantPhoneNo;
  std::string ProjectDesignerName;
  int ProjectUnits = 0;  // 0 kN-m, 1 N-mm, 2 kg-cm
  std::string ProjectUnitsText;
  std::string TemplateProjectPath;  // set only when a new project is created
};

// The program's project: every text empty and ProjectUnits 0 until the start
// dialog closes with a project.
extern ProjectRecord theProject;
