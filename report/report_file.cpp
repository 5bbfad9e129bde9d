#include "report/report_file.h"

#include <cstring>
#include <string>

#include "report/number_text.h"
#include "report/windows1252.h"

namespace sarvo {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;
constexpr char kLineEnd[] = "\r\n";

// A row label padded to a fixed size, so copying it is one move rather than a call.
struct PaddedLabel {
    char bytes[8];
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

// A value of a row: its label and how many decimals its pattern shows.
struct RowColumn {
    PaddedLabel label;
    float TableRow::*field;
    int decimals;
};

constexpr RowColumn kRowColumns[] = {
    {Pad("  x="), &TableRow::x, 1},        {Pad(" Rcd="), &TableRow::Rcd, 0},
    {Pad(" Eps1="), &TableRow::Eps1, 2},   {Pad(" Sgs1d="), &TableRow::Sgs1d, 1},
    {Pad(" Rs1d="), &TableRow::Rs1d, 0},   {Pad(" Eps2="), &TableRow::Eps2, 2},
    {Pad(" Sgs2d="), &TableRow::Sgs2d, 1}, {Pad(" Rs2d="), &TableRow::Rs2d, 0},
    {Pad(" NRd="), &TableRow::NRd, 0},     {Pad(" MRd="), &TableRow::MRd, 0},
    {Pad(" e="), &TableRow::e, 2},
};

// The spacing step between the pairs of a row: three blanks keep the row on one line.
constexpr std::string_view kPairSpacing = "   ";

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


char SeparatorByte(std::string_view utf8) {
    const std::optional<std::string> encoded = EncodeWindows1252(utf8);
    return encoded && encoded->size() == 1 ? encoded->front() : '.';
}

}  // namespace

ReportFile::ReportFile(std::string_view decimalSeparator)
    : separator_(SeparatorByte(decimalSeparator)), buffer_(kBufferSize) {}

ReportFile::~ReportFile() {
    if (file_ == nullptr) {
        return;
    }
    // The failure path: keep what was written before the error, and let go of the file.
    try {
        Flush();
    } catch (const ReportError&) {
    }
    std::fclose(file_);
}

void ReportFile::Open() {
    file_ = std::fopen(kFileName, "wb");
    if (file_ == nullptr) {
        throw ReportError("the report cannot be created");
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
        char text[kNumberTextCapacity + 3];
        char* end = WriteGeneral(text, input.*line.field, separator_);
        end = Put(end, " ");
        end = Put(end, kLineEnd);
        Append(text, static_cast<std::size_t>(end - text));
    }
    WriteText(" Resultados\r\n");
    char text[kNumberTextCapacity + 16];
    char* end = Put(text, "  Epyd=");
    end = WriteFixed(end, Epyd, 2, separator_);
    end = Put(end, kLineEnd);
    Append(text, static_cast<std::size_t>(end - text));
}

void ReportFile::WriteRow(const TableRow& row) {
    // Labels and digits are ASCII, the same in Windows-1252; the separator is encoded.
    char text[std::size(kRowColumns) * (kNumberTextCapacity + 16)];
    char* end = text;
    for (const RowColumn& column : kRowColumns) {
        if (end != text) {
            end = Put(end, kPairSpacing);
        }
        std::memcpy(end, column.label.bytes, sizeof column.label.bytes);
        end += column.label.size;
        end = WriteFixed(end, row.*column.field, column.decimals, separator_);
    }
    end = Put(end, kLineEnd);
    Append(text, static_cast<std::size_t>(end - text));
}

void ReportFile::Close() {
    Flush();
    std::FILE* file = file_;
    file_ = nullptr;
    if (std::fclose(file) != 0) {
        throw ReportError("the report cannot be closed");
    }
}

void ReportFile::WriteText(std::string_view utf8) {
    const std::optional<std::string> encoded = EncodeWindows1252(utf8);
    if (!encoded) {
        throw ReportError("text without a place in Windows-1252");
    }
    Append(encoded->data(), encoded->size());
}

void ReportFile::Append(const char* bytes, std::size_t size) {
    if (buffer_.size() - used_ < size) {
        Flush();
    }
    std::memcpy(buffer_.data() + used_, bytes, size);
    used_ += size;
}

void ReportFile::Flush() {
    const std::size_t size = used_;
    used_ = 0;  // what failed to reach the file is not tried again
    if (size != 0 && std::fwrite(buffer_.data(), 1, size, file_) != size) {
        throw ReportError("the report cannot be written");
    }
}

}  // namespace sarvo
