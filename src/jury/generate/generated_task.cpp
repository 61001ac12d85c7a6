/*
 * Turns a generated task into its text and measures its pairs of routes. measure() fills one
 * PairMeasure per home and school and then the least count, from which best() selects; both lists
 * of a task must be non-empty.
 */
#include "jury/generate/generated_task.h"

#include <algorithm>

#include "jury/digit_profile.h"

namespace generate {

// K is the length of the first home route, so the routes are expected to share that length.
std::string taskText(const GeneratedTask& task) {
  std::string text = std::to_string(task.homes.front().size()) + " " +
                     std::to_string(task.homes.size()) + " " + std::to_string(task.schools.size()) +
                     "\n";
  for (const auto* list : {&task.homes, &task.schools}) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      if (i > 0) text += ' ';
      text += (*list)[i];
    }
    text += '\n';
  }
  return text;
}

std::vector<PairMeasure> TaskMeasures::best() const {
  std::vector<PairMeasure> result;
  for (const PairMeasure& pair : pairs) {
    if (pair.count == least) result.push_back(pair);
  }
  return result;
}

// A pair's count is h or h + 1, so `least` is either this value or one more.
std::int64_t TaskMeasures::leastH() const {
  std::int64_t result = pairs.front().h;
  for (const PairMeasure& pair : pairs) result = std::min(result, pair.h);
  return result;
}

TaskMeasures measure(const GeneratedTask& task) {
  // Built once here, as each school's profile is used again for every home route.
  std::vector<DigitProfile> schoolProfiles;
  for (const std::string& route : task.schools) schoolProfiles.push_back(profileOf(route));
  TaskMeasures measures;
  for (std::size_t a = 0; a < task.homes.size(); ++a) {
    DigitProfile home = profileOf(task.homes[a]);
    for (std::size_t b = 0; b < task.schools.size(); ++b) {
      PairMeasure pair;
      pair.home = a;
      pair.school = b;
      pair.h = profileDistance(home, schoolProfiles[b]);
      // Reads as many digits from the school route as the home route has.
      pair.d = static_cast<std::int64_t>(
          digitDifferenceSum(task.homes[a].data(), task.schools[b].data(), task.homes[a].size()));
      // With h = 4, a pair with d = 4 counts 4, while one with d = 6 counts 5.
      pair.count = pair.inPlace() ? pair.d : pair.h + 1;
      measures.pairs.push_back(pair);
    }
  }
  measures.least = measures.pairs.front().count;
  for (const PairMeasure& pair : measures.pairs)
    measures.least = std::min(measures.least, pair.count);
  return measures;
}

}  // namespace generate
