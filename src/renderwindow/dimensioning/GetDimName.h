// "Enter Dimension Drawing Name": the name of a drawing saved for the first time, with a unique default
// proposal; empty and existing names are refused.
#pragma once

#include "codes/ViewType.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

class GetDimName : public QDialog
{
    Q_OBJECT

  public:
    GetDimName(ViewKindFilter viewKind, const QString& base, const QString& suffix, QWidget* parent = nullptr);

    // The name of a view kind in default names; empty for kinds without one and for every kind.
    static QString viewKindName(ViewKindFilter viewKind);
    void collectExistingNames();
    void makeDefaultName(const QString& base, const QString& suffix);
    const QStringList& existingNames() const { return m_names; }

    QLineEdit* nameEdit = nullptr;
    QPushButton* OKButton = nullptr;
    QLabel* errorLabel = nullptr;

  public slots:
    void onTextChanged();
    QString getName() const;

  private:
    ViewKindFilter m_viewKind;
    QStringList m_names;
};
