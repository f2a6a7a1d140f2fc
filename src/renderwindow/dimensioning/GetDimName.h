// "Enter Dimension Drawing Name": the name of a drawing saved for the first time, with a unique default
// proposal; empty and existing names are refused.
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

class GetDimName : public QDialog
{
    Q_OBJECT

  public:
    GetDimName(int viewKind, const QString& base, const QString& suffix, QWidget* parent = nullptr);

    // The name of a view kind in default names; empty for kinds without one.
    static QString viewKindName(int viewKind);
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
    int m_viewKind;
    QStringList m_names;
};
