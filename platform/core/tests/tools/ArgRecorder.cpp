// Stand-in for a program that the suite starts, for tests: appends how it was
// started (arguments, working folder, inherited descriptors, standard
// streams) to the file named by ORV_ARG_RECORD. The record goes out in one
// write, so programs started together never mix their records. A last
// argument "--exit-code=N" makes it end with N.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ArgRecord.h"

namespace {

std::string LinkTarget(const std::string& path) {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string("-");
}

std::string OpenDescriptors() {
  std::string list;
  DIR* dir = ::opendir("/proc/self/fd");
  if (!dir) return list;
  const int own = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    const int fd = std::atoi(entry->d_name);
    if (fd < 3 || fd == own) continue;
    if (!list.empty()) list += ',';
    list += entry->d_name;
  }
  ::closedir(dir);
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  const char* target = std::getenv("ORV_ARG_RECORD");
  if (!target || !*target) return 125;
  std::string record = "run\n";
  for (int i = 0; i < argc; ++i) record += "arg " + orv::test::EscapeRecordText(argv[i]) + "\n";
  char cwd[PATH_MAX];
  record += "cwd " + orv::test::EscapeRecordText(::getcwd(cwd, sizeof cwd) ? cwd : "-") + "\n";
  record += "fds " + OpenDescriptors() + "\n";
  for (int fd = 0; fd < 3; ++fd)
    record += "std " +
              orv::test::EscapeRecordText(LinkTarget("/proc/self/fd/" + std::to_string(fd))) + "\n";
  record += "end\n";
  const int out = ::open(target, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (out < 0) return 126;
  const bool written =
      ::write(out, record.data(), record.size()) == static_cast<ssize_t>(record.size());
  ::close(out);
  if (!written) return 126;
  const char kExit[] = "--exit-code=";
  if (argc > 1 && std::strncmp(argv[argc - 1], kExit, sizeof kExit - 1) == 0)
    return std::atoi(argv[argc - 1] + sizeof kExit - 1);
  return 0;
}
