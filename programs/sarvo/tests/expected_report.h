/*
 * Holds the expected text of the report for the start-up inputs, which the report tests compare
 * line for line. Each piece takes the decimal separator, so one set of expectations serves both
 * the point and the comma runs. The header is given as Windows-1252 bytes through escapes, and
 * only the first and last table rows are given.
 */
#pragma once

#include <string>
#include <vector>

namespace sarvo::testing {

// The 16 header lines of the report of the start-up inputs, in Windows-1252.
inline std::vector<std::string> StartupHeader(char separator) {
    // A one-character string, spliced only where a decimal separator stands. Whole values such as
    // "20" carry none.
    const std::string s(1, separator);
    return {
        " Programa Sarvo - Flex\xE3o Composta Normal Vers\xE3o 2",
        " C\xE1lculo pela NBR-6118 Dom\xEDnios 3 e 4",
        " Unidades: F=kN L=cm Ep=%",
        " Dados",
        "  bw(cm)= 20 ",
        "  h(cm)= 40 ",
        "  d'(cm)= 5 ",
        "  Dtx(cm)= 0" + s + "1 ",
        "  fck(MPa)= 20 ",
        "  fyk(MPa)= 500 ",
        "  Gmc= 1" + s + "4 ",
        "  Gms= 1" + s + "15 ",
        "  As1(cm\xB2)= 2" + s + "5 ",
        "  As2(cm\xB2)= 2" + s + "5 ",
        " Resultados",
        "  Epyd=0" + s + "21",
    };
}

inline std::string StartupFirstRow(char separator) {
    const std::string s(1, separator);
    // Fields are separated by four spaces, and each column keeps its own count of decimals: x has
    // 1, Eps 2, Sgs 1, e 2, and the forces and moments have none.
    return "  x=9" + s + "1    Rcd=177    Eps1=0" + s + "16    Sgs1d=33" + s + "1    Rs1d=83    Eps2=1" + s +
           "00    Sgs2d=43" + s + "5    Rs2d=109    NRd=151    MRd=5765    e=38" + s + "20";
}

inline std::string StartupLastRow(char separator) {
    const std::string s(1, separator);
    return "  x=34" + s + "9    Rcd=678    Eps1=0" + s + "30    Sgs1d=43" + s + "5    Rs1d=109    Eps2=0" + s +
           "00    Sgs2d=0" + s + "2    Rs2d=1    NRd=786    MRd=5734    e=7" + s + "29";
}

}  // namespace sarvo::testing
