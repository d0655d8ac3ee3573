// Combined-footing models in memory, exported for other programs: a list of
// named models, each a line of nodes with beams between them, beam sections
// ("shapes"), material values and column loads; a model written as the
// solver's input file; and all models stored to and restored from a model
// file. Also the file-opening function used for the solver's files.
//
// Units: positions, breadths and depths in millimetres (whole numbers are
// kept), loads in kN and moments in kN.m. CftgAnal writes the solver's input
// in metres throughout. The tables grow as needed; one thread.
#pragma once

#include <cstdio>

#include "export.h"

// Opens path with the C library's mode; on failure shows "Unable to open
// file!" and returns 0, else 1.
VAREK_API int Open_File(FILE** file, const char* path, const char* mode);

// Makes the model at the 0-based index current when it exists; otherwise
// appends a new model (name cut to 15 characters, fck 20, fy 415, soil 8000,
// psf 1.5) with beams from the left end over firstDistance, over
// distances[1 .. columns - 1], and over the right projection, all of the one
// section breadth x depth. Returns 0.
VAREK_API int CftgModel(const char* name, double unused, double breadth, double depth, int columns,
                        double firstDistance, double rightProjection, const double* distances,
                        int index);
// The current model's material values. Returns 0.
VAREK_API int CftgMat(float fck, float fy, float soil, float psf);
// Loads (0, loads[i], moments[i]) on the node numbered i + 2 unless it already
// has one; numbers without a node are passed over. Returns 0.
VAREK_API int CftgLoads(int count, const float* loads, const float* moments);
// Appends to the current model a beam from start over length with the section
// breadth x depth, sharing nodes and sections that already exist. Returns 0.
VAREK_API int MemAllocBeam(double start, double length, double breadth, double depth);
// Numbers the current model's nodes, beams and sections 1, 2, 3 ... in order.
VAREK_API int RenumbAll(void);
VAREK_API int NodeNos(void);
VAREK_API int BeamNos(void);
VAREK_API int ShapeNos(void);
VAREK_API int LdNodeNos(void);
// Writes the current model as the solver's input "<name>.cfi" (type 1: a slab
// with a connecting beam, whose section is width x depth). 0, or -1 when the
// model has no beams or the file cannot be written.
VAREK_API int CftgAnal(int type, double width, double depth, const char* name);
// Writes every model to the model file "<word>.cfm", the word being the first
// blank-free word of "struct.id" in the current folder. 0, or -1.
VAREK_API int StoreCftg(void);
// Reads the models of the model file. Lines that name a section or node not
// yet read are refused; a model whose name is already in the list is not read
// again. 1, or -1 when a file cannot be opened.
VAREK_API int RestoreCftg(void);

#ifdef __cplusplus
#include <string>
#include <vector>

namespace engine {
// The names of the models in list order.
std::vector<std::string> CftgModelNames();

// Short-term modulus of concrete, IS 456 6.2.3.1: Ec = 5000 sqrt(fck) N/mm2, in kN/m2.
double ConcreteModulus(double fck);
// The material line of the solver's input (E = 5000 sqrt(fck) and G = E / 15.33 from fck; I, A; the designed
// section B x D; the footing type; the footing slab b x d; psf; subgrade
// modulus), without its line end.
std::string SolverMaterialLine(double fck, double I, double A, double sectionB, double sectionD,
                               int type, double slabB, double slabD, double psf, double soil);
// Replaces every "\n" by CRLF.
std::string WithCrlf(const std::string& text);
}  // namespace engine
#endif
