// The contour edging dialog: the profile of one board edge (or of a hole's wall) chosen from a list of
// pictures, its numbers on the type's page, a note and where it runs along the edge. OK hands the
// record to the opener's verifier and has the opener verify and apply it; the dialog closes only
// when the opener accepts.
#pragma once

#include "dialogs/boarddetails/ContouringProfiles.h"
#include "forms/IParentAdaptor.h"
#include "help/CHelpDialog.h"

#include <array>
#include <map>
#include <memory>

class CBlinker;
class CContouring;
class ContouringVerifier;
class FractionSpinBox;
class IContouring;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

class ContourEdgingDialog : public CHelpDialog
{
    Q_OBJECT

  public:
    ContourEdgingDialog(ContouringVerifier* verifier, QWidget* parent, Qt::WindowFlags flags = Qt::Dialog);
    ~ContourEdgingDialog() override;

    // Every numeric input: lock (or unlock) the fraction notation, then choose it.
    void applyUnits(bool lock, bool fraction);
    // Binds the opener (replacing an earlier binding); Offset and Length show only for an opener that
    // places the profile along an edge.
    template <class TPanel> void createParentAdaptor(TPanel* panel)
    {
        setParentAdaptor(std::make_unique<ParentAdaptor<TPanel>>(panel));
    }
    void setParentAdaptor(std::unique_ptr<IParentAdaptor> adaptor);
    // Fills the working record and the inputs from the record (none: an empty profile).
    void loadFromEdge(const IContouring* contouring);
    // V of every page; runs no check.
    void setEdgeHeight(double height);

    // The inputs by letter for the page of a type ("V", "Vcalc", "Hcalc", "V1", "R", "A", "V2", "D",
    // "R1", "R2", "H1"); null when the page has none.
    FractionSpinBox* input(eContouringType type, const char* letter) const;
    QLabel* caption(eContouringType type, const char* text) const;
    QComboBox* typeList() const { return m_typeList; }
    QStackedWidget* pages() const { return m_pages; }
    FractionSpinBox* offsetInput() const { return m_offset; }
    FractionSpinBox* lengthInput() const { return m_length; }
    QLabel* offsetLabel() const { return m_offsetLabel; }
    QLabel* lengthLabel() const { return m_lengthLabel; }
    QPushButton* okButton() const { return m_btnOk; }
    QPushButton* cancelButton() const { return m_btnCancel; }
    QPlainTextEdit* notes() const { return m_notes; }
    const CContouring& workingRecord() const { return *m_record; }
    CBlinker& blinker(int index) const { return *m_blinkers[std::size_t(index)]; }

    static eContouringType getTypeFromName(const QString& name) { return contouring::getTypeFromName(name); }
    static QString getNameFromType(eContouringType type) { return contouring::getNameFromType(type); }

  public slots:
    void cbEdgingType_indexChanged(int index);
    void btnOk_Click();
    void btnCancel_Click();
    void checkRoundOver();
    void checkChamfer();
    void checkVGroove();
    void checkCove();
    void checkBullNose();
    void checkRoman_V();
    void checkRoman_H();
    void blinkRoundOver(QColor* colour);
    void blinkCove(QColor* colour);
    void blinkBullNose(QColor* colour);
    void blinkRoman(QColor* colour);
    void blinkRomanHV(QColor* colour);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    enum Blinker
    {
        BlinkRoundOver,
        BlinkCove,
        BlinkBullNose,
        BlinkRoman,
        BlinkRomanHV,
        BlinkerCount
    };
    struct Page
    {
        QWidget* widget = nullptr;
        std::map<std::string, FractionSpinBox*> inputs;
        std::map<std::string, QLabel*> labels;
        std::map<std::string, QLabel*> captions;
    };

    void buildForm();
    void buildPage(eContouringType type);
    FractionSpinBox* addInput(Page& page, class QGridLayout* grid, int row, int column, const char* letter,
                              bool enabled, bool defaultMaximum);
    contouring::ProfileValues pageValues(eContouringType type) const;
    void showPageValues(eContouringType type, const contouring::ProfileValues& values);
    void setValue(eContouringType type, const char* letter, double value);
    double edgeLength() const;
    double edgeHeight() const;
    // The page's typed inputs and rule caption drawn in a colour (Text for inputs, WindowText for
    // captions).
    void colour(eContouringType type, std::initializer_list<const char*> letters,
                std::initializer_list<const char*> captionTexts, const QColor& colour);
    // Round over, cove and bull nose: Vcalc against V.
    void checkVerticalSum(eContouringType type, Blinker blinker, std::initializer_list<const char*> letters,
                          const char* captionText);

    ContouringVerifier* m_verifier;
    std::unique_ptr<CContouring> m_record;
    std::unique_ptr<IParentAdaptor> m_adaptor;
    std::array<std::unique_ptr<CBlinker>, BlinkerCount> m_blinkers;
    std::array<Page, contouring::typeCount> m_pageData;
    QComboBox* m_typeList = nullptr;
    QStackedWidget* m_pages = nullptr;
    QComboBox* m_machine = nullptr;
    QWidget* m_machineColumn = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    FractionSpinBox* m_offset = nullptr;
    FractionSpinBox* m_length = nullptr;
    QLabel* m_offsetLabel = nullptr;
    QLabel* m_lengthLabel = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnCancel = nullptr;
    bool m_closing = false;
};
