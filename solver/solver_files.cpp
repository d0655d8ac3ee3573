#include "solver_files.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "solver_run.h"

namespace padsolve {

namespace fs = std::filesystem;

std::optional<FileNames> MakeFileNames(const std::string& argument) {
  std::string arg = argument;
  while (!arg.empty() && arg.back() == ' ') arg.pop_back();
  const std::string ph = kPlaceholder;
  if (arg.size() <= ph.size() || arg.compare(arg.size() - ph.size(), ph.size(), ph) != 0) return std::nullopt;
  const std::string base = arg.substr(0, arg.size() - ph.size());
  return FileNames{base + ".cfi", base + ".cfo", base + ".cff"};
}

std::string NameField(const std::string& name) {
  std::string field = name;
  if (field.size() < 150) field.resize(150, ' ');
  return field;
}

std::string RunStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  char buf[32];
  std::strftime(buf, sizeof buf, "%d-%m-%Y %H:%M:%S", &local);
  return buf;
}

namespace {

bool ReadWhole(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return false;
  text = ss.str();
  return true;
}

// Writes the records to `path` through a temporary file beside it, renamed
// into place only once complete, so that `path` is either whole or absent.
bool WriteReplacing(const std::string& path, const std::vector<SolverResultRecord>& records) {
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    constexpr size_t kBlock = 1024;
    for (size_t at = 0; at < records.size(); at += kBlock) {
      const size_t n = std::min(kBlock, records.size() - at);
      const std::string bytes = EncodeResults({records.begin() + at, records.begin() + at + n});
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    out.close();
    if (!out) {
      std::error_code ec;
      fs::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

void Say(std::string& console, const std::string& text) {
  console += text;
  console += '\n';
}

}  // namespace

int SOLVMAIN(int argc, const char* const* argv, std::string& console) {
  if (argc < 2) {
    // An aborted run is a failed run, whoever started it.
    Say(console, " No Input arguments. Job Aborted Error 1");
    return 1;
  }
  const std::optional<FileNames> names = MakeFileNames(argv[1]);
  if (!names) {
    Say(console, std::string(" * * * ERROR The argument must be the path of the footing's files ending in ") +
                     kPlaceholder);
    return 1;
  }
  Say(console, " Input File:");
  Say(console, " " + NameField(names->input));
  Say(console, " Output File:");
  Say(console, " " + NameField(names->report));
  Say(console, " Result File:");
  Say(console, " " + NameField(names->result));

  std::error_code ec;
  if (!fs::exists(names->input, ec)) {
    Say(console, " * * * ERROR INPUT file does not exists");
    return 1;
  }
  std::string input;
  if (fs::is_directory(names->input, ec) || !ReadWhole(names->input, input)) {
    Say(console, " * * * ERROR INPUT file cannot be read");
    return 1;
  }
  // Results of an earlier run must never be taken for this run's.
  fs::remove(names->result, ec);
  if (ec || fs::exists(names->result, ec)) {
    Say(console, " * * * ERROR The earlier RESULT file cannot be removed");
    return 1;
  }
  std::ofstream report(names->report, std::ios::binary | std::ios::trunc);
  if (!report) {
    Say(console, " * * * ERROR OUTPUT file cannot be written");
    return 1;
  }

  RunOutput run = Analyse(input, RunStamp(), [&report](std::string_view piece) {
    report.write(piece.data(), static_cast<std::streamsize>(piece.size()));
  });
  console += run.console;
  {
    report.write(run.report.data(), static_cast<std::streamsize>(run.report.size()));
    report.close();
    if (!report) {
      Say(console, " * * * ERROR OUTPUT file cannot be written");
      return 1;
    }
  }
  if (!run.complete) return 1;
  if (!WriteReplacing(names->result, run.results)) {
    Say(console, " * * * ERROR RESULT file cannot be written");
    return 1;
  }
  Say(console, " Finished Analysis and Design.");
  return 0;
}

}  // namespace padsolve
