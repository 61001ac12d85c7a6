#include "reading/line_stop.h"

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

}  // namespace plain
