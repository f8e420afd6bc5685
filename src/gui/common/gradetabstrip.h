#pragma once

#include <QLabel>
#include <QWidget>

// The grade tab strip under the toolbar: four tabs ("Edit Grid", "Grade Entry", "Name Entry",
// "Grade Report"), each a caption label lying over a tab picture. A selected tab has a bold caption and
// its picture raised (top at 0); an unselected tab a regular caption and its picture lowered by 40 twips.
// While the mouse is held on a caption it is framed by a thin border.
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

signals:
    void captionPressed(GradeTabStrip::Tab tab);
    void captionReleased(GradeTabStrip::Tab tab);
    void captionClicked(GradeTabStrip::Tab tab);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int tabOf(QObject* object) const;
    QLabel* captions_[4] = {};
    QWidget* pictures_[4] = {};
    bool pressed_[4] = {};
};
