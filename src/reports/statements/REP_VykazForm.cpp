/*
 * Builds and runs the common dialog of the statements from a TOvladace, which names the controls
 * and says which optional ones exist. The constructor lays the controls out, FInit gives them
 * their starting values, and Hlavicka later turns their state into the header used by the output.
 * Optional controls that were not created stay null, and the later methods test for that. Derived
 * dialogs do their work inside Spracuj, which turns exceptions into a reported failure.
 */
#include "reports/statements/REP_VykazForm.h"

#include "accounting/rules/UCT_Upozornenia.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QComboBox* Zoznam(QWidget* pRodic, const char* sMeno, const QStringList& aPolozky = {}) {
  auto* p = new QComboBox(pRodic);
  p->setObjectName(QString::fromLatin1(sMeno));
  p->addItems(aPolozky);
  return p;
}

// A date with the check box that says whether it is written at all.
QDateEdit* Datum(QWidget* pRodic, const char* sMeno, QCheckBox*& pZaskrtnute) {
  // The check box is handed back through the reference parameter. Its toggled signal enables or
  // disables the date, and Hlavicka reads an unticked box as a null date.
  auto* p = new QDateEdit(pRodic);
  p->setObjectName(QString::fromLatin1(sMeno));
  p->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  p->setCalendarPopup(true);
  pZaskrtnute = new QCheckBox(pRodic);
  pZaskrtnute->setObjectName(QString::fromLatin1(sMeno) + QStringLiteral("_A"));
  QObject::connect(pZaskrtnute, &QCheckBox::toggled, p, &QWidget::setEnabled);
  return p;
}

} // namespace

// The controls' description is copied into o, as FInit still needs it after construction. The
// variable r is the next free grid row and is advanced by the last widget placed in each row.
TREP_VykazForm::TREP_VykazForm(const QString& sNazov, const TOvladace& ovladace) : o(ovladace) {
  setWindowTitle(sNazov);
  auto* g = new QGridLayout(PanelClient);
  int r = 0;
  if (o.bNeprevzate) {
    lblNeprevzate = new QLabel(PanelClient);
    lblNeprevzate->setObjectName(QStringLiteral("lblNeprevzate"));
    lblNeprevzate->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    g->addWidget(lblNeprevzate, r++, 0, 1, 3);
  }
  g->addWidget(new QLabel(QStringLiteral("Aktuálne obdobie:"), PanelClient), r++, 0, 1, 2);
  cmbMesiac = Zoznam(PanelClient, o.sMesiac);
  // FInit and Hlavicka treat the list index as the month minus 1, so the items have to run from
  // January.
  FillMesiace(cmbMesiac);
  g->addWidget(new QLabel(QStringLiteral("Mesiac:"), PanelClient), r, 0);
  g->addWidget(cmbMesiac, r++, 1);
  if (o.sMesiacPred) {
    cmbMesiacPred = Zoznam(PanelClient, o.sMesiacPred);
    FillMesiace(cmbMesiacPred);
    g->addWidget(new QLabel(QStringLiteral("Predchádzajúce obdobie:"), PanelClient), r, 0);
    g->addWidget(cmbMesiacPred, r++, 1);
  }
  // These texts are also data: the header carries the chosen one and the XML and FDF writers
  // compare it letter by letter, so a new wording has to be changed there too.
  cmbZav1 = Zoznam(PanelClient, o.sZav1, {QStringLiteral("riadna"), QStringLiteral("mimoriadna"), QStringLiteral("priebežná")});
  g->addWidget(new QLabel(QStringLiteral("Účtovná závierka"), PanelClient), r, 0);
  g->addWidget(cmbZav1, r++, 1);
  if (o.sZav2) {
    cmbZav2 = Zoznam(PanelClient, o.sZav2, o.aZav2);
    g->addWidget(new QLabel(o.sZav2Popis, PanelClient), r, 0);
    g->addWidget(cmbZav2, r++, 1);
  }
  edtZostaveny = Datum(PanelClient, o.sZostaveny, chkZostaveny);
  // The label holds accented letters in UTF-8, unlike the plain object names read with fromLatin1.
  chkZostaveny->setText(QString::fromUtf8(o.sZostavenyPopis));
  g->addWidget(chkZostaveny, r, 0);
  g->addWidget(edtZostaveny, r++, 1);
  edtSchvaleny = Datum(PanelClient, o.sSchvaleny, chkSchvaleny);
  chkSchvaleny->setText(QString::fromUtf8(o.sSchvalenyPopis));
  g->addWidget(chkSchvaleny, r, 0);
  g->addWidget(edtSchvaleny, r++, 1);
  edtNace = new QLineEdit(PanelClient);
  edtNace->setObjectName(QStringLiteral("edtNace"));
  g->addWidget(new QLabel(QStringLiteral("SK NACE"), PanelClient), r, 0);
  g->addWidget(edtNace, r++, 1);
  chkBez = new QCheckBox(QStringLiteral("bez konverzie názvu firmy na veľké písmená"), PanelClient);
  chkBez->setObjectName(QString::fromLatin1(o.sBez));
  g->addWidget(chkBez, r++, 0, 1, 3);
  if (o.bJazyk) {
    cmbJazyk = Zoznam(PanelClient, "cmbJazyk",
                      {QStringLiteral("SK - slovenský"), QStringLiteral("EN - anglický"), QStringLiteral("DE - nemecký")});
    g->addWidget(new QLabel(QStringLiteral("Jazyk výkazu:"), PanelClient), r, 0);
    g->addWidget(cmbJazyk, r, 1);
    g->addWidget(new QLabel(QStringLiteral("(len pre tlač do PDF)"), PanelClient), r++, 2);
  }
  btnExport = ExportVykazu(*this, g, r++);
  // The lambda makes the virtual call only on a click, when the derived object is complete; in
  // this constructor btnExportClick is still pure.
  connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
  // By now r is the row below the last one used, and the stretch lets it take the spare height so
  // the controls stay together at the top.
  g->setRowStretch(r, 1);
}

bool TREP_VykazForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  // The official form filled, or without it the page of our own: every output.
  bVisibleAll = true;
  const int nUctMes = SYS_Global->sUctMes.toInt();
  // Month "7" selects index 6; an empty, non-numeric or out-of-range month falls back to January.
  cmbMesiac->setCurrentIndex(nUctMes >= 1 && nUctMes <= 12 ? nUctMes - 1 : 0);
  if (cmbMesiacPred)
    cmbMesiacPred->setCurrentIndex(cmbMesiac->currentIndex());
  cmbZav1->setCurrentIndex(0);
  if (cmbZav2)
    cmbZav2->setCurrentIndex(o.nZav2);
  for (QDateEdit* p : {edtZostaveny, edtSchvaleny})
    p->setDate(QDate::currentDate());
  // A new check box is unticked, so the first ticking also fires toggled and enables its date.
  chkZostaveny->setChecked(true);
  chkSchvaleny->setChecked(true);
  edtNace->setText(SYS_Global->GetUdajFirmy(QStringLiteral("SKNACE")));
  chkBez->setChecked(o.bBezPredvolene);
  if (cmbJazyk)
    cmbJazyk->setCurrentIndex(0);
  if (lblNeprevzate)
    lblNeprevzate->setText(GetTextNeprevzate(QString()));
  return true;
}

bool TREP_VykazForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  if (!TREP_ParamForm::FMargins(npHore, npVlavo, nbFixOkraj))
    return false;
  // The base class decides only whether margins are available and sets nbFixOkraj; its top and
  // left values are replaced by 1.
  npHore = Currency(1);
  npVlavo = Currency(1);
  return true;
}

TREP_HlavickaVykazu TREP_VykazForm::Hlavicka() const {
  TREP_HlavickaVykazu h;
  h.nRok = SYS_Global->sRok.toInt();
  h.nMesiac = cmbMesiac->currentIndex() + 1;
  // Without a list for the previous period that period is taken to its end, month 12.
  h.nMesiacPred = cmbMesiacPred ? cmbMesiacPred->currentIndex() + 1 : 12;
  h.sZav1 = cmbZav1->currentText();
  h.sZav2 = cmbZav2 ? cmbZav2->currentText() : QString();
  h.dZostaveny = chkZostaveny->isChecked() ? edtZostaveny->date() : QDate();
  h.dSchvaleny = chkSchvaleny->isChecked() ? edtSchvaleny->date() : QDate();
  h.sNace = edtNace->text();
  h.bBezKonverzie = chkBez->isChecked();
  h.CitajFirmu();
  return h;
}

bool TREP_VykazForm::Spracuj(const std::function<void()>& fPraca) {
  // The cursor object lives until the function returns, so it also covers the reporting of a
  // failure.
  const TSYS_WaitCursor kurzor;
  try {
    fPraca();
    return true;
  } catch (...) {
    // The exception can be fetched with std::current_exception only while it is being handled, so
    // the text is made inside the catch block.
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri vytváraní zostavy !"), ExceptionText(std::current_exception())));
    return false;
  }
}

// Only places the widgets in columns 0 to 2 of the row; connecting the returned button's click is
// left to the caller.
QPushButton* ExportVykazu(TREP_ParamForm& dialog, QGridLayout* g, int nRiadok) {
  auto* p = new QPushButton(QStringLiteral("Export ..."), dialog.PanelClient);
  p->setObjectName(QStringLiteral("btnExport"));
  QFont font = p->font();
  font.setBold(true);
  p->setFont(font);
  g->addWidget(new QLabel(QStringLiteral("Elektronický XML\nformát výkazu,\nposielanie cez eDane / portál FSSR"),
                          dialog.PanelClient),
               nRiadok, 0);
  g->addWidget(p, nRiadok, 1);
  g->addWidget(dialog.CreateEDane(dialog.PanelClient), nRiadok, 2);
  return p;
}
