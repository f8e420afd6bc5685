#pragma once

#include <QLabel>

// The caption of one grade tab: a label that shows its text with an underlined access key and reports that
// key (Alt+letter) as activated while it is enabled and shown, so that the tab is reached by keys as by a
// click. Screen readers see it as a page tab with its caption as name, selected while it is the tab in front.
class TabCaption : public QLabel {
    Q_OBJECT
public:
    // caption marks its access key with "&" ("Edit Gr&id"); text() is the caption without the mark.
    TabCaption(const QString& caption, QWidget* parent);

    // The caption with its "&" mark, as drawn.
    QString captionWithAccessKey() const { return marked_; }
    QKeySequence accessKey() const;

    // Whether this is the tab in front (bold), as told to screen readers.
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

signals:
    // The access key was pressed, or a screen reader pressed the tab.
    void activated();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString marked_;
    int shortcutId_ = 0;
    bool selected_ = false;
};
