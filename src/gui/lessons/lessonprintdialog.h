#pragma once

#include "gui/lessons/lessonprintrequest.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The lesson plan Print dialog: the whole week or the day shown in the editor, and the date of that
// week's Monday or of that day ("mm/dd/yyyy", today's date at first). "&Print" closes the dialog and hands
// the choice and the date over with printRequested; a text that is not a date puts today's date back.
class LessonPrintDialog : public QDialog {
    Q_OBJECT
public:
    // shownDayName gives the caption of the editor's shown day, for the Current Day label.
    LessonPrintDialog(QWidget* parent, std::function<QString()> shownDayName);

    QRadioButton* weekOption() const { return weekOption_; }
    QRadioButton* dayOption() const { return dayOption_; }
    QLabel* dateLabel() const { return dateLabel_; }
    QLineEdit* dateBox() const { return dateBox_; }
    QPushButton* printButton() const { return printButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

    // Today's date as "mm/dd/yyyy".
    static QString today();

signals:
    void printRequested(const LessonPrintRequest& request);

public slots:
    void reject() override; // "&Cancel", Esc and the close box

protected:
    void showEvent(QShowEvent* event) override;

private:
    void print();
    void unload();

    std::function<QString()> shownDayName_;
    QRadioButton* weekOption_ = nullptr;
    QRadioButton* dayOption_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QLineEdit* dateBox_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
