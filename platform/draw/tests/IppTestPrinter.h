// A small IPP printer for tests: it listens on a local port, answers the
// requests a CUPS client sends to print one document (printer attributes,
// Create-Job, Send-Document, Print-Job, Cancel-Job) and keeps the documents it
// receives, so a test can see that a print reached the printer without a
// print server or a real printer on the machine.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class IppTestPrinter {
 public:
  struct Job {
    int id = 0;
    std::string name;
    std::string format;
    std::string media;
    int copies = 1;
    std::string document;
    bool complete = false;
  };

  IppTestPrinter();
  ~IppTestPrinter();
  IppTestPrinter(const IppTestPrinter&) = delete;
  IppTestPrinter& operator=(const IppTestPrinter&) = delete;

  // False when no local port could be opened; why in Error().
  bool Running() const { return listener_ >= 0; }
  const std::string& Error() const { return error_; }
  // ipp://127.0.0.1:<port>/ipp/print
  std::string Uri() const;
  std::vector<Job> Jobs();
  // Answer Create-Job and Print-Job with "not accepting jobs".
  void RefuseJobs(bool refuse) { refuse_ = refuse; }

 private:
  void Run();
  void Serve(void* http);

  int listener_ = -1;
  int port_ = 0;
  std::string error_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> refuse_{false};
  std::mutex mutex_;
  std::vector<Job> jobs_;
  std::thread thread_;
};
