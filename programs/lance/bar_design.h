#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/window/run_window.h"
#include "programs/lance/bar_steel.h"
#include "programs/lance/member_check.h"

// The design of a member's longitudinal bars: of every arrangement its diameters and the
// standard's prescriptions admit, the one of least steel bought that passes every
// combination, exactly, whatever search finds it.
//
// Candidates: each diameter φ of the list with nx ≥ 2 and ny ≥ 2 (nx = ny in a square
// section), and its own d', which keeps the cover to the stirrup that the typed d' gives
// for the typed fi. Admissible: breaking no prescription of the detailing notes, As at
// most 4 % of Ac, and the clear gap held where every bar is lapped at one section; a
// wall-like section has none. The design is the first candidate that passes in this
// order: the least steel bought per metre (bars, stirrups and ties: BarSteel), equal
// within 1e-9 relative; then the least As, compared exactly as bars · (10 · φ)²; then
// fewer bars; among those still equal, the larger governing FS (by more than 1e-9
// relative), then the smaller nx.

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

// An arrangement with the steel it takes.
struct Candidate {
    Arrangement arrangement;
    BarSteel steel;
};

// The d' of bars of diameter `fi` that keeps the cover to the stirrup that `typedDl`
// gives bars of `typedFi`: d' + (φ − fi) / 20 + (φt(φ) − φt(fi)) / 10, φt the stirrup
// sold, to the seven significant digits a box or a file shows it with.
double CoverKeepingDl(double typedDl, double typedFi, double fi);

// The member with the arrangement's bars.
MemberInput WithBars(const MemberInput& member, const Arrangement& a);

// Whether two candidates stand in that order: steel, As, bars, nx (the governing FS,
// which ranks candidates equal in all but nx, is the design's to weigh).
bool SteelOrder(const Candidate& a, const Candidate& b);

// Whether two candidates are equal in the order but for FS and nx.
bool SameRank(const Candidate& a, const Candidate& b);

// The admissible candidates, in SteelOrder. `member` holds the typed d' and fi;
// `largestNSd` is the combinations' largest NSd after γn; `lapped`, bars lapped at a
// floor (a storey of a column line), leaves out diameters over 32 mm (9.5.2).
std::vector<Candidate> Candidates(const MemberInput& member, std::span<const double> diameters, double largestNSd,
                                  bool lapped = false);

// Whether the section's larger side passes five times the smaller (18.5).
bool WallLike(const column::ColumnInput& section);

// What a candidate's check gives: whether it passes, where it is weakest, and, where it
// passes or was checked whole, each combination's check.
struct Trial {
    bool passes = false;
    std::optional<Governing> governing;
    std::vector<CombinationCheck> checks;
};

// A member's candidates, each checked when a design asks for it and once only: a check
// stops at the first failing combination, starting with the one that failed the
// candidate checked before, unless the candidate's governing FS is asked for.
class CandidateChecks {
public:
    CandidateChecks(const MemberInput& member, std::vector<Combination> combinations, std::vector<Candidate> candidates);

    std::size_t size() const { return candidates_.size(); }
    const Candidate& operator[](std::size_t i) const { return candidates_[i]; }
    const MemberInput& member() const { return member_; }
    std::span<const Combination> combinations() const { return combinations_; }

    bool Passes(std::size_t i);
    // Whether candidate i has been checked, and whether it failed, as far as is known.
    bool Known(std::size_t i) const { return passes_[i].has_value(); }
    bool Failed(std::size_t i) const { return passes_[i] && !*passes_[i]; }
    // The candidate checked whole: its governing case and every combination's check.
    const Trial& Whole(std::size_t i);

    // The design: the first passing candidate in the order, the governing FS and nx
    // ranking those equal in the rest; none where none passes. With `progress`, tells how
    // far it has gone and stops (none) when asked to.
    std::optional<std::size_t> FirstPassing(window::WorkProgress* progress = nullptr);

    // The next `count` passing candidates after `after`, in the order.
    std::vector<std::size_t> PassingAfter(std::size_t after, std::size_t count);

    // The heaviest candidate: the most steel, then the largest As, fewer bars, the larger
    // governing FS and the smaller nx.
    std::size_t Heaviest();

    std::size_t Checked() const { return checked_; }

private:
    Trial Check(std::size_t i, bool whole);
    // The candidates from `i` on that rank with it.
    std::size_t EndOfRank(std::size_t i) const;

    MemberInput member_;
    std::vector<Combination> combinations_;
    std::vector<Candidate> candidates_;
    double gammaN_ = 1;
    std::size_t firstToTry_ = 0;
    std::vector<std::optional<bool>> passes_;
    std::vector<std::optional<Trial>> whole_;
    std::size_t checked_ = 0;
};

// What governs a design: the resistance where some lighter admissible candidate fails a
// combination; else the first prescription, in the order of this enum, that the
// arrangement just lighter than the design breaks.
enum class Governs { Resistance, LeastSteel, Spacing, LeastDiameter };

struct BarDesign {
    enum class Outcome { Designed, NonePasses, NoCandidate, WallLike, Cancelled };
    Outcome outcome = Outcome::NoCandidate;
    // The design, or where none passes the heaviest candidate; with the governing case of
    // the member's check under it.
    std::optional<Candidate> design;
    std::optional<Governing> governing;
    std::size_t candidates = 0;
    Governs governs = Governs::Resistance;
    // The design's check of each combination, in their order: what its rows are written with.
    std::vector<CombinationCheck> checks;
    // The next passing candidates in the order, with their governing FS, where asked for.
    std::vector<std::pair<Candidate, double>> options;
};

// Designs the bars of `member` (the typed d' and fi in its section) under `combinations`.
// `options`: how many of the next passing candidates to name. With `progress`, tells how
// far it has gone and stops (Cancelled) when asked to.
BarDesign DesignBars(const MemberInput& member, std::span<const Combination> combinations,
                     std::span<const double> diameters, std::size_t options = 0,
                     window::WorkProgress* progress = nullptr);

// What governs the design `design` of the candidates, as DesignBars says it.
Governs WhatGoverns(const CandidateChecks& checks, std::size_t design, std::span<const double> diameters,
                    double largestNSd);

// The combinations' largest NSd, after γn.
double LargestNSd(const MemberInput& member, std::span<const Combination> combinations);

}  // namespace sarvo::lance
