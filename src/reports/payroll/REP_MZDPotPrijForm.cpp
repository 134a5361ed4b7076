/*
 * Prints a letter confirming an employee's pay. The constructor builds the input fields, FInit
 * fills them with defaults from the firm's data, and FBeforeOK stops the run when nSubjektAkt
 * names no employee. FRun then passes ZobrazZostavuDat a callback that numbers the sentences from
 * Vety as report variables, opens the monthly sums and copies the edit fields into the report.
 * Vety is static and reads only its arguments and the database, so it works without an open
 * dialog.
 */
#include "reports/payroll/REP_MZDPotPrijForm.h"

#include "reports/payroll/REP_MZDPotvrdenie.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_Format.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Decodes the literal as UTF-8, which the accented Slovak texts need; QLatin1String is used below
// only for plain ASCII names.
QString S(const char* s) { return QString::fromUtf8(s); }

const TREP_MZDParamForm::TPopis popisPrijmu{"TREP_MZDPotPrijForm", "Potvrdenie o príjme", TREP_MZDParamForm::TObdobie::Rozsah,
                                       false, false, false, false, false};

// A date of employment as the letter writes it, with its closing dot.
QString DatumSBodkou(const QDate& d) { return d.isValid() ? DateToStr(d) + u'.' : QString(); }

} // namespace

TREP_MZDPotPrijForm::TREP_MZDPotPrijForm() : TREP_MZDParamForm(popisPrijmu) {
  // Continues below the rows the grid already has; r then always holds the next free row.
  int r = pVlastne->rowCount();
  lblZamestnanec = new QLabel(PanelClient);
  lblZamestnanec->setObjectName(S("lblZamestnanec"));
  pVlastne->addWidget(new QLabel(S("Zamestnanec:"), PanelClient), r, 0);
  pVlastne->addWidget(lblZamestnanec, r++, 1);
  auto* pZmluvy = new QGroupBox(S("Dátumy zamestnania"), PanelClient);
  auto* v = new QVBoxLayout(pZmluvy);
  rbtHlavna = new QRadioButton(S("podľa hlavnej zmluvy"), pZmluvy);
  rbtHlavna->setObjectName(S("rbtHlavna"));
  rbtVsetky = new QRadioButton(S("podľa prvej a poslednej zmluvy"), pZmluvy);
  rbtVsetky->setObjectName(S("rbtVsetky"));
  // Radio buttons under one parent exclude each other, so one is always chosen and FRun need only
  // ask rbtHlavna.
  rbtHlavna->setChecked(true);
  v->addWidget(rbtHlavna);
  v->addWidget(rbtVsetky);
  pVlastne->addWidget(pZmluvy, r++, 0, 1, 2);
  // Captures r by reference, so its increment carries over to the next call and to the check box
  // after the last one. The label must be placed before r++, or the two would land on different
  // rows.
  const auto riadok = [&](const char* sPopis, QWidget* p) {
    pVlastne->addWidget(new QLabel(S(sPopis), PanelClient), r, 0);
    pVlastne->addWidget(p, r++, 1);
  };
  edtDIC = CreateTextEdit(PanelClient, "edtDIC");
  riadok("DIČ:", edtDIC);
  edtTel = CreateTextEdit(PanelClient, "edtTel");
  riadok("Telefón:", edtTel);
  edtMeno = CreateTextEdit(PanelClient, "edtMeno");
  riadok("Zamestnávateľ:", edtMeno);
  edtVypracoval = CreateTextEdit(PanelClient, "edtVypracoval");
  riadok("Vypracoval:", edtVypracoval);
  edtDna = CreateDateEdit(PanelClient, "edtDna");
  riadok("Dňa:", edtDna);
  chkZamestnavatel = CreateCheckBox(PanelClient, "chkZamestnavatel", S("tlačiť údaje o zamestnávateľovi"));
  pVlastne->addWidget(chkZamestnavatel, r++, 0, 1, 2);
}

// The values set here are only defaults: FRun prints what the fields hold at that moment, so the
// user's changes reach the letter.
bool TREP_MZDPotPrijForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_MZDParamForm::FInit(npTrieda, npZlozka))
    return false;
  const auto firma = [](const char* s) { return SYS_Global->GetUdajFirmy(QLatin1String(s)); };
  edtDIC->setText(firma("DIC"));
  edtTel->setText(firma("TELEFON"));
  // Name and address become one line, for example "Firma, Dlhá 5 811 01 Mesto". The separators are
  // fixed, so an empty part still leaves its blank.
  edtMeno->setText(firma("FIRMA_NAZOV") + S(", ") + firma("ULICA") + u' ' + firma("CISLO") + u' ' + firma("PSC") + u' ' +
                   firma("OBEC"));
  edtVypracoval->setText(SYS_Global->GetSpracovalMeno());
  edtDna->setDate(TSYS_Hodiny::Dnes());
  // Without an employee the label stays blank, and FBeforeOK later refuses the print.
  if (nSubjektAkt > 0)
    lblZamestnanec->setText(GetReferSubjektu(nSubjektAkt) + S(" - ") + GetNazovSubjektu(nSubjektAkt));
  return true;
}

bool TREP_MZDPotPrijForm::FBeforeOK() {
  if (!TREP_MZDParamForm::FBeforeOK())
    return false;
  if (nSubjektAkt > 0)
    return true;
  SYS_Error->SetFail(S("Nie je vybraný pracovník, pre ktorého sa má vytlačiť zostava !"));
  return false;
}

// Decides by the displayed text of cmbOd, not by its month number, so the placeholder entry must
// keep exactly these characters.
QString TREP_MZDPotPrijForm::Obdobie() const {
  // Only "---------------" names the single month; a start month the user chose is
  // written out even when it is the end month.
  if (cmbOd->currentText() == QLatin1String("---------------"))
    return GetNazovMesiaca(Mesiac());
  return GetNazovMesiaca(MesiacOd()) + S(" - ") + GetNazovMesiaca(Mesiac());
}

// The returned strings are consecutive pieces of one running statement. FRun numbers them R1 to R4
// by position, so their count and order have to fit the template.
QStringList TREP_MZDPotPrijForm::Vety(int nPracovnik, int nRok, bool bHlavna, const QString& sObdobie) {
  // In SQL, joining a text with null gives null, so without coalesce a missing house number would
  // also wipe out the street. The trim removes the blank left over when one of the two is missing.
  const auto z = Otvor(S("SELECT s.nazov, z.datum_nar, coalesce(z.pohlavie, '') AS pohlavie, "
                         "trim(coalesce(z.ulica, '') || ' ' || coalesce(z.cislo, '')) AS ulica, "
                         "coalesce(z.psc, '') AS psc, coalesce(z.obec, '') AS obec FROM ksz.mzd_zakladne_udaje z "
                         "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = z.cislo_subjektu "
                         "WHERE z.cislo_subjektu = :pracovnik"),
                       {{S("pracovnik"), nPracovnik}});
  if (z->Eof())
    throw EKolmar(S("Pracovník %1 neexistuje !").arg(nPracovnik));
  const auto pole = [&z](const char* s) { return z->FieldByName(QLatin1String(s)).AsString(); };
  // Only "M" selects the masculine word forms; an empty or different value gets the feminine ones.
  const bool bMuz = pole("pohlavie").trimmed() == QLatin1String("M");
  // Under the main contract only its line counts; otherwise the first start of a
  // contract begun by the working year and the latest end of any, an open
  // contract leaving the end open.
  const QString sZmluvy = S("FROM ksz.mzd_zmluvy_polozka zp LEFT JOIN ksz.mzd_zmluvy_hlavicka zh "
                            "ON zh.cislo_subjektu = zp.cislo_subjektu WHERE zh.pracovnik = :pracovnik") +
                          (bHlavna ? S(" AND zp.hlavna = 'A'") : QString());
  // An aggregate without GROUP BY returns one row even when nothing matches, so no Eof check is
  // needed. With starts in 2019 and 2024 and working year 2023, the result is the one from 2019.
  const auto zac = Otvor(S("SELECT min(zp.zac_ppv) AS zac ") + sZmluvy + S(" AND extract(year FROM zp.zac_ppv) <= :rok"),
                         {{S("pracovnik"), nPracovnik}, {S("rok"), nRok}});
  // count(*) counts contract lines, count(zp.ukon_ppv) only those with an end. max skips nulls, so
  // on its own it would give a past end while another contract still runs: 3 lines with 2 ends
  // mean the end is open.
  const auto kon = Otvor(S("SELECT count(*) AS pocet, count(zp.ukon_ppv) AS ukoncene, max(zp.ukon_ppv) AS kon ") + sZmluvy,
                         {{S("pracovnik"), nPracovnik}});
  // An employee without a contract line counts as open too and gets the dashes.
  const bool bOtvorene = kon->FieldByName(S("pocet")).AsInteger() == 0 ||
                         kon->FieldByName(S("ukoncene")).AsInteger() < kon->FieldByName(S("pocet")).AsInteger();
  // The + binds tighter than the ?:, so the dashes stand alone as one branch and carry their own
  // comma.
  const QString sDo = bOtvorene ? S("do --------, ") : S("do ") + DatumSBodkou(kon->FieldByName(S("kon")).AsDate()) + S(", ");
  return {S("Potvrdzujem, že p. ") + pole("nazov") + S(", ") + (bMuz ? S("narodený") : S("narodená")) + u' ' +
              DateToStr(z->FieldByName(S("datum_nar")).AsDate()),
          S("bytom ") + pole("ulica") + S(", ") + pole("psc") + u' ' + pole("obec") + S(", ") +
              (bMuz ? S("bol") : S("bola")) + S(" v tunajšom podniku"),
          (bMuz ? S("zamestnaný") : S("zamestnaná")) + S(" od ") + DatumSBodkou(zac->FieldByName(S("zac")).AsDate()) +
              u' ' + sDo + S("a čistý mesačný príjem v období ") + sObdobie + u' ' + QString::number(nRok),
          S("vrátane odmien a prémií bol:")};
}

bool TREP_MZDPotPrijForm::FRun() {
  if (!TREP_MZDParamForm::FRun())
    return false;
  // toInt gives 0 for a text that isn't a number, and the year conditions then look for year 0.
  const int nRok = SYS_Global->sRok.toInt();
  return ZobrazZostavuDat(S("mzd_potprij"), [this, nRok](TSYS_Report& report) {
    const QStringList aVety = Vety(nSubjektAkt, nRok, rbtHlavna->isChecked(), Obdobie());
    for (int i = 0; i < aVety.size(); ++i)
      report.SetVariable(S("R%1").arg(i + 1), aVety[i]);
    // The result goes into a member because the report gets only a bare pointer and doesn't own
    // the dataset; a local one would be destroyed when the callback ends. Several computations in
    // one month add up to one row, both ends of the range are included, and a month without a
    // computation has no row.
    QData = Otvor(S("SELECT v.mesiac, sum(coalesce(v.mzda_p, 0)) AS mzda_p, "
                    "sum(coalesce(v.fond_zdr, 0) + coalesce(v.fond_nem, 0) + coalesce(v.fond_sta, 0) + "
                    "coalesce(v.fond_inv, 0) + coalesce(v.fond_nez, 0) + coalesce(v.fond_doc, 0)) AS fondy, "
                    "sum(coalesce(v.dan, 0)) AS dan, sum(coalesce(v.zvldan, 0)) AS zvldan, "
                    "sum(coalesce(v.bondan, 0)) AS bondan, sum(coalesce(v.s_o, 0) + coalesce(v.s_p, 0) + "
                    "coalesce(v.s_m_1, 0) + coalesce(v.s_m_2, 0)) AS nemoc FROM ksz.mzd_vypocet v "
                    "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
                    "WHERE s.rok = :rok AND v.pracovnik = :pracovnik AND v.mesiac BETWEEN :od AND :do "
                    "GROUP BY v.mesiac ORDER BY v.mesiac"),
                  {{S("rok"), nRok}, {S("pracovnik"), nSubjektAkt}, {S("od"), MesiacOd()}, {S("do"), Mesiac()}});
    report.SetDataSet(S("Main"), QData.get());
    // The fields are read only now, while the report is being prepared, and the check box goes
    // over as the number 1 or 0.
    report.SetVariable(S("TLACIT_ZAM"), chkZamestnavatel->isChecked() ? 1 : 0);
    report.SetVariable(S("DIC"), edtDIC->text());
    report.SetVariable(S("TEL"), edtTel->text());
    report.SetVariable(S("MENO"), edtMeno->text());
    report.SetVariable(S("VYKONAL"), edtVypracoval->text());
    report.SetVariable(S("DNA"), DateToStr(edtDna->date()));
  });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDPotPrijForm);
