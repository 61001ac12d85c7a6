#include "scan/line_stop.h"

namespace plain {

const char* findLineStop(const char* from, const char* to) {
  for (; from != to; ++from) {
    if (isLineStop(*from)) break;
  }
  return from;
}

const char* findLineEnd(const char* from, const char* to) {
  for (; from != to; ++from) {
    unsigned char c = static_cast<unsigned char>(*from);
    if (c == kLineFeed || c == kEndOfData) break;
  }
  return from;
}

const char* passCarriageReturns(const char* from, const char* to) {
  while (from != to && static_cast<unsigned char>(*from) == kCarriageReturn) ++from;
  return from;
}

std::size_t dropCarriageReturns(char* into, const char* from, const char* to) {
  // Every byte is stored, and the next one goes over it when it was a
  // carriage return: no branch that depends on the data.
  char* out = into;
  for (; from != to; ++from) {
    *out = *from;
    out += static_cast<unsigned char>(*from) != kCarriageReturn;
  }
  return static_cast<std::size_t>(out - into);
}

}  // namespace plain
