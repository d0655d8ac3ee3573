#include "member_core.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "project_record.h"
#include "services.h"
#include "session_block.h"
#include "tables.h"

namespace pages {

int GuardedUnits(int u) { return u >= 0 && u < 3 ? u : UNITS_N_MM; }
double LengthToMm(int u) { return LengthFactor[GuardedUnits(u)][UNITS_N_MM]; }
double ForceToN(int u) { return ForceFactor[GuardedUnits(u)][UNITS_N_MM]; }
double MomentToNmm(int u) { return ForceToN(u) * LengthToMm(u); }
double LengthToTyped(int u) { return LengthFactor[UNITS_N_MM][GuardedUnits(u)]; }
double ForceToKn(int u) { return ForceFactor[GuardedUnits(u)][UNITS_KN_M]; }
double MomentToKnm(int u) { return ForceToKn(u) * LengthFactor[GuardedUnits(u)][UNITS_KN_M]; }

bool IsReportFileName(std::string_view name) { return shell::IsPlainFileName(name, 99); }

std::string ReportPath(const char* outputFile) { return theProject.ProjectDirectory + "/" + outputFile; }

bool AppendReport(const std::string& path, const std::function<void(std::FILE*)>& banner,
                  const std::function<bool(std::FILE*)>& body) {
  std::error_code ec;
  bool exists = std::filesystem::exists(path, ec);
  std::FILE* file = std::fopen(path.c_str(), exists ? "a" : "w");
  if (!file) return false;
  if (!exists && banner) banner(file);
  bool ok = body ? body(file) : true;
  if (std::ferror(file)) ok = false;
  if (std::fclose(file) != 0) ok = false;
  return ok;
}

void OpenReport(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) {
    platform::OpenInEditor(path);
    return;
  }
  platform::ShowMessage(path + "\nDesign result file not available!\nVerify the design result file name.");
}

void OpenMemberReport(const char* outputFile) {
  if (!IsReportFileName(outputFile)) {
    platform::ShowMessage(ReportPath(outputFile) +
                          "\nDesign result file not available!\nVerify the design result file name.");
    return;
  }
  OpenReport(ReportPath(outputFile));
}

std::string FormatReal(float value) {
  if (!std::isfinite(value)) return "0";
  char buffer[48];
  if (std::fabs(value) < 1e9f && std::nearbyint(value) == value) {
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
    return buffer;
  }
  for (int precision = 6; precision <= 9; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) break;
  }
  return buffer;
}

float ParseReal(const std::string& text) {
  float v = std::strtof(text.c_str(), nullptr);
  return std::isfinite(v) ? v : 0.0f;
}

}  // namespace pages
