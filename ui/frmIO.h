#pragma once

#include <functional>
#include <map>

#include <QMainWindow>

#include "calc/run_window.h"
#include "ui/locale_regional_settings.h"

class QLineEdit;
class QMessageBox;

namespace sarvo {

// The program's only window: the ten input boxes, the diagram of the section model
// and the menu bar with "Calcular", "Ajuda" and "Sair". It is what the calculation
// run reads its texts from and shows its messages over.
class frmIO : public QMainWindow, public RunWindow {
public:
    // Shows a prepared message box and returns when it is dismissed. The default
    // runs it modally; tests answer it instead.
    using MessagePresenter = std::function<void(QMessageBox&)>;

    // The title of a message box that has none of its own.
    static constexpr const char* kApplicationTitle = "Mibor";

    explicit frmIO(QWidget* parent = nullptr);

    std::string ReadFieldText(TextBox box) override;
    void ShowMessage(const std::string& text, MessageIcon icon,
                     const std::optional<std::string>& title = std::nullopt) override;

    void SetMessagePresenter(MessagePresenter presenter);

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildInputFrame();
    void BuildMenus();
    void mnuRun_Click();

    std::map<TextBox, QLineEdit*> boxes_;
    LocaleRegionalSettings regional_;
    MessagePresenter presenter_;
};

}  // namespace sarvo
