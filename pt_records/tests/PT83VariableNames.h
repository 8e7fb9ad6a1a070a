// The names the PT-83 import gives the record's 100 calculation variables,
// by index. Shared by the record's tests and the tests that build whole
// results.
#pragma once

#include <string>
#include <vector>

namespace orv::test {

inline std::vector<std::string> PT83VariableNames() {
  std::vector<std::string> names;
  auto series = [&](const char* stem, int count) {
    for (int k = 1; k <= count; ++k) names.push_back(stem + std::to_string(k));
  };
  series("EP", 5);
  series("CEP", 5);
  series("CO", 5);
  series("FCO", 5);
  names.push_back("FI");
  series("C", 5);
  names.push_back("R");
  series("K", 5);
  names.push_back("FA");
  series("BL", 10);
  for (const char* n : {"S", "SMW", "SEQN", "S1", "S2", "TF", "TN", "TMW", "TEQN"}) names.push_back(n);
  series("PD", 10);
  series("PK", 5);
  for (const char* n : {"CAVE", "FV", "DV", "TM", "IP", "FP", "CONC"}) names.push_back(n);
  series("VT", 5);
  for (int k = 11; k <= 20; ++k) names.push_back("BL" + std::to_string(k));
  series("N", 5);
  for (const char* n : {"MW", "EQN", "DF", "DN", "DMW", "DEQN"}) names.push_back(n);
  return names;
}

}  // namespace orv::test
