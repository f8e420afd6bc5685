#include "gui/common/charsetfilter.h"

#include "core/records/charset.h"
#include "gui/common/windowhost.h"

#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <QValidator>
#include <algorithm>

namespace {

// The validator a filtered line edit runs: every change to its text (typed, committed by an input
// method, pasted or dropped) passes here before the box takes it. Refused characters are taken out and
// text beyond the stored length is cut from what came in last, the cursor kept in place; the box's own
// validator, if any, judges the rest.
class StorableTextValidator : public QValidator {
public:
    StorableTextValidator(const QValidator* inner, bool checkCharacters, WindowHost& host, QObject* parent)
        : QValidator(parent), inner_(inner), checkCharacters_(checkCharacters), host_(host) {}

    State validate(QString& input, int& pos) const override {
        if (checkCharacters_ && !Charset::canEncode(input)) {
            QString refused;
            const QString before = CharsetFilter::storablePart(QStringView(input).left(pos));
            input = CharsetFilter::storablePart(input, &refused);
            pos = static_cast<int>(before.size());
            host_.showStatusMessage(CharsetFilter::refusalMessage(refused));
        }
        if (input.size() > CharsetFilter::MaxStoredLength) {
            // The text that came in ends at the cursor: its end goes first, then (for a text set whole)
            // the end of the box.
            const auto excess = input.size() - CharsetFilter::MaxStoredLength;
            const auto beforeCursor = std::min<qsizetype>(excess, pos);
            input.remove(pos - beforeCursor, beforeCursor);
            pos -= static_cast<int>(beforeCursor);
            input.truncate(CharsetFilter::MaxStoredLength);
            pos = std::min(pos, CharsetFilter::MaxStoredLength);
            host_.showStatusMessage(CharsetFilter::lengthMessage(CharsetFilter::MaxStoredLength));
        }
        return inner_ ? inner_->validate(input, pos) : Acceptable;
    }

    void fixup(QString& input) const override {
        if (inner_)
            inner_->fixup(input);
    }

private:
    QPointer<const QValidator> inner_;
    bool checkCharacters_;
    WindowHost& host_;
};

void installValidator(QLineEdit* box, bool checkCharacters, WindowHost& host) {
    box->setValidator(new StorableTextValidator(box->validator(), checkCharacters, host, box));
}

} // namespace

QString CharsetFilter::storablePart(QStringView text, QString* refused) {
    QString kept;
    kept.reserve(text.size());
    // By code point, so that a character of two UTF-16 units is kept or refused whole; an unpaired
    // surrogate reads as U+FFFD, which the set cannot hold either.
    for (const uint code : text.toUcs4()) {
        const auto c = static_cast<char32_t>(code);
        const QString character = QString::fromUcs4(&c, 1);
        if (character.size() == 1 && Charset::canEncode(character.at(0)))
            kept += character;
        else if (refused && !refused->contains(character))
            *refused += character;
    }
    return kept;
}

QString CharsetFilter::refusalMessage(const QString& refused) {
    QStringList characters;
    for (const uint code : QStringView(refused).toUcs4()) {
        const auto c = static_cast<char32_t>(code);
        characters << QString::fromUcs4(&c, 1);
    }
    return characters.join(QStringLiteral(", ")) + QStringLiteral(" cannot be stored in a Quillory file");
}

QString CharsetFilter::admit(QStringView text, WindowHost& host) {
    QString refused;
    QString kept = storablePart(text, &refused);
    if (!refused.isEmpty())
        host.showStatusMessage(refusalMessage(refused));
    return kept;
}

QString CharsetFilter::lengthMessage(int maxLength) {
    return QStringLiteral("At most %1 characters fit in this box; the rest was left out")
        .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(maxLength));
}

void CharsetFilter::install(QLineEdit* box, WindowHost& host) {
    installValidator(box, true, host);
}

void CharsetFilter::installLengthLimit(QLineEdit* box, WindowHost& host) {
    installValidator(box, false, host);
}
