// The task's two route lists as the examination asks them: whether a list
// holds a route. The examination asks only of the trip's first and last
// routes, so a list need not be held in memory to be asked.
#pragma once

#include <cstdint>
#include <string_view>

#include "reading/task_files.h"

class RouteLists {
 public:
  // The routes asked of are digits of the task's digit count.
  virtual bool homeHolds(std::string_view route) const = 0;
  virtual bool schoolHolds(std::string_view route) const = 0;

 protected:
  ~RouteLists() = default;
};

// The lists of a task input read whole, as the verifier reads them.
class HeldRouteLists final : public RouteLists {
 public:
  explicit HeldRouteLists(const TaskInput& task) : task_(task) {}
  bool homeHolds(std::string_view route) const override;
  bool schoolHolds(std::string_view route) const override;

 private:
  const TaskInput& task_;
};
