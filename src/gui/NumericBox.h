#pragma once

#include "model/Extended.h"

#include <QLineEdit>
#include <QValidator>

namespace orvex {

// Admits what a person may type into a number box (digits, a sign, a point, an exponent) up to
// `maximum`; the text itself is read by the units layer, never by Qt's locale.
class NumberValidator : public QValidator {
    Q_OBJECT
  public:
    NumberValidator(double maximum, QObject* parent);
    State validate(QString& input, int& position) const override;

  private:
    double maximum_;
};

// Turns `box` into a left-to-right number box of at most `maxLength` characters and `maximum`.
void MakeNumberBox(QLineEdit* box, int maxLength, double maximum);

// A number as a number box shows it: general format, up to 15 significant digits, "." as point.
QString BoxNumberText(Extended value);

} // namespace orvex
