// Trips of routes up to a little beyond the longest that the short-route scan
// takes in registers (and beyond the longest that its pass a vector at a time
// takes), valid and with one mistake of each kind at the places
// where the scan hands over to the block scans (the first routes, the middle,
// the last): every scan form and every split into reads gives the verdict and
// the details of the independent model of the examination.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fuzz/reference_examination.h"
#include "reading/every_split.h"
#include "reading/io_code.h"
#include "reading/memory_file.h"
#include "scan/scan_forms.h"
#include "support/task_builder.h"
#include "support/verdict_comparison.h"
#include "verification/examine_output.h"

namespace {

constexpr std::int32_t kTransfers = 40;
// Reads that end inside a route and its space, at a register's edge and past
// it, as well as the usual sizes.
constexpr std::size_t kBlockSizes[] = {1, 7, 16, 17, 33, 100, 65536};

// An allowed change of `route`, chosen by `kind`: a digit moved by one, two
// digits swapped, all but the first reversed, or none.
void allowedChange(std::string& route, int kind, std::mt19937& random) {
  std::size_t j = random() % route.size();
  switch (kind % 4) {
    case 0: {
      char& c = route[j];
      c = c == '9' || (c != '0' && random() % 2 == 0) ? static_cast<char>(c - 1)
                                                      : static_cast<char>(c + 1);
      if (route[0] == '0') route[0] = '1';
      break;
    }
    case 1:  // the first digit stays, so that no route begins with 0
      if (route.size() > 2) std::swap(route[1 + j % (route.size() - 1)], route[route.size() - 1]);
      break;
    case 2:
      std::reverse(route.begin() + 1, route.end());
      break;
    default:
      break;
  }
}

std::vector<std::string> validTrip(std::size_t k, std::mt19937& random) {
  std::string route(k, '1');
  for (char& c : route) c = static_cast<char>('1' + random() % 9);
  std::vector<std::string> routes = {route};
  for (std::int32_t t = 0; t < kTransfers; ++t) {
    allowedChange(route, static_cast<int>(random() % 4), random);
    routes.push_back(route);
  }
  return routes;
}

std::string outputOf(const std::vector<std::string>& routes) {
  std::string line2 = routes.front();
  for (std::size_t r = 1; r < routes.size(); ++r) line2 += " " + routes[r];
  return std::to_string(routes.size() - 1) + "\r\n" + line2 + "\r\n";
}

// Where line 2 of outputOf(routes) holds character `at` of route `r`.
std::size_t offsetOf(std::size_t k, std::size_t r, std::size_t at) {
  return std::to_string(kTransfers).size() + 2 + r * (k + 1) + at;
}

// The outputs of one trip: as it is, and with each mistake at each place.
std::vector<std::string> variants(const std::vector<std::string>& routes) {
  const std::size_t k = routes.front().size();
  const std::string valid = outputOf(routes);
  std::vector<std::string> outputs = {valid};
  for (std::size_t r : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{17},
                        std::size_t{kTransfers - 1}, std::size_t{kTransfers}}) {
    // A leading zero.
    std::vector<std::string> changed = routes;
    changed[r][0] = '0';
    outputs.push_back(outputOf(changed));
    // A transfer that is neither one unit nor a rearrangement: one digit
    // moved by two, two digits moved by one each, a swap and a step.
    for (int kind = 0; kind < 3; ++kind) {
      changed = routes;
      std::string& route = changed[r];
      std::size_t last = k - 1;
      auto step = [](char c) { return c == '9' ? '8' : static_cast<char>(c + 1); };
      if (kind == 0) route[last] = route[last] <= '7' ? step(step(route[last])) : '5';
      if (kind == 1 && k > 1) {
        route[last] = step(route[last]);
        route[0] = step(route[0]);
      }
      if (kind == 2 && k > 2) {
        std::swap(route[1], route[2]);
        route[last] = step(route[last]);
      }
      outputs.push_back(outputOf(changed));
    }
    // A byte that is no digit at the first and the last place of the route,
    // and a wrong byte where its space stands.
    for (std::size_t at : {std::size_t{0}, k - 1, k}) {
      for (char bad : {'/', ':', ' ', 'a', '\x80', '\r', '\n', '\x1a'}) {
        std::string output = valid;
        std::size_t offset = offsetOf(k, r, at);
        if (offset + 2 >= output.size()) continue;  // the line break itself
        output[offset] = bad;
        outputs.push_back(output);
      }
    }
    // A digit too many or too few in the route.
    std::size_t start = offsetOf(k, r, 0);
    outputs.push_back(valid.substr(0, start) + "1" + valid.substr(start));
    outputs.push_back(valid.substr(0, start) + valid.substr(start + 1));
  }
  return outputs;
}

TEST(ShortRoutesTest, EveryFormAndSplitGivesTheModelsVerdict) {
  std::mt19937 random(11);
  const ExaminationRules ruleSets[] = {{}, {.lineFeedEndsTrip = true, .examineOtherCount = true}};
  for (std::size_t k : {1u,  2u,  3u,  4u,  11u, 15u,  16u,  17u,  20u,  31u,  32u, 33u,
                        48u, 49u, 63u, 64u, 65u, 100u, 254u, 255u, 300u, 400u, 401u}) {
    std::vector<std::string> routes = validTrip(k, random);
    TaskInput task = makeTask(static_cast<std::int32_t>(k), {routes.front()}, {routes.back()});
    for (const std::string& output : variants(routes)) {
      for (const ExaminationRules& rules : ruleSets) {
        const Verdict expected = reference::examine(output, task, kTransfers, rules);
        forEverySplit(
            [&](std::size_t block) {
              TextFile file;
              openMemory(file, output, block);
              Verdict verdict = examineOutput(file, task, kTransfers, rules);
              EXPECT_TRUE(sameVerdict(verdict, expected))
                  << "K " << k << ": " << describeVerdict(verdict) << ", expected "
                  << describeVerdict(expected) << "\n"
                  << output;
            },
            kBlockSizes);
      }
    }
  }
}

// Transfers between routes of one digit count that the packed digit counts
// of the short-route scan would take for rearrangements if a count could
// reach the weight of its pair's odd digit: 17 of one even digit weigh as
// much as one of the odd digit after it at a weight of 17 (right for one
// register, too small for two), 9 at a weight of 9, 30, 62, 126 and 254 at
// weights of 30, 62, 126 and 254 (routes of 31, 63, 127 and 255 digits in
// one, two, four and eight registers of 32 bytes), with the digits paired
// from 0 and from 1; beyond
// 254 digits, where the counts of a pair and of its odd digits are summed
// apart, a change between the two digits of a pair. Each stands amid
// rearrangements, which are allowed, so that the scan reaches it.
struct CountCase {
  const char* name;
  std::string from;
  std::string to;
  VerdictKind kind;
};

TEST(ShortRoutesTest, DigitCountsAreNotMistakenAcrossPairs) {
  const std::string ones14(14, '1');
  const std::string ones6(6, '1');
  const std::string ones125(125, '1');
  const CountCase cases[] = {
      {"four registers, 33 of a digit", std::string(33, '2') + "5" + std::string(29, '1'),
       std::string(1, '3') + std::string(33, '4') + std::string(29, '1'),
       VerdictKind::WrongTransfer},
      {"254 digits, 128 of a digit", std::string(128, '2') + "5" + ones125,
       std::string(1, '3') + std::string(128, '4') + ones125, VerdictKind::WrongTransfer},
      {"300 digits, 128 of a digit", std::string(128, '2') + "5" + std::string(171, '1'),
       std::string(1, '3') + std::string(128, '4') + std::string(171, '1'),
       VerdictKind::WrongTransfer},
      {"300 digits, two odd digits made even in their pair",
       std::string(150, '2') + std::string(150, '5'),
       std::string(150, '2') + "44" + std::string(148, '5'), VerdictKind::WrongTransfer},
      {"300 digits, rearranged", std::string(150, '2') + std::string(150, '5'),
       std::string(150, '5') + std::string(150, '2'), VerdictKind::Accepted},
      {"254 digits, rearranged", std::string(128, '2') + "5" + ones125,
       ones125 + "5" + std::string(128, '2'), VerdictKind::Accepted},
      {"two registers, 17 of a digit", std::string(17, '2') + "5" + ones14,
       std::string(1, '3') + std::string(17, '4') + ones14, VerdictKind::WrongTransfer},
      {"two registers, rearranged", std::string(17, '2') + "5" + ones14,
       ones14 + "5" + std::string(17, '2'), VerdictKind::Accepted},
      {"one register of 32 bytes, 30 of a digit", std::string(30, '2') + "5",
       "3" + std::string(30, '4'), VerdictKind::WrongTransfer},
      {"one register of 32 bytes, rearranged", std::string(30, '2') + "5",
       "5" + std::string(30, '2'), VerdictKind::Accepted},
      {"one register of 32 bytes, 30 of a digit paired from 1", std::string(30, '1') + "4",
       "2" + std::string(30, '3'), VerdictKind::WrongTransfer},
      {"two registers of 32 bytes, 62 of a digit", std::string(62, '2') + "5",
       "3" + std::string(62, '4'), VerdictKind::WrongTransfer},
      {"two registers of 32 bytes, 62 of a digit paired from 1", std::string(62, '1') + "4",
       "2" + std::string(62, '3'), VerdictKind::WrongTransfer},
      {"two registers of 32 bytes, rearranged", std::string(62, '1') + "4",
       "4" + std::string(62, '1'), VerdictKind::Accepted},
      {"four registers of 32 bytes, 126 of a digit paired from 1", std::string(126, '1') + "4",
       "2" + std::string(126, '3'), VerdictKind::WrongTransfer},
      {"four registers of 32 bytes, rearranged", std::string(126, '1') + "4",
       "4" + std::string(126, '1'), VerdictKind::Accepted},
      {"eight registers of 32 bytes, 254 of a digit paired from 1", std::string(254, '1') + "4",
       "2" + std::string(254, '3'), VerdictKind::WrongTransfer},
      {"eight registers of 32 bytes, rearranged", std::string(254, '1') + "4",
       "4" + std::string(254, '1'), VerdictKind::Accepted},
      {"one register, 9 of a digit", std::string(9, '2') + "5" + ones6,
       std::string(1, '3') + std::string(9, '4') + ones6, VerdictKind::WrongTransfer},
      {"one register, rearranged", std::string(9, '2') + "5" + ones6,
       ones6 + "5" + std::string(9, '2'), VerdictKind::Accepted},
  };
  for (const CountCase& c : cases) {
    // from, its rearrangement and back, then the transfer, then on.
    std::string rearranged(c.from.rbegin(), c.from.rend());
    std::vector<std::string> routes = {c.from, rearranged, c.from, c.from, c.to, c.to, c.to};
    const std::int32_t transfers = static_cast<std::int32_t>(routes.size() - 1);
    TaskInput task =
        makeTask(static_cast<std::int32_t>(c.from.size()), {routes.front()}, {routes.back()});
    std::string output = std::to_string(transfers) + "\r\n" + routes.front();
    for (std::size_t r = 1; r < routes.size(); ++r) output += " " + routes[r];
    output += "\r\n";
    const Verdict expected = reference::examine(output, task, transfers, {});
    EXPECT_EQ(expected.kind, c.kind) << c.name;
    forEverySplit(
        [&](std::size_t block) {
          TextFile file;
          openMemory(file, output, block);
          Verdict verdict = examineOutput(file, task, transfers, {});
          EXPECT_TRUE(sameVerdict(verdict, expected)) << c.name << ": " << describeVerdict(verdict)
                                                      << ", expected " << describeVerdict(expected);
        },
        kBlockSizes);
  }
}

// The model's own verdicts on the valid trips, so that the comparison above
// cannot pass on a model that judges nothing.
TEST(ShortRoutesTest, TheValidTripsAreAccepted) {
  std::mt19937 random(11);
  for (std::size_t k : {1u, 2u, 11u, 16u, 32u}) {
    std::vector<std::string> routes = validTrip(k, random);
    TaskInput task = makeTask(static_cast<std::int32_t>(k), {routes.front()}, {routes.back()});
    EXPECT_EQ(reference::examine(outputOf(routes), task, kTransfers, {}).kind,
              VerdictKind::Accepted)
        << k;
  }
}

}  // namespace
