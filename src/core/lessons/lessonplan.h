#pragma once

#include <QString>
#include <QStringList>

// The open lesson plan: seven period names and thirty-five plan texts, index 7 x day + period, days
// Monday (0) to Friday (4). Emptied to a single empty text each while no plan is open. Line breaks inside
// a plan text are stored as CR LF, as the plan file holds them.
class LessonPlan {
public:
    static constexpr int PeriodCount = 7;
    static constexpr int DayCount = 5;
    static constexpr int TextCount = PeriodCount * DayCount;
    // The records of a plan file: the period names, then the plan texts day by day.
    static constexpr int RecordCount = PeriodCount + TextCount;
    // The longest period name the Custom dialog takes; a name read from a file may be longer.
    static constexpr int MaxPeriodNameLength = 10;

    QStringList periodNames{QString()};
    QStringList planTexts{QString()};

    // Seven empty period names and thirty-five empty plan texts.
    void makeBlank() {
        periodNames = QStringList(PeriodCount);
        planTexts = QStringList(TextCount);
    }
    // Gives the no-document shape: one empty element each.
    void makeEmpty() {
        periodNames = QStringList(1);
        planTexts = QStringList(1);
    }
    bool isBlankShape() const { return periodNames.size() == PeriodCount && planTexts.size() == TextCount; }

    // "Period 1" to "Period 7" into the period names.
    void setDefaultPeriodNames() {
        periodNames = QStringList(PeriodCount);
        for (int p = 0; p < PeriodCount; ++p)
            periodNames[p] = defaultPeriodName(p);
    }
    // The default name of period index p (0 to 6): "Period " and p + 1.
    static QString defaultPeriodName(int p) { return QStringLiteral("Period ") + QString::number(p + 1); }

    static int textIndex(int day, int period) { return PeriodCount * day + period; }

    // "Monday" to "Friday" for day 0 to 4.
    static QString dayName(int day) {
        static const char* const dayNames[DayCount] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                                       "Friday"};
        return day >= 0 && day < DayCount ? QString::fromLatin1(dayNames[day]) : QString();
    }
};
