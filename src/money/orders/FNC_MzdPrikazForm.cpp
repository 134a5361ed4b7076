/*
 * Collects what a payroll payment order is to be made from and lets the dialog open only over a
 * complete configuration. The dates and the pay point and unit filters are edited through
 * tblParams, while the month is a plain combo box that FBeforeOK copies to MESIAC. The section
 * switches and the replacement word are not copied; they stay in the public widgets. Click
 * handlers keep advances apart from the other sections, and FBeforeOK checks the dates and that
 * some section is chosen.
 */
#include "money/orders/FNC_MzdPrikazForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

bool Je(const QString& sField, const char* sMeno) {
  return sField.compare(QLatin1String(sMeno), Qt::CaseInsensitive) == 0;
}

QCheckBox* Prepinac(const char* sMeno, const QString& sText, bool bZapnuty, QWidget* pRodic) {
  auto* p = new QCheckBox(sText, pRodic);
  p->setObjectName(QLatin1String(sMeno));
  p->setChecked(bZapnuty);
  return p;
}

} // namespace

TFNC_MzdPrikazForm::TFNC_MzdPrikazForm() {
  setObjectName(QStringLiteral("FNC_MzdPrikazForm"));
  setWindowTitle(QStringLiteral("Výber položiek do príkazu"));
  btnCancel->setText(QStringLiteral("Skonči"));
  tblParams.AddField(QStringLiteral("ROK"), TFieldType::Integer);
  tblParams.AddField(QStringLiteral("MESIAC"), TFieldType::Integer);
  // Each prefix gets three fields: VYPL, for example, holds the number, VYPL_REFER and VYPL_NAZOV
  // the texts shown. The lookups below name these fields, and FGetCisloVztahu answers to the bare
  // prefix.
  for (const char* s : {"VYPL", "UTV"}) {
    const QString sPole = QString::fromLatin1(s);
    tblParams.AddField(sPole, TFieldType::Integer);
    tblParams.AddField(sPole + QStringLiteral("_REFER"), TFieldType::String, 30);
    tblParams.AddField(sPole + QStringLiteral("_NAZOV"), TFieldType::String, 50);
  }
  tblParams.AddField(QStringLiteral("D_SPLATNOSTI"), TFieldType::Date);
  tblParams.AddField(QStringLiteral("D_VYSTAVENIA"), TFieldType::Date);

  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pObdobie = new QWidget(PanelClient);
  auto* pObdobieRiadok = new QHBoxLayout(pObdobie);
  pObdobieRiadok->setContentsMargins(0, 0, 0, 0);
  cmbMesiac = new QComboBox(pObdobie);
  cmbMesiac->setObjectName(QStringLiteral("cmbMesiac"));
  auto* lblMesiac = new QLabel(QStringLiteral("Obdobie"), pObdobie);
  lblMesiac->setBuddy(cmbMesiac);
  pObdobieRiadok->addWidget(lblMesiac);
  pObdobieRiadok->addWidget(cmbMesiac, 1);

  auto* pSekcie = new QWidget(PanelClient);
  auto* pSekcieRiadok = new QHBoxLayout(pSekcie);
  pSekcieRiadok->setContentsMargins(0, 0, 0, 0);
  chkZrazky = Prepinac("chkZrazky", QStringLiteral("Bankové zrážky"), true, pSekcie);
  chkVyplaty = Prepinac("chkVyplaty", QStringLiteral("Výplaty"), true, pSekcie);
  chkZaloha = Prepinac("chkZaloha", QStringLiteral("Zálohy"), false, pSekcie);
  chkOstatne = Prepinac("chkOstatne", QStringLiteral("Ostatné"), true, pSekcie);
  for (QCheckBox* p : {chkZrazky, chkVyplaty, chkZaloha, chkOstatne})
    pSekcieRiadok->addWidget(p);

  auto* pDatumy = new QWidget(PanelClient);
  TSYS_FormLayout(pDatumy, tblParams)
      .Row("Dátum splatnosti", Date(QStringLiteral("D_SPLATNOSTI")).Do(edtSplatnosti), "Dátum vystavenia",
           Date(QStringLiteral("D_VYSTAVENIA")).Do(edtVystavenia));
  // The edits exist only after the layout row above has filled the two pointers, so they cannot be
  // named earlier.
  edtSplatnosti->setObjectName(QStringLiteral("edtSplatnosti"));
  edtVystavenia->setObjectName(QStringLiteral("edtVystavenia"));

  auto* pNahrada = new QWidget(PanelClient);
  auto* pNahradaRiadok = new QHBoxLayout(pNahrada);
  pNahradaRiadok->setContentsMargins(0, 0, 0, 0);
  chkNahrada = Prepinac("chkNahrada", QStringLiteral("meno a priezvisko zamestnanca nahradiť slovom "), false, pNahrada);
  edtNahrada = new QLineEdit(QStringLiteral("zamestnanec"), pNahrada);
  edtNahrada->setObjectName(QStringLiteral("edtNahrada"));
  pNahradaRiadok->addWidget(chkNahrada);
  pNahradaRiadok->addWidget(edtNahrada, 1);

  auto* pFilter = new QGroupBox(QStringLiteral("   Výplaty generovať len pre   "), PanelClient);
  TSYS_FormLayout(pFilter, tblParams)
      .Row("Výpl. miesto", Lookup(QStringLiteral("VYPL_REFER")).Do(DBVypl_refer),
           Lookup(QStringLiteral("VYPL_NAZOV")).Do(DBVypl_nazov))
      .Row("Útvar", Lookup(QStringLiteral("UTV_REFER")).Do(DBUtv_refer),
           Lookup(QStringLiteral("UTV_NAZOV")).Do(DBUtv_nazov));

  for (QWidget* p : std::initializer_list<QWidget*>{pObdobie, pSekcie, pDatumy, pNahrada, pFilter})
    pKlient->addWidget(p);
  pKlient->addStretch();

  // The signal is clicked, not toggled: setChecked does not emit it, so when one handler clears
  // the other side's boxes, that side's handler does not run in turn.
  for (QCheckBox* p : {chkZrazky, chkVyplaty, chkOstatne})
    connect(p, &QCheckBox::clicked, this, [this, p] { chkZrazkyClick(p); });
  connect(chkZaloha, &QCheckBox::clicked, this, [this] { chkZalohaClick(); });
  resize(520, 300);
}

// Returns the first gap found, in the order account, bank, branch. A year without a configuration
// row reads as empty texts and so ends with the account message. With an IBAN but no account the
// first test passes, and a banka of 0 then gives the bank message.
QString TFNC_MzdPrikazForm::ChybaKonfiguracie() {
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT banka, pobocka, ucet, iban FROM ksz.mzd_konfig_prikaz WHERE rok = :rok"),
      {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}});
  const bool bRiadok = r.RowCount() > 0;
  const auto text = [&](int nStlpec) { return bRiadok ? r.AsString(0, nStlpec).trimmed() : QString(); };
  // Columns follow the SELECT: 0 banka, 1 pobocka, 2 ucet, 3 iban. Either the account or the IBAN
  // is enough.
  if (text(2).isEmpty() && text(3).isEmpty())
    return QStringLiteral("Nie je vyplnený účet alebo IBAN v konfigurácií hromadného príkazu !");
  if ((bRiadok ? r.AsInteger(0, 0) : 0) < 1)
    return QStringLiteral("Nie je vyplnený kód banky v konfigurácií hromadného príkazu !");
  if (text(1).isEmpty())
    return QStringLiteral("Nie je vyplnený sídlo pobočky v konfigurácií hromadného príkazu !");
  return {};
}

bool TFNC_MzdPrikazForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  FillMesiace(cmbMesiac);
  // 13 is the closed December: then no month is offered first.
  const int nMesiac = SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac).toInt();
  // The list counts from 0, so month 3 selects index 2; anything outside 1 to 12 gives -1, an
  // empty choice that Mesiac() returns as 0.
  cmbMesiac->setCurrentIndex(nMesiac >= 1 && nMesiac <= 12 ? nMesiac - 1 : -1);
  const QDate dDnes = SYS_Global->GetCurDate();
  tblParams.FieldByName(QStringLiteral("ROK")).SetAsInteger(SYS_Global->sRok.toInt());
  // Due tomorrow and issued today, so the proposed dates already satisfy the order that FBeforeOK
  // demands.
  tblParams.FieldByName(QStringLiteral("D_SPLATNOSTI")).SetAsDate(dDnes.addDays(1));
  tblParams.FieldByName(QStringLiteral("D_VYSTAVENIA")).SetAsDate(dDnes);
  btnOK->setDefault(true);
  btnOK->setFocus();
  // A gap in the configuration and a database error end the same way: the text is reported and
  // false is returned.
  try {
    const QString sChyba = ChybaKonfiguracie();
    if (!sChyba.isEmpty()) {
      SYS_Error->SetFail(sChyba);
      return false;
    }
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
  return true;
}

// Gives the lookups their relation number by field prefix, in either letter case; other fields are
// left to the base class.
int TFNC_MzdPrikazForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  if (Je(sField, "vypl"))
    return nVztahVyplMiesto;
  if (Je(sField, "utv"))
    return nVztahUtvar;
  return TFNC_ParamForm::FGetCisloVztahu(sField, bPolozka);
}

// Acts only when a section is being checked; unchecking one changes nothing else.
void TFNC_MzdPrikazForm::chkZrazkyClick(QCheckBox* pSender) {
  if (pSender->isChecked())
    chkZaloha->setChecked(false);
}

void TFNC_MzdPrikazForm::chkZalohaClick() {
  if (!chkZaloha->isChecked())
    return;
  // Unchecking advances later does not bring these back, so the dialog may be left with no
  // section, which FBeforeOK refuses.
  for (QCheckBox* p : {chkZrazky, chkVyplaty, chkOstatne})
    p->setChecked(false);
}

// The reverse of the index set in FInit: index 0 is month 1, and no selection (-1) becomes 0.
int TFNC_MzdPrikazForm::Mesiac() const { return cmbMesiac->currentIndex() + 1; }

QDate TFNC_MzdPrikazForm::Splatnost() const { return tblParams.FieldByName(QStringLiteral("D_SPLATNOSTI")).AsDate(); }

QDate TFNC_MzdPrikazForm::Vystavenie() const { return tblParams.FieldByName(QStringLiteral("D_VYSTAVENIA")).AsDate(); }

// Always returns false, so a check can report, move the focus and record the refusal in one
// assignment.
bool TFNC_MzdPrikazForm::Odmietni(const QString& sText, QWidget* pPole) {
  SYS_Error->SetFail(sText);
  pPole->setFocus();
  return false;
}

bool TFNC_MzdPrikazForm::FBeforeOK() {
  if (!TFNC_ParamForm::FBeforeOK())
    return false;
  tblParams.FieldByName(QStringLiteral("MESIAC")).SetAsInteger(Mesiac());
  // The checks do not stop at the first failure. Each one reports and moves the focus, so with
  // both dates missing the focus ends in edtVystavenia.
  bool bOK = true;
  const QDate dSplatnost = Splatnost(), dVystavenie = Vystavenie();
  if (!dSplatnost.isValid())
    bOK = Odmietni(QStringLiteral("Nie je vyplnený dátum splatnosti !"), edtSplatnosti);
  if (!dVystavenie.isValid())
    bOK = Odmietni(QStringLiteral("Nie je vyplnený dátum vystavenia !"), edtVystavenia);
  // Equal dates pass. Both must be valid to be compared: an invalid QDate sorts before every valid
  // one, so a missing due date would otherwise be reported here a second time.
  if (dSplatnost.isValid() && dVystavenie.isValid() && dVystavenie > dSplatnost)
    bOK = Odmietni(QStringLiteral("Dátum vystavenia je väčší ako dátum splatnosti !"), edtVystavenia);
  if (!chkZrazky->isChecked() && !chkVyplaty->isChecked() && !chkZaloha->isChecked() && !chkOstatne->isChecked())
    bOK = Odmietni(QStringLiteral("Nie je zadané, čo sa má vyberať do príkazu !"), edtVystavenia);
  return bOK;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MzdPrikazForm);
