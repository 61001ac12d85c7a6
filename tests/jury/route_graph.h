// Every route of K digits without a leading 0 as a graph of allowed transfers,
// searched breadth first: the least counts that the jury's solver must match.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

class RouteGraph {
 public:
  explicit RouteGraph(int digits) : digits_(digits) {
    std::int64_t first = 1;
    for (int j = 1; j < digits; ++j) first *= 10;
    for (std::int64_t number = first; number < first * 10; ++number) {
      std::string route = std::to_string(number);
      std::string sorted = route;
      std::sort(sorted.begin(), sorted.end());
      auto [it, added] = classOf_.try_emplace(sorted, classes_.size());
      if (added) classes_.emplace_back();
      classes_[it->second].push_back(index(route));
      routeClass_.push_back(it->second);
    }
  }

  std::string route(std::size_t node) const {
    return std::to_string(static_cast<std::int64_t>(node) + first());
  }
  std::size_t index(const std::string& route) const {
    return static_cast<std::size_t>(std::stoll(route)) - static_cast<std::size_t>(first());
  }
  std::size_t size() const { return routeClass_.size(); }

  // The least number of transfers from any of `sources` to each route. A
  // rearrangement reaches the whole class of routes with the same digits.
  std::vector<int> distancesFrom(const std::vector<std::size_t>& sources) const {
    std::vector<int> distance(size(), -1);
    std::vector<bool> classDone(classes_.size(), false);
    std::deque<std::size_t> queue;
    for (std::size_t s : sources) {
      if (distance[s] < 0) distance[s] = 0, queue.push_back(s);
    }
    auto reach = [&](std::size_t node, int d) {
      if (distance[node] >= 0) return;
      distance[node] = d;
      queue.push_back(node);
    };
    while (!queue.empty()) {
      std::size_t node = queue.front();
      queue.pop_front();
      int d = distance[node] + 1;
      std::string r = route(node);
      for (std::size_t j = 0; j < r.size(); ++j) {
        for (int step : {-1, 1}) {
          std::string next = r;
          next[j] = static_cast<char>(next[j] + step);
          if (next[j] < '0' || next[j] > '9' || next[0] == '0') continue;
          reach(index(next), d);
        }
      }
      if (classDone[routeClass_[node]]) continue;
      classDone[routeClass_[node]] = true;
      for (std::size_t other : classes_[routeClass_[node]]) reach(other, d);
    }
    return distance;
  }

 private:
  std::int64_t first() const {
    std::int64_t f = 1;
    for (int j = 1; j < digits_; ++j) f *= 10;
    return f;
  }

  int digits_;
  std::map<std::string, std::size_t> classOf_;
  std::vector<std::vector<std::size_t>> classes_;
  std::vector<std::size_t> routeClass_;
};
