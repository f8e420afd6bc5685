/*
 * Lays out three centred labels above one button in a box whose size its contents fix, then puts
 * that box in the middle of a screen. The constructor creates the widgets and takes the version
 * text from versionText(), which needs no dialog and can be called alone. Placement waits for
 * showEvent(), which calls centreOnScreen() the first time and leaves later showings where the box
 * is.
 */
#include "gui/help/aboutdialog.h"

#include "gui/help/buildinfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QVBoxLayout>

// Qt::CustomizeWindowHint switches off the default title bar hints, so the box gets just the
// title, system menu and close button listed here.
AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    // HelpTopics::pageFor() finds the About page by this exact object name, so F1 help depends on
    // it.
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("About..."));
    // Closing deletes the object, so it must be created with new, and a plain pointer to it
    // dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    title_ = new QLabel(QStringLiteral("Quillory"), this);
    title_->setObjectName(QStringLiteral("Label2"));
    title_->setAlignment(Qt::AlignCenter);
    QFont large = title_->font();
    large.setPointSizeF(large.pointSizeF() * 2.5);
    large.setBold(true);
    title_->setFont(large);

    description_ = new QLabel(QStringLiteral("Classroom grade averaging and lesson planning"), this);
    description_->setObjectName(QStringLiteral("Label1"));
    description_->setAlignment(Qt::AlignCenter);

    version_ = new QLabel(versionText(), this);
    version_->setObjectName(QStringLiteral("Label3"));
    version_->setAlignment(Qt::AlignCenter);
    version_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    ok_ = new QPushButton(QStringLiteral("&Ok"), this);
    ok_->setObjectName(QStringLiteral("Command1"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &AboutDialog::close);

    auto* layout = new QVBoxLayout(this);
    // The box takes the layout's size hint and can't be resized; a longer system or file name
    // makes it wider.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(12);
    layout->setContentsMargins(32, 20, 32, 16);
    layout->addWidget(title_);
    layout->addWidget(description_);
    layout->addWidget(version_);
    layout->addWidget(ok_, 0, Qt::AlignHCenter);
}

void AboutDialog::showEvent(QShowEvent* event) {
    // Placed once, when first shown: only then is the box's final size known.
    if (!placed_) {
        placed_ = true;
        centreOnScreen();
    }
    QDialog::showEvent(event);
}

QString AboutDialog::versionText() {
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // Minor and revision have no separator: major 2, minor 1 and revision 4 read "2.14".
    return QString::fromUtf8(BuildInfo::ProductName) + QLatin1Char('\n') + QStringLiteral(" Version ") +
           QString::number(BuildInfo::MajorVersion) + QLatin1Char('.') +
           QString::number(BuildInfo::MinorVersion) + QString::number(BuildInfo::Revision) +
           QStringLiteral(" for ") + QSysInfo::prettyProductName() + QLatin1Char('\n') +
           QStringLiteral("FileName: ") + program;
}

void AboutDialog::centreOnScreen() {
    // A box without a parent goes to the primary screen.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The box's outer size, title bar and border included.
    const QSize outer = frameGeometry().size();
    const QRect area = screen->geometry();
    // The screen's origin counts because a second monitor seldom starts at 0: at x 1920 with width
    // 1920, a box 400 wide goes to 1920 + 760 = 2680.
    move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}
