#pragma once

#include "gui/common/childscreen.h"
#include "gui/grades/nameentrylayout.h"

#include <QStringList>

class QListWidget;

// The Name Entry screen, where the student list of a new class is typed: up to 45 names, kept in
// alphabetical order (letter case ignored) or in the order typed. A name never holds a double quote.
// "En&d Of File" stores the list as the class's students, with no weights and no grades, and shows the
// Edit Grid on the first student. While it is open Print and the Grade Entry and Grade Report tabs are
// taken away. The class holds the list as it stands at every moment, so that a Save writes the names typed
// so far; typing a name marks the class changed, so that Close and Exit ask before it is lost.
class NameEntryScreen : public ChildScreen {
    Q_OBJECT
public:
    NameEntryScreen(const ScreenContext& context, bool sorted);

    // Adds a name to the list in use: in its alphabetical place when sorted, else at the end.
    void addName(const QString& name);
    // The names in list order.
    QStringList names() const;
    // Adds a name still in the name box to the list, as "&Add/Enter" would (for a Save).
    void takeTypedName();
    QListWidget* list() const { return list_; }

protected:
    void load() override;
    void activate() override;
    void unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameChanged(const QString& text);
    void addTypedName();
    void removeName();
    void endPressed();
    void endOfFile();
    void showCount();
    void storeNames();
    QStringList storedNames() const;
    void showStoredNames();
    void focusNameBox();
    bool listIsEmpty() const;

    NameEntryLayout ui_;
    bool sorted_ = false;
    QListWidget* list_ = nullptr;
};
