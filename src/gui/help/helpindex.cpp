/*
 * Reads every HTML page of a folder once, in the constructor, and answers searches from memory
 * afterwards. Each page yields an entry for its title, one for each keyword, and its plain text.
 * matching() filters these, bestMatch() picks a position in that result, and pageFor() chains the
 * two.
 */
#include "gui/help/helpindex.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace {

// Gives an empty text when the pattern isn't found; line breaks and runs of spaces inside the
// capture become single spaces.
QString firstCapture(const QString& html, const QRegularExpression& pattern) {
    const QRegularExpressionMatch match = pattern.match(html);
    return match.hasMatch() ? match.captured(1).simplified() : QString();
}

} // namespace

HelpIndex::HelpIndex(const QString& folder) {
    // The lazy group stops at the first closing tag, and the dot also matches line breaks, so a
    // title may span lines.
    static const QRegularExpression titlePattern(QStringLiteral("<title>(.*?)</title>"),
                                                 QRegularExpression::CaseInsensitiveOption |
                                                     QRegularExpression::DotMatchesEverythingOption);
    // The name attribute has to come directly before content, both in double quotes; a page that
    // writes them otherwise contributes its title alone.
    static const QRegularExpression keywordsPattern(
        QStringLiteral("<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""),
        QRegularExpression::CaseInsensitiveOption);

    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        QFile source(dir.filePath(file));
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QString html = QString::fromUtf8(source.readAll());
        Page page{file, firstCapture(html, titlePattern),
                  QTextDocumentFragment::fromHtml(html).toPlainText().simplified()};
        if (page.title.isEmpty())
            page.title = file;
        entries_ << Entry{page.title, file, page.title};
        const QStringList keywords = firstCapture(html, keywordsPattern).split(QLatin1Char(','));
        for (const QString& keyword : keywords) {
            // Blank parts are dropped, so "marks, , print" gives two entries and a page without
            // keywords gives none.
            if (!keyword.trimmed().isEmpty())
                entries_ << Entry{keyword.trimmed(), file, page.title};
        }
        pages_ << page;
    }
    // The stable sort keeps equal keywords in the order they were read, which is by file name.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.keyword.compare(b.keyword, Qt::CaseInsensitive) < 0;
    });
}

QList<HelpIndex::Entry> HelpIndex::matching(const QString& text) const {
    const QString wanted = text.simplified();
    QList<Entry> found;
    for (const Entry& entry : entries_) {
        if (entry.keyword.contains(wanted, Qt::CaseInsensitive))
            found << entry;
    }
    // The page text is searched only when no keyword holds the wanted text. An empty text is
    // contained in every keyword, so it lists the whole index.
    if (!found.isEmpty() || wanted.isEmpty())
        return found;
    for (const Page& page : pages_) {
        if (page.text.contains(wanted, Qt::CaseInsensitive))
            found << Entry{page.title, page.file, page.title};
    }
    return found;
}

// Two passes let an equal keyword win over an earlier one that merely starts with the text. With
// "Add grade", "Grade" and "Grade entry", "grade" gives 1; "grade e" would give 2.
int HelpIndex::bestMatch(const QList<Entry>& found, const QString& text) {
    const QString wanted = text.simplified();
    for (qsizetype i = 0; i < found.size(); ++i) {
        if (found[i].keyword.compare(wanted, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    for (qsizetype i = 0; i < found.size(); ++i) {
        if (found[i].keyword.startsWith(wanted, Qt::CaseInsensitive))
            return int(i);
    }
    return found.isEmpty() ? -1 : 0;
}

QString HelpIndex::pageFor(const QString& keyword) const {
    const QList<Entry> found = matching(keyword);
    const int best = bestMatch(found, keyword);
    return best < 0 ? QString() : found[best].page;
}
