#include "gui/grades/nameentryscreen.h"

#include "core/session/session.h"
#include "gui/common/charsetfilter.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/screenhost.h"
#include "gui/common/windowhost.h"
#include "gui/grades/editgrid.h"
#include "gui/platform/messages.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

NameEntryScreen::NameEntryScreen(const ScreenContext& context, bool sorted)
    : ChildScreen(context), sorted_(sorted) {
    ui_.setupUi(this);
    list_ = ui_.lists[sorted ? 1 : 0];
    ui_.nameBox->installEventFilter(this);
    CharsetFilter::install(ui_.nameBox, context.host);
    connect(ui_.nameBox, &QLineEdit::textChanged, this, &NameEntryScreen::nameChanged);
    connect(ui_.nameBox, &QLineEdit::returnPressed, this, [this] {
        if (ui_.addButton->isEnabled())
            ui_.addButton->click();
    });
    connect(ui_.addButton, &QPushButton::clicked, this, &NameEntryScreen::addTypedName);
    connect(ui_.removeButton, &QPushButton::clicked, this, &NameEntryScreen::removeName);
    connect(ui_.endButton, &QPushButton::pressed, this, &NameEntryScreen::endPressed);
    connect(ui_.endButton, &QPushButton::clicked, this, &NameEntryScreen::endOfFile);
    connect(list_, &QListWidget::itemClicked, this, [this] { ui_.removeButton->setEnabled(true); });
    // An Undo or Redo of the stored list shows in the list.
    connect(&context.session.classDocument(), &ClassDocument::studentsChanged, this,
            &NameEntryScreen::showStoredNames);
}

// ---- Opening and closing ----------------------------------------------------------------------------

void NameEntryScreen::load() {
    GradeTabStrip& tabs = host().gradeTabs();
    tabs.show();
    tabs.setEnabled(true);
    ui_.countLabel->setText(QString::number(session().book().studentCount));
    ui_.listFrame->setTitle(sorted_ ? QStringLiteral("Student List (sorted)")
                                    : QStringLiteral("Student List (unsorted)"));
}

void NameEntryScreen::activate() {
    GradeTabStrip& tabs = host().gradeTabs();
    tabs.setCaptionEnabled(GradeTabStrip::GradeEntry, false);
    tabs.setCaptionEnabled(GradeTabStrip::GradeReport, false);
    tabs.setCaptionEnabled(GradeTabStrip::NameEntry, true);
    tabs.setSelected(GradeTabStrip::EditGrid, false);
    tabs.setSelected(GradeTabStrip::NameEntry, true);
    host().setCommandEnabled(WindowHost::Command::Print, false);
    list_->show();
    list_->setEnabled(true);
    ui_.endButton->setEnabled(true);
    ui_.removeButton->setEnabled(false);
    focusNameBox();
}

void NameEntryScreen::unload() {
    session().setPendingInput(false);
    GradeTabStrip& tabs = host().gradeTabs();
    tabs.setCaptionEnabled(GradeTabStrip::GradeEntry, true);
    tabs.setCaptionEnabled(GradeTabStrip::GradeReport, true);
    host().setCommandEnabled(WindowHost::Command::Print, true);
}

// ---- The list -----------------------------------------------------------------------------------------

void NameEntryScreen::addName(const QString& name) {
    int row = list_->count();
    if (sorted_) {
        // After the names that sort before it or equal to it, letter case ignored.
        row = 0;
        while (row < list_->count() && list_->item(row)->text().compare(name, Qt::CaseInsensitive) <= 0)
            ++row;
    }
    list_->insertItem(row, name);
    list_->item(row)->setToolTip(name); // a name wider than the list is shown cut
}

QStringList NameEntryScreen::names() const {
    QStringList all;
    for (int i = 0; i < list_->count(); ++i)
        all << list_->item(i)->text();
    return all;
}

void NameEntryScreen::showCount() {
    ui_.countLabel->setText(QString::number(list_->count()));
}

void NameEntryScreen::focusNameBox() {
    const bool room = list_->count() < Gradebook::MaxStudents;
    ui_.nameBox->setEnabled(room);
    if (room)
        ui_.nameBox->setFocus();
    else
        ui_.endButton->setFocus();
}

bool NameEntryScreen::eventFilter(QObject* watched, QEvent* event) {
    // A name never holds a double quote: the file stores names between double quotes.
    if (watched == ui_.nameBox && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text().contains(u'"'))
        return true;
    return ChildScreen::eventFilter(watched, event);
}

void NameEntryScreen::nameChanged(const QString& text) {
    // Text that arrived by paste or drop loses its double quotes too.
    if (text.contains(u'"')) {
        QString clean = text;
        ui_.nameBox->setText(clean.remove(u'"'));
        return;
    }
    // An empty name is never added.
    ui_.addButton->setEnabled(!text.isEmpty());
    ui_.addButton->setDefault(!text.isEmpty());
    // A name being typed is the teacher's work already: Close and Exit ask for it.
    session().setPendingInput(!text.isEmpty());
}

void NameEntryScreen::takeTypedName() {
    if (ui_.nameBox->text().trimmed().isEmpty())
        return;
    addTypedName();
}

void NameEntryScreen::addTypedName() {
    const QString name = ui_.nameBox->text();
    if (name.isEmpty() || list_->count() >= Gradebook::MaxStudents)
        return;
    addName(name);
    ui_.nameBox->clear();
    ui_.addButton->setEnabled(false);
    showCount();
    storeNames();
    focusNameBox();
}

void NameEntryScreen::removeName() {
    const auto answer =
        Messages::ask(this, QStringLiteral("Do you wish to remove this student PERMANENTLY?"),
                      QStringLiteral("Student Removal"), QMessageBox::Ok | QMessageBox::Cancel,
                      QMessageBox::Question, QMessageBox::Ok);
    if (answer != QMessageBox::Ok) {
        list_->clearSelection();
        list_->setCurrentRow(-1);
    } else if (list_->selectedItems().isEmpty()) {
        Messages::beep();
    } else {
        delete list_->takeItem(list_->row(list_->selectedItems().first()));
        showCount();
        storeNames();
    }
    ui_.removeButton->setEnabled(false);
    focusNameBox();
}

// ---- Storing the class --------------------------------------------------------------------------------

// The class takes the list as it stands: a Save, a Backup or Close's save then write the names typed so
// far. The names are the teacher's work from the first one typed.
void NameEntryScreen::storeNames() {
    const QStringList all = names();
    if (all != storedNames())
        session().classDocument().setStudentNames(all);
}

QStringList NameEntryScreen::storedNames() const {
    const Gradebook& book = session().book();
    return book.studentNames.mid(0, std::max<int>(0, book.studentCount));
}

void NameEntryScreen::showStoredNames() {
    const QStringList stored = storedNames();
    if (stored == names())
        return;
    list_->clear();
    for (const QString& name : stored) {
        list_->addItem(name);
        list_->item(list_->count() - 1)->setToolTip(name);
    }
    showCount();
    ui_.removeButton->setEnabled(false);
    focusNameBox();
}

bool NameEntryScreen::listIsEmpty() const {
    return ui_.countLabel->text().isEmpty() || ui_.countLabel->text() == u"0" || list_->count() == 0;
}

void NameEntryScreen::endPressed() {
    if (listIsEmpty()) {
        focusNameBox();
        return;
    }
    GradeTabStrip& tabs = host().gradeTabs();
    tabs.setSelected(GradeTabStrip::NameEntry, false);
    tabs.setCaptionEnabled(GradeTabStrip::NameEntry, false);
    tabs.setSelected(GradeTabStrip::EditGrid, true);
}

void NameEntryScreen::endOfFile() {
    // A class needs at least one name.
    if (listIsEmpty()) {
        focusNameBox();
        return;
    }
    endPressed();
    // The list becomes the class: a class whose names were taken over unchanged is one to be saved too.
    if (names() != storedNames() || !session().classDocument().isModified())
        session().classDocument().setStudentNames(names());
    const ScreenContext context = this->context();
    hide();
    context.host.screens().close(this); // deleted later, once this click has been handled
    showEditGrid(context);
}
