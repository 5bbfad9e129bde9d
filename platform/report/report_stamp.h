#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "platform/drawing/drawing.h"

// What a report and its picture say of where they come from: the family's version and
// the local time of "Calcular", as "13/12/2026 15:42".

namespace sarvo::report {

struct ReportStamp {
    std::string version;  // "2.0"
    std::string when;     // "dd/mm/aaaa hh:mm"
};

// The stamp of a calculation made at `time`, in the machine's local time zone.
ReportStamp StampAt(std::time_t time);

// The stamp of a calculation made now.
ReportStamp StampNow();

// A picture for a design report: `drawing` moved down under a band that names the
// program, the version and the time, "Sarvo Pilar - versão 2.0 - 13/12/2026 15:42".
drawing::Drawing StampedPicture(drawing::Drawing drawing, std::string_view program, const ReportStamp& stamp);

}  // namespace sarvo::report
