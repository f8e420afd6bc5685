#pragma once

#include <QStringList>

// The open lesson plan: seven period names and thirty-five plan texts, index 7 x day + period, days
// Monday (0) to Friday (4). Emptied to a single empty text each while no plan is open.
class LessonPlan {
public:
    static constexpr int PeriodCount = 7;
    static constexpr int DayCount = 5;
    static constexpr int TextCount = PeriodCount * DayCount;

    QStringList PeriodNames{QString()};
    QStringList PlanTexts{QString()};

    // Seven empty period names and thirty-five empty plan texts.
    void MakeBlank() {
        PeriodNames = QStringList(PeriodCount);
        PlanTexts = QStringList(TextCount);
    }
    // The no-document shape: one empty element each.
    void Empty() {
        PeriodNames = QStringList(1);
        PlanTexts = QStringList(1);
    }
    bool IsBlankShape() const { return PeriodNames.size() == PeriodCount && PlanTexts.size() == TextCount; }
};
