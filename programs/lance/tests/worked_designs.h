#pragma once

#include <string>
#include <vector>

#include "programs/lance/lance_window.h"

// The worked designs D1 to D8 as a user types them into the window: the boxes' texts in
// tab order with a decimal point, and what Dimensionar gives (d', fi, nx, ny, with a
// decimal point), or nothing where no arrangement passes.

namespace sarvo::testing {

struct WorkedDesign {
    std::vector<std::string> texts;
    std::string dl, fi, nx, ny;  // all empty: no design

    // What Dimensionar types into the box `b` (one of d', fi, nx and ny).
    const std::string& Designed(lance::Box b) const {
        return b == lance::Box::dl ? dl : b == lance::Box::fi ? fi : b == lance::Box::nx ? nx : ny;
    }
};

inline const std::string kStartupLoads = "ELU1 1200 3000 -1500 6000 2000\nELU2 900 1000 1000 0 0\nELU3 1500 0 0 0 0\n";
inline const std::string kCurvature = "Curvatura aproximada";
inline const std::string kKappa = "Rigidez kapa aproximada";
inline const std::string kDiameters = "10 12.5 16 20 25 32";

inline const WorkedDesign kWorkedDesigns[] = {
    {{"25", "500", "1.4", "1.15", "20", "50", "4", "16", "2", "2", "280", "280", kCurvature, kDiameters, "D1", kStartupLoads},
     "4", "16", "2", "5"},
    {{"25", "500", "1.4", "1.15", "20", "50", "4", "16", "2", "2", "280", "280", kKappa, kDiameters, "D2", kStartupLoads},
     "4.2", "20", "2", "3"},
    {{"30", "500", "1.4", "1.15", "20", "40", "4", "16", "2", "2", "400", "400", kCurvature, kDiameters, "D3",
      "C1 840 2000 2000 0 0\nC2 840 0 0 7000 -3500\n"},
     "3.825", "12.5", "2", "4"},
    {{"60", "500", "1.4", "1.15", "30", "30", "4.5", "20", "2", "2", "650", "650", kKappa, kDiameters, "D4",
      "C1 2500 5000 2500 -3000 -3000\n"},
     "", "", "", ""},
    {{"25", "500", "1.4", "1.15", "18", "50", "4", "16", "2", "2", "280", "280", kCurvature, kDiameters, "D5",
      "C1 1200 3000 -1500 6000 2000\n"},
     "4", "16", "2", "5"},
    {{"25", "500", "1.4", "1.15", "20", "20", "4", "16", "2", "2", "280", "280", kCurvature, kDiameters, "D6",
      "C1 1000 3000 0 0 0\n"},
     "", "", "", ""},
    {{"25", "500", "1.4", "1.15", "20", "50", "4", "16", "2", "2", "280", "280", kCurvature, "16 20", "D7", kStartupLoads},
     "4", "16", "2", "5"},
    {{"25", "500", "1.4", "1.15", "30", "30", "4", "16", "2", "2", "300", "300", kCurvature, kDiameters, "D8",
      "C1 -300 2000 1000 0 0\nC2 800 1500 -1500 1500 -1500\n"},
     "4.2", "20", "2", "2"},
};

// The text with the decimal separator in place of the point.
inline std::string WithSeparator(std::string text, const std::string& separator) {
    for (char& c : text) {
        if (c == '.') {
            c = separator[0];
        }
    }
    return text;
}

}  // namespace sarvo::testing
