// Lone carriage returns between the bytes of line 2, in the shapes that break
// a trip most: one after every byte, one after every route, runs of them after
// every digit, some at random places. They are dropped from the line, and every
// verdict and detail (a fault's byte offset counts them) is the independent
// model's, under every scan form and every split into reads, on lines long
// enough to be taken in several stretches.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "fuzz/reference_examination.h"
#include "reading/every_split.h"
#include "reading/memory_file.h"
#include "support/task_builder.h"
#include "support/verdict_comparison.h"
#include "verification/examine_output.h"

namespace {

enum class Shape { AfterEveryByte, AfterEveryRoute, RunsAfterDigits, RandomPlaces };

const Shape kShapes[] = {Shape::AfterEveryByte, Shape::AfterEveryRoute, Shape::RunsAfterDigits,
                         Shape::RandomPlaces};

// `line` with lone carriage returns spread over it in `shape`; the last byte
// of the line is followed by them too, before the line break.
std::string spread(const std::string& line, Shape shape, std::mt19937& random) {
  std::string out;
  for (std::size_t j = 0; j < line.size(); ++j) {
    out += line[j];
    bool routeEnds = j + 1 == line.size() || line[j + 1] == ' ';
    bool digit = line[j] >= '0' && line[j] <= '9';
    switch (shape) {
      case Shape::AfterEveryByte:
        out += '\r';
        break;
      case Shape::AfterEveryRoute:
        if (routeEnds) out += '\r';
        break;
      case Shape::RunsAfterDigits:
        if (digit) out.append(1 + random() % 3, '\r');
        break;
      case Shape::RandomPlaces:
        if (random() % 3 == 0) out.append(1 + random() % 2, '\r');
        break;
    }
  }
  return out;
}

// A trip of `transfers` rearrangements of a random route of `k` digits.
std::vector<std::string> validTrip(std::size_t k, std::size_t transfers, std::mt19937& random) {
  std::string route(k, '1');
  for (char& c : route) c = static_cast<char>('1' + random() % 9);
  std::vector<std::string> routes = {route};
  for (std::size_t t = 0; t < transfers; ++t) {
    std::shuffle(route.begin(), route.end(), random);
    routes.push_back(route);
  }
  return routes;
}

// Line 2 of the trip as it is, and with one mistake of each kind: a letter,
// a digit too few or too many, a doubled space, a disallowed transfer at the
// end, a leading zero in the second route.
std::vector<std::string> lines(const std::vector<std::string>& routes) {
  std::string valid = routes.front();
  for (std::size_t r = 1; r < routes.size(); ++r) valid += " " + routes[r];
  std::vector<std::string> out(7, valid);
  out[1][valid.size() / 2] = 'x';
  out[2].pop_back();
  out[3] += '5';
  out[4].insert(routes.front().size(), 1, ' ');
  out[5].back() = out[5].back() <= '7' ? static_cast<char>(out[5].back() + 2) : '1';
  out[6][routes.front().size() + 1] = '0';
  return out;
}

void expectTheModelsVerdicts(std::size_t k, std::size_t transfers) {
  std::mt19937 random(static_cast<std::uint32_t>(k * 1000 + transfers));
  std::vector<std::string> routes = validTrip(k, transfers, random);
  TaskInput task = makeTask(static_cast<std::int32_t>(k), {routes.front()}, {routes.back()});
  const ExaminationRules ruleSets[] = {{}, {.lineFeedEndsTrip = true, .examineOtherCount = true}};
  const std::int32_t n = static_cast<std::int32_t>(transfers);
  std::vector<std::string> variants = lines(routes);
  for (Shape shape : kShapes) {
    for (std::size_t v = 0; v < variants.size(); ++v) {
      std::string line = spread(variants[v], shape, random);
      for (const char* lineBreak : {"\r\n", "\n"}) {
        std::string output = std::to_string(n) + "\r\n" + line + lineBreak;
        for (const ExaminationRules& rules : ruleSets) {
          const Verdict expected = reference::examine(output, task, n, rules);
          if (v == 0 && (rules.lineFeedEndsTrip || lineBreak[0] == '\r')) {
            EXPECT_EQ(expected.kind, VerdictKind::Accepted) << "the model, shape " << int(shape);
          }
          forEverySplit([&](std::size_t block) {
            TextFile file;
            openMemory(file, output, block);
            Verdict verdict = examineOutput(file, task, n, rules);
            EXPECT_TRUE(sameVerdict(verdict, expected))
                << "K " << k << ", shape " << int(shape) << ", variant " << v << ": "
                << describeVerdict(verdict) << ", expected " << describeVerdict(expected);
          });
        }
      }
    }
  }
}

TEST(LoneCarriageReturnsTest, ShortRoutesGiveTheModelsVerdicts) {
  for (std::size_t k : {1u, 2u, 16u, 17u}) {
    expectTheModelsVerdicts(k, 30);
  }
}

TEST(LoneCarriageReturnsTest, LongRoutesGiveTheModelsVerdicts) {
  for (std::size_t k : {40u, 70u}) {
    expectTheModelsVerdicts(k, 12);
  }
}

// A line of some 24 KB once broken by carriage returns: taken in several
// stretches of a read block, with mistakes behind each stretch's edge.
TEST(LoneCarriageReturnsTest, ALongLineGivesTheModelsVerdicts) {
  expectTheModelsVerdicts(16, 700);
}

}  // namespace
