#include "jury/host_output.h"

#include "base/failure.h"

namespace {

void raiseOnFailure(platform::Code code) {
  if (code != 0) throw EInOutError(code);
}

}  // namespace

HostOutput::HostOutput(const std::string& name) : release_(!name.empty()) {
  raiseOnFailure(name.empty() ? platform::standardOutput(handle_)
                              : platform::createForWriting(name, handle_, created_));
  open_ = true;
  buffer_.reserve(kCapacity);
}

HostOutput::~HostOutput() {
  if (open_ && release_) platform::close(handle_, &created_);
}

void HostOutput::put(std::string_view text) {
  while (!text.empty()) {
    if (buffer_.size() == kCapacity) flush();
    std::string_view now = text.substr(0, kCapacity - buffer_.size());
    buffer_.append(now);
    text.remove_prefix(now.size());
  }
}

void HostOutput::flush() {
  platform::Code code = platform::write(handle_, buffer_.data(), buffer_.size(), created());
  buffer_.clear();
  raiseOnFailure(code);
}

void HostOutput::close() {
  flush();
  open_ = false;
  if (release_) raiseOnFailure(platform::close(handle_, &created_));
}
