#include "NumericBox.h"

#include "model/Units.h"

#include <QRegularExpression>

namespace orvex {

NumberValidator::NumberValidator(double maximum, QObject* parent) : QValidator(parent), maximum_(maximum) {}

QValidator::State NumberValidator::validate(QString& input, int&) const {
    static const QRegularExpression partial(QStringLiteral(R"(^\s*[+-]?\d*\.?\d*([eE][+-]?\d*)?\s*$)"));
    if (!partial.match(input).hasMatch())
        return Invalid;
    bool ok = false;
    const double value = input.trimmed().toDouble(&ok);
    if (!ok)
        return Intermediate;
    if (value > maximum_)
        return Invalid;
    return Acceptable;
}

void MakeNumberBox(QLineEdit* box, int maxLength, double maximum) {
    box->setMaxLength(maxLength);
    box->setValidator(new NumberValidator(maximum, box));
    box->setLayoutDirection(Qt::LeftToRight);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QString BoxNumberText(Extended value) {
    return QString::fromStdString(FormatGeneral(static_cast<double>(value)));
}

} // namespace orvex
