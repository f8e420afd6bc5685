/*
 * Audits a live window for accessibility and returns each finding as a line of text, so an empty
 * list means nothing was found. The controls where Tab may stop are first worked out from widget
 * properties; names and roles are checked on that set, and real key presses then walk the window
 * and are compared with it. Contrast is judged on one picture of the window, with palette colours
 * as the fallback. The walk uses the application's focus as its state, so the opening focus has to
 * be read before it, and the Shift+Tab check goes on from where the forward walk ended.
 */
#include "accessibilityaudit.h"

#include "gui/common/readablecolour.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace AccessibilityAudit {

namespace {

// A doubled ampersand is a literal one and a single one marks a mnemonic. The pair is parked as a
// null character while the single ones are removed, so "Save && &Close" becomes "Save & Close".
// Removing first would lose both kinds. Runs of spaces shrink to one.
QString stripAmpersands(QString text) {
    text.replace(QStringLiteral("&&"), QString(QChar(0))).remove(u'&').replace(QChar(0), u'&');
    return text.simplified();
}

// An empty a matches nothing, not even an empty b; so a control without a name is never taken to
// be named by an empty value or label.
bool sameText(const QString& a, const QString& b) {
    return !a.isEmpty() && stripAmpersands(a).compare(stripAmpersands(b), Qt::CaseInsensitive) == 0;
}

// Without a scope in the options the whole window is the scope.
QWidget* scopeOf(QWidget* window, const Options& options) {
    return options.scope ? options.scope : window;
}

// isAncestorOf does not count a widget as its own ancestor, so the scope itself needs the first
// test.
bool inside(const QWidget* w, const QWidget* scope) {
    return w == scope || scope->isAncestorOf(w);
}

// The stops inside scope.
QList<QWidget*> stopsIn(QWidget* window, QWidget* scope) {
    // The order is that of tabStops, which follows the widget tree and not the order in which Tab
    // visits the controls.
    QList<QWidget*> stops;
    for (QWidget* w : tabStops(window))
        if (inside(w, scope))
            stops << w;
    return stops;
}

// Positions are relative to a widget's own parent; mapped to the window, the rectangles of widgets
// with different parents can be compared.
QRect placeIn(const QWidget* w, const QWidget* window) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// Reading order: top to bottom by rows (a row is a band of controls whose heights overlap), left to right.
bool readsBefore(const QRect& a, const QRect& b) {
    // Negative when the two lie one below the other. With a from y 10 to 29 and b from 18 to 37
    // the overlap is 29 - 18 = 11, at least half of the height 20, so they share a row and x
    // decides. The relation is not transitive: controls placed like a staircase can each come
    // before the next in a ring, so it must not be given to std::sort.
    const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    if (overlap >= std::min(a.height(), b.height()) / 2)
        return a.center().x() < b.center().x();
    return a.center().y() < b.center().y();
}

// Returns nullptr for an empty list. When neither of two widgets reads before the other, the one
// earlier in the list stays.
QWidget* firstInReadingOrder(const QList<QWidget*>& widgets, const QWidget* window) {
    QWidget* first = nullptr;
    for (QWidget* w : widgets)
        if (!first || readsBefore(placeIn(w, window), placeIn(first, window)))
            first = w;
    return first;
}

// A QTextBrowser is a QTextEdit and counts too, which the Tab step relies on for a browser that
// Tab does not leave.
bool isMultiLine(const QWidget* w) {
    return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

// The text of the labels that name w as their buddy.
QString buddyText(QWidget* w) {
    // The search covers the whole window of w, since a label need not share its buddy's parent.
    // The first label found decides, even if its text is empty.
    for (QLabel* label : w->window()->findChildren<QLabel*>())
        if (label->buddy() == w)
            return stripAmpersands(label->text());
    return {};
}

QString roleName(QAccessible::Role role) {
    // Built at the first call and kept. A role that is not in the table is shown by its number, so
    // a message never lacks the role.
    static const QHash<int, QString> names = {
        {QAccessible::NoRole, QStringLiteral("NoRole")},
        {QAccessible::Client, QStringLiteral("Client")},
        {QAccessible::Pane, QStringLiteral("Pane")},
        {QAccessible::StaticText, QStringLiteral("StaticText")},
        {QAccessible::EditableText, QStringLiteral("EditableText")},
        {QAccessible::Button, QStringLiteral("Button")},
        {QAccessible::CheckBox, QStringLiteral("CheckBox")},
        {QAccessible::RadioButton, QStringLiteral("RadioButton")},
        {QAccessible::ComboBox, QStringLiteral("ComboBox")},
        {QAccessible::SpinBox, QStringLiteral("SpinBox")},
        {QAccessible::List, QStringLiteral("List")},
        {QAccessible::Table, QStringLiteral("Table")},
        {QAccessible::Tree, QStringLiteral("Tree")},
        {QAccessible::PageTab, QStringLiteral("PageTab")},
        {QAccessible::PageTabList, QStringLiteral("PageTabList")},
        {QAccessible::Graphic, QStringLiteral("Graphic")},
        {QAccessible::Document, QStringLiteral("Document")},
        {QAccessible::Grouping, QStringLiteral("Grouping")},
        {QAccessible::Slider, QStringLiteral("Slider")},
        {QAccessible::ScrollBar, QStringLiteral("ScrollBar")},
        {QAccessible::ButtonMenu, QStringLiteral("ButtonMenu")},
        {QAccessible::ButtonDropDown, QStringLiteral("ButtonDropDown")},
        {QAccessible::Link, QStringLiteral("Link")},
    };
    return names.value(role, QStringLiteral("role %1").arg(int(role)));
}

// The roles that fit w's kind; empty when any role but none and a plain client area fits.
QList<QAccessible::Role> fittingRoles(const QWidget* w) {
    // The order of the tests matters: check boxes, radio buttons and tool buttons are all
    // QAbstractButtons and would otherwise fall into the general button case below.
    if (qobject_cast<const QCheckBox*>(w))
        return {QAccessible::CheckBox};
    if (qobject_cast<const QRadioButton*>(w))
        return {QAccessible::RadioButton};
    if (qobject_cast<const QToolButton*>(w))
        return {QAccessible::Button, QAccessible::ButtonMenu, QAccessible::ButtonDropDown,
                QAccessible::PageTab};
    // A checkable button may be reported as a check box as well; one that is not checkable may
    // instead open a menu.
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->isCheckable() ? QList<QAccessible::Role>{QAccessible::Button, QAccessible::CheckBox}
                                     : QList<QAccessible::Role>{QAccessible::Button, QAccessible::ButtonMenu};
    if (qobject_cast<const QLineEdit*>(w))
        return {QAccessible::EditableText};
    if (qobject_cast<const QComboBox*>(w))
        return {QAccessible::ComboBox};
    // inherits compares class names at run time, so the class needs no include here. The name in
    // the string must follow if the class is renamed.
    if (qobject_cast<const QAbstractSpinBox*>(w) || w->inherits("SpinButton"))
        return {QAccessible::SpinBox};
    if (isMultiLine(w))
        return {QAccessible::EditableText, QAccessible::Document, QAccessible::StaticText};
    if (qobject_cast<const QTabBar*>(w))
        return {QAccessible::PageTabList};
    // Stands before the label test, so a label directly inside such a parent must be a tab and may
    // not pass as static text.
    if (w->parentWidget() && w->parentWidget()->inherits("GradeTabStrip"))
        return {QAccessible::PageTab};
    // A QHeaderView is also a QAbstractItemView and would be expected to be a plain list if the
    // next test came first.
    if (qobject_cast<const QHeaderView*>(w))
        return {QAccessible::List, QAccessible::Table};
    if (qobject_cast<const QAbstractItemView*>(w)) {
        // inherits is also true for subclasses, so a QTableWidget is held to the table role like a
        // QTableView.
        if (w->inherits("QTableView"))
            return {QAccessible::Table};
        if (w->inherits("QTreeView"))
            return {QAccessible::Tree, QAccessible::List, QAccessible::Table};
        return {QAccessible::List};
    }
    if (qobject_cast<const QAbstractSlider*>(w))
        return {QAccessible::Slider, QAccessible::ScrollBar, QAccessible::Dial};
    if (qobject_cast<const QLabel*>(w))
        return {QAccessible::StaticText, QAccessible::Link, QAccessible::PageTab};
    return {};
}

// What w shows as its current value (what the user typed or chose), as opposed to its label.
QString currentValue(const QWidget* w) {
    // Widgets of the kinds not tested here, such as buttons, give an empty text, which switches
    // off the named-by-its-value check for them.
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return spin->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return plain->toPlainText();
    if (auto* text = qobject_cast<const QTextEdit*>(w))
        return text->toPlainText();
    return {};
}

// The focus widget can be the line edit inside a spin box or combo box; controlOf turns it into
// the control that the stops list holds. Gives nullptr when no widget of the program has the
// focus.
QWidget* focusedControl() {
    return controlOf(QApplication::focusWidget());
}

void pressTab(bool backward, Qt::KeyboardModifiers extra = Qt::NoModifier) {
    // The key goes to the widget that really has the focus, not to the control around it, as a key
    // from the keyboard would.
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return;
    // Qt delivers Shift+Tab as the key Backtab with Shift held, so a plain Tab with Shift would
    // not be the same event.
    if (backward)
        QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier | extra);
    else
        QTest::keyClick(target, Qt::Key_Tab, extra);
}

// A step of the Tab walk: the control the focus lands on, or a problem. In a multi-line box where Tab
// stays (it inserts a tab), Ctrl+Tab is the way out.
QWidget* step(QWidget* window, bool backward, QStringList& problems) {
    // Both ends of the step are taken as controls, so a focus change between the parts of one
    // combo box or spin box counts as staying.
    QWidget* from = focusedControl();
    pressTab(backward);
    QWidget* to = focusedControl();
    const QString key = backward ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab");
    // With a single stop Tab has nowhere else to go; staying there closes the round and is no
    // trap.
    if (to == from && from && tabStops(window) == QList<QWidget*>{from})
        return to; // the window's one control
    // Tab walks the links of a text browser first, then leaves it.
    if (auto* browser = qobject_cast<QTextBrowser*>(from); browser && to == from)
        for (int link = 0; link < 500 && to == from; ++link) {
            // One Tab was pressed before the loop, so up to 501 are sent. If the focus is still in
            // the browser then, the multi-line case below tries Ctrl+Tab.
            pressTab(backward);
            to = focusedControl();
        }
    // The Tab sent above may already have typed a tab into the box, so a walk can change the text
    // in the window. Checks that read the contents belong before it.
    if (to == from && from && isMultiLine(from)) {
        pressTab(backward, Qt::ControlModifier);
        to = focusedControl();
        if (to == from) {
            problems << describe(from) + QStringLiteral(": neither %1 nor Ctrl+%1 leaves it").arg(key);
            return nullptr;
        }
    } else if (to == from && from) {
        problems << describe(from) + QStringLiteral(": %1 does not leave it (keyboard trap)").arg(key);
        return nullptr;
    }
    // Without a focus widget the next key press would go nowhere, so the walk ends here.
    if (!to) {
        problems << (from ? describe(from) : QStringLiteral("?")) +
                        QStringLiteral(": %1 takes the focus out of every window").arg(key);
        return nullptr;
    }
    // Further keys would walk the other window, so the step fails instead of going on there.
    if (to->window() != window) {
        problems << describe(from) + QStringLiteral(": %1 goes to %2 in another window (%3)")
                                         .arg(key, describe(to), describe(to->window()));
        return nullptr;
    }
    return to;
}

// The colours of the picture of the window inside rect, counted.
QHash<QRgb, int> coloursIn(const QImage& picture, const QRect& rect) {
    // Pixels outside the picture are left out, and an empty rect gives an empty table, which
    // judgeText takes as nothing seen. The alpha is forced to opaque so that entries differ only
    // in red, green and blue.
    QHash<QRgb, int> counts;
    const QRect area = rect.intersected(picture.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    return counts;
}

// An empty table gives an invalid colour. Since most starts at -1, the first entry is always
// taken; between equal counts the order of the hash decides.
QColor dominant(const QHash<QRgb, int>& counts) {
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return most < 0 ? QColor() : QColor::fromRgb(best);
}

// Near shades are added up, as drawing may shift a colour a little. For the text colour #202020
// each channel may be off by 24, so #383838 still counts and #393939 does not. One or two pixels
// are not enough.
bool appears(const QHash<QRgb, int>& counts, const QColor& colour) {
    int seen = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QColor c = QColor::fromRgb(it.key());
        if (std::abs(c.red() - colour.red()) <= 24 && std::abs(c.green() - colour.green()) <= 24 &&
            std::abs(c.blue() - colour.blue()) <= 24)
            seen += it.value();
    }
    return seen >= 3;
}

// The drawn colour of the most contrast against background, among colours of at least three pixels.
QColor strongest(const QHash<QRgb, int>& counts, const QColor& background) {
    // If no frequent colour has a ratio above 1, the background itself comes back; the caller
    // recognises this by the low contrast between the two.
    QColor best = background;
    double most = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() < 3)
            continue;
        const QColor c = QColor::fromRgb(it.key());
        const double ratio = ReadableColour::contrast(c, background);
        if (ratio > most) {
            most = ratio;
            best = c;
        }
    }
    return best;
}

// Whether drawn is text laid over background with partial cover, as the smoothed edges of letters are.
bool isBlendOf(const QColor& drawn, const QColor& text, const QColor& background) {
    // Solves drawn = background + share * (text - background) for each channel and asks for nearly
    // the same share in all. Black text on white drawn as grey 102 gives (102 - 255) / (0 - 255) =
    // 0.6 three times, so it is a blend. Pure red there gives 0 for red but 1 for green, so it is
    // not.
    const int d[3] = {drawn.red(), drawn.green(), drawn.blue()};
    const int t[3] = {text.red(), text.green(), text.blue()};
    const int b[3] = {background.red(), background.green(), background.blue()};
    double share = -1;
    for (int c = 0; c < 3; ++c) {
        // Text and background are too close in this channel to tell a share, and the division
        // below could be by zero. The drawn colour must then be close to them too.
        if (std::abs(t[c] - b[c]) < 24) {
            if (std::abs(d[c] - b[c]) > 24)
                return false;
            continue;
        }
        // A tenth beyond either end is allowed for rounding. The share is compared with that of
        // the channel before it, if there was one.
        const double part = double(d[c] - b[c]) / double(t[c] - b[c]);
        if (part < -0.1 || part > 1.1 || (share >= 0 && std::abs(part - share) > 0.2))
            return false;
        share = part;
    }
    // Still -1, and so false, when text and background are close in all three channels. A cover of
    // a quarter or less is too faint to count as the text's colour.
    return share > 0.25;
}

// Judges one text: drawn in the palette colour text (when that colour shows in the picture) or else in the
// drawn colour that stands out most, on the colour that fills most of rect.
void judgeText(const QString& what, const QImage& picture, const QRect& rect, const QColor& text,
               const QColor& paletteBackground, QStringList& problems) {
    const QHash<QRgb, int> counts = coloursIn(picture, rect);
    // No pixels, as for a widget out of sight, leaves the palette pair to be judged.
    const QColor background = counts.isEmpty() ? paletteBackground : dominant(counts);
    QColor foreground = text;
    QString how = QStringLiteral("palette");
    QColor shownBackground = background;
    // Small letters may consist of smoothed edges alone and never show the full text colour.
    // Judging such an edge would report too low a contrast, so a blend keeps the palette colour;
    // any other colour means the widget paints its text differently.
    if (!counts.isEmpty() && !appears(counts, text) &&
        !isBlendOf(strongest(counts, background), text, background)) {
        foreground = strongest(counts, background);
        how = QStringLiteral("drawn");
        // Nothing stands out: the text lies outside the part that can be seen (a cell cut by the view's
        // edge), so the palette colours are judged instead.
        if (ReadableColour::contrast(foreground, background) < 1.5) {
            // Both colours change together: a palette text colour set against a background picked
            // from the picture would be a pair that no one sees.
            foreground = text;
            shownBackground = paletteBackground;
            how = QStringLiteral("palette, not seen drawn");
        }
    }
    // The colours settled above are judged as a pair; the message also says where the foreground
    // came from, as a palette colour and a drawn one are corrected in different places.
    const double ratio = ReadableColour::contrast(foreground, shownBackground);
    if (ratio < ReadableColour::MinimumContrast)
        problems << QStringLiteral("%1: text %2 (%3) on %4 reaches only %5 : 1")
                        .arg(what, foreground.name(), how, shownBackground.name())
                        .arg(ratio, 0, 'f', 2);
}

// The background colour a widget stands on: its own when it fills it, else that of the nearest ancestor
// that does, else the window's.
QColor backgroundBehind(const QWidget* w) {
    // Starts at w itself and stops at the window at the latest. The role is that of the widget
    // found, not of w, since it is that widget which paints.
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->autoFillBackground() || p->isWindow())
            return p->palette().color(p->backgroundRole());
    return w->palette().color(QPalette::Window);
}

// The rect goes in with w's own coordinates and comes out with the window's, as the picture needs.
// Parts clipped by a parent are cut off; for a hidden widget the result is empty.
QRect visiblePart(const QWidget* w, const QWidget* window, const QRect& local) {
    const QRect seen = w->visibleRegion().boundingRect().intersected(local);
    return seen.translated(w->mapTo(window, QPoint(0, 0)));
}

// Judges the cells directly under the view's root index; the children of tree items are not
// entered.
void itemViewContrast(QAbstractItemView* view, QWidget* window, const QImage& picture,
                      QStringList& problems) {
    QAbstractItemModel* model = view->model();
    if (!model)
        return;
    const QWidget* port = view->viewport();
    const QRect room = port->rect();
    // Bounds the work on large models. Cells that are empty or scrolled out of sight do not count
    // towards the 400, but selected ones do.
    int judged = 0;
    for (int row = 0; row < model->rowCount(view->rootIndex()) && judged < 400; ++row)
        for (int column = 0; column < model->columnCount(view->rootIndex()) && judged < 400; ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QString text = index.data(Qt::DisplayRole).toString();
            // visualRect may lie outside the viewport for a scrolled view, so it is cut to the
            // part on show.
            const QRect cell = view->visualRect(index).intersected(room);
            if (text.trimmed().isEmpty() || cell.isEmpty())
                continue;
            ++judged;
            // Selected items show the desktop's own highlight colours, which are not the program's to choose.
            if (view->selectionModel() && view->selectionModel()->isSelected(index))
                continue;
            // A colour set on the item goes before the palette. A brush without a style counts as
            // not set, as its colour would not be painted.
            QColor fg = view->palette().color(QPalette::Text);
            const QVariant brush = index.data(Qt::ForegroundRole);
            if (brush.canConvert<QBrush>() && brush.value<QBrush>().style() != Qt::NoBrush)
                fg = brush.value<QBrush>().color();
            else if (brush.canConvert<QColor>() && brush.value<QColor>().isValid())
                fg = brush.value<QColor>();
            // The background role matters only as the fallback, since the colour that fills the
            // cell in the picture is preferred.
            QColor bg = view->palette().color(QPalette::Base);
            const QVariant fill = index.data(Qt::BackgroundRole);
            if (fill.canConvert<QBrush>() && fill.value<QBrush>().style() != Qt::NoBrush)
                bg = fill.value<QBrush>().color();
            // One pixel less on each side keeps grid lines and neighbouring cells out of the
            // count.
            const QRect seen = visiblePart(port, window, cell.adjusted(1, 1, -1, -1));
            judgeText(describe(view) +
                          QStringLiteral(" item %1,%2 \"%3\"").arg(row).arg(column).arg(text.left(20)),
                      picture, seen, fg, bg, problems);
        }
}

void headerContrast(QHeaderView* header, QWidget* window, const QImage& picture, QStringList& problems) {
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        // Read from the model for the display role, so a header that paints other text is still
        // judged by this one.
        const QString text = header->model()->headerData(i, header->orientation()).toString();
        if (text.trimmed().isEmpty())
            continue;
        // Takes the scroll position into account; a section scrolled away yields an empty visible
        // part below and is skipped.
        const int start = header->sectionViewportPosition(i);
        // Only the start and size along the header come from the section; across it the section is
        // as wide or high as the header.
        const QRect section = header->orientation() == Qt::Horizontal
                                  ? QRect(start, 0, header->sectionSize(i), header->height())
                                  : QRect(0, start, header->width(), header->sectionSize(i));
        const QRect seen = visiblePart(header->viewport(), window, section.adjusted(1, 1, -1, -1));
        if (seen.isEmpty())
            continue;
        judgeText(describe(header) + QStringLiteral(" section %1 \"%2\"").arg(i).arg(text.left(20)), picture,
                  seen, header->palette().color(QPalette::ButtonText),
                  header->palette().color(QPalette::Button), problems);
    }
}

} // namespace

// Accepts nullptr, so a focus that is nowhere can be put straight into a message. A tool button
// without an object name is told apart by that of its default action.
QString describe(const QWidget* w) {
    if (!w)
        return QStringLiteral("(none)");
    QString name = w->objectName();
    if (auto* tool = qobject_cast<const QToolButton*>(w); name.isEmpty() && tool && tool->defaultAction())
        name = QStringLiteral("for action ") + tool->defaultAction()->objectName();
    if (name.isEmpty())
        name = QStringLiteral("(unnamed)");
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + name;
}

QWidget* controlOf(QWidget* w) {
    if (!w)
        return nullptr;
    // Stops at the window, so a list in a combo box's popup, which is a window of its own, is not
    // taken for the combo box.
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p))
            return p;
    return w;
}

// Why Tab may not stop at w, or an empty text when it may.
QString notAStop(QWidget* w) {
    // isVisible is also false while a parent or the window is hidden, so the window must be shown
    // before stops are asked for.
    if (!w->isVisible())
        return QStringLiteral("hidden");
    if (!w->isEnabled())
        return QStringLiteral("disabled");
    // The policies are sets of bits: StrongFocus and WheelFocus contain TabFocus and pass, while
    // ClickFocus alone does not.
    if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
        return QStringLiteral("its focus policy refuses Tab");
    // Tab enters a group of exclusive radio buttons at its checked button; the arrows choose within it.
    if (auto* radio = qobject_cast<QRadioButton*>(w); radio && !radio->isChecked()) {
        // An explicit button group goes before the automatic grouping of radio buttons with one
        // parent. The list stays empty if neither makes the button exclusive, and the button is
        // then an ordinary stop.
        QList<QAbstractButton*> group;
        if (radio->group() && radio->group()->exclusive())
            group = radio->group()->buttons();
        else if (radio->autoExclusive() && radio->parentWidget())
            for (auto* sibling :
                 radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                if (sibling->autoExclusive())
                    group << sibling;
        // The checked button must be visible and enabled itself. Otherwise Tab could not enter the
        // group there, and the unchecked buttons stay stops.
        for (QAbstractButton* other : group)
            if (other->isChecked() && other->isVisible() && other->isEnabled())
                return QStringLiteral("an unchecked button of a radio group");
    }
    return {};
}

// Looks at properties alone and moves no focus, so it can be set against what the Tab walk really
// does. The result depends on the current state: checking another radio button or hiding a widget
// changes it.
QList<QWidget*> tabStops(QWidget* window) {
    QList<QWidget*> stops;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Child dialogs are children in the tree but windows of their own, so they are left out. A
        // widget with a focus proxy passes the focus on, and the proxy is looked at by itself.
        if (w->window() != window || w->focusProxy() || !notAStop(w).isEmpty())
            continue;
        // An inner line edit and its spin box or combo box become one entry.
        QWidget* control = controlOf(w);
        if (!stops.contains(control))
            stops << control;
    }
    return stops;
}

// An accessible name set on the widget wins over whatever Qt would derive. The result is empty if
// there is no interface or no name.
QString spokenName(QWidget* w) {
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface)
        return {};
    // On Linux Qt reports a combo box's current text as its name and its label by a relation, which is
    // what a screen reader speaks first.
    if (qobject_cast<QComboBox*>(w)) {
        // The first related label with a name is used. If there is none, the code falls through to
        // the interface's own name, which may be the current text; the caller then reports the
        // combo box as named by its value.
        const auto labels = iface->relations(QAccessible::Label);
        for (const auto& [label, relation] : labels)
            if (label && !label->text(QAccessible::Name).isEmpty())
                return label->text(QAccessible::Name);
    }
    return iface->text(QAccessible::Name);
}

QStringList nameAndRoleProblems(QWidget* window, const Options& options) {
    QStringList problems;
    for (QWidget* w : stopsIn(window, scopeOf(window, options))) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface) {
            problems << describe(w) + QStringLiteral(": no accessible interface");
            continue;
        }
        const QString name = spokenName(w).simplified();
        const QString value = currentValue(w).simplified();
        // The label meant for w, from its accessible name or else its buddy. It excuses a match
        // with the value or the group title.
        const QString label = w->accessibleName().isEmpty() ? buddyText(w) : w->accessibleName();
        // One finding at most per control here. A field holding "Room 4" and named "Room 4" is
        // reported if its label is "Room", but not if the label itself is "Room 4".
        if (name.isEmpty()) {
            problems << describe(w) + QStringLiteral(": no accessible name");
        } else if (!value.isEmpty() && sameText(name, value) && !sameText(name, label)) {
            problems << describe(w) + QStringLiteral(": named by its value \"%1\"").arg(value.left(40));
        } else {
            // A name that merely repeats the title of the group box does not tell the control from
            // others in the same box.
            for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
                if (auto* box = qobject_cast<QGroupBox*>(p)) {
                    if (sameText(name, box->title()) && !sameText(name, label))
                        problems << describe(w) + QStringLiteral(": named by its group box \"%1\"")
                                                      .arg(stripAmpersands(box->title()));
                    // Leaves at the nearest group box whether or not it matched; boxes further out
                    // are not compared.
                    break;
                }
        }
        const QAccessible::Role role = iface->role();
        const QList<QAccessible::Role> fitting = fittingRoles(w);
        // An empty list of fitting roles means the kind is unknown, and then just the two roles
        // that say nothing are refused.
        if (fitting.isEmpty() ? (role == QAccessible::NoRole || role == QAccessible::Client)
                              : !fitting.contains(role)) {
            QStringList wanted;
            for (QAccessible::Role r : fitting)
                wanted << roleName(r);
            problems << describe(w) + QStringLiteral(": role %1, expected %2")
                                          .arg(roleName(role), wanted.isEmpty()
                                                                   ? QStringLiteral("a role of its kind")
                                                                   : wanted.join(QStringLiteral(" or ")));
        }
    }
    return problems;
}

namespace {

// The steps of walk against reading order, the step from its last control back to its first not counted.
// Rows are bands of controls whose heights overlap by half; within a row Tab goes right; it goes down to
// the next row, or up only to the top of a column that lies to the right (a layout in columns).
// The outermost group box or frame around w below scope, or nullptr.
const QWidget* groupOf(const QWidget* w, const QWidget* scope) {
    // Overwritten on the way up, so the last one found, the outermost, is returned.
    const QWidget* group = nullptr;
    for (const QWidget* p = w->parentWidget(); p && p != scope && !p->isWindow(); p = p->parentWidget()) {
        // Labels, lists and many other widgets derive from QFrame. Comparing the meta object lets
        // through plain QFrames alone, and those without a visible frame are no group to the eye.
        const auto* frame = qobject_cast<const QFrame*>(p);
        if (qobject_cast<const QGroupBox*>(p) ||
            (frame && p->metaObject() == &QFrame::staticMetaObject && frame->frameShape() != QFrame::NoFrame))
            group = p;
    }
    return group;
}

// The first line of a control or group: where reading meets it.
QRect headOf(const QRect& r) {
    // Without the cap of 30 a list from y 10 to 309 would share a row with a field at y 200 beside
    // it. With it the list's head ends at 39, and the field belongs to a lower row.
    return QRect(r.x(), r.y(), r.width(), std::min(r.height(), 30));
}

QStringList readingOrderProblems(const QList<QWidget*>& walk, const QWidget* window) {
    QStringList problems;
    const int tolerance = 4;
    // Compares each control with the next one; a walk of none or one has no pairs and gives no
    // problems.
    for (qsizetype i = 0; i + 1 < walk.size(); ++i) {
        // Between groups the groups are compared: a group is read whole once Tab enters it.
        const QWidget* groupA = groupOf(walk[i], window);
        const QWidget* groupB = groupOf(walk[i + 1], window);
        // Two controls outside all groups have nullptr twice and so count as the same group, which
        // compares the controls themselves.
        const bool sameGroup = groupA == groupB;
        const QRect a = headOf(placeIn(sameGroup || !groupA ? walk[i] : groupA, window));
        const QRect b = headOf(placeIn(sameGroup || !groupB ? walk[i + 1] : groupB, window));
        // The same rule of half the smaller height as in readsBefore, applied to the heads.
        const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
        const bool sameRow = overlap >= std::min(a.height(), b.height()) / 2;
        // The coordinates are those of the rectangles compared, so between groups they are the
        // group's while the names are the controls'.
        const auto backStep = [&](const char* direction) {
            return QStringLiteral("Tab goes back %1 from %2 (%3,%4) to %5 (%6,%7)")
                .arg(QLatin1String(direction))
                .arg(describe(walk[i]))
                .arg(a.x())
                .arg(a.y())
                .arg(describe(walk[i + 1]))
                .arg(b.x())
                .arg(b.y());
        };
        // A wide control that reaches at least as far right as the last one is no step back.
        // Upwards is allowed to a column on the right: from a control at x 10 to 109, one starting
        // at x 130 is fine, while one at x 50 is reported, as it lies left of 109 - 4.
        if (sameRow && b.center().x() < a.center().x() - tolerance && b.right() < a.right())
            problems << backStep("left");
        else if (!sameRow && b.center().y() < a.center().y() && b.left() < a.right() - tolerance)
            problems << backStep("up");
    }
    return problems;
}

// The Tab round read from the control where it agrees best with reading order: the round's start is the
// window's first control. Of rounds that agree equally, the one starting first in reading order.
QList<QWidget*> readingRound(const QList<QWidget*>& round, const QWidget* window) {
    QList<QWidget*> best = round;
    qsizetype fewest = -1;
    for (qsizetype at = 0; at < round.size(); ++at) {
        // Turns the round so that it starts at another control. For A, B, C in reading order
        // walked as B, C, A, the start at B has one step back (C to A) and the start at A has
        // none, so A, B, C wins.
        const QList<QWidget*> rotated = round.mid(at) + round.mid(0, at);
        const qsizetype count = readingOrderProblems(rotated, window).size();
        if (fewest < 0 || count < fewest ||
            (count == fewest &&
             readsBefore(placeIn(rotated.first(), window), placeIn(best.first(), window)))) {
            fewest = count;
            best = rotated;
        }
    }
    return best;
}

// Walks the window with Tab from the focused control once round; the controls in the order visited, or an
// empty list (and problems) when the walk does not come back to its start.
QList<QWidget*> tabRound(QWidget* window, QWidget* scope, QStringList& problems) {
    // The walk covers the whole window; the scope decides whether there is anything to walk and
    // where to start if the focus is on no stop.
    const QList<QWidget*> stops = tabStops(window);
    if (stopsIn(window, scope).isEmpty())
        return {};
    // Starting at the present focus leaves the window's own state as it is. The start must be a
    // known stop, or Tab might never return to it.
    QWidget* start = focusedControl();
    if (!start || !stops.contains(start)) {
        start = firstInReadingOrder(stopsIn(window, scope), window);
        start->setFocus(Qt::TabFocusReason);
        // The focus can be refused, for example because the window is not active; every later step
        // would then start from the wrong place.
        if (focusedControl() != start) {
            problems << describe(start) + QStringLiteral(": cannot take the focus to start the Tab walk");
            return {};
        }
    }
    QList<QWidget*> forward{start};
    // A round of n stops is back at its start after n steps; two more are allowed for controls
    // that Tab reaches although they are not in the list.
    const int limit = int(stops.size()) + 2;
    for (int i = 0; i < limit; ++i) {
        // On failure step has added the reason to problems already.
        QWidget* to = step(window, false, problems);
        if (!to)
            return {};
        // The start is not added a second time, so the list holds each control once. The focus is
        // on the start again, which roundProblems builds on.
        if (to == start)
            return forward;
        // Tab may stop at every button of a radio group, or only at its checked one.
        if (const QString why = notAStop(to); !why.isEmpty() && !qobject_cast<QRadioButton*>(to))
            problems << QStringLiteral("Tab from %1 lands on %2 (%3)")
                            .arg(describe(forward.last()), describe(to), why);
        // Tab runs in a smaller ring that leaves out the start. Going on would repeat that ring
        // until the limit.
        if (forward.contains(to)) {
            problems << QStringLiteral("Tab visits %1 twice before it comes back to %2")
                            .arg(describe(to), describe(start));
            return {};
        }
        forward << to;
    }
    problems << QStringLiteral("Tab from %1 never comes back to it").arg(describe(start));
    return {};
}

// From the most explicit to the least: the control given in the options, the first name of the
// expected order, the first one in scope of the walked round, and last the position alone, for
// when the walk failed and the round is empty. Can be nullptr if the scope has no stop.
QWidget* firstControl(QWidget* window, const Options& options, const QList<QWidget*>& round) {
    QWidget* scope = scopeOf(window, options);
    if (options.first)
        return options.first;
    if (!options.tabOrder.isEmpty())
        if (QWidget* named = scope->findChild<QWidget*>(options.tabOrder.first()))
            return named;
    for (QWidget* w : readingRound(round, window))
        if (inside(w, scope))
            return w;
    return firstInReadingOrder(stopsIn(window, scope), window);
}

// Without a first control there is nothing to compare, so a window that has no stops passes.
QStringList focusProblems(QWidget* focused, QWidget* first) {
    if (!first || focused == first)
        return {};
    return {QStringLiteral("opens with the focus on %1, not on its first control %2")
                .arg(focused ? describe(focused) : QStringLiteral("nothing"), describe(first))};
}

// The Tab order checks on a round walked already.
QStringList roundProblems(QWidget* window, const Options& options, const QList<QWidget*>& forward) {
    // Needs a round that is not empty, with the focus still on its first control, as a successful
    // tabRound leaves it. The backward walk below presses keys from there.
    QStringList problems;
    QWidget* scope = scopeOf(window, options);
    // What should take Tab by its properties but was not met in the walk cannot be reached by
    // keyboard this way.
    for (QWidget* w : tabStops(window))
        if (!forward.contains(w))
            problems << QStringLiteral("Tab never reaches %1").arg(describe(w));

    if (!options.tabOrder.isEmpty()) {
        // The expected order covers the scope alone, so controls outside it are dropped before the
        // comparison. Those inside must all be named, since the whole lists have to be equal.
        QStringList walked;
        for (QWidget* w : forward)
            if (inside(w, scope))
                walked << w->objectName();
        // The walk may have started anywhere, so it is turned to begin at the expected first name:
        // b, c, a with a expected first gives 2 and becomes a, b, c. If the name is missing the
        // result is -1, the list stays as it is and the difference is reported.
        const qsizetype at = walked.indexOf(options.tabOrder.first());
        if (at > 0)
            walked = walked.mid(at) + walked.mid(0, at);
        if (walked != options.tabOrder)
            problems << QStringLiteral("Tab order is %1, expected %2")
                            .arg(walked.join(QStringLiteral(", ")),
                                 options.tabOrder.join(QStringLiteral(", ")));
    } else {
        problems << readingOrderProblems(readingRound(forward, window), window);
    }

    // Shift+Tab walks the same round the other way.
    QWidget* start = forward.first();
    // As many steps back as the round has controls, so that a sound window ends at the start
    // again. The list stays shorter if a step fails.
    QList<QWidget*> backward{start};
    for (qsizetype i = 0; i < forward.size(); ++i) {
        QWidget* to = step(window, true, problems);
        if (!to)
            break;
        backward << to;
    }
    // For a forward round A, B, C this becomes A, C, B, A.
    QList<QWidget*> expected{start};
    for (qsizetype i = forward.size() - 1; i >= 0; --i)
        expected << forward[i];
    // Index 0 is the start in both lists. The shorter length counts because the backward walk may
    // have broken off.
    for (qsizetype i = 1; i < std::min(backward.size(), expected.size()); ++i)
        if (backward[i] != expected[i]) {
            problems << QStringLiteral("Shift+Tab from %1 goes to %2, not back to %3")
                            .arg(describe(backward[i - 1]), describe(backward[i]), describe(expected[i]));
            // After the first wrong step the later ones are off as a consequence, so one message
            // is enough.
            break;
        }
    // The backward walk may have ended elsewhere; the focus goes back to where the round began.
    start->setFocus(Qt::TabFocusReason);
    return problems;
}

} // namespace

// The focus is read first because the walk moves it. The walk's own problems are dropped here;
// tabOrderProblems reports them.
QStringList initialFocusProblems(QWidget* window, const Options& options) {
    QWidget* focused = focusedControl();
    QStringList ignored;
    const QList<QWidget*> round = tabRound(window, scopeOf(window, options), ignored);
    // Puts the focus back so that a check made afterwards sees the window as it was opened.
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
    return focusProblems(focused, firstControl(window, options, round));
}

QStringList tabOrderProblems(QWidget* window, const Options& options) {
    QStringList problems;
    // An empty round can mean a failed walk, with its reason in problems, or a scope without
    // stops, with none. In both cases there is no order to check.
    const QList<QWidget*> round = tabRound(window, scopeOf(window, options), problems);
    if (!round.isEmpty())
        problems << roundProblems(window, options, round);
    return problems;
}

QStringList contrastProblems(QWidget* window, const Options& options) {
    QStringList problems;
    QWidget* scope = scopeOf(window, options);
    // One picture serves all widgets, so they are judged in the same state. grab paints the window
    // itself, so other windows lying over it do not show.
    const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // findChildren leaves out the scope itself, so it is put in front.
    QList<QWidget*> widgets = scope->findChildren<QWidget*>();
    widgets.prepend(scope);
    for (QWidget* w : widgets) {
        // Widgets in other windows are not in the picture. Disabled ones are drawn faint on
        // purpose by the style and are not judged.
        if (w->window() != window || !w->isVisible() || !w->isEnabled())
            continue;
        const QPalette& p = w->palette();
        // The order of the cases matters again: a header is an item view, and a check box is a
        // button, so the special kind has to come first.
        if (auto* view = qobject_cast<QHeaderView*>(w)) {
            headerContrast(view, window, picture, problems);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            itemViewContrast(view, window, picture, problems);
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            // A label without text, such as one showing a picture, has no letters to judge.
            if (label->text().trimmed().isEmpty())
                continue;
            judgeText(describe(w), picture, visiblePart(w, window, w->contentsRect()),
                      p.color(w->foregroundRole()), backgroundBehind(w), problems);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            if (static_cast<QAbstractButton*>(w)->text().isEmpty())
                continue;
            judgeText(describe(w), picture, visiblePart(w, window, w->rect()), p.color(QPalette::WindowText),
                      backgroundBehind(w), problems);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const auto* tool = qobject_cast<QToolButton*>(w);
            // A tool button can have a text that is never drawn because it shows just its icon. If
            // the icon is missing, the text is judged after all.
            if (button->text().isEmpty() ||
                (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()))
                continue;
            // A flat button draws no face of its own at rest, so its text stands on whatever is
            // behind it.
            const bool flat = (tool && tool->autoRaise()) ||
                              (qobject_cast<QPushButton*>(w) && static_cast<QPushButton*>(w)->isFlat());
            // The margin of 3 pixels keeps the button's frame out of the colour count.
            judgeText(describe(w), picture, visiblePart(w, window, w->rect().adjusted(3, 3, -3, -3)),
                      p.color(QPalette::ButtonText), flat ? backgroundBehind(w) : p.color(QPalette::Button),
                      problems);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // Selected text has the highlight colours, and the line edit inside a spin box or
            // combo box is judged together with its owner.
            if (edit->text().isEmpty() || edit->hasSelectedText() ||
                qobject_cast<QAbstractSpinBox*>(w->parentWidget()) ||
                qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            judgeText(describe(w), picture, visiblePart(w, window, w->rect().adjusted(2, 2, -2, -2)),
                      p.color(QPalette::Text), p.color(QPalette::Base), problems);
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
            if (spin->text().isEmpty())
                continue;
            judgeText(describe(w), picture, visiblePart(w, window, w->rect().adjusted(2, 2, -2, -2)),
                      p.color(QPalette::Text), p.color(QPalette::Base), problems);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->currentText().isEmpty())
                continue;
            // An editable combo box looks like a text field and a fixed one like a button, so they
            // take different palette pairs.
            const bool editable = combo->isEditable();
            judgeText(describe(w), picture, visiblePart(w, window, w->rect().adjusted(3, 3, -3, -3)),
                      p.color(editable ? QPalette::Text : QPalette::ButtonText),
                      p.color(editable ? QPalette::Base : QPalette::Button), problems);
        } else if (isMultiLine(w)) {
            const auto* plain = qobject_cast<QPlainTextEdit*>(w);
            const auto* rich = qobject_cast<QTextEdit*>(w);
            const QString text = plain ? plain->toPlainText() : rich->toPlainText();
            if (text.trimmed().isEmpty())
                continue;
            // The viewport leaves out the frame and scroll bars, whose colours would otherwise be
            // counted with the text's.
            const QWidget* port = plain ? plain->viewport() : rich->viewport();
            judgeText(describe(w), picture, visiblePart(port, window, port->rect()), p.color(QPalette::Text),
                      p.color(QPalette::Base), problems);
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            if (box->title().isEmpty())
                continue;
            // The place of the title is known to the style alone. The option has to describe the
            // box as it is drawn, including a check box, which shifts the title.
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            if (box->isCheckable())
                option.subControls |= QStyle::SC_GroupBoxCheckBox;
            const QRect title =
                box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            judgeText(describe(w) + QStringLiteral(" title"), picture, visiblePart(w, window, title),
                      p.color(QPalette::WindowText), backgroundBehind(w), problems);
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                // Invalid unless a colour was set for this tab; the palette then decides.
                const QColor own = tabs->tabTextColor(i);
                judgeText(describe(w) + QStringLiteral(" tab \"%1\"").arg(stripAmpersands(tabs->tabText(i))),
                          picture, visiblePart(w, window, tabs->tabRect(i).adjusted(4, 4, -4, -2)),
                          own.isValid() ? own : p.color(QPalette::WindowText), p.color(QPalette::Window),
                          problems);
            }
        }
    }
    return problems;
}

// Each part that expected returns for a cell must occur somewhere in the cell's accessible name,
// in any order and letter case. An empty list of parts skips the cell.
QStringList cellNameProblems(QAbstractItemView* view,
                             const std::function<QStringList(int row, int column)>& expected) {
    QStringList problems;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface* table = iface ? iface->tableInterface() : nullptr;
    if (!table)
        return {describe(view) + QStringLiteral(": no accessible table")};
    QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QStringList parts = expected(row, column);
            if (parts.isEmpty())
                continue;
            // A cell without an interface gets an empty name, so all its parts are reported as
            // missing instead of the cell being passed over.
            QAccessibleInterface* cell = table->cellAt(row, column);
            const QString name = cell ? cell->text(QAccessible::Name) : QString();
            QStringList missing;
            for (const QString& part : parts)
                if (!name.contains(part, Qt::CaseInsensitive))
                    missing << QLatin1Char('"') + part + QLatin1Char('"');
            if (!missing.isEmpty())
                problems << describe(view) + QStringLiteral(": cell %1,%2 is named \"%3\", without %4")
                                                 .arg(row)
                                                 .arg(column)
                                                 .arg(name, missing.join(QStringLiteral(", ")));
        }
    return problems;
}

QStringList audit(QWidget* window, const Options& options) {
    window->activateWindow();
    // A window that does not become active is audited as it is: the focus checks then report it.
    (void)QTest::qWaitForWindowActive(window, 2000);
    // Lets pending events run, so that focus changes and layout still waiting take effect before
    // the focus is read.
    QCoreApplication::processEvents();
    // Must be read before the Tab walk, which moves the focus.
    QWidget* opened = focusedControl();
    // Names, roles and colours in the whole window: the frame around a working screen changes with it.
    QStringList problems = nameAndRoleProblems(window);
    // Like the name check, this comes before the walk, whose key presses can change the contents
    // and the focus marks in the window.
    problems << contrastProblems(window);
    // Collected apart so that the finding about the opening focus, which needs the finished round,
    // is still listed before those of the walk.
    QStringList walk;
    const QList<QWidget*> round = tabRound(window, scopeOf(window, options), walk);
    problems << focusProblems(opened, firstControl(window, options, round)) << walk;
    // roundProblems takes the first control of the round, so an empty one must not reach it.
    if (!round.isEmpty())
        problems << roundProblems(window, options, round);
    return problems;
}

} // namespace AccessibilityAudit
