#pragma once

#include <QPlainTextEdit>

class WindowHost;

// One plan box of the lesson editor: multi-line, word-wrapped at its fixed width, at most 180 characters
// (a line break counting two). Text beyond that is left out and a note in the status bar says so; a typed
// or pasted double quote becomes an apostrophe; a character the plan file cannot store is kept out, however
// it comes, and named in the status bar. A vertical scroll bar shows while the text is longer than the box;
// its room at the right is kept whether it shows or not, so the text wraps at the same width either way
// (the printout repeats the box's lines). Out of editing it shows its text from the first line. It reports
// typed characters, every change the user makes (typing, Delete, cut, paste, drop, undo and redo, by keys
// or its context menu; not a text set by the program), Page Up and Page Down releases and the focus it
// receives to the editor.
class PlanTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    PlanTextBox(int index, WindowHost& host, QWidget* parent);

    int index() const { return index_; }
    // The width the scroll bar takes at the right, beside the text.
    int scrollBarWidth() const;

    // The text as the plan keeps it (line breaks as CR LF), and the box filled from such a text (which
    // counts as no change by the user).
    QString planText() const;
    void setPlanText(const QString& text);

signals:
    void characterTyped();
    void changedByUser();
    void pageKeyReleased(int key);
    void focusEntered(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showScrollBarWhenNeeded();
    // Room left for an insertion that replaces the current selection.
    int roomForInsertion() const;
    // A beep and the status-bar note for text that did not fit.
    void refuseBeyondLength();
    // The part of incoming that may go into the box; empty (with a beep) when none may.
    QString admitted(QStringView incoming);

    int index_;
    WindowHost& host_;
    bool settingText_ = false; // the program is filling the box
};
