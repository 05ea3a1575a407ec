#pragma once

#include "model/Extended.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvex {

// Edits one material: a name that no other material has (ignoring blanks at either end and the
// case of a-z) and three stresses in kg/cm².
class MaterialEditDialog : public QDialog {
    Q_OBJECT
  public:
    explicit MaterialEditDialog(QWidget* parent = nullptr);

    void SetMaterialFields(const QString& name, Extended Fy, Extended Fu, Extended E);
    // The names of every material except the one being edited.
    void SetOtherNames(const QStringList& names) { otherNames_ = names; }

    QString NameText() const;
    QString FyText() const;
    QString FuText() const;
    QString EText() const;

    // Enables OK exactly when the name is not empty and no other material has it.
    void edNameChange();
    // Raises every value box that holds 0 (or no number at all) to its minimum, 1.
    void bbtOkClick();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();

    QLineEdit* edName_ = nullptr;
    QLineEdit* edFy_ = nullptr;
    QLineEdit* edFu_ = nullptr;
    QLineEdit* edE_ = nullptr;
    QLabel* lblErr_ = nullptr;
    QPushButton* bbtOk_ = nullptr;
    QStringList otherNames_;
};

// A material name as the duplicate test compares it (orvex::MaterialNameKey).
QString MaterialNameKey(const QString& name);

} // namespace orvex
