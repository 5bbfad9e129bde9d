#pragma once

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/drawing/drawing.h"
#include "platform/window/window_description.h"
#include "renderers/qt/picture_box.h"
#include "renderers/qt/program_window.h"

// A program's Qt window for its tests: its message boxes answered at once, as a user
// pressing OK would, and noted; its widgets found by their design names; its picture read.

namespace sarvo::testing {

// What a message box showed, read off the box itself.
struct AnsweredBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    std::vector<QString> buttons;
    Qt::TextFormat format;
};

class QtWindowFixture {
public:
    QtWindowFixture(const window::WindowDescription& description, std::string decimalSeparator)
        : window(description, std::move(decimalSeparator)) {
        window.SetMessagePresenter([this](QMessageBox& box) {
            std::vector<QString> buttons;
            for (QAbstractButton* button : box.buttons()) {
                buttons.push_back(button->text());
            }
            answered.push_back({box.windowTitle(), box.text(), box.icon(), buttons, box.textFormat()});
        });
    }

    template <typename T>
    T* Find(const char* name) {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QLineEdit* Box(const char* name) { return Find<QLineEdit>(name); }

    const drawing::Drawing& Picture() { return Find<qt::PictureBox>("Picture1")->drawing(); }

    // Whether the picture shows this very text.
    bool PictureShows(const std::string& text) {
        for (const drawing::Primitive& p : Picture().primitives) {
            if (p.text == text) {
                return true;
            }
        }
        return false;
    }

    qt::ProgramWindow window;
    std::vector<AnsweredBox> answered;
};

}  // namespace sarvo::testing
