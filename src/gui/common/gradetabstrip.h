#pragma once

#include <QLabel>
#include <QWidget>

class TabCaption;

// The grade tab strip under the toolbar: four tabs ("Edit Grid", "Grade Entry", "Name Entry",
// "Grade Report"), each a caption label lying over a tab picture. A selected tab has a bold caption and
// its picture raised (top at 0); an unselected tab a regular caption and its picture lowered by 40 twips.
// While the mouse is held on a caption it is framed by a thin border.
// Each caption has an access key (Alt+I Edit Grid, Alt+T Grade Entry, Alt+M Name Entry, Alt+P Grade Report)
// that acts as a click on it; activateNext() steps to the next or previous enabled tab the same way.
// Screen readers see a page tab list of the four captions.
class GradeTabStrip : public QWidget {
    Q_OBJECT
public:
    enum Tab { EditGrid = 0, GradeEntry = 1, NameEntry = 2, GradeReport = 3 };

    explicit GradeTabStrip(QWidget* parent = nullptr);

    QLabel* caption(Tab tab) const;  // Label8, Label9, Label10, Label2
    QWidget* picture(Tab tab) const; // Image16 to Image19

    void setSelected(Tab tab, bool selected); // bold caption and raised picture, or neither
    void setCaptionBold(Tab tab, bool bold);
    void setPictureRaised(Tab tab, bool raised);
    bool isCaptionBold(Tab tab) const;
    bool isPictureRaised(Tab tab) const;
    void setCaptionEnabled(Tab tab, bool enabled);

    static int loweredOffset(); // 40 twips in pixels

    // The tab in front (bold caption), or -1.
    int current() const;
    // Whether a click on the tab would be taken: the strip shown and enabled, the caption enabled.
    bool isTabUsable(Tab tab) const;
    // Acts as a click on the tab (pressed, released, clicked) when it is usable; false when it is not.
    bool activate(Tab tab);
    // Activates the next usable tab after the one in front (step 1) or before it (step -1), round the
    // strip; false when there is none.
    bool activateNext(int step);

signals:
    void captionPressed(GradeTabStrip::Tab tab);
    void captionReleased(GradeTabStrip::Tab tab);
    void captionClicked(GradeTabStrip::Tab tab);
    // A tab became usable or not, or another tab came to the front, or the strip was shown or hidden.
    void tabsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int tabOf(QObject* object) const;
    void applyColours();
    TabCaption* captions_[4] = {};
    QWidget* pictures_[4] = {};
    bool pressed_[4] = {};
};
