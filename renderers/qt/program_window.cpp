#include "renderers/qt/program_window.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <thread>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScrollArea>
#include <QScrollBar>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QScreen>
#include <QTimer>

#include "renderers/qt/bounded_boxes.h"
#include "renderers/qt/picture_box.h"
#include "renderers/qt/twips.h"
#include "platform/window/window_growth.h"

namespace sarvo::qt {

namespace {

QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The face of the design first, then the nearest that a Linux desktop has.
QFont DesignFont(const window::FontDesign& design, QFont::StyleHint hint) {
    QFont font;
    QStringList families{ToQt(design.face)};
    for (const std::string_view standIn : design.standIns) {
        families << ToQt(standIn);
    }
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPointSizeF(design.points);
    return font;
}

QFont MonospacedFont() {
    QFont font = DesignFont(window::kInputFont, QFont::Monospace);
    // The labels are as wide as their captions in the design's face, whose digits
    // advance 0.55 em; a wider face is narrowed to that so no caption is cut.
    constexpr double kDesignAdvance = 0.55;
    const double advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    const double target = kDesignAdvance * QFontInfo(font).pixelSize();
    if (advance > target) {
        font.setStretch(static_cast<int>(100 * target / advance));
    }
    return font;
}

QFont FrameCaptionFont() {
    return DesignFont(window::kFrameFont, QFont::SansSerif);
}

void PaintInMenuColour(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QApplication::palette("QMenu").color(QPalette::Window));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Back to the normal cursor, however many waits were set.
void RestoreCursor() {
    while (QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
    }
}

QMessageBox::Icon BoxIcon(window::MessageIcon icon) {
    switch (icon) {
    case window::MessageIcon::Information:
        return QMessageBox::Information;
    case window::MessageIcon::Warning:
        return QMessageBox::Warning;
    case window::MessageIcon::Critical:
        return QMessageBox::Critical;
    case window::MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A text taller than the screen's work area scrolls inside the box, which stays the
// family's message box (OK, Enter, Esc) and fits the screen. Its paragraphs wrap to the
// box's width.
void FitToScreen(QMessageBox& box, const QScreen* screen) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (label == nullptr || grid == nullptr || screen == nullptr) {
        return;
    }
    const QRect work = screen->availableGeometry();
    const int width = std::min(label->sizeHint().width(), work.width() / 2);
    label->setWordWrap(true);
    // Room for the title bar, the button row and the margins.
    const int room = work.height() - 200;
    if (label->heightForWidth(width) <= room) {
        return;
    }
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* area = new QScrollArea(&box);
    area->setObjectName(QStringLiteral("messageScroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(label);
    area->setFixedSize(width + area->verticalScrollBar()->sizeHint().width(), room);
    grid->addWidget(area, row, column, rows, columns);
}

}  // namespace

ProgramWindow::ProgramWindow(const window::WindowDescription& description, std::string decimalSeparator, QWidget* parent)
    : QMainWindow(parent),
      description_(description),
      decimalSeparator_(std::move(decimalSeparator)),
      presenter_([](QMessageBox& box) { box.exec(); }) {
    setObjectName(ToQt(description_.name));
    setWindowTitle(ToQt(description_.caption));
    setWindowIcon(QIcon(QStringLiteral(":/images/") + ToQt(description_.icon)));
    // Sizable, with a minimise button, and a maximise button where the window grows.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   (description_.grows ? Qt::WindowMaximizeButtonHint : Qt::WindowType(0)));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    PaintInMenuColour(client);
    setCentralWidget(client);  // no layout: the controls keep their places when resized

    BuildInputFrame();
    picture_ = new PictureBox(client);
    picture_->setObjectName(ToQt(description_.picture.name));
    picture_->setGeometry(TwipsRect(description_.picture.place));
    picture_->setAccessibleName(ToQt(description_.picture.accessibleName));
    Redraw();
    BuildMenus();

    // The client area below the menu bar, centred on the screen.
    resize(Twips(description_.clientWidth), Twips(description_.clientHeight) + menuBar()->sizeHint().height());
    if (description_.grows) {
        setMinimumSize(size());
    }
    if (const QScreen* screen = QApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    boxes_.front()->setFocus();
}

void ProgramWindow::changeEvent(QEvent* event) {
    // A window that does not grow asks the window manager for no maximise button; one that
    // offers it anyway (or a double click on the title) is undone here.
    if (!description_.grows && event->type() == QEvent::WindowStateChange &&
        windowState().testFlag(Qt::WindowMaximized)) {
        setWindowState(windowState() & ~Qt::WindowMaximized);
    }
    QMainWindow::changeEvent(event);
}

void ProgramWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Grow();
}

void ProgramWindow::Grow() {
    if (!description_.grows || frame_ == nullptr || picture_ == nullptr) {
        return;
    }
    const window::Growth growth =
        window::GrowthOf(description_, centralWidget()->width(), centralWidget()->height(),
                         Twips(description_.clientWidth), Twips(description_.clientHeight));
    QRect frame = TwipsRect(description_.frame.place);
    frame.setSize(frame.size() + QSize(growth.toFrame, growth.taller));
    frame_->setGeometry(frame);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (window::GrowsWithWindow(description_.inputs[i])) {
            QRect box = TwipsRect(description_.inputs[i].boxPlace);
            box.setSize(box.size() + QSize(growth.toFrame, growth.taller));
            boxes_[i]->setGeometry(box);
        }
    }
    QRect picture = TwipsRect(description_.picture.place);
    picture.translate(growth.toFrame, 0);
    picture.setSize(picture.size() + QSize(growth.toPicture, growth.taller));
    const bool resized = picture.size() != picture_->size();
    picture_->setGeometry(picture);
    if (resized && description_.pictureFollowsBoxes) {
        Redraw();  // drawn for the room it now has
    }
}

window::PictureRoom ProgramWindow::PictureRoomGiven() const {
    if (picture_ == nullptr) {
        return {};
    }
    return {static_cast<double>(picture_->width()), static_cast<double>(picture_->height())};
}

void ProgramWindow::BuildInputFrame() {
    auto* frame = new QGroupBox(ToQt(description_.frame.caption), centralWidget());
    frame_ = frame;
    frame->setObjectName(ToQt(description_.frame.name));
    frame->setFont(FrameCaptionFont());
    PaintInMenuColour(frame);
    frame->setGeometry(TwipsRect(description_.frame.place));

    const QFont font = MonospacedFont();
    QWidget* previous = nullptr;
    for (const window::InputDesign& input : description_.inputs) {
        QWidget* box = CreateBox(input, frame);
        box->setObjectName(ToQt(input.boxName));
        box->setGeometry(TwipsRect(input.boxPlace));
        box->setFont(font);
        if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) {
            // A spreadsheet's cells pasted line up every eight characters, as in a Windows box.
            lines->setTabStopDistance(8 * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
        }
        box->setAccessibleDescription(ToQt(input.tooltip));
        if (description_.tooltipsOverBoxes) {
            box->setToolTip(ToQt(input.tooltip));
        }

        auto* label = new QLabel(ToQt(input.caption), frame);
        label->setObjectName(ToQt(input.labelName));
        label->setGeometry(TwipsRect(input.labelPlace));
        label->setFont(font);
        label->setToolTip(ToQt(input.tooltip));
        label->setBuddy(box);  // screen readers name the box by its label

        if (previous != nullptr) {
            setTabOrder(previous, box);  // the inputs are designed in tab order
        }
        previous = box;
        boxes_.push_back(box);
    }
}

QWidget* ProgramWindow::CreateBox(const window::InputDesign& input, QWidget* frame) {
    const QString startup = ToQt(window::StartupText(input, decimalSeparator_));
    const bool follows = description_.pictureFollowsBoxes;
    switch (input.kind) {
    case window::InputKind::Lines: {
        auto* box = new LinesBox(startup, description_.boxLimits, RefusalShown(), frame);
        box->setTabChangesFocus(true);  // a tab typed or pasted into the text stays a tab
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        if (follows) {
            connect(box, &QPlainTextEdit::textChanged, this, [this] { Redraw(); });
        }
        return box;
    }
    case window::InputKind::Choice: {
        auto* box = new QComboBox(frame);
        for (const std::string_view choice : input.choices) {
            box->addItem(ToQt(choice));
        }
        box->setCurrentText(startup);
        if (follows) {
            connect(box, &QComboBox::currentIndexChanged, this, [this] { Redraw(); });
        }
        return box;
    }
    case window::InputKind::Line:
    case window::InputKind::Text:
        break;
    }
    auto* box = new QLineEdit(startup, frame);
    box->installEventFilter(this);  // Ctrl+Z after boxes typed as one step
    box->setAlignment((input.kind == window::InputKind::Line ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    box->setMaxLength(std::numeric_limits<int>::max());
    if (description_.boxLimits.longestLine > 0) {
        box->setValidator(new LengthValidator(description_.boxLimits, RefusalShown(), box));
    }
    if (follows) {
        connect(box, &QLineEdit::textChanged, this, [this] { Redraw(); });
    }
    if (description_.enterRuns) {
        connect(box, &QLineEdit::returnPressed, this, [this] { OnMenuCommand(window::MenuCommand::Run); });
    }
    return box;
}

RefusalMessage ProgramWindow::RefusalShown() {
    return [this](const std::string& message) { ShowMessage(message, window::MessageIcon::Warning); };
}

void ProgramWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    for (const window::MenuDesign& item : description_.menuBar) {
        if (item.items.empty()) {
            AddMenuCommand(bar, item);
            continue;
        }
        QMenu* menu = bar->addMenu(ToQt(item.caption));
        menu->setObjectName(ToQt(item.name));
        menu->menuAction()->setObjectName(ToQt(item.name) + QStringLiteral("Action"));
        for (const window::MenuDesign& command : item.items) {
            AddMenuCommand(menu, command);
        }
    }
}

void ProgramWindow::AddMenuCommand(QWidget* menu, const window::MenuDesign& item) {
    auto* action = new QAction(ToQt(item.caption), menu);
    action->setObjectName(ToQt(item.name));
    menu->addAction(action);
    connect(action, &QAction::triggered, this, [this, command = item.command] { OnMenuCommand(command); });
}

void ProgramWindow::OnMenuCommand(window::MenuCommand command) {
    if (command == window::MenuCommand::Exit) {
        close();
        return;
    }
    // A run holds the one interface thread until it ends; the cursor says so.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    description_.runMenuCommand(command, *this, decimalSeparator_);
    RestoreCursor();
}

void ProgramWindow::TypeFieldTexts(std::span<const std::pair<int, std::string>> typed) {
    std::vector<TypedBox> together;
    typing_ = true;
    for (const auto& [input, text] : typed) {
        auto* line = qobject_cast<QLineEdit*>(boxes_.at(static_cast<std::size_t>(input)));
        if (line != nullptr) {
            together.push_back({line, line->text(), QString::fromStdString(text)});
        }
        TypeFieldText(input, text);
    }
    typing_ = false;
    if (description_.pictureFollowsBoxes) {
        Redraw();
    }
    typedTogether_ = std::move(together);
}

bool ProgramWindow::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+Z in a box typed with others as one step brings them all back, while none was
    // changed since; else the box's own undo acts.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo) &&
        std::any_of(typedTogether_.begin(), typedTogether_.end(), [&](const TypedBox& t) { return t.box == watched; }) &&
        std::all_of(typedTogether_.begin(), typedTogether_.end(), [](const TypedBox& t) { return t.box->text() == t.typed; })) {
        typing_ = true;
        for (const TypedBox& t : typedTogether_) {
            t.box->selectAll();
            t.box->insert(t.before);
        }
        typing_ = false;
        typedTogether_.clear();
        if (description_.pictureFollowsBoxes) {
            Redraw();
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void ProgramWindow::Redraw() {
    if (typing_) {
        return;
    }
    // Before the first box exists there is nothing to read.
    if (picture_ != nullptr && boxes_.size() == description_.inputs.size()) {
        picture_->SetDrawing(description_.drawPicture(*this, decimalSeparator_));
    }
}

std::string ProgramWindow::ReadFieldText(int input) {
    QWidget* box = boxes_.at(static_cast<std::size_t>(input));
    if (const auto* line = qobject_cast<QLineEdit*>(box)) {
        return line->text().toStdString();
    }
    if (const auto* lines = qobject_cast<QPlainTextEdit*>(box)) {
        return lines->toPlainText().toStdString();  // lines parted by "\n"
    }
    return qobject_cast<QComboBox*>(box)->currentText().toStdString();
}

void ProgramWindow::TypeFieldText(int input, const std::string& text) {
    QWidget* box = boxes_.at(static_cast<std::size_t>(input));
    const QString typed = QString::fromStdString(text);
    // Selected and typed over, as a user would: the box's undo brings the old text back
    // (setText would clear its history).
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        if (line->text() != typed) {
            line->selectAll();
            line->insert(typed);
        }
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) {
        lines->selectAll();
        lines->insertPlainText(typed);
    }
}

void ProgramWindow::ShowMessage(const std::string& text, window::MessageIcon icon, const std::optional<std::string>& title) {
    RestoreCursor();  // the user is asked to act now
    QMessageBox box(BoxIcon(icon), ToQt(title.value_or(std::string(window::kApplicationTitle))),
                    QString::fromStdString(text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    FitToScreen(box, screen());
    presenter_(box);
}

bool ProgramWindow::RunLongWork(const std::string& text, const std::function<void(window::WorkProgress&)>& work) {
    window::WorkProgress progress;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        work(progress);
        done = true;
    });
    // The box shows itself once the work has taken half a second; until the work ends
    // the window's events go on, its input held by the box.
    QProgressDialog box(QString::fromStdString(text), QStringLiteral("Cancelar"), 0, 100, this);
    box.setWindowTitle(windowTitle());
    box.setWindowModality(Qt::WindowModal);
    box.setMinimumDuration(500);
    box.setAutoReset(false);
    box.setAutoClose(false);
    QEventLoop loop;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (box.wasCanceled()) {
            progress.cancelled = true;
        } else {
            box.setValue(std::min(progress.percent.load(), 99));
        }
        if (done) {
            loop.quit();
        }
    });
    timer.start(20);
    loop.exec();
    worker.join();
    return !progress.cancelled;
}

void ProgramWindow::SetMessagePresenter(MessagePresenter presenter) { presenter_ = std::move(presenter); }

}  // namespace sarvo::qt
