#pragma once

#include <QFileDialog>

// The dialog the file chooser shows: Qt's own (non-native) file dialog that, as a desktop chooser does,
// refuses a name in a folder that does not exist. It says so and stays open for another name, rather
// than closing on a choice that no open or save can use. Its folder and file type boxes are named by their
// labels for screen readers.
class ChooserDialog : public QFileDialog {
    Q_OBJECT
public:
    ChooserDialog(QWidget* parent, const QString& caption);

public slots:
    void accept() override;

private:
    void labelFor(const QString& label, const QString& box);
};
