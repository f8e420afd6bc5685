#pragma once

#include <QList>
#include <QString>

// The manual's keyword index. Every page of the help folder gives its title and the keywords of its
// "keywords" meta line; a search looks at the keywords first and falls back to the pages' text, so that
// any word of the manual leads somewhere.
class HelpIndex {
public:
    struct Entry {
        QString keyword; // what the index list shows
        QString page;    // file name inside the help folder
        QString title;   // the page's title
    };

    HelpIndex() = default;
    explicit HelpIndex(const QString& folder);

    // Every keyword and page title, sorted without regard to letter case.
    const QList<Entry>& entries() const { return entries_; }

    // The entries whose keyword holds text (all of them for an empty text); when no keyword does, the
    // pages whose text holds it, listed under their titles.
    QList<Entry> matching(const QString& text) const;

    // The position in found of the best match for text: an equal keyword, then one that starts with it,
    // then the first; -1 when found is empty.
    static int bestMatch(const QList<Entry>& found, const QString& text);

    // The page that a search for keyword shows, or an empty text when nothing matches.
    QString pageFor(const QString& keyword) const;

private:
    struct Page {
        QString file;
        QString title;
        QString text;
    };
    QList<Page> pages_;
    QList<Entry> entries_;
};
