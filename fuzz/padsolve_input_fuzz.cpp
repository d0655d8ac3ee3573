// Feeds arbitrary bytes to the solver as its input file and runs the whole
// program on it in a private temporary folder, so that the report and result
// writers are exercised too. Every run must end in the success line with a
// whole result file of finite values, or in a written error with no result
// file; never a crash, an overrun or a non-finite success.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "list_input.h"
#include "solver_files.h"
#include "solver_run.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process's own, removed at exit (the name outlives every
// static object, so the exit handler can still use it).
const std::string& Folder() {
  static const std::string* folder = [] {
    auto* made = new std::string((fs::temp_directory_path() / "padsolve-fuzz-XXXXXX").string());
    if (!mkdtemp(made->data())) std::abort();
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(*folder, ec);
    });
    return made;
  }();
  return *folder;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string base = Folder() + "/F";
  {
    std::ofstream in(base + ".cfi", std::ios::binary | std::ios::trunc);
    in.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!in) std::abort();
  }
  const std::string argument = base + ".#$@";
  const char* argv[] = {"Padsolve", argument.c_str()};
  std::string console;
  const int status = padsolve::SOLVMAIN(2, argv, console);
  const bool finished = console.find(" Finished Analysis and Design.") != std::string::npos;
  std::error_code ec;
  if (finished) {
    if (status != 0 || console.find("ERROR") != std::string::npos) std::abort();
    const std::string bytes = ReadAll(base + ".cff");
    if (bytes.empty() || bytes.size() % 64 != 0) std::abort();
    for (const padsolve::SolverResultRecord& r : padsolve::DecodeResults(bytes)) {
      const double v[] = {r.Pressure, r.MomentL, r.Shear, r.Deflection, r.AstL, r.AscL, r.AstT, r.Vus};
      for (double x : v)
        if (!std::isfinite(x)) std::abort();
    }
  } else {
    // A failed run always says why, and leaves no result behind.
    if (status == 0 || console.find("ERROR") == std::string::npos) std::abort();
    if (fs::exists(base + ".cff", ec)) std::abort();
  }
  // Nothing but the three files ever stands in the folder.
  for (const fs::directory_entry& e : fs::directory_iterator(Folder(), ec)) {
    const std::string ext = e.path().extension().string();
    if (ext != ".cfi" && ext != ".cfo" && ext != ".cff") std::abort();
  }
  // The record reader on its own, with every item kind.
  padsolve::ListInput in(text);
  int a = 0;
  double b = 0;
  try {
    for (int k = 0; k < 64; ++k) in.Read("fuzz", {&a, &b});
  } catch (const padsolve::InputError&) {
  }
  return 0;
}
