// Reads arbitrary bytes as a project file. The reader must never crash, and
// the units index must always come out as one of the three unit systems.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  ProjectRecord record;
  record.ProjectUnits = 1;
  shell::ReadProjectFile(record, in);
  if (record.ProjectUnits < 0 || record.ProjectUnits > 2) std::abort();
  // Whatever was read is written back without trouble.
  std::ostringstream out;
  if (!shell::WriteProjectFile(record, out)) std::abort();
  return 0;
}
