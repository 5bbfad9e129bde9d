#include "ui/frmIO.h"

#include <limits>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>

#include "calc/modRun.h"
#include "ui/help_texts.h"
#include "ui/section_diagram.h"
#include "ui/twips.h"

namespace sarvo {

namespace {

// One input of the frame: its box, its label and where they stand, in twips.
struct InputField {
    TextBox box;
    const char* boxName;
    int boxLeft;
    int boxTop;
    const char* startupText;
    const char* labelName;
    const char* caption;
    int labelLeft;
    int labelTop;
    int labelWidth;
    const char* tooltip;
};

// In tab order. The start-up texts carry a decimal point whatever the user's locale.
constexpr InputField kInputFields[] = {
    {TextBox::txtfckMPa, "txtfckMPa", 1080, 480, "20", "Label5", "fck(MPa)", 120, 600, 975,
     "Resistência característica do concreto à compressão"},
    {TextBox::txtfykMPa, "txtfykMPa", 3360, 480, "500", "Label25", "fyk(MPa)", 2400, 600, 975,
     "Resistência característica do aço à tração"},
    {TextBox::txtGmc, "txtGmc", 1080, 1200, "1.4", "Label26", "Gmc", 600, 1320, 375,
     "Coeficiente de ponderação da resistência do concreto"},
    {TextBox::txtGms, "txtGms", 3360, 1200, "1.15", "Label28", "Gms", 2880, 1320, 375,
     "Coeficiente de ponderação da resistência do aço"},
    {TextBox::txtbw, "txtbw", 1080, 1920, "20", "Label12", "bw(cm)", 360, 2040, 735, "Largura da seção"},
    {TextBox::txth, "txth", 3360, 1920, "40", "Label1", "h(cm)", 2760, 2040, 615, "Altura total da seção"},
    {TextBox::txtdl, "txtdl", 1080, 2640, "5", "Label24", "d'(cm)", 360, 2760, 735,
     "Distância do cg do aço à face"},
    {TextBox::txtDtx, "txtDtx", 3360, 2640, "0.1", "Label2", "Dtx(cm)", 2520, 2760, 855, "Incremento de x"},
    {TextBox::txtAs1, "txtAs1", 1080, 3360, "2.5", "Label19", "As1(cm²)", 120, 3480, 975,
     "Área da armadura superior"},
    {TextBox::txtAs2, "txtAs2", 3360, 3360, "2.5", "Label3", "As2(cm²)", 2400, 3480, 975,
     "Área da armadura inferior"},
};

constexpr int kBoxWidth = 975;
constexpr int kBoxHeight = 375;
constexpr int kLabelHeight = 255;

// The faces of the design first, then the nearest that a Linux desktop has.
QFont MonospacedFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono"),
                      QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(11.25);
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
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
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

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

frmIO::frmIO(QWidget* parent)
    : QMainWindow(parent), presenter_([](QMessageBox& box) { box.exec(); }) {
    setObjectName(QStringLiteral("frmIO"));
    setWindowTitle(QStringLiteral("Sarvo"));
    setWindowIcon(QIcon(QStringLiteral(":/images/sarvo-32.png")));
    // Sizable, with a minimise button and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    PaintInMenuColour(client);
    setCentralWidget(client);  // no layout: the controls keep their places when resized

    BuildInputFrame();
    auto* picture = new SectionDiagram(client);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(TwipsRect(4920, 120, 8415, 3975));
    picture->setAccessibleName(QStringLiteral("Modelo da seção"));
    BuildMenus();

    // Client area 13470 x 4215 twips below the menu bar, centred on the screen.
    resize(Twips(13470), Twips(4215) + menuBar()->sizeHint().height());
    if (const QScreen* screen = QApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    boxes_.at(TextBox::txtfckMPa)->setFocus();
}

void frmIO::changeEvent(QEvent* event) {
    // The border asks the window manager for no maximise button; one that offers it
    // anyway (or a double click on the title) is undone here.
    if (event->type() == QEvent::WindowStateChange && windowState().testFlag(Qt::WindowMaximized)) {
        setWindowState(windowState() & ~Qt::WindowMaximized);
    }
    QMainWindow::changeEvent(event);
}

void frmIO::BuildInputFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Entrada de Dados"), centralWidget());
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFont(FrameCaptionFont());
    PaintInMenuColour(frame);
    frame->setGeometry(TwipsRect(120, 120, 4695, 3975));

    const QFont font = MonospacedFont();
    QWidget* previous = nullptr;
    for (const InputField& field : kInputFields) {
        auto* box = new QLineEdit(QString::fromUtf8(field.startupText), frame);
        box->setObjectName(QString::fromLatin1(field.boxName));
        box->setGeometry(TwipsRect(field.boxLeft, field.boxTop, kBoxWidth, kBoxHeight));
        box->setFont(font);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setAccessibleDescription(QString::fromUtf8(field.tooltip));

        auto* label = new QLabel(QString::fromUtf8(field.caption), frame);
        label->setObjectName(QString::fromLatin1(field.labelName));
        label->setGeometry(TwipsRect(field.labelLeft, field.labelTop, field.labelWidth, kLabelHeight));
        label->setFont(font);
        label->setToolTip(QString::fromUtf8(field.tooltip));
        label->setBuddy(box);  // screen readers name the box by its label

        if (previous != nullptr) {
            setTabOrder(previous, box);
        }
        previous = box;
        boxes_[field.box] = box;
    }
}

void frmIO::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    QAction* run = bar->addAction(QStringLiteral("Calcular"));
    run->setObjectName(QStringLiteral("mnuRun"));
    connect(run, &QAction::triggered, this, [this] { mnuRun_Click(); });

    QMenu* help = bar->addMenu(QStringLiteral("Ajuda"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->menuAction()->setObjectName(QStringLiteral("mnuHelpAction"));
    QAction* helpText = help->addAction(QStringLiteral("Ajuda"));
    helpText->setObjectName(QStringLiteral("mnuHelp2"));
    connect(helpText, &QAction::triggered, this,
            [this] { ShowMessage(HelpText(), MessageIcon::None, std::string(kHelpTitle)); });
    QAction* about = help->addAction(QStringLiteral("Sobre"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this,
            [this] { ShowMessage(AboutText(), MessageIcon::None, std::string(kAboutTitle)); });

    QAction* exit = bar->addAction(QStringLiteral("Sair"));
    exit->setObjectName(QStringLiteral("mnuExit2"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
}

void frmIO::mnuRun_Click() {
    // The run holds the one interface thread until it ends; the cursor says so.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modRun::RunCalculation(*this, regional_);
    RestoreCursor();
}

std::string frmIO::ReadFieldText(TextBox box) { return boxes_.at(box)->text().toStdString(); }

void frmIO::ShowMessage(const std::string& text, MessageIcon icon, const std::optional<std::string>& title) {
    RestoreCursor();  // the user is asked to act now
    QMessageBox box(BoxIcon(icon), QString::fromStdString(title.value_or(kApplicationTitle)),
                    QString::fromStdString(text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    presenter_(box);
}

void frmIO::SetMessagePresenter(MessagePresenter presenter) { presenter_ = std::move(presenter); }

}  // namespace sarvo
