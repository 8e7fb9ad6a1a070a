#include "IppTestPrinter.h"

#include <arpa/inet.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

void AddPrinterAttributes(ipp_t* response, const std::string& uri) {
  static const int kOperations[] = {IPP_OP_PRINT_JOB,         IPP_OP_VALIDATE_JOB,   IPP_OP_CREATE_JOB,
                                    IPP_OP_SEND_DOCUMENT,     IPP_OP_CANCEL_JOB,     IPP_OP_GET_JOB_ATTRIBUTES,
                                    IPP_OP_GET_PRINTER_ATTRIBUTES};
  static const char* const kMedia[] = {"iso_a4_210x297mm", "na_letter_8.5x11in"};
  static const char* const kVersions[] = {"1.1", "2.0"};
  ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr, uri.c_str());
  ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "uri-security-supported", nullptr, "none");
  ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "uri-authentication-supported", nullptr, "none");
  ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, "Test printer");
  ippAddInteger(response, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
  ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "printer-state-reasons", nullptr, "none");
  ippAddBoolean(response, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
  ippAddIntegers(response, IPP_TAG_PRINTER, IPP_TAG_ENUM, "operations-supported",
                 static_cast<int>(sizeof(kOperations) / sizeof(kOperations[0])), kOperations);
  ippAddStrings(response, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "ipp-versions-supported", 2, nullptr, kVersions);
  ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_MIMETYPE, "document-format-supported", nullptr,
               "application/pdf");
  ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_MIMETYPE, "document-format-default", nullptr,
               "application/pdf");
  ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_CHARSET, "charset-configured", nullptr, "utf-8");
  ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_CHARSET, "charset-supported", nullptr, "utf-8");
  ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_LANGUAGE, "natural-language-configured", nullptr, "en");
  ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_LANGUAGE, "generated-natural-language-supported", nullptr, "en");
  ippAddStrings(response, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-supported", 2, nullptr, kMedia);
  ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-default", nullptr, kMedia[0]);
  ippAddRange(response, IPP_TAG_PRINTER, "copies-supported", 1, 999);
  ippAddInteger(response, IPP_TAG_PRINTER, IPP_TAG_INTEGER, "copies-default", 1);
}

std::string StringAttribute(ipp_t* request, const char* name) {
  ipp_attribute_t* attribute = ippFindAttribute(request, name, IPP_TAG_ZERO);
  const char* value = attribute ? ippGetString(attribute, 0, nullptr) : nullptr;
  return value ? value : "";
}

bool Respond(http_t* http, ipp_t* response) {
  httpClearFields(http);
  httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
  httpSetLength(http, ippLength(response));
  if (httpWriteResponse(http, HTTP_STATUS_OK) < 0) return false;
  ipp_state_t state;
  while ((state = ippWrite(http, response)) != IPP_STATE_DATA)
    if (state == IPP_STATE_ERROR) return false;
  return true;
}

}  // namespace

IppTestPrinter::IppTestPrinter() {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0) {
    error_ = std::string("socket: ") + std::strerror(errno);
    return;
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(listener_, 4) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    error_ = std::string("local port: ") + std::strerror(errno);
    close(listener_);
    listener_ = -1;
    return;
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Run(); });
}

IppTestPrinter::~IppTestPrinter() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) close(listener_);
}

std::string IppTestPrinter::Uri() const { return "ipp://127.0.0.1:" + std::to_string(port_) + "/ipp/print"; }

std::vector<IppTestPrinter::Job> IppTestPrinter::Jobs() {
  std::lock_guard<std::mutex> lock(mutex_);
  return jobs_;
}

void IppTestPrinter::Run() {
  while (!stop_) {
    pollfd ready{listener_, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    http_t* http = httpAcceptConnection(listener_, 1);
    if (!http) continue;
    Serve(http);
    httpClose(http);
  }
}

void IppTestPrinter::Serve(void* connection) {
  auto* http = static_cast<http_t*>(connection);
  while (!stop_) {
    if (!httpWait(http, 100)) continue;
    char uri[1024];
    const http_state_t method = httpReadRequest(http, uri, sizeof(uri));
    if (method == HTTP_STATE_WAITING) continue;
    if (method == HTTP_STATE_ERROR) return;  // the client closed the connection
    http_status_t status;
    while ((status = httpUpdate(http)) == HTTP_STATUS_CONTINUE) {
    }
    if (status != HTTP_STATUS_OK || method != HTTP_STATE_POST) return;
    if (httpGetExpect(http) == HTTP_STATUS_CONTINUE && httpWriteResponse(http, HTTP_STATUS_CONTINUE) < 0) return;

    ipp_t* request = ippNew();
    ipp_state_t state;
    while ((state = ippRead(http, request)) != IPP_STATE_DATA) {
      if (state == IPP_STATE_ERROR) {
        ippDelete(request);
        return;
      }
    }
    std::string document;
    char buffer[8192];
    ssize_t read;
    while ((read = httpRead2(http, buffer, sizeof(buffer))) > 0) document.append(buffer, static_cast<size_t>(read));

    ipp_t* response = ippNewResponse(request);
    const ipp_op_t operation = ippGetOperation(request);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (operation == IPP_OP_GET_PRINTER_ATTRIBUTES) {
        AddPrinterAttributes(response, Uri());
      } else if ((operation == IPP_OP_CREATE_JOB || operation == IPP_OP_PRINT_JOB) && refuse_) {
        ippSetStatusCode(response, IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS);
      } else if (operation == IPP_OP_CREATE_JOB || operation == IPP_OP_PRINT_JOB ||
                 operation == IPP_OP_SEND_DOCUMENT) {
        Job* job = nullptr;
        if (operation == IPP_OP_SEND_DOCUMENT) {
          ipp_attribute_t* id = ippFindAttribute(request, "job-id", IPP_TAG_INTEGER);
          for (Job& known : jobs_)
            if (id && known.id == ippGetInteger(id, 0)) job = &known;
        } else {
          jobs_.push_back(Job{});
          job = &jobs_.back();
          job->id = static_cast<int>(jobs_.size());
          job->name = StringAttribute(request, "job-name");
          job->media = StringAttribute(request, "media");
          ipp_attribute_t* copies = ippFindAttribute(request, "copies", IPP_TAG_INTEGER);
          job->copies = copies ? ippGetInteger(copies, 0) : 1;
        }
        if (!job) {
          ippSetStatusCode(response, IPP_STATUS_ERROR_NOT_FOUND);
        } else {
          if (operation != IPP_OP_CREATE_JOB) {
            job->format = StringAttribute(request, "document-format");
            job->document += document;
            job->complete = true;
          }
          ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", job->id);
          const std::string jobUri = Uri() + "/" + std::to_string(job->id);
          ippAddString(response, IPP_TAG_JOB, IPP_TAG_URI, "job-uri", nullptr, jobUri.c_str());
          ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_ENUM, "job-state",
                        job->complete ? IPP_JSTATE_COMPLETED : IPP_JSTATE_PENDING);
          ippAddString(response, IPP_TAG_JOB, IPP_TAG_KEYWORD, "job-state-reasons", nullptr, "none");
        }
      } else if (operation != IPP_OP_CANCEL_JOB && operation != IPP_OP_VALIDATE_JOB) {
        ippSetStatusCode(response, IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED);
      }
    }
    const bool sent = Respond(http, response);
    ippDelete(response);
    ippDelete(request);
    if (!sent) return;
  }
}
