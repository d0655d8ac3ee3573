#include "project_record.h"

#include "state.h"

ProjectRecord theProject;

namespace engine {
namespace {
void ResetProject() {
  theProject = ProjectRecord{};
}
StateReset g_reset(ResetProject);
}  // namespace
}  // namespace engine
