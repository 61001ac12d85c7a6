// Runs code on each form of the block scans that the build has and this
// processor runs (the table of scan/scan_form.h).
#pragma once

#include <vector>

#include "scan/scan_form.h"

inline std::vector<ScanForm> scanForms() {
  std::vector<ScanForm> forms;
  for (const ScanFormRow& row : kScanForms) {
    if (row.kernels != nullptr && row.runsHere()) forms.push_back(row.form);
  }
  return forms;
}

inline const char* scanFormName(ScanForm form) {
  if (form == ScanForm::Chosen) form = chosenScanForm();
  for (const ScanFormRow& row : kScanForms) {
    if (row.form == form) return row.name;
  }
  return "?";
}

// Switches the program to one form for the life of the object.
class UsingScanForm {
 public:
  explicit UsingScanForm(ScanForm path) : saved_(scanForm) { scanForm = path; }
  ~UsingScanForm() { scanForm = saved_; }
  UsingScanForm(const UsingScanForm&) = delete;
  UsingScanForm& operator=(const UsingScanForm&) = delete;

 private:
  ScanForm saved_;
};
