#pragma once

#include <QValidator>

// Keeps a period name storable in the plan file: a typed or pasted double quote is dropped, and a
// character outside the file's character set is refused.
class PeriodNameValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
