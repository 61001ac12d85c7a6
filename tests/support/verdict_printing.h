// Verdict kinds by name in the messages of failed expectations.
#pragma once

#include <ostream>

#include "support/verdict_texts.h"

inline void PrintTo(VerdictKind kind, std::ostream* out) {
  *out << verdictTextOf(kind).name;
}
