/*
 * Lets the user choose a bank account and a range of statements, then queries the statement lines
 * and hands them to the report. The base form proposes the account and calls AfterCiselnik, which
 * fills the two labels; the radio handlers keep just the chosen pair of range edits enabled. FRun
 * passes Data to the report as a callback, and Data reads the same radio button to decide which
 * range goes into the query. The account label is shared state: it is shown in the dialog and also
 * printed as the variable UCET.
 */
#include "reports/money/REP_BankVypForm.h"

#include "accounting/rules/UCT_Predvolby.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

// The range has to be set before the value: a new QSpinBox ends at 99 and setValue clamps, so
// 99999 would otherwise become 99. The upper limit has five digits, the width to which Data pads
// the number.
QSpinBox* Cislo(const char* sMeno, int nHodnota, QWidget* pRodic) {
  auto* p = new QSpinBox(pRodic);
  p->setObjectName(QLatin1String(sMeno));
  p->setRange(0, 99999);
  p->setValue(nHodnota);
  return p;
}

QDateEdit* Datum(const char* sMeno, const QDate& d, QWidget* pRodic) {
  auto* p = new QDateEdit(d, pRodic);
  p->setObjectName(QLatin1String(sMeno));
  p->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  p->setCalendarPopup(true);
  return p;
}

// The opening balance of statement h in column sStlpec ("tm" or "cm"): the account's
// own and every earlier-dated statement of the account.
QString PocStav(const char* sMena) {
  const QString s = QLatin1String(sMena);
  const QString sCM = s == QLatin1String("cm") ? QStringLiteral("_cm") : QString();
  // The text relies on the aliases u (the account) and h (the statement) of the query around it.
  // For "cm" it adds prijem_cm minus vydaj_cm to u.poc_stav_cm, for "tm" the columns without a
  // suffix to u.poc_stav_tm. With 100.00 on the account and earlier statements of +50.00 and
  // -20.00 the result is 130.00; without earlier statements the sum is NULL and counts as 0.
  return QStringLiteral("coalesce(u.poc_stav_%1, 0) + coalesce((SELECT sum(coalesce(e.prijem%2, 0) - "
                        "coalesce(e.vydaj%2, 0)) FROM ksz.bankove_vypisy_hlavicka e WHERE e.ucet = h.ucet "
                        "AND e.datum < h.datum), 0) AS poc_stav_%1")
      .arg(s, sCM);
}

// The values are matched to TUcet by position, so their order must follow the struct. The base
// form keeps a reference to this object and not a copy, which is why it lives at namespace scope
// and outlasts the dialogs.
const TREP_PenaznyUcetForm::TUcet banka{"ksz.bankove_ucty",
                                        "zlozka_bv",
                                        "UCET_BANKY",
                                        40,
                                        TREP_BankVypForm::nVztahUctu,
                                        "Chyba pri načítaní parametrov bankového účtu !",
                                        "Účet banky je povinný údaj !"};

} // namespace

TREP_BankVypForm::TREP_BankVypForm() : TREP_PenaznyUcetForm(banka) {
  setObjectName(QStringLiteral("REP_BankVypForm"));
  setWindowTitle(QStringLiteral("Výpis z účtu"));

  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pUcet = new QWidget(PanelClient);
  TSYS_FormLayout(pUcet, tblParam)
      .Row("Účet:", Lookup(QStringLiteral("UCET_BANKY_REFER")).Do(DBUcet_banky_refer),
           Lookup(QStringLiteral("UCET_BANKY_NAZOV")).Do(DBUcet_banky_nazov));
  pKlient->addWidget(pUcet);
  auto* pMriezka = new QGridLayout;
  pKlient->addLayout(pMriezka);
  lblCisloUctu = new QLabel(PanelClient);
  lblCisloUctu->setObjectName(QStringLiteral("lblCisloUctu"));
  lblCisloUctu->setStyleSheet(QStringLiteral("font-weight: bold;"));
  pMriezka->addWidget(new QLabel(QStringLiteral("Číslo účtu:"), PanelClient), 0, 0);
  pMriezka->addWidget(lblCisloUctu, 0, 1, 1, 3);
  lblTrUcet = new QLabel(QStringLiteral("Výpočet transakčnej dane:"), PanelClient);
  lblTrUcet->setObjectName(QStringLiteral("lblTrUcet"));
  pMriezka->addWidget(lblTrUcet, 1, 0, 1, 4);
  pMriezka->addWidget(new QLabel(QStringLiteral("Výber podľa:"), PanelClient), 2, 0);
  rbtB_Cislo = new QRadioButton(QStringLiteral("čísla výpisu"), PanelClient);
  rbtB_Cislo->setObjectName(QStringLiteral("rbtB_Cislo"));
  // The choice by number is the initial one, so the date edits are disabled below by hand:
  // setChecked does not emit clicked and the handlers do not run here.
  rbtB_Cislo->setChecked(true);
  rbtB_Datum = new QRadioButton(QStringLiteral("dátumu obratu"), PanelClient);
  rbtB_Datum->setObjectName(QStringLiteral("rbtB_Datum"));
  pMriezka->addWidget(rbtB_Cislo, 2, 1);
  pMriezka->addWidget(rbtB_Datum, 2, 2);
  pMriezka->addWidget(new QLabel(QStringLiteral("Číslo výpisu:"), PanelClient), 3, 0);
  edtB_Od = Cislo("edtB_Od", 1, PanelClient);
  edtB_Do = Cislo("edtB_Do", 99999, PanelClient);
  pMriezka->addWidget(edtB_Od, 3, 1);
  pMriezka->addWidget(edtB_Do, 3, 2);
  pMriezka->addWidget(new QLabel(QStringLiteral("Obdobie:"), PanelClient), 4, 0);
  edtB_DatumOd = Datum("edtB_DatumOd", QDate(), PanelClient);
  edtB_DatumDo = Datum("edtB_DatumDo", QDate(), PanelClient);
  pMriezka->addWidget(edtB_DatumOd, 4, 1);
  pMriezka->addWidget(edtB_DatumDo, 4, 2);
  edtB_DatumOd->setEnabled(false);
  edtB_DatumDo->setEnabled(false);
  pKlient->addStretch();
  connect(rbtB_Cislo, &QRadioButton::clicked, this, [this] { rbtB_CisloClick(); });
  connect(rbtB_Datum, &QRadioButton::clicked, this, [this] { rbtB_DatumClick(); });
  // Handing over the three pointers is this constructor's duty: FInit sets the period through them
  // and FBeforeOK and VFocus go to the code edit. The lookup's pointer is copied after the layout
  // row has been built, since before that it is still null.
  pUcetRefer = DBUcet_banky_refer;
  pObdobieOd = edtB_DatumOd;
  pObdobieDo = edtB_DatumDo;
}

void TREP_BankVypForm::rbtB_CisloClick() {
  if (!rbtB_Cislo->isChecked())
    return;
  for (QWidget* p : {static_cast<QWidget*>(edtB_Od), static_cast<QWidget*>(edtB_Do)})
    p->setEnabled(true);
  edtB_DatumOd->setEnabled(false);
  edtB_DatumDo->setEnabled(false);
  // Focus comes after enabling, because a disabled widget does not accept it.
  edtB_Od->setFocus();
}

void TREP_BankVypForm::rbtB_DatumClick() {
  if (!rbtB_Datum->isChecked())
    return;
  edtB_Od->setEnabled(false);
  edtB_Do->setEnabled(false);
  edtB_DatumOd->setEnabled(true);
  edtB_DatumDo->setEnabled(true);
  edtB_DatumOd->setFocus();
}

void TREP_BankVypForm::AfterCiselnik(const QString& sField, int nCS) {
  TREP_PenaznyUcetForm::AfterCiselnik(sField, nCS);
  if (!JeUcet(sField))
    return;
  // A failed read leaves the labels as they were.
  try {
    // The one-row subselect x with LEFT JOINs gives a row even when nCS is 0 or unknown, so
    // reading row 0 below is valid; the missing values arrive as empty strings and 'N'.
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT coalesce(trim(u.cislo_uctu), ''), coalesce(trim(b.refer), ''), coalesce(trim(m.refer), ''), "
                       "coalesce(trim(u.iban), ''), coalesce(u.transakcny_ucet, 'N') FROM (SELECT CAST(:u AS integer) AS c) x "
                       "LEFT JOIN ksz.bankove_ucty u ON u.cislo_subjektu = x.c "
                       "LEFT JOIN ksz.subjekty b ON b.cislo_subjektu = u.kod_banky "
                       "LEFT JOIN ksz.subjekty m ON m.cislo_subjektu = u.mena"),
        {{QStringLiteral("u"), nCS}});
    const QString sMena = QStringLiteral(" (") + r.AsString(0, 2) + QLatin1Char(')');
    // Account 123456 at bank 0200 in EUR shows as "123456/0200 (EUR)"; an account without a number
    // shows its IBAN and the currency.
    lblCisloUctu->setText(r.AsString(0, 0).isEmpty() ? r.AsString(0, 3) + sMena
                                                      : r.AsString(0, 0) + QLatin1Char('/') + r.AsString(0, 1) + sMena);
    lblTrUcet->setText(QStringLiteral("Výpočet transakčnej dane: ") +
                       (r.AsString(0, 4) == QLatin1String("A") ? QStringLiteral("ANO") : QStringLiteral("NIE")));
  } catch (...) {
  }
}

std::unique_ptr<TSYS_DataSet> TREP_BankVypForm::Data() {
  auto q = CreateQuery();
  // Read once, so that the condition in the SQL and the parameters bound below belong to the same
  // choice.
  const bool bCislo = rbtB_Cislo->isChecked();
  // The join to the lines is a LEFT JOIN to keep statements that have none. On a transaction
  // account a 'V' line of 1000.00 is taxed 8.00 and a 'P' line of 5000.00 is taxed 20.00; a 'P'
  // line of 20000.00 would give 80.00 and is cut to 40.00. Sorting by the statement's code first
  // keeps its lines together and decides which statement comes first, and so which opening balance
  // PociatocnyStav hands to the report.
  q->SQL = QStringList{
      QStringLiteral("SELECT h.cislo_subjektu AS doklad, s.refer AS doklad_refer, h.datum, ") + PocStav("tm") +
      QStringLiteral(", ") + PocStav("cm") +
      QStringLiteral(", h.vydaj, h.prijem, h.vydaj_cm, h.prijem_cm, h.ucet, p.riadok, p.operacia, p.parznak, p.suma_r, "
                     "p.suma_r_cm, p.datum_o, p.text_r, m.refer AS mena_refer, "
                     "CASE WHEN coalesce(u.transakcny_ucet, 'N') = 'A' AND p.cislo_objektu IS NOT NULL THEN "
                     "CASE coalesce(p.typ_transakcie, '') WHEN 'V' THEN round(abs(p.suma_r) * 0.008, 2) "
                     "WHEN 'P' THEN least(round(abs(p.suma_r) * 0.004, 2), 40.00) ELSE 0 END ELSE 0 END"
                     "::numeric(19,2) AS transakcna_dan "
                     "FROM ksz.bankove_vypisy_hlavicka h "
                     "LEFT JOIN ksz.bankove_vypisy_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
                     "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                     "LEFT JOIN ksz.subjekty m ON m.cislo_subjektu = h.mena "
                     "LEFT JOIN ksz.bankove_ucty u ON u.cislo_subjektu = h.ucet "
                     "WHERE s.rok = :rok AND h.ucet = :ucet AND ") +
      (bCislo ? QStringLiteral("s.refer BETWEEN :cislo_od AND :cislo_do")
              : QStringLiteral("h.datum BETWEEN :datum_od AND :datum_do")) +
      QStringLiteral(" ORDER BY s.refer, h.datum, p.riadok")};
  q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  q->SetParam(QStringLiteral("ucet"), tblParam.FieldByName(QStringLiteral("UCET_BANKY")).AsInteger());
  if (bCislo) {
    // The codes are compared as text, so the number needs leading zeros, or "9" would sort after
    // "10". With account code 01 and the range 1 to 250 the limits are BV0100001 and BV0100250,
    // both included. The account's code is trimmed because blanks would end up in the middle of
    // the limit.
    const QString sPredpona = QStringLiteral("BV") + tblParam.FieldByName(QStringLiteral("UCET_BANKY_REFER")).AsString().trimmed();
    q->SetParam(QStringLiteral("cislo_od"), sPredpona + QString::number(edtB_Od->value()).rightJustified(5, u'0'));
    q->SetParam(QStringLiteral("cislo_do"), sPredpona + QString::number(edtB_Do->value()).rightJustified(5, u'0'));
  } else {
    q->SetParam(QStringLiteral("datum_od"), edtB_DatumOd->date());
    q->SetParam(QStringLiteral("datum_do"), edtB_DatumDo->date());
  }
  q->Open();
  return q;
}

bool TREP_BankVypForm::FRun() {
  if (!TREP_PenaznyUcetForm::FRun())
    return false;
  // The second callback works on the opened rows: PociatocnyStav moves to the first one to read
  // the opening balances.
  ZobrazZostavu(QStringLiteral("bankvyp"), QStringLiteral("Master Data"), [this] { return Data(); },
                [this](TSYS_Report& report, TSYS_DataSet& data) {
                  PociatocnyStav(report, data);
                  report.SetVariable(QStringLiteral("UCET"), lblCisloUctu->text());
                  report.SetVariable(QStringLiteral("TR_DAN"),
                                     JeTransakcnyUcet(tblParam.FieldByName(QStringLiteral("UCET_BANKY")).AsInteger()));
                });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_BankVypForm);
