#pragma once

#include <string>

// A 40 x 20 column of a building with eleven combinations, the eighth governing (its
// envelope): the table cannot show them all, and its picture has its labels close
// together. The boxes' texts in tab order, with a decimal point.

namespace sarvo::testing {

inline const std::string kBuildingColumnTexts[] = {
    "25", "500", "1.4", "1.15", "40", "20", "4", "16", "4", "2", "300", "300", "Curvatura aproximada", "10 12.5 16 20 25 32", "P7",
    "ELU1 800 2000 -1000 500 200\nELU2 900 1000 1000 0 0\nELU3 1000 0 0 0 0\nELU4 700 3000 1000 200 100\n"
    "ELU5 600 1500 -1500 300 -300\nELU6 1100 2500 500 0 0\nELU7 500 4000 -2000 100 0\n"
    "ELU8 1300 3500 2000 800 400\nELU9 400 1000 500 0 0\nELU10 300 500 -200 0 0\nELU11 200 100 100 0 0\n"};

}  // namespace sarvo::testing
