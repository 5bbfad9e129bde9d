#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/window/run_window.h"
#include "programs/lance/member_check.h"

// The design of a member's longitudinal bars: of every arrangement its diameters and the
// standard's prescriptions admit, the one of least steel that passes every combination,
// exactly, whatever search finds it.
//
// Candidates: each diameter φ of the list with nx ≥ 2 and ny ≥ 2, and its own d', which
// keeps the cover to the stirrup that the typed d' gives for the typed fi. Admissible:
// breaking no prescription of the detailing notes, As at most 4 % of Ac, and the clear
// gap held where every bar is lapped at one section; a wall-like section has none. The
// design is the first candidate that passes in this order: least As, compared exactly as
// bars · (10 · φ)², then fewer bars; among those still equal, the larger governing FS (by
// more than 1e-9 relative), then the smaller nx.

namespace sarvo::lance {

inline constexpr std::string_view kStartupDiameters = "10 12.5 16 20 25 32";
inline constexpr std::size_t kMostDiameters = 12;

// The diameters of a text (mm, in the user's separator), in the order typed without
// repeats, or the message of its rule: numbers from 5 to 40 with at most one decimal,
// split by blanks or semicolons, at most 12.
std::variant<std::vector<double>, std::string> ReadDiameters(std::string_view text, std::string_view separator);

struct Arrangement {
    double fi = 0;  // mm
    int nx = 0;
    int ny = 0;
    double dl = 0;  // cm

    int Bars() const { return 2 * nx + 2 * ny - 4; }
    // The steel's area in exact units: bars · (10 · φ)², φ read to a tenth of a millimetre.
    long long AreaKey() const;
    bool operator==(const Arrangement&) const = default;
};

// The d' of bars of diameter `fi` that keeps the cover to the stirrup that `typedDl`
// gives bars of `typedFi`: d' + (φ − fi) / 20 + (φt(φ) − φt(fi)) / 10, to the seven
// significant digits a box or a file shows it with.
double CoverKeepingDl(double typedDl, double typedFi, double fi);

// The member with the arrangement's bars.
MemberInput WithBars(const MemberInput& member, const Arrangement& a);

// The admissible candidates, ordered by AreaKey, then bars, then nx. `member` holds the
// typed d' and fi; `largestNSd` is the combinations' largest NSd after γn.
std::vector<Arrangement> Candidates(const MemberInput& member, std::span<const double> diameters, double largestNSd);

// Whether the section's larger side passes five times the smaller (18.5).
bool WallLike(const column::ColumnInput& section);

struct BarDesign {
    enum class Outcome { Designed, NonePasses, NoCandidate, WallLike, Cancelled };
    Outcome outcome = Outcome::NoCandidate;
    // The design, or where none passes the heaviest candidate; with the governing case of
    // the member's check under it.
    std::optional<Arrangement> arrangement;
    std::optional<Governing> governing;
    std::size_t candidates = 0;
    // The design's check of each combination, in their order: what its rows are written with.
    std::vector<CombinationCheck> checks;
};

// Designs the bars of `member` (the typed d' and fi in its section) under `combinations`.
// With `progress`, tells how far it has gone and stops (Cancelled) when asked to.
BarDesign DesignBars(const MemberInput& member, std::span<const Combination> combinations,
                     std::span<const double> diameters, window::WorkProgress* progress = nullptr);

}  // namespace sarvo::lance
