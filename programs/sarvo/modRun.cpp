#include "programs/sarvo/modRun.h"

#include <array>
#include <exception>
#include <utility>

#include "platform/section_sweep/calculation_error.h"
#include "platform/section_sweep/design_values.h"
#include "platform/section_sweep/sweep.h"
#include "programs/sarvo/report_file.h"
#include "programs/sarvo/sarvo_window.h"
#include "programs/sarvo/single_reading.h"

namespace sarvo::resistance::modRun {

namespace {

using namespace section_sweep;

// The boxes in the order the run reads them, with the field each one fills.
using frmIO::SarvoBox;
constexpr std::array<std::pair<SarvoBox, float DesignInput::*>, 10> kFields{{
    {SarvoBox::txtbw, &DesignInput::bw},
    {SarvoBox::txth, &DesignInput::h},
    {SarvoBox::txtdl, &DesignInput::dl},
    {SarvoBox::txtDtx, &DesignInput::Dtx},
    {SarvoBox::txtfckMPa, &DesignInput::fck},
    {SarvoBox::txtfykMPa, &DesignInput::fyk},
    {SarvoBox::txtGmc, &DesignInput::Gmc},
    {SarvoBox::txtGms, &DesignInput::Gms},
    {SarvoBox::txtAs1, &DesignInput::As1},
    {SarvoBox::txtAs2, &DesignInput::As2},
}};

// A field that is empty, not a number, or beyond the single-precision range.
struct InputError : CalculationError {
    using CalculationError::CalculationError;
};

float ReadField(window::RunWindow& window, std::string_view decimalSeparator, SarvoBox box) {
    const std::optional<float> number = ReadSingle(window.ReadFieldText(box), decimalSeparator);
    if (!number) {
        throw InputError("a field is empty, not a number or beyond the single-precision range");
    }
    return *number;
}

void Calculate(window::RunWindow& window, std::string_view decimalSeparator) {
    DesignInput input;
    for (const auto& [box, field] : kFields) {
        input.*field = ReadField(window, decimalSeparator, box);
    }
    const DesignValues values = DeriveDesignValues(input);
    if (IncrementTooSmallToReachDepth(input, values)) {
        // It would fail only after a table of millions of rows had replaced the report.
        throw ArithmeticError("Dtx too small for x to reach d in single precision");
    }

    // Closed by its destructor on the failure path too, so the next run can open it.
    ReportFile report(decimalSeparator);
    report.Open();
    report.WriteHeader(input, values.Epyd);
    SweepNeutralAxis(input, values, [&report](const TableRow& row) { report.WriteRow(row); });
    report.Close();
}

}  // namespace

void RunCalculation(window::RunWindow& window, std::string_view decimalSeparator) {
    try {
        Calculate(window, decimalSeparator);
    } catch (const std::exception&) {
        window.ShowMessage(kFailureMessage, window::MessageIcon::Critical);
        return;
    }
    window.ShowMessage(kSuccessMessage, window::MessageIcon::Information);
}

}  // namespace sarvo::resistance::modRun
