// Starting other programs. A program is always started with its path and an
// argument list, never through a shell or a single command-line text, so
// blanks, quotes and shell characters in paths and arguments stay what they
// are ("C:/Program Files/..." or "Data Capture" cannot be split).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orv {

// Name ending of the system's programs: ".exe" on Windows, none elsewhere.
#ifdef _WIN32
inline constexpr char kProgramSuffix[] = ".exe";
#else
inline constexpr char kProgramSuffix[] = "";
#endif

struct ProcessOptions {
  // Wait until the program ends and answer its exit code. Without it the
  // program runs on its own; it is collected once it has ended by the next
  // StartProcess or ReapEndedProcesses, so no finished program lingers.
  bool wait = false;
  // The program's standard input, output and error on the null device: it
  // neither reads from nor writes to the caller's terminal (a start with
  // its window hidden).
  bool hidden = false;
  // A program name without a '/' is looked up in PATH; otherwise the
  // program path is taken as it is (relative to the working folder).
  bool searchPath = false;
  // Folder the program starts in; empty: the caller's current folder.
  std::string workingFolder;
  // With wait: stop waiting after this many milliseconds (0: no limit); a
  // program still running then runs on on its own (ProcessResult::running).
  int waitLimitMs = 0;
};

struct ProcessResult {
  bool started = false;
  long pid = 0;
  // With ProcessOptions::wait: the exit status, or -1 when the program was
  // ended by a signal.
  int exitCode = -1;
  // errno of a failed start (ENOENT: no such program, EACCES: not runnable).
  int error = 0;
  // The wait limit passed while the program still ran.
  bool running = false;
};

// Starts program with args (the arguments behind the program name: argv[0]
// is the program path itself). The program inherits the environment and the
// standard streams, no other descriptor, and default signal dispositions
// and mask. A program that cannot be run answers started false, also when
// the file exists but is not executable.
ProcessResult StartProcess(const std::string& program, const std::vector<std::string>& args,
                           const ProcessOptions& options = {});

// Collects the programs started without waiting that have ended since.
void ReapEndedProcesses();

// Splits a Windows-style command-line text into arguments by the C runtime's
// rules: blanks and tabs separate arguments; double quotes group blanks into
// one argument and are removed; 2n backslashes before a quote give n
// backslashes and the quote groups, 2n+1 give n backslashes and a literal
// quote; other backslashes are kept. The trail byte of a double-byte
// character of the active code page is never taken for a backslash.
std::vector<std::string> SplitCommandLine(std::string_view line);

}  // namespace orv
