#include "DrawTestSupport.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

extern char** environ;

namespace drawtest {

std::string ArtefactPath(const std::string& name) { return orv::test::OutputPath(name); }

int Run(const std::vector<std::string>& argv, std::string* out) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(pipeFds[0], buffer, sizeof(buffer))) > 0) text.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  if (out) *out = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool HaveProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    const size_t end = dirs.find(':', start);
    const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

bool IsInk(COLORREF color) { return GetRValue(color) < 200 || GetGValue(color) < 200 || GetBValue(color) < 200; }

int CountInk(const std::function<COLORREF(int, int)>& pixel, const RECT& area) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (IsInk(pixel(x, y))) ++count;
  return count;
}

Png::Png(const std::string& path) {
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) surface_ = surface;
  else cairo_surface_destroy(surface);
}

Png::~Png() {
  if (surface_) cairo_surface_destroy(static_cast<cairo_surface_t*>(surface_));
}

int Png::Width() const { return surface_ ? cairo_image_surface_get_width(static_cast<cairo_surface_t*>(surface_)) : 0; }

int Png::Height() const {
  return surface_ ? cairo_image_surface_get_height(static_cast<cairo_surface_t*>(surface_)) : 0;
}

COLORREF Png::At(int x, int y) const {
  auto* surface = static_cast<cairo_surface_t*>(surface_);
  if (!surface || x < 0 || y < 0 || x >= Width() || y >= Height()) return 0xFFFFFFFF;
  const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  const unsigned pixel = reinterpret_cast<const unsigned*>(row)[x];
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

int Png::Ink(const RECT& area) const {
  return CountInk([this](int x, int y) { return At(x, y); }, area);
}

}  // namespace drawtest

namespace {

// Font and glyph caches of cairo and pango live as long as the process;
// releasing them at the end keeps the leak checker to real leaks. Fontconfig's
// own caches stay (finishing fontconfig while a font still holds them aborts)
// and are named in cmake/lsan.supp.
class ReleaseFontCaches : public ::testing::Environment {
 public:
  void TearDown() override { pango_cairo_font_map_set_default(nullptr); }
};

const auto* const kReleaseFontCaches = ::testing::AddGlobalTestEnvironment(new ReleaseFontCaches);

}  // namespace
