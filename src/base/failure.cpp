#include "base/failure.h"

#include "base/decimal_text.h"
#include "base/io_codes.h"

std::string inOutErrorMessage(int code) {
  std::string_view own = io::ownMessage(code);
  if (!own.empty()) return std::string(own);
  return "I/O error " + decimalText(code);
}

std::string sentenceOf(const Exception& failure) {
  const std::string& message = failure.message();
  bool needsFullStop = !message.empty() && message.back() != '.';
  return needsFullStop ? message + "." : message;
}

EInOutError::EInOutError(int code) : Exception(inOutErrorMessage(code)), code_(code) {}

EConvertError::EConvertError(const std::string& text)
    : Exception("'" + text + "' is not a valid integer value") {}
