/*
 * Scans a batch's input once, before any row is checked. InputSource gives the file from its start
 * as often as needed: it opens a plain file again and holds any other in memory. ScanInput refuses
 * UTF-16, finds the delimiter and reads the header's columns. It then walks every record, checks
 * its limits, notes a repeated header in another order, gathers a tab file's number evidence and
 * counts elements. Only at the end does it fix the encoding and the decimal mark in the dialect.
 * CheckOutputs keeps the outputs apart from the input and from each other.
 */
#include "programs/lance/batch/batch_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unordered_set>

#include "platform/encoding/utf8.h"
#include "platform/files/whole_file.h"
#include "programs/lance/batch/batch_rows.h"

namespace sarvo::lance {

namespace {

std::filesystem::path PathOf(const std::string& utf8) {
    // Built from a u8string, the path's bytes are read as UTF-8 on every platform, whatever the
    // system's code page.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The columns whose numbers settle a tab file's decimal mark.
void AddNumbers(const CsvRecord& record, const FileColumns& columns, MarkEvidence& evidence) {
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        if (columns.at[c] && IsNumberColumn(static_cast<Column>(c))) {
            evidence.Add(record.Field(*columns.at[c]));
        }
    }
    if (columns.bitolas) {
        std::string_view list = record.Field(*columns.bitolas);
        while (!list.empty()) {
            // Example: "10 12,5;16" gives "10", "12,5" and "16"; the empty piece that two
            // separators in a row leave is no number and adds nothing.
            const std::size_t end = std::min(list.find_first_of(" \t;"), list.size());
            evidence.Add(list.substr(0, end));
            list.remove_prefix(std::min(end + 1, list.size()));
        }
    }
}

// Whether a repeated header names the columns a row needs where the first one does.
bool SameOrder(const CsvRecord& record, const FileColumns& first, const ScanOptions& options, bool utf8) {
    const std::vector<Column> optional = OptionalColumns(options.designing);
    const auto read = ReadColumns(record, optional, options.written, utf8);
    const FileColumns* columns = std::get_if<FileColumns>(&read);
    // A header that reads but puts a column elsewhere, or gains or loses Pavimento or Bitolas, is
    // not in the same order.
    return columns != nullptr && columns->count == first.count && columns->at == first.at &&
           columns->pavimento == first.pavimento && columns->bitolas == first.bitolas;
}

}  // namespace

InputSource::InputSource(std::string path) : path_(std::move(path)) {
    // A plain file is opened again on each Open, and nothing of it is held.
    if (files::IsPlainFile(path_)) {
        return;
    }
    // Anything else that opens (a pipe, a FIFO, a device) is read now, once.
    std::ifstream in(PathOf(path_), std::ios::binary);
    if (!in) {
        throw BatchFailure{"Não foi possível ler " + path_ + "."};
    }
    // A pipe or a device gives its bytes once: they are kept for every reading.
    auto bytes = std::make_shared<std::string>();
    char buffer[1 << 16];
    // A short last read fails the stream but still counts its bytes in gcount, so the loop appends
    // them before it stops.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes->append(buffer, static_cast<std::size_t>(in.gcount()));
        // The check comes after each append, so at most one buffer past the limit is held before
        // the refusal.
        if (bytes->size() > kLargestStreamedInput) {
            throw BatchFailure{path_ + " não é um arquivo comum e passa de 16 MiB, o que se lê dele de uma vez: "
                                       "grave-o num arquivo e dê o nome do arquivo."};
        }
    }
    if (in.bad()) {
        throw BatchFailure{"Não foi possível ler " + path_ + "."};
    }
    // Copies of the source share these bytes, and each Open reads them from the start.
    bytes_ = std::move(bytes);
}

std::unique_ptr<std::istream> InputSource::Open() const {
    if (bytes_) {
        // The string stream holds its own copy of the bytes, so several can be open at once.
        return std::make_unique<std::istringstream>(*bytes_, std::ios::binary);
    }
    auto in = std::make_unique<std::ifstream>(PathOf(path_), std::ios::binary);
    if (!*in) {
        throw BatchFailure{"Não foi possível ler " + path_ + "."};
    }
    return in;
}

std::optional<std::uintmax_t> InputSource::Size() const {
    if (bytes_) {
        return bytes_->size();
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(PathOf(path_), error);
    // A size that cannot be had is none, not zero.
    return error ? std::nullopt : std::optional(size);
}

std::string RecordProblemText(const std::string& input, const CsvReader& reader) {
    const std::string line = input + ": a linha " + std::to_string(reader.Line());
    switch (reader.Problem()) {
        case CsvProblem::TooLong:
            return line + " passa de " + std::to_string(kLongestRecord) + " bytes.";
        case CsvProblem::TooManyFields:
            return line + " tem mais de " + std::to_string(kMostFields) + " campos.";
        case CsvProblem::OpenQuote:
            return line + " abre aspas que o arquivo não fecha.";
        case CsvProblem::None:
            break;
    }
    // With no limit broken, the message is the general one.
    return "Não foi possível ler " + input + ".";
}

InputFile ScanInput(const InputSource& input, const ScanOptions& options) {
    const std::string& name = input.Path();
    const std::unique_ptr<std::istream> in = input.Open();
    const std::string start = [&] {
        char bytes[2] = {};
        in->read(bytes, 2);
        const std::string read(bytes, static_cast<std::size_t>(in->gcount()));
        // A file shorter than two bytes leaves the stream failed at its end: clear() is needed
        // before seekg can go back to the start for the delimiter's search.
        in->clear();
        in->seekg(0);
        return read;
    }();
    const std::string utf16 = name + " está em UTF-16: salve a planilha como CSV UTF-8 ou como CSV (separado por vírgulas).";
    // Either byte order mark of UTF-16 refuses the file.
    if (start == "\xFF\xFE" || start == "\xFE\xFF") {
        throw BatchFailure{utf16};
    }
    InputFile file;
    Dialect& d = file.dialect;
    d = DialectOf(FindDelimiter(*in, kLongestRecord));
    CsvReader reader(*in, d.delimiter, kRecordLimits);
    if (!reader.Next(file.header)) {
        if (reader.Problem() != CsvProblem::None) {
            throw BatchFailure{RecordProblemText(name, reader)};
        }
        // The stream's bad bit tells a read error from an empty file.
        throw BatchFailure{in->bad() ? "Não foi possível ler " + name + "." : name + ": arquivo vazio."};
    }
    if (file.header.raw.find('\0') != std::string::npos) {
        throw BatchFailure{utf16};  // without its mark, UTF-16's Latin letters each have a zero byte
    }
    // A file with UTF-8's mark is UTF-8, whatever a byte in it says; else it is UTF-8
    // where every byte is, and Windows-1252 where some byte is not.
    const bool mark = file.header.raw.starts_with(kUtf8Mark);
    // The header alone decides how the column names are read; a later record can still make d.utf8
    // false.
    bool utf8 = encoding::IsValidUtf8(file.header.raw);
    const std::vector<Column> optional = OptionalColumns(options.designing);
    auto read = ReadColumns(file.header, optional, options.written, mark || utf8);
    if (const std::string* wrong = std::get_if<std::string>(&read)) {
        throw BatchFailure{name + ": " + *wrong};
    }
    file.columns = std::move(std::get<FileColumns>(read));
    MarkEvidence evidence;
    std::unordered_set<std::string> elements;
    CsvRecord record;
    while (reader.NextRaw(record)) {
        // Once one record is not valid UTF-8, the whole file is taken as Windows-1252, unless it
        // has UTF-8's mark.
        utf8 = utf8 && encoding::IsValidUtf8(record.raw);
        // Blank lines are neither counted in rows nor split.
        if (record.raw.empty()) {
            continue;
        }
        ++file.rows;
        // Most rows need no fields here: those that cannot be a header, where the
        // numbers settle nothing and no element is gathered.
        const bool header = !file.reorderedHeader && MayLookLikeHeader(record.raw);
        // A row that cannot be a header, in a file with no tab and no gathering, is not split,
        // because its fields would serve nothing here.
        if (!header && !d.tab && !options.gathering) {
            continue;
        }
        if (!reader.Split(record)) {
            // A record Split cannot take stops the scan, and its problem is thrown just below.
            break;
        }
        // Only the first header in another order is kept, and ReadRow refuses every row after it.
        if (header && LooksLikeHeader(record) &&
            !SameOrder(record, file.columns, options, mark || utf8)) {
            file.reorderedHeader = record.line;
        }
        if (d.tab) {
            AddNumbers(record, file.columns, evidence);
        }
        if (options.gathering) {
            const ElementKey key = ElementOf(record, file.columns, true);
            // The NUL between the names keeps "A" on "B1" apart from "AB" on "1".
            elements.insert(key.elemento + '\0' + key.pavimento);
            if (elements.size() > kMostElements) {
                throw BatchFailure{name + ": mais de " + std::to_string(kMostElements) + " elementos."};
            }
        }
    }
    if (reader.Problem() != CsvProblem::None) {
        throw BatchFailure{RecordProblemText(name, reader)};
    }
    if (in->bad()) {
        throw BatchFailure{"Não foi possível ler " + name + "."};
    }
    // The encoding and a tab file's decimal mark are set only once every record has been seen.
    d.utf8 = mark || utf8;
    Settle(d, evidence);
    return file;
}

void CheckOutputs(const std::string& input, const std::string& output, const std::optional<std::string>& summary) {
    // A missing summary is a null pointer and is passed over.
    for (const std::string* path : {&output, summary ? &*summary : nullptr}) {
        if (path == nullptr) {
            continue;
        }
        if (files::SameDestination(input, *path)) {
            throw BatchFailure{*path + " é o próprio arquivo de entrada."};
        }
        std::error_code error;
        // With the error code, a path whose state cannot be had (one that is not there yet) counts
        // as no folder.
        if (std::filesystem::is_directory(PathOf(*path), error)) {
            throw BatchFailure{*path + " é uma pasta."};
        }
    }
    if (summary && files::SameDestination(output, *summary)) {
        throw BatchFailure{*summary + " e " + output + " são o mesmo arquivo."};
    }
}

void Progress::Done(std::size_t count) const {
    if (Shown()) {
        // The carriage return writes each count over the last one, on the same line.
        console_.error(std::string(1, '\r').append(std::to_string(count)).append(" ").append(what_));
    }
}

void Progress::End() const {
    if (Shown()) {
        console_.error("\n");
    }
}

bool Progress::Shown() const {
    // Nothing is shown in the first second, so a short run leaves the terminal untouched, and End
    // then writes no line end either.
    return console_.errorIsTerminal && std::chrono::steady_clock::now() - start_ > std::chrono::seconds(1);
}

}  // namespace sarvo::lance
