#pragma once

#include <QFileDialog>

// The dialog the file chooser shows: Qt's own (non-native) file dialog that, as a desktop chooser does,
// refuses a name in a folder that does not exist. It says so and stays open for another name, rather
// than closing on a choice that no open or save can use.
class ChooserDialog : public QFileDialog {
    Q_OBJECT
public:
    ChooserDialog(QWidget* parent, const QString& caption);

public slots:
    void accept() override;
};
