/*
 * Tests a typed name against the rules in turn and returns a sentence about the first one it
 * breaks, or an empty text.
 */
#include "core/records/documentname.h"

namespace DocumentName {

QString problem(const QString& name) {
    const QString intro = QStringLiteral("\"%1\" cannot be used as a file name: ").arg(name);
    if (name.contains(u'/') || name.contains(u'\\'))
        return intro + QStringLiteral("a name may not hold \"/\" or \"\\\"; the file is always kept in the "
                                      "folder of the document.");
    // Two dots in a row are refused anywhere, so "week..2" fails as well.
    if (name.contains(QStringLiteral("..")))
        return intro + QStringLiteral("a name may not hold \"..\".");
    for (const QChar ch : name) {
        // The category test adds U+0080 to U+009F, which the two comparisons miss.
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f || ch.category() == QChar::Other_Control)
            return intro + QStringLiteral("a name may not hold control characters.");
        if (QStringLiteral("<>:\"|?*").contains(ch))
            return intro + QStringLiteral("a name may not hold any of < > : \" | ? *.");
    }
    return QString();
}

} // namespace DocumentName
