/*
 * Lists documents and document lines with the control statement section each one carries, using
 * one SQL statement assembled for the run. FInit has to come first: it fills the month list,
 * resets the filters and shows either the period controls or the title of the marked statement.
 * FRun then goes through RunDo2015 or RunOd2016 to Tlac, where Vyber copies the choices into a
 * TVyber, Data binds them into the text from Sql and opens the query, and the report receives rows
 * and headings. FInit, Vyber, Obdobie and FRun each test the working year against 2015, so that
 * boundary has to stay the same in all four.
 */
#include "reports/vat/REP_DPHKontrolaKVForm.h"

#include "reports/vat/REP_VolbyDPH.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace SYS_Layout;

namespace {

// The numbers are the contract with the CASE on :filter1 in Sql: 1 keeps rows with a section, 2
// keeps rows without one, and 3 falls to its ELSE and keeps both. FInit presets 3.
const TSYS_ComboColumn& Filter1Kody() {
  static const TSYS_ComboColumn k{{{1, QStringLiteral("Len zaradené doklady")},
                                   {2, QStringLiteral("Len nezaradené doklady")},
                                   {3, QStringLiteral("Všetky doklady")}}};
  return k;
}

const TSYS_ComboColumn& Filter2Kody() {
  // Built once, on first use. The labels are derived from the codes: "A1" is split into 'A' and
  // '1' and becomes "Len zaradené do A.1.". "00" is no section; Sql tests for it to switch the
  // filter off.
  static const TSYS_ComboColumn k = [] {
    TSYS_ComboColumn c;
    c.aItems << TSYS_ComboItem{QStringLiteral("00"), QStringLiteral("Všetky odseky")};
    for (const char* s : {"A1", "A2", "B1", "B2", "B3", "C1", "C2", "D1", "D2"}) {
      const QString sKod = QLatin1String(s);
      c.aItems << TSYS_ComboItem{sKod, QStringLiteral("Len zaradené do %1.%2.").arg(sKod.at(0)).arg(sKod.at(1))};
    }
    return c;
  }();
  return k;
}

// The section code of a row; a blank one is no code either.
QString Kod(const char* sStlpec) {
  // A null or "  " ends as 'XX', while "A1 " becomes "A1". The result is never null, which the
  // filters in Sql rely on: a comparison with null is not true and would drop the row. The column
  // name goes into the text as it is, so pass only names written in the code.
  return QStringLiteral("coalesce(nullif(rtrim(%1), ''), 'XX')").arg(QLatin1String(sStlpec));
}

} // namespace

// The nine sources of the list as one statement. Sources that share tables are one
// selection each, their source number from the document's type. Up to 2015 the
// amounts come from the lines' VAT records (d), from 2016 from the rows of the
// working papers :podklady (w); null amounts count as 0. The period of a document is
// its control-statement date, from the first day of the first month to the last
// day of the last (a range the planner can estimate), that of a bank line the month
// of its own date within the statement's register year. Year, months, dates, papers
// and filters are bound values.
QString TREP_DPHKontrolaKVForm::Sql(bool bOd2016) {
  // The LEFT JOIN keeps a document line that has no matching VAT row; its amounts arrive as null
  // and the coalesce calls below turn them into 0. A line with several matching rows is listed
  // once for each.
  const QString sRiadokDPH =
      bOd2016 ? QStringLiteral("LEFT JOIN ksz.podklady_dph_polozka w ON w.cislo_subjektu = :podklady "
                               "AND w.prv_doklad = p.cislo_subjektu AND w.prv_riadok = p.riadok ")
              : QStringLiteral("LEFT JOIN ksz.suma_dph d ON d.prv_doklad = p.cislo_subjektu AND d.prv_riadok = p.riadok ");
  // Used as a condition, not as an amount: cash document lines are listed only where this VAT is
  // not 0. A line without a VAT row counts as 0 here and is left out.
  const QString sOdpocet = bOd2016 ? QStringLiteral("coalesce(w.upl_upr_dph, 0)") : QStringLiteral("coalesce(d.upr_dph, 0)");
  // VAT plus base, so 20 and 100 show as 120. From 2016 both parts come from the working papers;
  // before that the base is the line's own amount.
  const QString sPokladna = bOd2016 ? QStringLiteral("coalesce(w.upl_upr_dph, 0) + coalesce(w.upl_zaklad, 0)")
                                    : QStringLiteral("coalesce(d.upr_dph, 0) + coalesce(p.suma_r, 0)");
  // A line that draws an advance has its VAT in the advance's tax document; a line
  // without working-papers row shows its own amount.
  const QString sFaktura =
      bOd2016 ? QStringLiteral("CASE WHEN w.cislo_objektu IS NULL THEN coalesce(p.suma_r, 0) "
                               "ELSE coalesce(w.upl_upr_dph, 0) + coalesce(w.upl_zaklad, 0) END")
              : QStringLiteral("coalesce(p.suma_r, 0) + CASE WHEN p.zaloha IS NULL OR p.zaloha <= 0 "
                               "THEN coalesce(d.upr_dph, 0) ELSE 0 END");
  // Both ends belong to the period. If the bounds are null, or the document has no
  // control-statement date, the condition is not true and the row is left out.
  const QString sObdobie = QStringLiteral("h.datum_kv BETWEEN :datum_od AND :datum_do");
  const QString sRiadkovy = QStringLiteral("s.refer || '/' || p.riadok AS doklad_refer, p.text_r AS nazov, ");
  const auto doklady = [&](const char* sTabulka, int nFaktura, int nIne) {
    return QStringLiteral("SELECT ") + sRiadkovy + QStringLiteral("h.d_dodania AS datum, ") + sFaktura +
           QStringLiteral(" AS suma, ") + Kod("p.kod_kv") +
           QStringLiteral(" AS kod_kv, CASE h.typ WHEN 'F' THEN %2 ELSE %3 END AS typ, h.cislo_subjektu AS doklad, "
                          "h.dodatocne_kv FROM ksz.%1_hlavicka h JOIN ksz.%1_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
                          "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu ")
               .arg(QLatin1String(sTabulka))
               .arg(nFaktura)
               .arg(nIne) +
           sRiadokDPH + QStringLiteral("WHERE h.typ IN ('F', 'I') AND ") + sObdobie;
  };
  // UNION ALL matches columns by position and takes their names from the first selection, so all
  // parts must give the same eight columns in the same order; the advances part needs no aliases
  // for that reason. Equal rows are kept, where a plain UNION would merge them. Bank lines carry a
  // fixed 'N', so they appear only when supplementary documents are not asked for.
  const QString sZdroje =
      QStringLiteral("SELECT ") + sRiadkovy + QStringLiteral("p.datum_o AS datum, p.suma_r AS suma, ") + Kod("p.kod_kv") +
      QStringLiteral(" AS kod_kv, 1 AS typ, p.cislo_subjektu AS doklad, 'N' AS dodatocne_kv "
                     "FROM ksz.bankove_vypisy_polozka p JOIN ksz.subjekty s ON s.cislo_subjektu = p.cislo_subjektu "
                     "WHERE p.sadzba IS NOT NULL AND s.rok = :rok AND extract(month FROM p.datum_o) BETWEEN :od AND :do "
                     "UNION ALL SELECT ") +
      sRiadkovy + QStringLiteral("h.datum, ") + sPokladna + QStringLiteral(" AS suma, ") + Kod("h.kod_kv") +
      QStringLiteral(" AS kod_kv, CASE h.typ WHEN 'P' THEN 2 ELSE 3 END AS typ, h.cislo_subjektu AS doklad, h.dodatocne_kv "
                     "FROM ksz.pokladnicne_doklady_hlavicka h "
                     "JOIN ksz.pokladnicne_doklady_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
                     "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu ") +
      sRiadokDPH + QStringLiteral("WHERE h.typ IN ('P', 'V') AND ") + sOdpocet + QStringLiteral(" <> 0 AND ") + sObdobie +
      QStringLiteral(" UNION ALL SELECT s.refer, s.nazov, h.d_dodania, h.suma, ") + Kod("h.kod_kv") +
      QStringLiteral(", CASE h.typ WHEN 'I' THEN 4 ELSE 5 END, h.cislo_subjektu, h.dodatocne_kv "
                     "FROM ksz.preddavky_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                     "WHERE h.typ IN ('I', 'U') AND ") +
      sObdobie + QStringLiteral(" UNION ALL ") + doklady("pohladavky", 6, 7) + QStringLiteral(" UNION ALL ") +
      doklady("zavazky", 8, 9);
  return QStringLiteral("SELECT doklad_refer, nazov, datum, suma, kod_kv, typ, doklad, dodatocne_kv FROM (") + sZdroje +
         QStringLiteral(") u WHERE CASE CAST(:filter1 AS integer) WHEN 1 THEN kod_kv <> 'XX' WHEN 2 THEN kod_kv = 'XX' "
                        "ELSE true END AND (CAST(:filter2 AS text) = '00' OR kod_kv = :filter2) "
                        "AND CASE WHEN CAST(:dodatocne AS text) = 'A' THEN dodatocne_kv <> 'N' "
                        "ELSE dodatocne_kv IS NULL OR dodatocne_kv = 'N' END "
                        "ORDER BY typ, doklad_refer");
}

TREP_DPHKontrolaKVForm::TREP_DPHKontrolaKVForm() {
  setObjectName(QStringLiteral("REP_DPHKontrolaKVForm"));
  setWindowTitle(QStringLiteral("Podklady pre KV DPH"));
  // The two fields must exist before the form layout below ties its combos to them and before
  // FInit writes the presets. Two characters are enough for every code of Filter2Kody.
  tblParam.AddField(QStringLiteral("FILTER1"), TFieldType::Integer);
  tblParam.AddField(QStringLiteral("FILTER2"), TFieldType::String, 2);
  QVBoxLayout *pKlient = nullptr, *pBox = nullptr;
  // The call fills pKlient, lblTitle and pBox, which are null until then, so it has to come before
  // anything is added to the layouts.
  QGroupBox* pTlacit = REP_VolbyDPH::TitulATlacit(PanelClient, pKlient, lblTitle, pBox);
  // The period controls share this one widget so that FInit can show or hide them with a single
  // call.
  grpTlacit = new QWidget(pTlacit);
  auto* pMriezka = new QGridLayout(grpTlacit);
  pMriezka->setContentsMargins(0, 0, 0, 0);
  REP_VolbyDPH::Obdobie(grpTlacit, pMriezka, rbtDPH_Mesiac, cmbDPH_Mesiac, rbtDPH_Stvrtrok, cmbDPH_Stvrtrok);
  pBox->addWidget(grpTlacit);
  auto* pFiltre = new QWidget(pTlacit);
  // Do hands the created combos to the members; the object names below can be set only after that.
  TSYS_FormLayout(pFiltre, tblParam)
      .Row(Combo(QStringLiteral("FILTER1"), Filter1Kody()).Do(DBFilter1))
      .Row(Combo(QStringLiteral("FILTER2"), Filter2Kody()).Do(DBFilter2));
  DBFilter1->setObjectName(QStringLiteral("DBFilter1"));
  DBFilter2->setObjectName(QStringLiteral("DBFilter2"));
  pBox->addWidget(pFiltre);
  chkDod = new QCheckBox(QStringLiteral("tlačiť podklady pre dodatočný KV"), pTlacit);
  chkDod->setObjectName(QStringLiteral("chkDod"));
  pBox->addWidget(chkDod);
  pKlient->addStretch();
  // Qt emits clicked for a user's click but not for setChecked, so these handlers stay silent
  // during FInit, which therefore enables and disables the combos itself.
  connect(rbtDPH_Mesiac, &QRadioButton::clicked, this, [this] { rbtDPH_MesiacClick(); });
  connect(rbtDPH_Stvrtrok, &QRadioButton::clicked, this, [this] { rbtDPH_StvrtrokClick(); });
}

void TREP_DPHKontrolaKVForm::rbtDPH_MesiacClick() {
  REP_VolbyDPH::Prepni(rbtDPH_Mesiac, cmbDPH_Mesiac, {cmbDPH_Stvrtrok});
}

void TREP_DPHKontrolaKVForm::rbtDPH_StvrtrokClick() {
  REP_VolbyDPH::Prepni(rbtDPH_Stvrtrok, cmbDPH_Stvrtrok, {cmbDPH_Mesiac});
}

// Sets the starting state on each opening and returns false at once if the base class refuses. The
// period choice is prepared for later years too, although it is hidden then and Vyber does not
// read it.
bool TREP_DPHKontrolaKVForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  const QString sObdobie = SYS_Global->GetLokalVar(SYS_Global->srDanoveObdobie).trimmed();
  const QString sMesacny = SYS_Global->GetLokalVar(SYS_Global->srMesacnyPlatca).trimmed();
  // Has to run before vyber, which checks the index against the number of entries: with an empty
  // list nothing could be selected.
  FillMesiace(cmbDPH_Mesiac);
  // A closed year ("013", "500") points past the lists and selects nothing.
  const auto vyber = [](QComboBox* p, int n) { p->setCurrentIndex(n >= 0 && n < p->count() ? n : -1); };
  const bool bMesacne = sMesacny.toUpper() == QLatin1String("A");
  rbtDPH_Mesiac->setChecked(bMesacne);
  rbtDPH_Stvrtrok->setChecked(!bMesacne);
  cmbDPH_Mesiac->setEnabled(bMesacne);
  cmbDPH_Stvrtrok->setEnabled(!bMesacne);
  // For a monthly payer the whole value is the month: "003" gives index 2. An empty or non-numeric
  // value converts to 0, which gives -1 and selects nothing.
  if (bMesacne) {
    vyber(cmbDPH_Mesiac, sObdobie.toInt() - 1);
    cmbDPH_Stvrtrok->setCurrentIndex(0);
  } else {
    // For a quarterly payer only the first digit counts: "200" gives index 1, the second quarter.
    // A first character that is no digit gives a negative index and so no selection.
    vyber(cmbDPH_Stvrtrok, sObdobie.isEmpty() ? -1 : sObdobie.at(0).digitValue() - 1);
    cmbDPH_Mesiac->setCurrentIndex(0);
  }
  // The filters start from everything, whatever was saved.
  tblParam.Edit();
  tblParam.FieldByName(QStringLiteral("FILTER1")).SetAsInteger(3);
  tblParam.FieldByName(QStringLiteral("FILTER2")).SetAsString(QStringLiteral("00"));
  tblParam.Post();
  const bool bOd2016 = SYS_Global->sRok.toInt() > 2015;
  lblTitle->setVisible(bOd2016);
  grpTlacit->setVisible(!bOd2016);
  if (bOd2016)
    lblTitle->setText(nSubjektAkt > 0 ? GetNazovSubjektu(nSubjektAkt) : QStringLiteral("Nie je označený záznam pre KV DPH !"));
  return true;
}

// Takes the choices at the moment of the call. When no quarter is selected, nOd and nDo stay 0,
// which Data treats as an empty period.
TREP_DPHKontrolaKVForm::TVyber TREP_DPHKontrolaKVForm::Vyber() const {
  TVyber v;
  v.bOd2016 = SYS_Global->sRok.toInt() > 2015;
  // The values are read from the marked statement nSubjektAkt; on the way through FRun, RunOd2016
  // has already made sure that there is one.
  if (v.bOd2016) {
    v.nPodklady = int(GetTriedaVarI(nTriedaKV, nSubjektAkt, QStringLiteral("podklady_dph")));
    v.nRok = int(GetTriedaVarI(nTriedaKV, nSubjektAkt, QStringLiteral("obdobie_rok")));
    v.nOd = int(GetTriedaVarI(nTriedaKV, nSubjektAkt, QStringLiteral("mesiac_od")));
    v.nDo = int(GetTriedaVarI(nTriedaKV, nSubjektAkt, QStringLiteral("mesiac_do")));
  } else {
    v.nRok = SYS_Global->sRok.toInt();
    if (rbtDPH_Mesiac->isChecked()) {
      v.nOd = v.nDo = GetCisloMesiaca(cmbDPH_Mesiac->currentText());
    } else if (cmbDPH_Stvrtrok->currentIndex() >= 0) {
      // Index 0 gives months 1 to 3, index 3 gives 10 to 12.
      v.nOd = 3 * cmbDPH_Stvrtrok->currentIndex() + 1;
      v.nDo = v.nOd + 2;
    }
  }
  v.nFilter1 = tblParam.FieldByName(QStringLiteral("FILTER1")).AsInteger();
  v.sFilter2 = tblParam.FieldByName(QStringLiteral("FILTER2")).AsString();
  v.bDodatocne = chkDod->isChecked();
  return v;
}

// Works from v alone and reads no control, so it can be called without a dialog. The query is
// returned open and belongs to the caller.
std::unique_ptr<TSYS_DataSet> TREP_DPHKontrolaKVForm::Data(const TVyber& v) {
  auto q = CreateQuery();
  q->SQL = QStringList{Sql(v.bOd2016)};
  // Year and months serve the bank lines, which compare month numbers. They can stay unclamped,
  // since a bound outside 1 to 12 is harmless there, while the dates below need real months.
  q->SetParam(QStringLiteral("rok"), v.nRok);
  q->SetParam(QStringLiteral("od"), v.nOd);
  q->SetParam(QStringLiteral("do"), v.nDo);
  // The months of the period that are months of the year; none: no dates, no rows.
  const int nOd = std::max(v.nOd, 1), nDo = std::min(v.nDo, 12);
  const bool bObdobie = nOd <= nDo && QDate(v.nRok, 1, 1).isValid();
  q->SetParam(QStringLiteral("datum_od"), bObdobie ? QVariant(QDate(v.nRok, nOd, 1)) : QVariant(QDate()));
  // The last day is found by going one month on from the first and one day back: February 2015
  // gives 1 March and then 28 February, December gives 1 January and then 31 December.
  q->SetParam(QStringLiteral("datum_do"), bObdobie ? QVariant(QDate(v.nRok, nDo, 1).addMonths(1).addDays(-1))
                                                   : QVariant(QDate()));
  // The :podklady marker stands only in the statement for 2016 and later, so there is nothing to
  // bind it to before.
  if (v.bOd2016)
    q->SetParam(QStringLiteral("podklady"), v.nPodklady);
  q->SetParam(QStringLiteral("filter1"), v.nFilter1);
  // An empty section would match no row, because Kod turns blanks into 'XX'; it is therefore sent
  // as "00", meaning all.
  q->SetParam(QStringLiteral("filter2"), v.sFilter2.isEmpty() ? QStringLiteral("00") : v.sFilter2);
  q->SetParam(QStringLiteral("dodatocne"), v.bDodatocne ? QStringLiteral("A") : QStringLiteral("N"));
  q->Open();
  return q;
}

// From 2016 a month below 1 marks a quarterly statement: year 2016, month 0 and quarter 2 give "(
// rok: 2016 - 2. štvrťrok )". This text uses obdobie_mesiac and obdobie_stvrtrok, whereas the rows
// are chosen by mesiac_od and mesiac_do.
QString TREP_DPHKontrolaKVForm::Obdobie() const {
  const QString sRok = QStringLiteral("( rok: ");
  if (SYS_Global->sRok.toInt() > 2015) {
    const QString sObdRok = QString::number(GetTriedaVarI(nTriedaKV, nSubjektAkt, QStringLiteral("obdobie_rok")));
    const int nMesiac = int(GetTriedaVarI(nTriedaKV, nSubjektAkt, QStringLiteral("obdobie_mesiac")));
    if (nMesiac >= 1)
      return sRok + sObdRok + QStringLiteral(" - mesiac: ") + GetNazovMesiaca(nMesiac) + QStringLiteral(" )");
    return sRok + sObdRok + QStringLiteral(" - ") +
           QString::number(GetTriedaVarI(nTriedaKV, nSubjektAkt, QStringLiteral("obdobie_stvrtrok"))) +
           QStringLiteral(". štvrťrok )");
  }
  if (rbtDPH_Mesiac->isChecked())
    return sRok + SYS_Global->sRok + QStringLiteral(" - mesiac: ") + cmbDPH_Mesiac->currentText() + QStringLiteral(" )");
  return sRok + SYS_Global->sRok + QStringLiteral(" - ") + cmbDPH_Stvrtrok->currentText() + QStringLiteral(" )");
}

// Takes the texts shown in the combos; with the presets of FInit it reads "Všetky doklady, Všetky
// odseky".
QString TREP_DPHKontrolaKVForm::Filter() const {
  return DBFilter1->currentText() + QStringLiteral(", ") + DBFilter2->currentText() +
         (chkDod->isChecked() ? QStringLiteral(", len podklady pre dodatočný KV") : QString());
}

bool TREP_DPHKontrolaKVForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  return SYS_Global->sRok.toInt() > 2015 ? RunOd2016() : RunDo2015();
}

// Needs no check of its own: the period comes from the dialog, and one left unselected only leads
// to a query without rows.
bool TREP_DPHKontrolaKVForm::RunDo2015() { return Tlac(); }

bool TREP_DPHKontrolaKVForm::RunOd2016() {
  // Without a marked statement there is no period: nothing is read or printed.
  if (nSubjektAkt < 1) {
    SYS_Error->SetFail(QStringLiteral("Nie je označený záznam pre KV DPH !"));
    return false;
  }
  return Tlac();
}

bool TREP_DPHKontrolaKVForm::Tlac() {
  // Declared outside the callback because the report is given a bare pointer to the rows: they
  // must still exist for whatever PrintReport does after the callback returns.
  std::unique_ptr<TSYS_DataSet> pData;
  const TSYS_WaitCursor kurzor;
  return PrintReport([&] {
    // One copy of the choices serves both the rows and the DODATOCNE flag, so the two cannot
    // differ.
    const TVyber v = Vyber();
    pData = Data(v);
    TSYS_Report& report = SYS_ReportForm->frxReport;
    SYS_ReportForm->LoadReport(QStringLiteral("dph_kontrola_kv"));
    report.SetDataSet(QStringLiteral("Master Data"), pData.get());
    SpolocnePremenne(report);
    report.SetVariable(QStringLiteral("DODATOCNE"), v.bDodatocne ? 1 : 0);
    report.SetVariable(QStringLiteral("TITUL"), QStringLiteral("Podklady pre KV DPH"));
    report.SetVariable(QStringLiteral("FILTER"), Filter());
    report.SetVariable(QStringLiteral("OBDOBIE"), Obdobie());
  });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_DPHKontrolaKVForm);
