// Helpers of the drawing tests: temporary folders, pictures for a person to
// look at, outside programs (pdfinfo, pdftoppm) and pixel checks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "CodePage.h"
#include "Geometry.h"
#include "OrvTypes.h"

#include "TestSupport.h"

namespace drawtest {

using TempDir = orv::test::TempFolder;

// A file in the test's build folder, kept after the test so a person can
// open it.
std::string ArtefactPath(const std::string& name);

// Runs a program with its arguments (no shell); answers its exit status, or
// -1 when it could not be started. Its standard output goes to out.
int Run(const std::vector<std::string>& argv, std::string* out = nullptr);
bool HaveProgram(const std::string& name);

// Pixels counted as ink: any channel darker than light grey.
bool IsInk(COLORREF color);
int CountInk(const std::function<COLORREF(int, int)>& pixel, const RECT& area);

// A PNG file read back for checks.
class Png {
 public:
  explicit Png(const std::string& path);
  ~Png();
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  bool Ok() const { return surface_ != nullptr; }
  int Width() const;
  int Height() const;
  COLORREF At(int x, int y) const;
  int Ink(const RECT& area) const;

 private:
  void* surface_ = nullptr;
};

// Puts a code page in force for one test and restores the environment's.
class CodePageScope {
 public:
  explicit CodePageScope(UINT codePage) { orv::SetACP(codePage); }
  ~CodePageScope() { orv::ResetLocaleSettings(); }
};

}  // namespace drawtest
