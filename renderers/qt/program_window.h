#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>
#include <string>

#include <QMainWindow>

#include "renderers/qt/user_locale.h"
#include "platform/window/run_window.h"
#include "platform/window/window_description.h"

class QLineEdit;
class QMessageBox;

namespace sarvo::qt {

class PictureBox;

// A program's only window, rendered from its description: the frame with the labelled
// input boxes, the picture and the menu bar with "Calcular", "Ajuda" and "Sair". It is
// what the calculation run reads its texts from and shows its messages over.
class ProgramWindow : public QMainWindow, public window::RunWindow {
public:
    // Shows a prepared message box and returns when it is dismissed. The default
    // runs it modally; tests answer it instead.
    using MessagePresenter = std::function<void(QMessageBox&)>;

    // `decimalSeparator` is the user's, in UTF-8: the start-up texts show it, and the
    // run reads and writes numbers with it.
    explicit ProgramWindow(const window::WindowDescription& description, std::string decimalSeparator = UserDecimalSeparator(),
                           QWidget* parent = nullptr);

    using window::RunWindow::ReadFieldText;
    std::string ReadFieldText(int input) override;
    void TypeFieldText(int input, const std::string& text) override;
    void TypeFieldTexts(std::span<const std::pair<int, std::string>> typed) override;
    window::PictureRoom PictureRoomGiven() const override;
    void ShowMessage(const std::string& text, window::MessageIcon icon,
                     const std::optional<std::string>& title = std::nullopt) override;
    bool RunLongWork(const std::string& text, const std::function<void(window::WorkProgress&)>& work) override;

    void SetMessagePresenter(MessagePresenter presenter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildInputFrame();
    QWidget* CreateBox(const window::InputDesign& input, QWidget* frame);
    // Shows a box's refusal of a text too long for it.
    std::function<void(const std::string&)> RefusalShown();
    void BuildMenus();
    void AddMenuCommand(QWidget* menu, const window::MenuDesign& item);
    void OnMenuCommand(window::MenuCommand command);
    void Redraw();
    // A window that grows: its frame, boxes of many lines and picture take the room the
    // client area has beyond its designed size.
    void Grow();

    const window::WindowDescription& description_;
    std::string decimalSeparator_;
    std::vector<QWidget*> boxes_;  // in the order of the description's inputs
    PictureBox* picture_ = nullptr;
    QWidget* frame_ = nullptr;
    MessagePresenter presenter_;
    // While several boxes are typed as one step, the picture waits for the last.
    bool typing_ = false;
    // The boxes last typed as one step: each with the text it had and the text typed.
    struct TypedBox {
        QLineEdit* box;
        QString before;
        QString typed;
    };
    std::vector<TypedBox> typedTogether_;
};

}  // namespace sarvo::qt
