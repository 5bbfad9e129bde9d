/*
 * Builds the stamp a report carries, the family's version and the local time as dd/mm/yyyy hh:mm,
 * and puts it on a picture. StampNow hands the current time to StampAt, and StampedPicture writes
 * that stamp in a band it opens above the drawing.
 */
#include "platform/report/report_stamp.h"

#include <mutex>
#include <utility>

namespace sarvo::report {

namespace {

// Keeps only the last two decimal digits, zero-padded, so a value of 5 gives "05".
std::string TwoDigits(int value) { return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)}; }

}  // namespace

ReportStamp StampAt(std::time_t time) {
    // std::localtime shares one buffer; the lock keeps two calculations apart.
    static std::mutex lock;
    std::tm local{};
    {
        const std::lock_guard<std::mutex> held(lock);
        if (const std::tm* found = std::localtime(&time)) {
            local = *found;
        }
    }
    const std::string when = TwoDigits(local.tm_mday) + "/" + TwoDigits(local.tm_mon + 1) + "/" +
                             std::to_string(local.tm_year + 1900) + " " + TwoDigits(local.tm_hour) + ":" +
                             TwoDigits(local.tm_min);
    return {SARVO_VERSION, when};
}

ReportStamp StampNow() { return StampAt(std::time(nullptr)); }

drawing::Drawing StampedPicture(drawing::Drawing drawing, std::string_view program, const ReportStamp& stamp) {
    // Every point moves down by the band's height and the drawing grows by as much, freeing its
    // top 24 units for the title.
    constexpr double kBand = 24;
    for (drawing::Primitive& primitive : drawing.primitives) {
        primitive.from.y += kBand;
        primitive.to.y += kBand;
        for (drawing::Point& point : primitive.points) {
            point.y += kBand;
        }
    }
    drawing.height += kBand;
    drawing::Primitive title{drawing::Shape::Text, {0, 0, 0}, {8, 16}, {8, 16}, 12,
                            std::string(program) + " - versão " + stamp.version + " - " + stamp.when};
    title.face = drawing::TextFace::Sans;
    drawing.primitives.insert(drawing.primitives.begin(), std::move(title));
    return drawing;
}

}  // namespace sarvo::report
