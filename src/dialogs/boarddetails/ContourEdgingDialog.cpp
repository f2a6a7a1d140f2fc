// The contour edging dialog: pages, checks, blinking rules and the exchange with the opener.
#include "dialogs/boarddetails/ContourEdgingDialog.h"

#include "dialogs/boarddetails/AppliedChange.h"
#include "dialogs/boarddetails/EdgingPictures.h"
#include "forms/CBlinker.h"
#include "forms/ContouringVerifier.h"
#include "lengthinputs/FractionSpinBox.h"
#include "model/CContouring.h"
#include "platform/UserMessages.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using contouring::ProfileValues;

namespace
{
// Inputs show four decimals, so the smallest typed difference is 0.0001; this bound absorbs
// rounding in the sums and still catches a mismatch of one step.
constexpr double tolerance = 1e-6;

QLabel* columnCaption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Counts how many 130-pixel pictures fit in half of the screen height left after one picture, held
// between 1 and 4. A height of 1080 gives (1080 - 130) / 2 = 475, and 475 / 130 = 3 entries; 1440
// would give 5 and is cut to 4. Without a screen, 1080 is assumed.
int visiblePictureEntries()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int height = screen ? screen->geometry().height() : 1080;
    return std::max(1, std::min(4, ((height - 130) / 2) / 130));
}
} // namespace

// Builds the form before it connects anything, because adding the first entry to the type list
// already changes its current index and the handler would then run on a half-made dialog.
ContourEdgingDialog::ContourEdgingDialog(ContouringVerifier* verifier, QWidget* parent, Qt::WindowFlags flags)
    : CHelpDialog(QStringLiteral("contouredging.html"), parent, flags), m_verifier(verifier),
      m_record(std::make_unique<CContouring>())
{
    // The checks use the blinkers without a null test, so each slot of the array needs its object
    // before a check can run.
    for (auto& blinker : m_blinkers)
        blinker = std::make_unique<CBlinker>();
    buildForm();

    connect(m_typeList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ContourEdgingDialog::cbEdgingType_indexChanged);
    connect(m_btnOk, &QPushButton::clicked, this, &ContourEdgingDialog::btnOk_Click);
    connect(m_btnCancel, &QPushButton::clicked, this, &ContourEdgingDialog::btnCancel_Click);
    // Escape reaches reject() without the Cancel button; this connection makes that way out notify
    // the opener too.
    connect(this, &QDialog::rejected, this, &ContourEdgingDialog::btnCancel_Click);
    // Connects the typed inputs of a page to its check. V, Vcalc and Hcalc are left out on purpose
    // of the lists below: a check writes its result into Vcalc or Hcalc, and that write must not
    // start the check again. Each letter named has to exist on the page that buildPage made, since
    // input() returns null otherwise.
    auto connectAll = [this](eContouringType type, std::initializer_list<const char*> letters,
                             void (ContourEdgingDialog::*slot)())
    {
        for (const char* letter : letters)
            connect(input(type, letter), qOverload<double>(&QDoubleSpinBox::valueChanged), this, slot);
    };
    connectAll(eContouringType::RoundOver, {"V1", "R"}, &ContourEdgingDialog::checkRoundOver);
    connectAll(eContouringType::Chamfer, {"V1", "A"}, &ContourEdgingDialog::checkChamfer);
    connectAll(eContouringType::VGroove, {"V1", "A", "V2"}, &ContourEdgingDialog::checkVGroove);
    connectAll(eContouringType::Cove, {"V1", "R"}, &ContourEdgingDialog::checkCove);
    connectAll(eContouringType::BullNose, {"D", "V2", "V1"}, &ContourEdgingDialog::checkBullNose);
    // R1, R2 and V2 are in both Roman lists because they enter both checks. V1 affects the height
    // sum alone and H1 the depth side alone, so each of them starts one check.
    connectAll(eContouringType::Roman, {"R1", "V1", "R2", "V2"}, &ContourEdgingDialog::checkRoman_V);
    connectAll(eContouringType::Roman, {"R1", "R2", "H1", "V2"}, &ContourEdgingDialog::checkRoman_H);
    // A blinker sends the colour to paint, and the slot puts it on the letters of its rule. The
    // index here must be the one the matching check starts and stops.
    connect(m_blinkers[BlinkRoundOver].get(), qOverload<QColor*>(&CBlinker::stateChanged), this,
            &ContourEdgingDialog::blinkRoundOver);
    connect(m_blinkers[BlinkCove].get(), qOverload<QColor*>(&CBlinker::stateChanged), this,
            &ContourEdgingDialog::blinkCove);
    connect(m_blinkers[BlinkBullNose].get(), qOverload<QColor*>(&CBlinker::stateChanged), this,
            &ContourEdgingDialog::blinkBullNose);
    connect(m_blinkers[BlinkRoman].get(), qOverload<QColor*>(&CBlinker::stateChanged), this,
            &ContourEdgingDialog::blinkRoman);
    connect(m_blinkers[BlinkRomanHV].get(), qOverload<QColor*>(&CBlinker::stateChanged), this,
            &ContourEdgingDialog::blinkRomanHV);
}

// Defined here because the header merely declares CBlinker and CContouring, and unique_ptr needs
// the complete types to delete them.
ContourEdgingDialog::~ContourEdgingDialog() = default;

// Creates the widgets and leaves them to Qt's parent ownership; the members are plain pointers.
// The pages must exist before the constructor connects their inputs.
void ContourEdgingDialog::buildForm()
{
    setWindowTitle(QStringLiteral("Contour Edging"));
    auto* outer = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns);

    auto* typeColumn = new QVBoxLayout;
    typeColumn->addWidget(columnCaption(QStringLiteral("Type (Image / Name)"), this));
    m_typeList = new QComboBox(this);
    m_typeList->setObjectName(QStringLiteral("cbEdgingType"));
    m_typeList->setIconSize(QSize(231, 130));
    m_typeList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_typeList->setMaxVisibleItems(visiblePictureEntries());
    m_typeList->view()->setAutoScroll(false);
    // With entries as tall as a picture, scrolling by pixel avoids jumping a whole picture at a
    // time.
    m_typeList->view()->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The entry for no profile must stay first: loadFromEdge falls back to index 0 when it finds
    // no matching name.
    m_typeList->addItem(QIcon(edgingpictures::noneIcon()), QString());
    for (eContouringType type : contouring::profileTypes)
        m_typeList->addItem(QIcon(edgingpictures::contourPicture(type)), contouring::getNameFromType(type));
    typeColumn->addWidget(m_typeList);
    typeColumn->addStretch();
    columns->addLayout(typeColumn);

    auto* dimensionColumn = new QVBoxLayout;
    dimensionColumn->addWidget(columnCaption(QStringLiteral("Dimensions"), this));
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("stackedWidget"));
    // Pages are added with None first and then in the order of profileTypes. That order has to
    // agree with kindValue, which cbEdgingType_indexChanged uses as the page index.
    buildPage(eContouringType::None);
    for (eContouringType type : contouring::profileTypes)
        buildPage(type);
    dimensionColumn->addWidget(m_pages);
    columns->addLayout(dimensionColumn);

    // The machine is carried through unchanged: its column stays hidden.
    m_machineColumn = new QWidget(this);
    auto* machineLayout = new QVBoxLayout(m_machineColumn);
    machineLayout->addWidget(columnCaption(QStringLiteral("Machine"), m_machineColumn));
    m_machine = new QComboBox(m_machineColumn);
    m_machine->setObjectName(QStringLiteral("cbContouringMachine"));
    // The position in this list is the machine number written to the record, so reordering the
    // entries would change what stored records mean.
    m_machine->addItems({QStringLiteral("Router"), QStringLiteral("Table saw")});
    machineLayout->addWidget(m_machine);
    columns->addWidget(m_machineColumn);
    m_machineColumn->hide();

    auto* noteColumn = new QVBoxLayout;
    noteColumn->addWidget(columnCaption(QStringLiteral("Note"), this));
    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("teNotes"));
    // Wide enough to read a line of the note; the dialog grows to hold it.
    m_notes->setFixedWidth(150);
    noteColumn->addWidget(m_notes);
    columns->addLayout(noteColumn);

    auto* bottom = new QHBoxLayout;
    m_offsetLabel = new QLabel(QStringLiteral("Offset"), this);
    m_offset = new FractionSpinBox(this);
    m_lengthLabel = new QLabel(QStringLiteral("Length"), this);
    m_length = new FractionSpinBox(this);
    for (FractionSpinBox* box : {m_offset, m_length})
    {
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        box->setDecimals(4);
        // The wide range is set explicitly because a QDoubleSpinBox starts with a maximum of 99.99
        // and would clip ordinary edge lengths.
        box->setRange(0.0, 1000000000.0);
        box->setSingleStep(1.0);
    }
    m_btnOk = new QPushButton(QStringLiteral("Ok"), this);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Without this, a QDialog may treat a push button as its default, and Enter typed in a number
    // input could press Ok or Cancel.
    m_btnOk->setAutoDefault(false);
    m_btnCancel->setAutoDefault(false);
    bottom->addWidget(m_offsetLabel);
    bottom->addWidget(m_offset);
    bottom->addWidget(m_lengthLabel);
    bottom->addWidget(m_length);
    bottom->addStretch();
    bottom->addWidget(m_btnOk);
    bottom->addWidget(m_btnCancel);
    outer->addLayout(bottom);

    setTabOrder(m_typeList, m_offset);
    setTabOrder(m_offset, m_length);
    setTabOrder(m_length, m_btnOk);
    setTabOrder(m_btnOk, m_btnCancel);
    setTabOrder(m_btnCancel, m_notes);
    // Every column at its natural width: the widest page's captions and the note are not cut.
    setMinimumWidth(std::max(639, sizeHint().width()));
}

// Adds a caption and its input as one pair and files both under the letter, which is how the rest
// of the class finds them. With defaultMaximum the box keeps the maximum it was created with.
// Disabled boxes hold values that the code writes and the user cannot type.
FractionSpinBox* ContourEdgingDialog::addInput(Page& page, QGridLayout* grid, int row, int column,
                                               const char* letter, bool enabled, bool defaultMaximum)
{
    auto* label = new QLabel(QString::fromLatin1(letter), page.widget);
    auto* box = new FractionSpinBox(page.widget);
    // The page joins the stack after its inputs are made, so count() is the index this page is
    // about to get: inputs of the second page are named spin1_V, spin1_V1 and so on.
    box->setObjectName(QStringLiteral("spin%1_%2").arg(m_pages->count()).arg(QLatin1String(letter)));
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setDecimals(4);
    box->setMinimum(0.0);
    if (!defaultMaximum)
        box->setMaximum(1000000000.0);
    box->setEnabled(enabled);
    // A logical column takes two grid columns, one for the label and one for the box: column 1
    // lands in grid columns 2 and 3.
    grid->addWidget(label, row, column * 2);
    grid->addWidget(box, row, column * 2 + 1);
    page.inputs[letter] = box;
    page.labels[letter] = label;
    return box;
}

// Fills the Page slot of the type and appends its widget to the stack, so it must run once per
// type. A type without a case, such as None, still gets an empty page, which keeps the stack
// indexes in line.
void ContourEdgingDialog::buildPage(eContouringType type)
{
    Page& page = m_pageData[std::size_t(kindValue(type))];
    page.widget = new QWidget(m_pages);
    auto* grid = new QGridLayout(page.widget);
    auto addCaption = [&](const char* text, int row, int column, int span)
    {
        auto* label = new QLabel(QString::fromLatin1(text), page.widget);
        grid->addWidget(label, row, column, 1, span);
        // The caption's full text is its key. The checks and the blinking slots look it up with
        // the same text, so a changed wording must be changed there as well, or the caption
        // silently loses its colour.
        page.captions[text] = label;
    };
    const bool cove = type == eContouringType::Cove;
    switch (type)
    {
    case eContouringType::RoundOver:
    case eContouringType::Cove:
        addInput(page, grid, 0, 0, "V", false, cove);
        addInput(page, grid, 1, 0, "Vcalc", false, false);
        addInput(page, grid, 2, 0, "V1", true, cove);
        addInput(page, grid, 3, 0, "R", true, cove);
        addCaption("Vcalc = V1 + R", 4, 0, 2);
        break;
    case eContouringType::Chamfer:
        addInput(page, grid, 0, 0, "V", false, false);
        addInput(page, grid, 1, 0, "Hcalc", false, false);
        addInput(page, grid, 2, 0, "V1", true, false);
        addInput(page, grid, 3, 0, "A", true, false);
        addCaption("V1 is a base of angle", 4, 0, 2);
        break;
    case eContouringType::VGroove:
        addInput(page, grid, 0, 0, "V", false, false);
        addInput(page, grid, 1, 0, "Hcalc", false, false);
        addInput(page, grid, 2, 0, "V1", true, false);
        addInput(page, grid, 3, 0, "A", true, false);
        addInput(page, grid, 4, 0, "V2", true, false);
        break;
    case eContouringType::BullNose:
        addInput(page, grid, 0, 0, "V", false, false);
        addInput(page, grid, 1, 0, "Vcalc", false, false);
        addInput(page, grid, 2, 0, "D", true, false);
        addInput(page, grid, 3, 0, "V2", true, false);
        addInput(page, grid, 4, 0, "V1", true, false);
        addCaption("Vcalc = V1 + D + V2", 5, 0, 2);
        break;
    case eContouringType::Roman:
        addInput(page, grid, 0, 0, "Vcalc", false, false);
        addInput(page, grid, 0, 1, "Hcalc", false, false);
        addInput(page, grid, 1, 0, "R1", true, false);
        addInput(page, grid, 1, 1, "V", false, false);
        addInput(page, grid, 2, 0, "V1", true, false);
        addInput(page, grid, 2, 1, "V2", true, false);
        addInput(page, grid, 3, 0, "R2", true, false);
        addInput(page, grid, 3, 1, "H1", true, false);
        addCaption("Vcalc = R1+V1+R2+V2", 4, 0, 2);
        addCaption("Hcalc = R1+R2+H1", 4, 2, 2);
        break;
    default:
        break;
    }
    // An extra stretching row below the last one takes the spare height and keeps the inputs
    // together at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    m_pages->addWidget(page.widget);
}

// The type is tested first because its number indexes a fixed array. A letter the page lacks gives
// null, which setValue, pageValues and colour rely on to skip it.
FractionSpinBox* ContourEdgingDialog::input(eContouringType type, const char* letter) const
{
    if (!contouringtype::isKnown(type))
        return nullptr;
    const auto& inputs = m_pageData[std::size_t(kindValue(type))].inputs;
    const auto found = inputs.find(letter);
    return found == inputs.end() ? nullptr : found->second;
}

QLabel* ContourEdgingDialog::caption(eContouringType type, const char* text) const
{
    if (!contouringtype::isKnown(type))
        return nullptr;
    const auto& captions = m_pageData[std::size_t(kindValue(type))].captions;
    const auto found = captions.find(text);
    return found == captions.end() ? nullptr : found->second;
}

// Covers the inputs of all pages, including those not shown, so a later change of type needs no
// further call.
void ContourEdgingDialog::applyUnits(bool lock, bool fraction)
{
    std::vector<FractionSpinBox*> boxes{m_offset, m_length};
    for (const Page& page : m_pageData)
        for (const auto& entry : page.inputs)
            boxes.push_back(entry.second);
    for (FractionSpinBox* box : boxes)
    {
        box->lockFractionMode(lock);
        box->setFractionMode(fraction);
    }
}

// Bind the opener before loadFromEdge: the edge length for a record that runs the full edge comes
// from the adaptor. With no adaptor the four widgets stay visible. Hidden inputs keep their
// values, and btnOk_Click still reads them.
void ContourEdgingDialog::setParentAdaptor(std::unique_ptr<IParentAdaptor> adaptor)
{
    m_adaptor = std::move(adaptor);
    const bool placed = !m_adaptor || m_adaptor->hasParent();
    for (QWidget* widget : std::initializer_list<QWidget*>{m_offset, m_length, m_offsetLabel, m_lengthLabel})
        widget->setVisible(placed);
}

double ContourEdgingDialog::edgeLength() const
{
    return m_adaptor ? m_adaptor->getEdgeLength() : 0.0;
}

// Feeds the proposals for a newly chosen type; the checks compare with the V input of the page
// instead.
double ContourEdgingDialog::edgeHeight() const
{
    return m_adaptor ? m_adaptor->getThickness() : 0.0;
}

// Writing a connected letter such as V1 or R can send valueChanged and so run the page's check at
// once; V, Vcalc and Hcalc have no check connected.
void ContourEdgingDialog::setValue(eContouringType type, const char* letter, double value)
{
    if (FractionSpinBox* box = input(type, letter))
        box->setExactValue(value);
}

// Reads the inputs of a page into one value set. Letters the page does not have keep what a new
// ProfileValues holds, and Vcalc and Hcalc are left out because they are derived from the others.
ProfileValues ContourEdgingDialog::pageValues(eContouringType type) const
{
    ProfileValues v;
    auto read = [&](const char* letter, double& target)
    {
        if (FractionSpinBox* box = input(type, letter))
            target = box->value();
    };
    read("V", v.V);
    read("V1", v.V1);
    read("V2", v.V2);
    read("R", v.R);
    read("R1", v.R1);
    read("R2", v.R2);
    read("D", v.D);
    read("A", v.A);
    read("H1", v.H1);
    return v;
}

// V is not written here, so callers set it beforehand if it changes. Checks that run between two
// values see a mixture: going from V1 = 0, R = 18 to V1 = 4, R = 14 with V = 18, the sum is 22
// after the first write and starts the blinker, then 18 after the second and stops it.
void ContourEdgingDialog::showPageValues(eContouringType type, const ProfileValues& v)
{
    // Each page's letters in their row order, so that each typed value runs the page's check once.
    switch (type)
    {
    case eContouringType::RoundOver:
    case eContouringType::Cove:
        setValue(type, "V1", v.V1);
        setValue(type, "R", v.R);
        break;
    case eContouringType::Chamfer:
        setValue(type, "V1", v.V1);
        setValue(type, "A", v.A);
        break;
    case eContouringType::VGroove:
        setValue(type, "V1", v.V1);
        setValue(type, "A", v.A);
        setValue(type, "V2", v.V2);
        break;
    case eContouringType::BullNose:
        setValue(type, "D", v.D);
        setValue(type, "V2", v.V2);
        setValue(type, "V1", v.V1);
        break;
    case eContouringType::Roman:
        setValue(type, "R1", v.R1);
        setValue(type, "V1", v.V1);
        setValue(type, "R2", v.R2);
        setValue(type, "V2", v.V2);
        setValue(type, "H1", v.H1);
        break;
    default:
        break;
    }
}

// Copies the record field by field through the interface, so the caller keeps its own object and
// the dialog edits a separate one. A null record leaves the defaults of CContouring with an empty
// parameter list.
void ContourEdgingDialog::loadFromEdge(const IContouring* contouring)
{
    auto fresh = std::make_unique<CContouring>();
    fresh->setParameters({});
    if (contouring)
    {
        fresh->setMachine(contouring->getMachine());
        fresh->setContourType(contouring->getContourType());
        fresh->setFirstReal(contouring->getFirstReal());
        fresh->setHorizontalOffset(contouring->getHorizontalOffset());
        fresh->setLength(contouring->getLength());
        fresh->setParameters(contouring->getParameters());
        fresh->setNotes(contouring->getNotes());
        fresh->setFlippedX(contouring->isFlippedX());
        fresh->setFlippedY(contouring->isFlippedY());
    }
    // A stored length of 0 stands for the full edge: on an edge of 600 the input shows 600.
    // btnOk_Click turns it back into 0 through storedLength.
    fresh->setLength(contouring::shownLength(fresh->getLength(), edgeLength()));
    // The new record must be in place before the list index changes. The index handler compares
    // the chosen type with the record's type, and a difference would make it write proposals over
    // the page and reset offset and length.
    m_record = std::move(fresh);

    const eContouringType type = m_record->contouringType();
    const int index =
        m_typeList->findText(contouring::getNameFromType(type), Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_typeList->setCurrentIndex(std::max(0, index));
    m_machine->setCurrentIndex(m_record->getMachine());
    m_offset->setExactValue(m_record->getHorizontalOffset());
    m_length->setExactValue(m_record->getLength());
    m_notes->setPlainText(QString::fromStdString(m_record->getNotes()));
    if (contouring::isProfile(type))
    {
        const ProfileValues loaded = contouring::fromParameters(type, m_record->getParameters());
        // V goes in before the other letters because their checks compare the sum with it.
        setValue(type, "V", loaded.V);
        showPageValues(type, loaded);
    }
}

// All pages receive the height, so it is right whichever type is chosen next. Since no check runs,
// Vcalc, the colours and the Ok button keep their state until the next check.
void ContourEdgingDialog::setEdgeHeight(double height)
{
    for (eContouringType type : contouring::profileTypes)
        if (FractionSpinBox* box = input(type, "V"))
        {
            const QSignalBlocker blocker(box);
            box->setExactValue(height);
        }
}

// Runs when the user picks a type and when loadFromEdge selects one. The difference is whether the
// type matches the working record: on a match the page keeps its values, otherwise it gets a
// proposal and the profile is laid along the full edge.
void ContourEdgingDialog::cbEdgingType_indexChanged(int)
{
    const eContouringType type = contouring::getTypeFromName(m_typeList->currentText());
    const eContouringType held = m_record->contouringType();
    // The current page values go in as the base, so letters that a proposal does not set, such as
    // H1 of Roman, stay as they are.
    if (type != held)
        showPageValues(type, contouring::proposal(type, edgeHeight(), pageValues(type)));
    // The check is called directly as well, because writing a value that is already there sends no
    // signal, and the Ok button may still reflect the page shown before.
    switch (type)
    {
    case eContouringType::None:
        m_btnOk->setEnabled(true);
        break;
    case eContouringType::RoundOver:
        checkRoundOver();
        break;
    case eContouringType::Cove:
        checkCove();
        break;
    case eContouringType::Chamfer:
        checkChamfer();
        // Chamfer and V groove have no sum rule, and their checks do not touch the button, so an
        // Ok disabled by the previous page has to be enabled here.
        m_btnOk->setEnabled(true);
        break;
    case eContouringType::VGroove:
        checkVGroove();
        m_btnOk->setEnabled(true);
        break;
    case eContouringType::BullNose:
        checkBullNose();
        break;
    case eContouringType::Roman:
        // Each check returns early when its own rule fails and leaves the other rule's blinker
        // alone; running both settles both blinkers.
        checkRoman_H();
        checkRoman_V();
        break;
    default:
        break;
    }
    if (type != held)
    {
        m_offset->setExactValue(0.0);
        m_length->setExactValue(edgeLength());
    }
    m_pages->setCurrentIndex(kindValue(type));
}

// Inputs draw their text with the Text role and labels with WindowText. The palette is copied and
// changed in that one role, so the other colours remain.
void ContourEdgingDialog::colour(eContouringType type, std::initializer_list<const char*> letters,
                                 std::initializer_list<const char*> captionTexts, const QColor& colour)
{
    for (const char* letter : letters)
        if (FractionSpinBox* box = input(type, letter))
        {
            QPalette palette = box->palette();
            palette.setColor(QPalette::Text, colour);
            box->setPalette(palette);
        }
    for (const char* text : captionTexts)
        if (QLabel* label = caption(type, text))
        {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, colour);
            label->setPalette(palette);
        }
}

// Shows the sum and compares it with V. With V = 18, V1 = 4 and R = 14 the sum fits, the letters
// turn green and Ok is enabled; with R = 13 the sum is 17, the blinker starts and Ok is disabled.
// The letters must be those its blinking slot paints, or some would keep the blinking colour.
void ContourEdgingDialog::checkVerticalSum(eContouringType type, Blinker blinker,
                                           std::initializer_list<const char*> letters,
                                           const char* captionText)
{
    const ProfileValues v = pageValues(type);
    const double sum = contouring::verticalSum(type, v);
    setValue(type, "Vcalc", sum);
    if (std::fabs(sum - v.V) > tolerance)
    {
        m_blinkers[blinker]->start();
        m_btnOk->setEnabled(false);
        return;
    }
    // The blinker stops before the green is painted, so that the green is the later colour.
    m_blinkers[blinker]->stop();
    m_btnOk->setEnabled(true);
    colour(type, letters, {captionText}, Qt::darkGreen);
}

void ContourEdgingDialog::checkRoundOver()
{
    checkVerticalSum(eContouringType::RoundOver, BlinkRoundOver, {"V1", "R"}, "Vcalc = V1 + R");
}

void ContourEdgingDialog::checkCove()
{
    checkVerticalSum(eContouringType::Cove, BlinkCove, {"V1", "R"}, "Vcalc = V1 + R");
}

void ContourEdgingDialog::checkBullNose()
{
    checkVerticalSum(eContouringType::BullNose, BlinkBullNose, {"V1", "V2", "D"}, "Vcalc = V1 + D + V2");
}

void ContourEdgingDialog::checkChamfer()
{
    setValue(eContouringType::Chamfer, "Hcalc",
             contouring::horizontalDepth(eContouringType::Chamfer, pageValues(eContouringType::Chamfer)));
}

void ContourEdgingDialog::checkVGroove()
{
    setValue(eContouringType::VGroove, "Hcalc",
             contouring::horizontalDepth(eContouringType::VGroove, pageValues(eContouringType::VGroove)));
}

// Checks the height sum first, then whether H1 is used without V2. Ok is enabled here when both
// rules hold, the same condition as in checkRoman_H, so the result does not depend on which of the
// two runs last.
void ContourEdgingDialog::checkRoman_V()
{
    const ProfileValues v = pageValues(eContouringType::Roman);
    const double sum = contouring::verticalSum(eContouringType::Roman, v);
    setValue(eContouringType::Roman, "Vcalc", sum);
    if (std::fabs(sum - v.V) > tolerance)
    {
        m_blinkers[BlinkRoman]->start();
        m_btnOk->setEnabled(false);
        return;
    }
    m_blinkers[BlinkRoman]->stop();
    // The sum can fit while this rule fails: V = 18 with R1, V1 and R2 at 6, V2 = 0 and H1 = 5
    // adds up to 18, yet H1 has no V2 to go with it.
    if (contouring::romanHeightWithoutV2(v))
    {
        m_blinkers[BlinkRomanHV]->start();
        m_btnOk->setEnabled(false);
    }
    else
    {
        m_blinkers[BlinkRomanHV]->stop();
        m_btnOk->setEnabled(true);
        colour(eContouringType::Roman, {"V2", "H1"}, {}, Qt::darkGreen);
    }
    // The sum fits in both branches, so its letters turn green either way. V2 belongs to both
    // rules, and while BlinkRomanHV runs its signals paint V2 again.
    colour(eContouringType::Roman, {"R1", "V1", "R2", "V2"}, {"Vcalc = R1+V1+R2+V2"}, Qt::darkGreen);
}

// The counterpart of checkRoman_V with the rules in the other order. The early return leaves
// BlinkRoman as it is, which is correct after a change of H1, because H1 is not part of the height
// sum.
void ContourEdgingDialog::checkRoman_H()
{
    const ProfileValues v = pageValues(eContouringType::Roman);
    setValue(eContouringType::Roman, "Hcalc", contouring::horizontalDepth(eContouringType::Roman, v));
    if (contouring::romanHeightWithoutV2(v))
    {
        m_blinkers[BlinkRomanHV]->start();
        m_btnOk->setEnabled(false);
        return;
    }
    m_blinkers[BlinkRomanHV]->stop();
    if (std::fabs(contouring::verticalSum(eContouringType::Roman, v) - v.V) > tolerance)
    {
        m_blinkers[BlinkRoman]->start();
        m_btnOk->setEnabled(false);
    }
    else
    {
        m_blinkers[BlinkRoman]->stop();
        m_btnOk->setEnabled(true);
        colour(eContouringType::Roman, {"R1", "V1", "R2", "V2"}, {"Vcalc = R1+V1+R2+V2"}, Qt::darkGreen);
    }
    colour(eContouringType::Roman, {"V2", "H1"}, {}, Qt::darkGreen);
}

// The colour is read during the call and the pointer is not kept, so it has to be valid and
// non-null just for that time.
void ContourEdgingDialog::blinkRoundOver(QColor* c)
{
    colour(eContouringType::RoundOver, {"V1", "R"}, {"Vcalc = V1 + R"}, *c);
}

void ContourEdgingDialog::blinkCove(QColor* c)
{
    colour(eContouringType::Cove, {"V1", "R"}, {"Vcalc = V1 + R"}, *c);
}

void ContourEdgingDialog::blinkBullNose(QColor* c)
{
    colour(eContouringType::BullNose, {"V1", "V2", "D"}, {"Vcalc = V1 + D + V2"}, *c);
}

void ContourEdgingDialog::blinkRoman(QColor* c)
{
    colour(eContouringType::Roman, {"R1", "V1", "R2", "V2"}, {"Vcalc = R1+V1+R2+V2"}, *c);
}

void ContourEdgingDialog::blinkRomanHV(QColor* c)
{
    colour(eContouringType::Roman, {"V2", "H1"}, {}, *c);
}

// Writes the inputs into the working record, tests the position along the edge, then lends the
// record to the verifier while the opener applies it. The dialog closes on success; on refusal
// both records return to their places and the user can go on editing.
void ContourEdgingDialog::btnOk_Click()
{
    const eContouringType type = contouring::getTypeFromName(m_typeList->currentText());
    const double L = edgeLength();
    m_record->setMachine(m_machine->currentIndex());
    m_record->setContourType(kindValue(type));
    // The record is filled before the tests below, so after a refusal it already holds the
    // attempted values and type.
    m_record->setParameters(contouring::toParameters(type, pageValues(type)));
    m_record->setNotes(m_notes->toPlainText().toStdString());
    m_record->setHorizontalOffset(m_offset->value());
    m_record->setLength(contouring::storedLength(m_length->value(), L));

    QString refusal;
    // On an edge of 600, an offset of 600 is refused because nothing of the edge is left. Offset
    // 100 with length 500 passes, while offset 100 with length 600 exceeds the edge by 100. The
    // margin of 0.0001 is the one storedLength uses.
    if (m_offset->value() == L)
        refusal = QStringLiteral(
            "Horizontal offset of contouring cannot be equal the length of the selected edge.");
    else if (m_offset->value() + m_length->value() - L > 0.0001)
        refusal = QStringLiteral("Horizontal offset or length of contouring (or their sum) are bigger than "
                                 "length of the selected edge.");
    if (!refusal.isEmpty())
    {
        platform::critical(this, QStringLiteral("Contouring error"), refusal);
        return;
    }
    if (!m_verifier || !m_adaptor)
        return;

    // The panel may replace its record while it applies; a copy of ours comes back on a refusal.
    auto backup = std::make_unique<CContouring>(*m_record);
    // The verifier's earlier record is taken out and kept here, so it can be put back if the
    // opener refuses.
    std::unique_ptr<IContouring> previous(m_verifier->getOwnedObject(true));
    // From here until the outcome is known m_record is null, so workingRecord() must not be called
    // while the opener applies. The raw pointer serves afterwards to recognise our object.
    CContouring* handed = m_record.release();
    m_verifier->setOwnedObject(handed);
    bool applied = false;
    {
        // The watcher lives in this block alone, so it covers the changes announced during
        // applyParent().
        AppliedChange change;
        m_adaptor->applyParent();
        // A panel that refuses its own input leaves its verifier untouched: along an edge only an
        // announced change counts as applied.
        applied = m_verifier->isValid() && (!m_adaptor->hasParent() || change.seen());
    }
    if (applied)
    {
        // The handed record stays with the verifier or the opener. A new empty one replaces it so
        // that m_record is not null if the dialog is used again.
        m_record = std::make_unique<CContouring>();
        previous.reset();
        m_verifier->setValid(true);
        m_verifier->clearMessages();
        accept();
        return;
    }
    // Read now, because setValid(true) below wipes the answer.
    const bool refusedByVerification = !m_verifier->isValid();
    std::unique_ptr<IContouring> back(m_verifier->getOwnedObject(true));
    // The same pointer means our own CContouring came back, which makes the cast valid. Otherwise
    // the opener swapped the record: whatever came back is deleted with its unique_ptr and the
    // copy takes over.
    if (back.get() == handed)
        m_record.reset(static_cast<CContouring*>(back.release()));
    else
        m_record = std::move(backup);
    m_verifier->setOwnedObject(previous.release());
    QString text;
    // The messages are joined one per line before clearMessages() empties the list.
    for (const std::string& message : m_verifier->getMessages())
        text += QString::fromStdString(message) + QLatin1Char('\n');
    m_verifier->setValid(true);
    m_verifier->clearMessages();
    // When the verifier stayed valid but no change was announced, the dialog stays open without a
    // message from here.
    if (refusedByVerification)
        platform::critical(this, QStringLiteral("Contouring error"), text);
}

void ContourEdgingDialog::btnCancel_Click()
{
    // Reached again through rejected(): the cancel runs once.
    if (m_closing)
        return;
    m_closing = true;
    // The opener is told before the dialog is rejected, on each way of cancelling: button, Escape
    // or closing the window.
    if (m_adaptor)
        m_adaptor->notifyParentVerified();
    reject();
    // Cleared again so that a dialog shown a second time can be cancelled too.
    m_closing = false;
}

// Closing by the window frame counts as a cancel, so it takes the same path and then lets the
// window close.
void ContourEdgingDialog::closeEvent(QCloseEvent* event)
{
    btnCancel_Click();
    event->accept();
}
