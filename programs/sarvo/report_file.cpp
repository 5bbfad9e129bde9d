#include "programs/sarvo/report_file.h"

#include <cstring>
#include <string>

#include "platform/encoding/windows1252.h"
#include "programs/sarvo/background_writer.h"
#include "programs/sarvo/number_writers.h"

namespace sarvo::resistance {

namespace {

// Large enough that a million-row table makes few hand-overs, small enough that memory
// stays flat; two of them take turns once the writer's thread runs.
constexpr std::size_t kBufferSize = std::size_t{1} << 18;
constexpr char kLineEnd[] = "\r\n";

// A row label, with the spacing step of the pair before it, padded to a fixed size so
// that copying it is one move rather than a call.
struct PaddedLabel {
    char bytes[16];
    std::size_t size;
};

constexpr PaddedLabel Pad(std::string_view label) {
    PaddedLabel padded{};
    for (std::size_t i = 0; i < label.size(); ++i) {
        padded.bytes[i] = label[i];
    }
    padded.size = label.size();
    return padded;
}

// The spacing step between the pairs of a row is three blanks, which keep the row on
// one line; it stands here in front of each label after the first.
constexpr PaddedLabel kX = Pad("  x=");
constexpr PaddedLabel kRcd = Pad("    Rcd=");
constexpr PaddedLabel kEps1 = Pad("    Eps1=");
constexpr PaddedLabel kSgs1d = Pad("    Sgs1d=");
constexpr PaddedLabel kRs1d = Pad("    Rs1d=");
constexpr PaddedLabel kEps2 = Pad("    Eps2=");
constexpr PaddedLabel kSgs2d = Pad("    Sgs2d=");
constexpr PaddedLabel kRs2d = Pad("    Rs2d=");
constexpr PaddedLabel kNRd = Pad("    NRd=");
constexpr PaddedLabel kMRd = Pad("    MRd=");
constexpr PaddedLabel kE = Pad("    e=");

// The longest row: eleven labels with their spacing, eleven values, the line end.
constexpr std::size_t kRowCapacity = 11 * (sizeof PaddedLabel::bytes + kNumberTextCapacity) + 2;

template <int Decimals>
char* Pair(char* out, const PaddedLabel& label, float value, char separator) {
    std::memcpy(out, label.bytes, sizeof label.bytes);
    return WriteFixed<Decimals>(out + label.size, value, separator);
}

struct EchoLine {
    std::string_view label;
    float DesignInput::*field;
};

constexpr EchoLine kEchoLines[] = {
    {"  bw(cm)=", &DesignInput::bw},     {"  h(cm)=", &DesignInput::h},
    {"  d'(cm)=", &DesignInput::dl},     {"  Dtx(cm)=", &DesignInput::Dtx},
    {"  fck(MPa)=", &DesignInput::fck},  {"  fyk(MPa)=", &DesignInput::fyk},
    {"  Gmc=", &DesignInput::Gmc},       {"  Gms=", &DesignInput::Gms},
    {"  As1(cm²)=", &DesignInput::As1},  {"  As2(cm²)=", &DesignInput::As2},
};

char* Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

char SeparatorByte(std::string_view utf8) { return encoding::EncodeWindows1252(encoding::ReportSeparator(utf8)).value().front(); }

}  // namespace

ReportFile::ReportFile(std::string_view decimalSeparator)
    : separator_(SeparatorByte(decimalSeparator)), buffer_(std::make_unique<char[]>(kBufferSize)) {}

ReportFile::~ReportFile() {
    if (file_ == nullptr) {
        return;
    }
    // The failure path: keep every whole line made before the error, end the writer's
    // thread, and let go of the file.
    try {
        WriteOut();
    } catch (const files::ReportError&) {
    }
    writer_.reset();
    std::fclose(file_);
}

void ReportFile::Open() {
    file_ = std::fopen(kFileName, "wb");
    if (file_ == nullptr) {
        throw files::ReportError("the report cannot be created");
    }
    std::setvbuf(file_, nullptr, _IONBF, 0);  // buffered here, in whole lines
    used_ = 0;
}

void ReportFile::WriteHeader(const DesignInput& input, float Epyd) {
    WriteText(" Programa Sarvo - Flexão Composta Normal Versão 2\r\n");
    WriteText(" Cálculo pela NBR-6118 Domínios 3 e 4\r\n");
    WriteText(" Unidades: F=kN L=cm Ep=%\r\n");
    WriteText(" Dados\r\n");
    for (const EchoLine& line : kEchoLines) {
        WriteText(line.label);
        char* end = WriteGeneral(Reserve(kNumberTextCapacity + 3), input.*line.field, separator_);
        end = Put(end, " ");
        Commit(Put(end, kLineEnd));
    }
    WriteText(" Resultados\r\n");
    char* end = Put(Reserve(kNumberTextCapacity + 16), "  Epyd=");
    end = WriteFixed<2>(end, Epyd, separator_);
    Commit(Put(end, kLineEnd));
}

void ReportFile::WriteRow(const TableRow& row) {
    // Labels and digits are ASCII, the same in Windows-1252; the separator is encoded.
    char* out = Reserve(kRowCapacity);
    out = Pair<1>(out, kX, row.x, separator_);
    out = Pair<0>(out, kRcd, row.Rcd, separator_);
    out = Pair<2>(out, kEps1, row.Eps1, separator_);
    out = Pair<1>(out, kSgs1d, row.Sgs1d, separator_);
    out = Pair<0>(out, kRs1d, row.Rs1d, separator_);
    out = Pair<2>(out, kEps2, row.Eps2, separator_);
    out = Pair<1>(out, kSgs2d, row.Sgs2d, separator_);
    out = Pair<0>(out, kRs2d, row.Rs2d, separator_);
    out = Pair<0>(out, kNRd, row.NRd, separator_);
    out = Pair<0>(out, kMRd, row.MRd, separator_);
    out = Pair<2>(out, kE, row.e, separator_);
    Commit(Put(out, kLineEnd));
}

void ReportFile::Close() {
    WriteOut();
    writer_.reset();
    std::FILE* file = file_;
    file_ = nullptr;
    if (std::fclose(file) != 0) {
        throw files::ReportError("the report cannot be closed");
    }
}

void ReportFile::WriteText(std::string_view utf8) {
    const std::optional<std::string> encoded = encoding::EncodeWindows1252(utf8);
    if (!encoded) {
        throw files::ReportError("text without a place in Windows-1252");
    }
    Commit(Put(Reserve(encoded->size()), *encoded));
}

char* ReportFile::Reserve(std::size_t size) {
    if (kBufferSize - used_ < size) {
        HandOverFullBuffer();
    }
    return buffer_.get() + used_;
}

void ReportFile::HandOverFullBuffer() {
    if (writer_ == nullptr) {
        // A table longer than one buffer: from here on the writing overlaps the making.
        // Should the thread not start, the buffer is still here for the failure path to
        // write out.
        writer_ = std::make_unique<BackgroundWriter>(file_, kBufferSize);
    }
    const std::size_t size = used_;
    used_ = 0;  // what failed to reach the file is not tried again
    buffer_ = writer_->Hand(std::move(buffer_), size);
}

void ReportFile::WriteOut() {
    const std::size_t size = used_;
    used_ = 0;
    if (writer_ != nullptr) {
        buffer_ = writer_->Hand(std::move(buffer_), size);
        writer_->Finish();
    } else if (size != 0 && std::fwrite(buffer_.get(), 1, size, file_) != size) {
        throw files::ReportError("the report cannot be written");
    }
}

}  // namespace sarvo::resistance
