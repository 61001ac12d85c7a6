#include "reading/io_code.h"

#include "base/failure.h"

int ioCode = 0;

void ioTest() {
  if (ioCode == 0) return;
  int code = ioCode;
  ioCode = 0;
  throw EInOutError(code);
}
