/*
 * Turns the exception being handled into message text by rethrowing it and sorting it by type.
 */
#include "jury/jury_file_failure.h"

#include "base/failure.h"
#include "frontends/front_end.h"
#include "frontends/verdict_details.h"

std::string handledFileFailure(const std::string& role, const std::string& name) {
  try {
    // With no exception in flight, this would end the program.
    throw;
  } catch (const ChangedWhileRead&) {
    return role + " " + quotedBytes(name) + ": it changed while it was read";
  } catch (...) {
    return takeCurrentFailure(
        [&role, &name](const Exception& failure) { return juryFileFailure(role, name, failure); });
  }
}
