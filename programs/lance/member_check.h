#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/column/column_check.h"

// Sarvo Lance's column between two floors: its slenderness, the local second-order
// effects of each load combination by the standard-column methods, one direction at a
// time, and the check of every section that can govern (the top, the base, the
// intermediate section) and of the minimum envelope with second order, with Sarvo
// Pilar's check at N = NSd: one contour for all of a combination's sections.

namespace sarvo::lance {

enum class Method { Curvature, Stiffness };

struct MemberInput {
    column::ColumnInput section;
    double lex = 0;  // effective length of the bending of direction x (Mx, depth hx)
    double ley = 0;
    Method method = Method::Curvature;

    bool operator==(const MemberInput&) const = default;
};

// A combination as the frame gives it: NSd (compression positive) and the moments of
// the diagram at the two ends, in Sarvo Pilar's convention (the same sign at both ends
// is single curvature).
struct Combination {
    std::string name;
    double NSd = 0;
    double MxTop = 0;
    double MxBase = 0;
    double MyTop = 0;
    double MyBase = 0;

    bool operator==(const Combination&) const = default;
};

// One direction of one combination (NSd > 0).
struct DirectionEffects {
    double M1dMin = 0;
    double MA = 0;
    double MB = 0;
    double alphaB = 1;
    double lambda1 = 35;
    bool secondOrder = false;
    double nu = 0;                     // where second order is considered
    std::optional<double> curvature;   // 1/r, by the curvature method
    double M2d = 0;
    double MdTot = 0;                  // with MA's sign
    double intermediate = 0;           // the intermediate section's moment
    double envelope = 0;               // the minimum envelope's semi-axis, with second order
};

enum class SectionKind { Top, Base, Intermediate };

struct SectionCheck {
    SectionKind kind = SectionKind::Top;
    double Mx = 0;
    double My = 0;
    std::optional<double> FS;  // none where both moments are null (inside the range)
    std::optional<column::ContourPoint> resisting;
};

struct CombinationCheck {
    Combination factored;  // times γn
    column::AxialRange range = column::AxialRange::Inside;
    bool envelopeApplies = false;  // NSd > 0
    DirectionEffects x;
    DirectionEffects y;
    std::vector<SectionCheck> sections;  // Topo, Base, and the intermediate where it applies
    double Mxmin = 0;
    double Mymin = 0;
    double FSmin = 0;
    // The contour's point (in the quarter) where FSmín times the ellipse touches it.
    std::optional<column::ContourPoint> envelopeTouch;
    bool adequate = false;
};

// The moments of a section a combination checks, after γn and with second order.
struct CheckedMoments {
    double NSd = 0;
    double Mx = 0;
    double My = 0;
};

// The sections a combination checks (the top, the base, the intermediate where it is
// checked) by their forces alone, which do not depend on the bars.
std::vector<CheckedMoments> SectionsChecked(const MemberInput& member, double gammaN, const Combination& combination);

// A combination's least factor, of its sections' FS (in their order) and its FSmín, the
// first where they tie, and where it is: a section, or the envelope (none).
struct Weakest {
    std::optional<SectionKind> section;
    double factor = 0;
};

// None where the combination has no factor (NSd ≤ 0 and both ends' moments null).
std::optional<Weakest> WeakestOf(const CombinationCheck& c);

// Where a column is weakest: a combination's section, or its minimum envelope.
struct Governing {
    std::size_t combination = 0;
    std::optional<SectionKind> section;  // none: the envelope
    double factor = 0;
};

struct MemberCheck {
    double lambdaX = 0;
    double lambdaY = 0;
    double gammaN = 1;
    std::vector<CombinationCheck> combinations;
    std::optional<Governing> governing;  // none where nothing has a factor
    bool adequate = false;
};

// The combination's checks: with NSd ≤ 0 only the ends; with NSd beyond [Nt, Nc]
// every factor 0.
CombinationCheck CheckCombination(const column::ColumnSection& section, const MemberInput& member, double gammaN,
                                  const Combination& combination);

// The checks already made for one member, by combination: while the window follows the
// boxes, a changed line is the only combination checked again. Forgets them all when the
// member changes, and keeps at most a few thousand.
class CombinationMemo {
public:
    const CombinationCheck* Find(const MemberInput& member, const Combination& combination) const;
    void Keep(const MemberInput& member, const Combination& combination, const CombinationCheck& check);

private:
    using Key = std::tuple<std::string, double, double, double, double, double>;
    static Key KeyOf(const Combination& c) { return {c.name, c.NSd, c.MxTop, c.MxBase, c.MyTop, c.MyBase}; }

    std::optional<MemberInput> member_;
    std::map<Key, CombinationCheck> kept_;
};

MemberCheck CheckMember(const column::ColumnSection& section, const MemberInput& member,
                        std::span<const Combination> combinations, CombinationMemo* memo = nullptr);

}  // namespace sarvo::lance
