/*
 * Runs the dialog that chooses direction, file and import defaults for a document exchange in XML.
 * The constructor builds it at full height with neutral captions; FInit then hides the defaults
 * and puts in the captions and file name that aDruhy holds for nIDFunkcie. Clicks on the two radio
 * buttons show or hide the defaults through ZobrazPredvolby, which keeps bPredvolby, the editors
 * and the heights in step. The choices stay in the widgets and in tblParams until they are read.
 */
#include "invoices/exchange/FNC_ExpImpFakturaForm.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

// Compares the whole name without regard to case: "UCET" matches "ucet", "ucet_refer" does not.
bool Je(const QString& sField, const char* sNazov) { return sField.compare(QLatin1String(sNazov), Qt::CaseInsensitive) == 0; }

// The captions and the file's name of a function's exchange.
struct TDruh {
  int nFunkcia;
  const char *sNadpis, *sExport, *sImport, *sSubor;
};
// Searched by function number in FInit. The file name is a stem, to which FInit adds the day and
// ".xml". A new exchange function needs a row here, or it keeps the constructor's neutral captions
// and file name.
const TDruh aDruhy[] = {
    {TFNC_ExpImpFakturaForm::nFunkciaZalohoveFaktury, "Export / import zálohových faktúr",
     "export označených zálohových faktúr do súboru XML", "import zálohových faktúr zo súboru XML",
     "export_kolmar_zalfak_"},
    {TFNC_ExpImpFakturaForm::nFunkciaDanoveDoklady, "Export / import daňových dokladov",
     "export označených daňových dokladov do súboru XML", "import daňových dokladov zo súboru XML",
     "export_kolmar_dandokl_"},
    {TFNC_ExpImpFakturaForm::nFunkciaFaktury, "Export / import odberateľských faktúr",
     "export označených odberateľských faktúr do súboru XML", "import odberateľských faktúr zo súboru XML",
     "export_kolmar_odbfak_"},
};

// The code lists the lookups open: the chart of accounts, the units, the activities.
constexpr int nVztahUcet = 96, nVztahUtvar = 7, nVztahOkruh = 8;

const QString sFilter = QStringLiteral("XML súbory (*.XML)|*.XML");

} // namespace

TFNC_ExpImpFakturaForm::TFNC_ExpImpFakturaForm() {
  setObjectName(QStringLiteral("FNC_ExpImpFakturaForm"));
  setWindowTitle(QStringLiteral("Export / import dokladov"));
  btnCancel->setText(QStringLiteral("Skonči"));
  // The account's fields are added apart from the loop below because its name holds 40 characters,
  // while those of unit and activity hold 50.
  tblParams.AddField(QStringLiteral("UCET"), TFieldType::Integer);
  tblParams.AddField(QStringLiteral("UCET_REFER"), TFieldType::String, 30);
  tblParams.AddField(QStringLiteral("UCET_NAZOV"), TFieldType::String, 40);
  for (const char* s : {"UTVAR", "OKRUH"}) {
    const QString sPole = QString::fromLatin1(s);
    tblParams.AddField(sPole, TFieldType::Integer);
    tblParams.AddField(sPole + QStringLiteral("_REFER"), TFieldType::String, 30);
    tblParams.AddField(sPole + QStringLiteral("_NAZOV"), TFieldType::String, 50);
  }

  auto* pKlient = new QVBoxLayout(PanelClient);
  pnlRamcek = new QFrame(PanelClient);
  pnlRamcek->setObjectName(QStringLiteral("pnlRamcek"));
  pnlRamcek->setFrameShape(QFrame::StyledPanel);
  pKlient->addWidget(pnlRamcek);
  auto* pRamcek = new QVBoxLayout(pnlRamcek);
  lblNadpis = new QLabel(QStringLiteral("Nasledovná funkcia vykoná:"), pnlRamcek);
  rbtExp = new QRadioButton(QStringLiteral("export označených dokladov do súboru XML"), pnlRamcek);
  rbtExp->setObjectName(QStringLiteral("rbtExp"));
  // Both buttons have the same parent, so Qt lets only one be checked, and JeImport needs to ask
  // only rbtImp.
  rbtExp->setChecked(true);
  rbtImp = new QRadioButton(QStringLiteral("import dokladov zo súboru XML"), pnlRamcek);
  rbtImp->setObjectName(QStringLiteral("rbtImp"));
  auto* pSubor = new QWidget(pnlRamcek);
  auto* pSuborRiadok = new QHBoxLayout(pSubor);
  pSuborRiadok->setContentsMargins(0, 0, 0, 0);
  edtSubor = new QLineEdit(QDir::home().filePath(QStringLiteral("export_kolmar_doklad.xml")), pSubor);
  edtSubor->setObjectName(QStringLiteral("edtSubor"));
  auto* btnSubor = new QPushButton(QStringLiteral("..."), pSubor);
  btnSubor->setObjectName(QStringLiteral("btnSubor"));
  pSuborRiadok->addWidget(edtSubor);
  pSuborRiadok->addWidget(btnSubor);
  lblPopis = new QLabel(QStringLiteral("Predvolený účet, útvar, okruh pre položky faktúr po importe:"), pnlRamcek);
  lblPopis->setObjectName(QStringLiteral("lblPopis"));
  auto* pPredvolby = new QWidget(pnlRamcek);
  TSYS_FormLayout(pPredvolby, tblParams)
      .Row("Účet:", Lookup(QStringLiteral("UCET_REFER")).Do(DBUcet_refer), Lookup(QStringLiteral("UCET_NAZOV")).Do(DBUcet_nazov))
      .Row("Útvar:", Lookup(QStringLiteral("UTVAR_REFER")).Do(DBUtvar_refer), "Okruh:",
           Lookup(QStringLiteral("OKRUH_REFER")).Do(DBOkruh_refer));
  for (QWidget* p : std::initializer_list<QWidget*>{lblNadpis, rbtExp, rbtImp, pSubor, lblPopis, pPredvolby})
    pRamcek->addWidget(p);
  pRamcek->addStretch();

  // The signal clicked comes from a click and not from setChecked, so code that switches the
  // direction must call the handler itself to show or hide the defaults.
  connect(rbtExp, &QRadioButton::clicked, this, [this] { rbtExpClick(); });
  connect(rbtImp, &QRadioButton::clicked, this, [this] { rbtImpClick(); });
  connect(btnSubor, &QPushButton::clicked, this, [this] { btnSuborClick(); });
  resize(560, nVyskaDialogu);
  setFixedHeight(nVyskaDialogu);
  pnlRamcek->setFixedHeight(nVyskaRamceka);
}

bool TFNC_ExpImpFakturaForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  // bPredvolby starts as true and the constructor built the full dialog, so the first call really
  // hides the defaults: the dialog goes from 300 to 245 and the frame from 230 to 175.
  ZobrazPredvolby(false);
  for (const TDruh& d : aDruhy)
    if (d.nFunkcia == nIDFunkcie) {
      setWindowTitle(QString::fromUtf8(d.sNadpis));
      rbtExp->setText(QString::fromUtf8(d.sExport));
      rbtImp->setText(QString::fromUtf8(d.sImport));
      // The day as month, day and four-digit year, without separators.
      const QDate dDnes = TSYS_Hodiny::Dnes();
      // Each part is padded with zeros to a fixed width: 5 March 2024 gives "03052024", and issued
      // invoices get export_kolmar_odbfak_03052024.xml.
      const QString sDatum = QStringLiteral("%1%2%3")
                                 .arg(dDnes.month(), 2, 10, QLatin1Char('0'))
                                 .arg(dDnes.day(), 2, 10, QLatin1Char('0'))
                                 .arg(dDnes.year(), 4, 10, QLatin1Char('0'));
      edtSubor->setText(QDir::home().filePath(QString::fromLatin1(d.sSubor) + sDatum + QStringLiteral(".xml")));
    }
  int nPocet = 0;
  // Only positive numbers count as marked documents: a list of 0, 12 and 15 gives 2, an empty list
  // 0.
  for (int n : aSubjekty)
    nPocet += n > 0;
  // Appended after the loop, which replaces the whole caption and would otherwise drop the count.
  rbtExp->setText(rbtExp->text() + QStringLiteral(" (počet: %1)").arg(nPocet));
  return true;
}

void TFNC_ExpImpFakturaForm::ZobrazPredvolby(bool bZobrazit) {
  // A click on a radio button that is already checked sends clicked again; such a call ends here.
  if (bZobrazit == bPredvolby)
    return;
  bPredvolby = bZobrazit;
  for (QWidget* p : std::initializer_list<QWidget*>{DBUcet_refer, DBUcet_nazov, DBUtvar_refer, DBOkruh_refer, lblPopis})
    TSYS_FormLayout::Zobraz(p, bZobrazit);
  // Heights of their own, which the layout keeps also while the dialog is shown.
  const int nBez = bZobrazit ? 0 : nPosun;
  pnlRamcek->setFixedHeight(nVyskaRamceka - nBez);
  setFixedHeight(nVyskaDialogu - nBez);
}

void TFNC_ExpImpFakturaForm::rbtExpClick() { ZobrazPredvolby(false); }

void TFNC_ExpImpFakturaForm::rbtImpClick() {
  // For the other two functions, and outside double-entry books, the defaults stay hidden as FInit
  // left them.
  if (nIDFunkcie == nFunkciaFaktury && SYS_Global->IsPU())
    ZobrazPredvolby(true);
}

bool TFNC_ExpImpFakturaForm::BeforeCiselnik(const QString& sField) {
  if (!TFNC_ParamForm::BeforeCiselnik(sField))
    return false;
  // Accounts whose code has dots as characters 4 to 6 are left out: "311..." is not offered,
  // "311001" is. An activity is offered only when utvary_polozka links it with the unit in UTVAR,
  // so the unit has to be chosen first.
  if (Je(sField, "ucet"))
    AddFilterCiselnik(QStringLiteral(" AND substr(subjekty.refer, 4, 3) <> '...'"));
  else if (Je(sField, "okruh"))
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.utvary_polozka u WHERE u.okruh = "
                                     "subjekty.cislo_subjektu AND u.cislo_subjektu = :okruh_utvar)"),
                      {{QStringLiteral("okruh_utvar"), tblParams.FieldByName(QStringLiteral("UTVAR")).AsInteger()}});
  return true;
}

// Gives the code list behind each of the three lookups; another field is left to the base class,
// and bPolozka matters only there.
int TFNC_ExpImpFakturaForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  if (Je(sField, "ucet"))
    return nVztahUcet;
  if (Je(sField, "utvar"))
    return nVztahUtvar;
  if (Je(sField, "okruh"))
    return nVztahOkruh;
  return TFNC_ParamForm::FGetCisloVztahu(sField, bPolozka);
}

void TFNC_ExpImpFakturaForm::btnSuborClick() {
  // The direction decides whether a file to open or a file to save is asked for. Both questions
  // start at the path now in the editor, and an empty answer keeps that path.
  const QString s = rbtImp->isChecked()
                        ? SYS_Prompter().OpenFileName(windowTitle(), edtSubor->text(), sFilter)
                        : SYS_Prompter().SaveFileName(windowTitle(), edtSubor->text(), sFilter, QStringLiteral("XML"));
  if (!s.isEmpty())
    edtSubor->setText(s);
}

bool TFNC_ExpImpFakturaForm::JeImport() const { return rbtImp->isChecked(); }

QString TFNC_ExpImpFakturaForm::Subor() const { return edtSubor->text(); }

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_ExpImpFakturaForm);
