#include "WordProcessorStart.h"

#include "PrivateProfile.h"
#include "Process.h"

namespace orv::shell {

std::vector<std::string> WordProcessorArguments(const CString& command, const CString& templatePath) {
  std::string line = command.str();
  for (size_t at; (at = line.find("\"%1\"")) != std::string::npos;) line.erase(at, 4);
  std::vector<std::string> args;
  for (std::string& arg : orv::SplitCommandLine(line))
    if (arg != "%1") args.push_back(std::move(arg));
  if (args.empty()) return args;
  args.push_back(templatePath.str());
  return args;
}

WordStart StartWordProcessor(const CString& templatePath) {
  CPrivateProfile registered(kWordCommandKey, 1);
  const CString command = registered.Get(nullptr, "", "");
  if (command.IsEmpty()) return WordStart::NotRegistered;
  std::vector<std::string> args = WordProcessorArguments(command, templatePath);
  if (args.empty()) return WordStart::Failed;
  const std::string program = args.front();
  args.erase(args.begin());
  ProcessOptions options;
  options.searchPath = true;
  return orv::StartProcess(program, args, options).started ? WordStart::Started : WordStart::Failed;
}

}  // namespace orv::shell
