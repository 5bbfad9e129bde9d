/*
 * Keeps text within a description's BoxLimits before Qt lays it out. LinesBox checks a paste
 * against the whole text the paste would leave in the box. LengthValidator checks every edit of a
 * one-line box. Both ask window::BoxLimitMessage for a refusal message. When one comes back, the
 * text is not taken and the message goes to the RefusalMessage callback instead.
 */
#include "renderers/qt/bounded_boxes.h"

#include <optional>
#include <utility>

#include <QMimeData>
#include <QTextCursor>
#include <QTimer>

namespace sarvo::qt {

namespace {

// A view over the QString's own UTF-16 buffer, sized in code units; it is valid only while that
// string lives unchanged.
std::u16string_view Utf16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// A null source, or one without text, counts as holding nothing to paste.
bool HoldsText(const QMimeData* source) { return source != nullptr && source->hasText(); }

}  // namespace

LinesBox::LinesBox(const QString& text, window::BoxLimits limits, RefusalMessage refuse, QWidget* parent)
    : QPlainTextEdit(text, parent), limits_(limits), refuse_(std::move(refuse)) {}

bool LinesBox::canInsertFromMimeData(const QMimeData* source) const {
    return HoldsText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void LinesBox::insertFromMimeData(const QMimeData* source) {
    if (!HoldsText(source)) {
        return;
    }
    // The box's text as the paste would leave it, the selection replaced.
    const QTextCursor cursor = textCursor();
    QString after = toPlainText();
    // The selection is replaced by the pasted text: "abcdef" with 2 to 4 selected and "XY" pasted
    // gives "abXYef". With no selection, start equals end and the paste is inserted at the cursor.
    after.replace(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), source->text());
    if (const std::optional<std::string> refused = window::BoxLimitMessage(Utf16(after), limits_, true)) {
        refuse_(*refused);
        return;
    }
    // The base class pastes only once no refusal message came back.
    QPlainTextEdit::insertFromMimeData(source);
}

LengthValidator::LengthValidator(window::BoxLimits limits, RefusalMessage refuse, QObject* parent)
    : QValidator(parent), limits_(limits), refuse_(std::move(refuse)) {}

QValidator::State LengthValidator::validate(QString& input, int&) const {
    std::optional<std::string> refused = window::BoxLimitMessage(Utf16(input), limits_, false);
    if (!refused) {
        return Acceptable;
    }
    // A modal box inside the edit would run while the box is mid-change: it waits.
    QTimer::singleShot(0, parent(), [refuse = refuse_, message = std::move(*refused)] { refuse(message); });
    // Invalid makes the line edit reject the change, so its previous text stays.
    return Invalid;
}

}  // namespace sarvo::qt
