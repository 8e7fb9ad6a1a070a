// Common base of the framework-style exceptions (file, archive, ...). They are
// thrown by value and caught by reference; catching CException& takes any of
// them, std::exception& any exception at all.
#pragma once

#include <exception>
#include <string>

class CException : public std::exception {
 public:
  const char* what() const noexcept override { return m_message.c_str(); }

 protected:
  CException() = default;
  explicit CException(std::string message) : m_message(std::move(message)) {}
  void SetMessage(std::string message) { m_message = std::move(message); }

 private:
  std::string m_message;
};
