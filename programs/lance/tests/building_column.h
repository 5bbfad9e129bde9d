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

// The foot of a six-storey building's heaviest column, 60 x 20 with 28 bars of 10 mm,
// and its eleven combinations pasted from a spreadsheet, with long names: the envelope
// governs.
inline const std::string kSixStoreyColumnTexts[] = {
    "25", "500", "1.4", "1.15", "60", "20", "4", "10", "13", "3", "280", "280", "Curvatura aproximada",
    "10 12.5 16 20 25 32", "P2",
    "ELU1 G+Q\t1620\t864\t-648\t216\t-180\n"
    "ELU2 G+Q+0,6V+x\t1717.2\t6624\t4392\t216\t-180\n"
    "ELU3 G+Q+0,6V-x\t1522.8\t-4896\t-5688\t216\t-180\n"
    "ELU4 G+Q+0,6V+y\t1717.2\t864\t-648\t2136\t1500\n"
    "ELU5 G+Q+0,6V-y\t1522.8\t864\t-648\t-1704\t-1860\n"
    "ELU6 G+0,5Q+V+x\t1603.8\t10464\t7752\t216\t-180\n"
    "ELU7 G+0,5Q+V-x\t1312.2\t-8736\t-9048\t216\t-180\n"
    "ELU8 G+0,5Q+V+y\t1603.8\t864\t-648\t3416\t2620\n"
    "ELU9 G+0,5Q+V-y\t1312.2\t864\t-648\t-2984\t-2980\n"
    "ELU10 0,9G+V+x\t1158.3\t10464\t7752\t216\t-180\n"
    "ELU11 0,9G+V-x\t947.7\t-8736\t-9048\t216\t-180\n"};

}  // namespace sarvo::testing
