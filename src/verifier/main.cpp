// The verifier's entry point: a run ends with status 0, or with a diagnostic
// on the standard error stream and status 1.
#include "base/failure.h"
#include "platform/platform.h"
#include "scan/scan_form.h"
#include "verifier/report_failure.h"
#include "verifier/run.h"

int main(int argc, char** argv) {
  platform::startup();
#ifdef VERIFIER_SCAN_FORM
  // The builds that hold the forms against each other (plain, SSE2).
  scanForm = ScanForm::VERIFIER_SCAN_FORM;
#endif
  const char* argv0 = argc > 0 ? argv[0] : nullptr;
  try {
    runVerifier(platform::arguments(argc, argv));
  } catch (...) {
    takeCurrentFailure([argv0](const Exception& failure) {
      reportFailure(failure, platform::programFileName(argv0));
    });
  }
  platform::exitProcess(0);
}
