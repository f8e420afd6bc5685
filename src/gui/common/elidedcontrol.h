#pragma once

#include "gui/common/elision.h"

#include <QEvent>
#include <QString>

class QResizeEvent;

// What the elided controls share: a control that may draw its text cut with "…" shows the whole text as its
// tooltip while it does, and refreshes that tooltip whenever the room for the text changes (size, font,
// style). The control says what its whole text is and what it draws; it calls updateTip() when its text
// changes.
template <typename Base> class ElidedControl : public Base {
public:
    using Base::Base;

    // What the control draws: wholeText(), or its cut form.
    virtual QString displayedText() const = 0;

protected:
    // The text the control stands for, as the code that reads the control sees it.
    virtual QString wholeText() const = 0;
    // Whether an "&" in the text marks an access key (left out of the tooltip).
    virtual bool textHasMnemonic() const { return false; }

    void updateTip() {
        const QString whole = wholeText();
        Elision::showWholeTextTip(this, whole, displayedText() != whole, textHasMnemonic());
    }

    void resizeEvent(QResizeEvent* event) override {
        Base::resizeEvent(event);
        updateTip();
    }

    void changeEvent(QEvent* event) override {
        Base::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            updateTip();
    }
};
