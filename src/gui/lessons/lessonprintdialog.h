#pragma once

#include "gui/lessons/lessonprintrequest.h"

#include <QDate>
#include <QDialog>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The lesson plan Print dialog: the whole week or the day shown in the editor, and the date of that
// week's Monday or of that day ("mm/dd/yyyy"). The date box proposes this week's Monday for "Full Week" and
// the shown day's date in this week for "Current Day" (a weekend looks ahead to the coming week). "&Print"
// closes the dialog and hands the choice and the date over with printRequested. A text that is not a date
// puts the proposal back; a date of another weekday is named in a message and stays in the box to be
// corrected; either way the dialog stays open. "Pre&view" checks the date the same way and shows the pages
// first; Print there prints as "&Print" does. It opens with the focus on its first control, "Full Week"; the
// date box is named by the label above it and described by the form under it.
class LessonPrintDialog : public QDialog {
    Q_OBJECT
public:
    // What the dialog asks of the editor and the clock, each time it needs it.
    struct Sources {
        std::function<QString()> shownDayName; // the caption of the shown day, for the Current Day label
        std::function<int()> shownDay;         // the shown day, 0 (Monday) to 4 (Friday)
        std::function<QDate()> today;
        // Shows the pages of a request in the print preview; true when the teacher chose Print there.
        std::function<bool(const LessonPrintRequest&)> preview;
    };

    LessonPrintDialog(QWidget* parent, Sources sources);

    QRadioButton* weekOption() const { return weekOption_; }
    QRadioButton* dayOption() const { return dayOption_; }
    QLabel* dateLabel() const { return dateLabel_; }
    QLineEdit* dateBox() const { return dateBox_; }
    QPushButton* printButton() const { return printButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* previewButton() const { return previewButton_; }

signals:
    void printRequested(const LessonPrintRequest& request);

public slots:
    void reject() override; // "&Cancel", Esc and the close box

protected:
    void showEvent(QShowEvent* event) override;

private:
    void print();
    void preview();
    // The request the options and the date make, after checking the date as Print does; nullopt when the
    // date had to be put back or corrected.
    std::optional<LessonPrintRequest> checkedRequest();
    void unload();
    // The day the printout starts with: Monday for the full week, else the shown day.
    int neededDay() const;
    // The needed day's date in the school week of date, into the box.
    void propose(QDate date);

    Sources sources_;
    QRadioButton* weekOption_ = nullptr;
    QRadioButton* dayOption_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QLineEdit* dateBox_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* previewButton_ = nullptr;
};
