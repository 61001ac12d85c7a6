// The kinds of failure that a run can raise. Each carries its message; the
// kind's name appears in the diagnostic exactly as kindName() returns it.
#pragma once

#include <new>
#include <stdexcept>
#include <string>

class Exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  virtual ~Exception() = default;
  virtual const char* kindName() const { return "Exception"; }
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

// A failed file operation, raised by ioTest with the code it found pending.
class EInOutError : public Exception {
 public:
  explicit EInOutError(int code);
  const char* kindName() const override { return "EInOutError"; }
  int code() const { return code_; }

 private:
  int code_;
};

// The points argument is no integer.
class EConvertError : public Exception {
 public:
  explicit EConvertError(const std::string& text);
  const char* kindName() const override { return "EConvertError"; }
};

class EHeapException : public Exception {
 public:
  using Exception::Exception;
  const char* kindName() const override { return "EHeapException"; }
};

class EOutOfMemory : public EHeapException {
 public:
  EOutOfMemory() : EHeapException("Out of memory") {}
  const char* kindName() const override { return "EOutOfMemory"; }
};

// The message that belongs to a file operation's failure code.
std::string inOutErrorMessage(int code);

// The failure's message as a sentence: with a full stop at its end.
std::string sentenceOf(const Exception& failure);

// Called inside a handler: hands the failure being handled to `take` as one of
// the failure kinds, and gives what `take` gives. Memory that cannot be had
// (bad_alloc, a length beyond what a string can hold) is EOutOfMemory;
// anything else that is no failure kind is an Exception of its own.
template <typename Take>
auto takeCurrentFailure(Take take) {
  try {
    throw;
  } catch (const Exception& failure) {
    return take(failure);
  } catch (const std::bad_alloc&) {
    return take(EOutOfMemory());
  } catch (const std::length_error&) {
    return take(EOutOfMemory());
  } catch (...) {
    return take(Exception("Unexpected failure"));
  }
}
