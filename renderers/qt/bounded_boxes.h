#pragma once

#include <functional>
#include <string>

#include <QPlainTextEdit>
#include <QValidator>

#include "platform/window/window_description.h"

// Boxes that take only what the window can hold. Qt lays out a line of text whole, so a
// pasted line of a megabyte would keep the window busy for minutes: a description's
// BoxLimits refuse it, with a message, before it gets in.

namespace sarvo::qt {

// What a refusal shows: the message, in a warning box over the window.
using RefusalMessage = std::function<void(const std::string&)>;

// A box of many lines. A paste from an empty clipboard, or from one whose owner has gone
// (which Debian 12's Qt 6.4 crashes on), pastes nothing.
class LinesBox : public QPlainTextEdit {
public:
    LinesBox(const QString& text, window::BoxLimits limits, RefusalMessage refuse, QWidget* parent);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    window::BoxLimits limits_;
    RefusalMessage refuse_;
};

// A box of one line's length, kept within the limit: a longer text (typed or pasted) is
// refused as invalid, and the message shown once the edit is over.
class LengthValidator : public QValidator {
public:
    LengthValidator(window::BoxLimits limits, RefusalMessage refuse, QObject* parent);
    State validate(QString& input, int& position) const override;

private:
    window::BoxLimits limits_;
    RefusalMessage refuse_;
};

}  // namespace sarvo::qt
