// Stand-in for the installer, for tests and by hand: loads the set-up
// extension, looks its export up by name and calls it with one event record
// per event given, in order, as the installer does during one installation.
//
//   orv_installer_driver LIBRARY [options] EVENT...
//     --ini PATH       set-up ini (pszSetupIni)
//     --path PATH      a path inside the install folder (pszInstallPath)
//     --tail TEXT      the last part of that path (pszInstallTail)
//     --caption TEXT   message-box caption (pszCaption)
//     --owner N        owner window handle value (hwndOwner)
//     --size N         the record's cbSize; below the record's size the
//                      record is only that many bytes long (at least 4)
//     --null           call without a record
//     --report FILE    write the report there instead of standard output
//   A text option left out is a null pointer.
//
// Report, one line each: "message owner=<hex> type=<hex> caption=<text>
// text=<text>" for every message box (texts in UTF-8), "event <n> answer
// <answer>" for every call. Exit code 0 once every call was made, 2 for a bad
// command line or a library without the export.
#include <dlfcn.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "CodePage.h"
#include "Corla6_Verup.h"
#include "MessageBox.h"

namespace {

struct Options {
  std::string library;
  std::optional<std::string> ini, path, tail, caption, report;
  std::uintptr_t owner = 0;
  DWORD size = orv::kSetupEventRecordMinSize;
  bool nullRecord = false;
  std::vector<LONG> events;
};

bool ParseNumber(const char* text, unsigned long long& value) {
  char* end = nullptr;
  errno = 0;
  value = std::strtoull(text, &end, 0);
  return errno == 0 && end != text && *end == '\0';
}

bool Parse(int argc, char** argv, Options& options) {
  if (argc < 2) return false;
  options.library = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    unsigned long long number = 0;
    if (arg == "--null") {
      options.nullRecord = true;
    } else if (arg.rfind("--", 0) == 0 && !hasValue) {
      return false;
    } else if (arg == "--ini") {
      options.ini = argv[++i];
    } else if (arg == "--path") {
      options.path = argv[++i];
    } else if (arg == "--tail") {
      options.tail = argv[++i];
    } else if (arg == "--caption") {
      options.caption = argv[++i];
    } else if (arg == "--report") {
      options.report = argv[++i];
    } else if (arg == "--owner") {
      if (!ParseNumber(argv[++i], number)) return false;
      options.owner = static_cast<std::uintptr_t>(number);
    } else if (arg == "--size") {
      if (!ParseNumber(argv[++i], number) || number > 0xFFFFFFFFull) return false;
      options.size = static_cast<DWORD>(number);
    } else {
      long long event = 0;
      char* end = nullptr;
      event = std::strtoll(arg.c_str(), &end, 10);
      if (end == arg.c_str() || *end != '\0') return false;
      options.events.push_back(static_cast<LONG>(event));
    }
  }
  return !options.events.empty();
}

const char* Text(const std::optional<std::string>& text) { return text ? text->c_str() : nullptr; }

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: %s LIBRARY [--ini PATH] [--path PATH] [--tail TEXT] [--caption TEXT] "
                 "[--owner N] [--size N] [--null] [--report FILE] EVENT...\n",
                 argv[0]);
    return 2;
  }
  FILE* report = stdout;
  if (options.report && !(report = std::fopen(options.report->c_str(), "w"))) {
    std::perror(options.report->c_str());
    return 2;
  }
  void* library = ::dlopen(options.library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    std::fprintf(stderr, "%s\n", ::dlerror());
    return 2;
  }
  const auto extension =
      reinterpret_cast<orv::EXEpressExtensionProc>(::dlsym(library, "EXEpressExtension"));
  if (!extension) {
    std::fprintf(stderr, "EXEpressExtension not exported: %s\n", options.library.c_str());
    return 2;
  }

  orv::SetPrompt([report](const orv::MessageBoxRequest& request) {
    std::fprintf(report, "message owner=%" PRIxPTR " type=%x caption=%s text=%s\n",
                 reinterpret_cast<std::uintptr_t>(request.owner), request.type,
                 orv::ToUtf8(request.caption.str()).c_str(),
                 orv::ToUtf8(request.text.str()).c_str());
    return orv::DefaultAnswer(request.type);
  });

  orv::SetupEventRecord full{};
  full.cbSize = options.size;
  full.hwndOwner = reinterpret_cast<HWND>(options.owner);
  full.pszCaption = Text(options.caption);
  full.pszSetupIni = Text(options.ini);
  full.pszInstallPath = Text(options.path);
  full.pszInstallTail = Text(options.tail);
  // A short record is really short, so that reading past it shows.
  const size_t length =
      std::max<size_t>(sizeof(DWORD), std::min<size_t>(options.size, sizeof full));
  for (LONG event : options.events) {
    full.nEvent = event;
    std::vector<unsigned char> record(length);
    std::memcpy(record.data(), &full, length);
    const LONG answer = extension(
        options.nullRecord ? nullptr
                           : reinterpret_cast<const orv::SetupEventRecord*>(record.data()));
    std::fprintf(report, "event %d answer %d\n", static_cast<int>(event), static_cast<int>(answer));
  }
  std::fflush(report);
  orv::SetPrompt(nullptr);
  ::dlclose(library);
  if (report != stdout) std::fclose(report);
  return 0;
}
