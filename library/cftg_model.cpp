#include "cftg_model.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "numeric.h"
#include "services.h"
#include "state.h"
#include "textfile.h"

namespace {

struct CftgLoad {
  float x = 0, y = 0, moment = 0;
};
struct CftgNode {
  int16_t number = 0;
  int32_t position = 0;
  std::unique_ptr<CftgLoad> load;
};
struct CftgShape {
  int16_t number = 0;
  int16_t breadth = 0, depth = 0;
};
struct CftgBeam {
  int16_t number = 0;
  CftgShape* shape = nullptr;
  CftgNode* start = nullptr;
  CftgNode* end = nullptr;
};
struct CftgModelData {
  std::string name;
  int marked = 0;
  std::vector<std::unique_ptr<CftgNode>> nodes;
  std::vector<std::unique_ptr<CftgBeam>> beams;
  std::vector<std::unique_ptr<CftgShape>> shapes;
  float fck = 20, fy = 415, soil = 8000, psf = 1.5f;
  int32_t half1 = 0, half2 = 0;
};

// The model list; CurrentModel points into it (nullptr when it is empty).
std::vector<std::unique_ptr<CftgModelData>> Models;
CftgModelData* CurrentModel = nullptr;

void ResetModels() {
  Models.clear();
  CurrentModel = nullptr;
}
engine::StateReset g_reset(ResetModels);

constexpr std::size_t kNameLength = 15;

int16_t Short(double v) {
  const int i = platform::SaturatingInt(v);
  return static_cast<int16_t>(i < INT16_MIN ? INT16_MIN : (i > INT16_MAX ? INT16_MAX : i));
}

// A provisional number: 1 for the first entry of a list, else 2.
template <class List>
int16_t Provisional(const List& list) {
  return list.empty() ? 1 : 2;
}

CftgNode* AddNodeAt(CftgModelData& m, double x) {
  const int32_t p = platform::SaturatingInt(x);
  for (auto& n : m.nodes)
    if (n->position == p) return n.get();
  auto node = std::make_unique<CftgNode>();
  node->number = Provisional(m.nodes);
  node->position = p;
  m.nodes.push_back(std::move(node));
  return m.nodes.back().get();
}

CftgShape* AddShape(CftgModelData& m, double b, double d) {
  const int16_t bb = Short(b), dd = Short(d);
  for (auto& s : m.shapes)
    if (s->breadth == bb && s->depth == dd) return s.get();
  auto shape = std::make_unique<CftgShape>();
  shape->number = Provisional(m.shapes);
  shape->breadth = bb;
  shape->depth = dd;
  m.shapes.push_back(std::move(shape));
  return m.shapes.back().get();
}

CftgModelData* GetModelByIndex(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= Models.size()) return nullptr;
  return Models[static_cast<std::size_t>(i)].get();
}

CftgModelData* FindModel(const std::string& name) {
  for (auto& m : Models)
    if (m->name == name) return m.get();
  return nullptr;
}

// The model file's name: the first blank-free word of "struct.id" and ".cfm".
bool ModelFilePath(std::string& path) {
  FILE* f = nullptr;
  if (!Open_File(&f, "struct.id", "rb")) return false;
  std::string word;
  int c;
  while ((c = std::fgetc(f)) != EOF && std::isspace(c)) {
  }
  while (c != EOF && !std::isspace(c) && word.size() < 19) {
    word.push_back(static_cast<char>(c));
    c = std::fgetc(f);
  }
  std::fclose(f);
  if (word.empty()) return false;
  path = word + ".cfm";
  return true;
}

// Writes text to path through Open_File; every write and the close checked.
bool WriteWhole(const std::string& path, const std::string& text) {
  FILE* f = nullptr;
  if (!Open_File(&f, path.c_str(), "wb")) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  const bool closed = std::fclose(f) == 0;
  return written && closed;
}

}  // namespace

namespace engine {

std::vector<std::string> CftgModelNames() {
  std::vector<std::string> names;
  for (auto& m : Models) names.push_back(m->name);
  return names;
}

double ConcreteModulus(double fck) { return 5000.0 * std::sqrt(fck) * 1000.0; }

std::string SolverMaterialLine(double fck, double I, double A, double sectionB, double sectionD,
                               int type, double slabB, double slabD, double psf, double soil) {
  const double E = ConcreteModulus(fck);
  const double G = E / 15.333333333333334;
  return platform::Format("%.3le   %.3le   ", E, G) + platform::Format("%.4le   %.4le   ", I, A) +
         platform::Format(" %.3lf   %.3lf  %d   %.3lf   %.3lf   ", sectionB, sectionD, type, slabB, slabD) +
         platform::Format("%.2lf   %.3lf", psf, soil);
}

std::string WithCrlf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

}  // namespace engine

namespace {

// A file opened for reading only when it is a regular file (or a link to
// one): a FIFO would block the program and a device such as /dev/zero would
// never end. The descriptor is opened without waiting, checked, then handed
// to the stream.
FILE* OpenRegularForReading(const char* path, const char* mode) {
  const int fd = platform::OpenRegularFile(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  FILE* f = ::fdopen(fd, mode);
  if (!f) ::close(fd);
  return f;
}

}  // namespace

int Open_File(FILE** file, const char* path, const char* mode) {
  if (!file) return 0;
  FILE* opened = nullptr;
  if (path && mode) opened = mode[0] == 'r' && mode[1] != '+' && (mode[1] == '\0' || mode[2] != '+')
                                 ? OpenRegularForReading(path, mode)
                                 : std::fopen(path, mode);
  *file = opened;
  if (!opened) {
    platform::ShowMessage("Unable to open file!", MB_OK);
    return 0;
  }
  return 1;
}

int CftgModel(const char* name, double, double breadth, double depth, int columns,
              double firstDistance, double rightProjection, const double* distances, int index) {
  if (CftgModelData* existing = GetModelByIndex(index)) {
    CurrentModel = existing;
    return 0;
  }
  Models.push_back(std::make_unique<CftgModelData>());
  CurrentModel = Models.back().get();
  CftgModelData& m = *CurrentModel;
  m.name = std::string(name ? name : "").substr(0, kNameLength);
  m.half1 = m.half2 = platform::SaturatingInt(breadth) / 2;

  double x = 0;
  MemAllocBeam(x, firstDistance, breadth, depth);
  x += firstDistance;
  for (int k = 1; k < columns && distances; ++k) {
    MemAllocBeam(x, distances[k], breadth, depth);
    x += distances[k];
  }
  MemAllocBeam(x, rightProjection, breadth, depth);
  RenumbAll();
  return 0;
}

// Without a current model the functions below do nothing.
int CftgMat(float fck, float fy, float soil, float psf) {
  if (!CurrentModel) return 0;
  CftgModelData& m = *CurrentModel;
  m.fck = fck;
  m.fy = fy;
  m.soil = soil;
  m.psf = psf;
  return 0;
}

int CftgLoads(int count, const float* loads, const float* moments) {
  if (!CurrentModel) return 0;
  CftgModelData& m = *CurrentModel;
  for (int i = 0; i < count && loads && moments; ++i)
    for (auto& n : m.nodes)
      if (n->number == i + 2) {
        if (!n->load) n->load = std::make_unique<CftgLoad>(CftgLoad{0, loads[i], moments[i]});
        break;
      }
  return 0;
}

int MemAllocBeam(double start, double length, double breadth, double depth) {
  if (!CurrentModel) return 0;
  CftgModelData& m = *CurrentModel;
  CftgNode* a = AddNodeAt(m, start);
  CftgNode* b = AddNodeAt(m, start + length);
  CftgShape* s = AddShape(m, breadth, depth);
  auto beam = std::make_unique<CftgBeam>();
  beam->number = Provisional(m.beams);
  beam->shape = s;
  beam->start = a;
  beam->end = b;
  m.beams.push_back(std::move(beam));
  return 0;
}

int RenumbAll(void) {
  if (!CurrentModel) return 0;
  CftgModelData& m = *CurrentModel;
  int16_t k = 0;
  for (auto& n : m.nodes) n->number = ++k;
  k = 0;
  for (auto& b : m.beams) b->number = ++k;
  k = 0;
  for (auto& s : m.shapes) s->number = ++k;
  return 0;
}

int NodeNos(void) { return CurrentModel ? static_cast<int>(CurrentModel->nodes.size()) : 0; }
int BeamNos(void) { return CurrentModel ? static_cast<int>(CurrentModel->beams.size()) : 0; }
int ShapeNos(void) { return CurrentModel ? static_cast<int>(CurrentModel->shapes.size()) : 0; }
int LdNodeNos(void) {
  int n = 0;
  if (CurrentModel)
    for (auto& node : CurrentModel->nodes) n += node->load ? 1 : 0;
  return n;
}

int CftgAnal(int type, double width, double depth, const char* name) {
  if (!CurrentModel || CurrentModel->beams.empty() || !name) return -1;
  for (auto& m : Models) m->marked = 0;
  CftgModelData& m = *CurrentModel;
  m.marked = 1;
  RenumbAll();

  // Millimetres in the model, metres in the file.
  constexpr double mm = 0.001;
  std::string t = "Combined Footing  \n";
  t += platform::Format("%d    %d    %d    %d\n", NodeNos(), BeamNos(), 0, ShapeNos());
  for (auto& n : m.nodes) t += platform::Format("%d    %.3lf\n", n->number, n->position * mm);
  for (auto& b : m.beams)
    t += platform::Format("%d    %d    %d    %d\n", b->number, b->start->number, b->end->number, b->shape->number);
  for (auto& s : m.shapes) {
    const double b = s->breadth * mm, d = s->depth * mm;
    const bool beam = type == 1;
    t += engine::SolverMaterialLine(m.fck, b * d * d * d / 12.0, b * d, beam ? width * mm : b,
                                    beam ? depth * mm : d, beam ? 1 : 0, b, d, m.psf, m.soil);
    t += "\n";
  }
  t += platform::Format("%.1lf   %.1lf  40 60\n", static_cast<double>(m.fy), static_cast<double>(m.fck));
  const double side = m.shapes.front()->breadth / 2000.0;
  t += platform::Format("%.3lf   %.3lf\n", side, side);
  t += platform::Format("%d\n", LdNodeNos());
  for (auto& n : m.nodes)
    if (n->load)
      t += platform::Format("%d   %.3lf   %.3lf   %.3lf\n", n->number, static_cast<double>(n->load->x),
                   static_cast<double>(n->load->y), static_cast<double>(n->load->moment));
  t += "0\n";
  return WriteWhole(std::string(name) + ".cfi", engine::WithCrlf(t)) ? 0 : -1;
}

int StoreCftg(void) {
  std::string path;
  if (!ModelFilePath(path)) return -1;
  std::string t;
  for (auto& m : Models) {
    t += platform::Format("F |%s| \n", m->name.c_str());
    t += platform::Format("D %.3f  %.3f  %.5f  %.3f %ld %ld \n", static_cast<double>(m->fck), static_cast<double>(m->fy),
                 static_cast<double>(m->soil), static_cast<double>(m->psf), static_cast<long>(m->half1),
                 static_cast<long>(m->half2));
    for (auto& n : m->nodes) {
      t += platform::Format("N  %d  %ld ", n->number, static_cast<long>(n->position));
      if (n->load)
        t += platform::Format(" %.3f  %.3f  %.3f \n", static_cast<double>(n->load->x), static_cast<double>(n->load->y),
                     static_cast<double>(n->load->moment));
      else
        t += " 0.0  0.0  0.0 \n";
    }
    for (auto& s : m->shapes) t += platform::Format("S %d %d %d\n", s->number, s->breadth, s->depth);
    for (auto& b : m->beams)
      t += platform::Format("B %d %d %d %d\n", b->number, b->shape->number, b->start->number, b->end->number);
  }
  return WriteWhole(path, engine::WithCrlf(t)) ? 0 : -1;
}

int RestoreCftg(void) {
  std::string path;
  if (!ModelFilePath(path)) return -1;
  FILE* probe = nullptr;
  if (!Open_File(&probe, path.c_str(), "rb")) return -1;
  std::fclose(probe);
  platform::InputFile in(path);

  CftgModelData* filling = nullptr;  // nullptr while the lines belong to a model not taken
  std::string line;
  while (platform::ReadLine(in, line)) {
    if (line.empty()) continue;
    const char* rest = line.c_str() + 1;
    switch (line[0]) {
      case 'F': {
        char name[16] = {};
        if (std::sscanf(rest, " |%15[^|]", name) != 1) name[0] = '\0';
        if (FindModel(name)) {
          filling = nullptr;
          break;
        }
        Models.push_back(std::make_unique<CftgModelData>());
        filling = Models.back().get();
        filling->name = name;
        break;
      }
      case 'D': {
        float v[4];
        long h1, h2;
        if (filling && std::sscanf(rest, "%f %f %f %f %ld %ld", &v[0], &v[1], &v[2], &v[3], &h1, &h2) == 6) {
          filling->fck = v[0];
          filling->fy = v[1];
          filling->soil = v[2];
          filling->psf = v[3];
          filling->half1 = static_cast<int32_t>(h1);
          filling->half2 = static_cast<int32_t>(h2);
        }
        break;
      }
      case 'N': {
        int number;
        long position;
        double x, y, m;
        if (filling && std::sscanf(rest, "%d %ld %lf %lf %lf", &number, &position, &x, &y, &m) == 5) {
          auto node = std::make_unique<CftgNode>();
          node->number = Short(number);
          node->position = static_cast<int32_t>(position);
          if (x != 0 || y != 0 || m != 0)
            node->load = std::make_unique<CftgLoad>(
                CftgLoad{static_cast<float>(x), static_cast<float>(y), static_cast<float>(m)});
          filling->nodes.push_back(std::move(node));
        }
        break;
      }
      case 'S': {
        int number, b, d;
        if (filling && std::sscanf(rest, "%d %d %d", &number, &b, &d) == 3) {
          auto shape = std::make_unique<CftgShape>();
          shape->number = Short(number);
          shape->breadth = Short(b);
          shape->depth = Short(d);
          filling->shapes.push_back(std::move(shape));
        }
        break;
      }
      case 'B': {
        int number, shape, start, end;
        if (!filling || std::sscanf(rest, "%d %d %d %d", &number, &shape, &start, &end) != 4) break;
        auto beam = std::make_unique<CftgBeam>();
        beam->number = Short(number);
        for (auto& s : filling->shapes)
          if (s->number == shape) beam->shape = s.get();
        for (auto& n : filling->nodes) {
          if (n->number == start) beam->start = n.get();
          if (n->number == end) beam->end = n.get();
        }
        // A beam naming a section or node not read before it is refused.
        if (beam->shape && beam->start && beam->end) filling->beams.push_back(std::move(beam));
        break;
      }
      default:
        break;
    }
  }
  CurrentModel = Models.empty() ? nullptr : Models.front().get();
  return 1;
}
