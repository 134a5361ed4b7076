/*
 * Builds the yearly certificates of income and tax advances of the selected employees and prints
 * them as filled PDF forms or as a report. FRun calls PrintPotvrdenie, which runs Zber, Revizia
 * and then either TlacPdf or TlacZostavy. These steps share two tables: tblPot with one row per
 * employee, and tblDeti with the children, whose PRACOVNIK is the ID in tblPot. Zber gathers the
 * sums for the whole selection in a hash by employee before it fills tblPot. The year decides
 * which rows are filled and which review form, picture and template are used.
 */
#include "reports/certificates/REP_MZDPotPredForm.h"

#include "payroll/report_corrections/MZD_PotUpravaForm.h"
#include "payroll/report_corrections/MZD_PotUpravaNovaForm.h"
#include "reports/certificates/REP_MZDPotPredFdf.h"
#include "reports/tax/REP_FdfPolia.h"
#include "system/core/files/SYS_FdfSubor.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/core/text/SYS_Format.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/datasets/SYS_Field.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/dialogs/SYS_Teplomer.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <optional>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const TREP_MZDParamForm::TPopis popisPotvrdenia{"TREP_MZDPotPredForm", "Potvrdenie o príjmoch a preddavkoch na daň",
                                                TREP_MZDParamForm::TObdobie::Ziadne, false, false, true, true, false, true};

// The sums of one employee's computed pay of the year.
struct TSumy {
  // Index 0 is January. aPrijem marks months with income or tax, aOdpoc months in which a
  // deduction was applied.
  std::array<bool, 12> aPrijem{}, aOdpoc{};
  Currency brutto, doc_pod, nem, sta, inv, nez, zdr, fondy_d, doc, dan, odpoc, rzzp;
  Currency oprava, dohody, spec;
  std::array<Currency, 12> aBonus{};
  QStringList aDeti;
};

} // namespace

TREP_MZDPotPredForm::TREP_MZDPotPredForm() : TREP_MZDParamForm(popisPotvrdenia) {
  // The row is taken from the grid's present row count, so the controls land below those the base
  // class has already placed.
  int r = pVlastne->rowCount();
  pVlastne->addWidget(new QLabel(S("Typ potvrdenia:"), PanelClient), r, 0);
  chkOpravne = CreateCheckBox(PanelClient, "chkOpravne", S("opravné"));
  pVlastne->addWidget(chkOpravne, r, 1);
  Riadok(S("V (miesto):"), edtV = CreateTextEdit(PanelClient, "edtV"));
  Riadok(S("Dňa:"), edtDna = CreateDateEdit(PanelClient, "edtDna"));
  Riadok(S("Vypracoval:"), edtVypracoval = CreateTextEdit(PanelClient, "edtVypracoval"));
  Riadok(S("Číslo tel.:"), edtTelefon = CreateTextEdit(PanelClient, "edtTelefon"));
  pVlastne->addWidget(new QLabel(S("Zamestnávateľ:"), PanelClient), pVlastne->rowCount(), 0, 1, 2);
  Riadok(S("DIČ:"), edtZam1 = CreateTextEdit(PanelClient, "edtZam1"));
  Riadok(S("Názov:"), edtZam2 = CreateTextEdit(PanelClient, "edtZam2"));
  Riadok(S("Adresa:"), edtZam3 = CreateTextEdit(PanelClient, "edtZam3"));
  // The fields are defined once, here; Zber only closes and creates the data sets anew, so a
  // repeated run does not define them again.
  VytvorTabulky();
}

void TREP_MZDPotPredForm::VytvorTabulky() {
  const auto peniaze = [&](const QString& s) { tblPot.AddField(s, TFieldType::Currency); };
  tblPot.AddField(S("ID"), TFieldType::Integer);
  tblPot.AddField(S("UTVAR"), TFieldType::Integer);
  tblPot.AddField(S("VYPL_MIESTO"), TFieldType::Integer);
  tblPot.AddField(S("REFER"), TFieldType::String, 30);
  tblPot.AddField(S("NAZOV"), TFieldType::String, 40);
  tblPot.AddField(S("ADRESA"), TFieldType::String, 100);
  tblPot.AddField(S("RC"), TFieldType::String, 10);
  tblPot.AddField(S("PSC"), TFieldType::String, 5);
  tblPot.AddField(S("DATUM_NAR"), TFieldType::DateTime);
  for (const char* s : {"PRIEZVISKO", "MENO", "TITUL", "ULICA", "CISLO", "OBEC", "STAT"})
    tblPot.AddField(S(s), TFieldType::String, 100);
  // These rows get a twin with the suffix _ROZ for the difference added to the computed amount in
  // print. The rows of the next list have no twin and must not be read as if they had one.
  for (const char* s : {"R01", "R01a", "R02", "R02a", "R02b", "R04", "R10", "R11", "R01d", "R01e", "R07", "R08",
                        "R12", "R14Priem1", "R14Priem2", "R14Doba1", "R14Doba2"}) {
    peniaze(S(s));
    peniaze(S(s) + S("_ROZ"));
  }
  for (const char* s : {"R01b", "R01c", "R02c", "R05", "R06", "R07a", "R09", "BONUS1POLROK", "BONUS2POLROK"})
    peniaze(S(s));
  for (int m = 1; m <= 12; ++m)
    peniaze(S("BONUS_MES_%1").arg(m));
  tblPot.AddField(S("MESIACE"), TFieldType::String, 50);
  tblPot.AddField(S("MESIACZ"), TFieldType::String, 50);
  // Number 0 is the mark for the whole year, 1 to 12 are the months, and the same holds for BONUS0
  // to BONUS12 of the children.
  for (int m = 0; m <= 12; ++m)
    tblPot.AddField(S("ZUCTOVANE%1").arg(m), TFieldType::String, 1);
  for (int n = 1; n <= 4; ++n)
    tblPot.AddField(S("DETI%1").arg(n), TFieldType::String, 150);
  tblPot.AddField(S("OB_DAN_POV"), TFieldType::String, 1);
  tblDeti.AddField(S("PRACOVNIK"), TFieldType::Integer);
  tblDeti.AddField(S("ID"), TFieldType::Integer);
  tblDeti.AddField(S("MENO"), TFieldType::String, 200);
  tblDeti.AddField(S("RC1"), TFieldType::String, 6);
  tblDeti.AddField(S("RC2"), TFieldType::String, 4);
  for (int m = 0; m <= 12; ++m)
    tblDeti.AddField(S("BONUS%1").arg(m), TFieldType::String, 1);
}

// A year that is not a number gives 0, which the comparisons below treat as a year before 2022.
int TREP_MZDPotPredForm::Rok() { return SYS_Global->sRok.trimmed().toInt(); }

// Sets the defaults on each successful initialisation, so what the user typed into these fields
// before is replaced by the firm's data and today's date.
bool TREP_MZDPotPredForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_MZDParamForm::FInit(npTrieda, npZlozka))
    return false;
  const auto firma = [](const char* s) { return SYS_Global->GetUdajFirmy(S(s)).trimmed(); };
  rbtPAS_Oscis->setChecked(true);
  chkOpravne->setChecked(false);
  edtV->setText(firma("OBEC"));
  edtDna->setDate(TSYS_Hodiny::Dnes());
  edtVypracoval->setText(SYS_Global->GetSpracovalMeno());
  edtTelefon->setText(firma("TELEFON"));
  edtZam1->setText(firma("DIC"));
  edtZam2->setText(firma("FIRMA_NAZOV"));
  edtZam3->setText(QStringList{firma("ULICA"), firma("CISLO"), firma("PSC"), firma("OBEC")}.join(u' '));
  chkOznacene->setChecked(false);
  return true;
}

// The margins obtained from the base class are overwritten with 5 and marked as fixed; the base is
// still asked first because it can refuse.
bool TREP_MZDPotPredForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  if (!TREP_ParamForm::FMargins(npHore, npVlavo, nbFixOkraj))
    return false;
  npHore = Currency(5);
  npVlavo = Currency(5);
  nbFixOkraj = true;
  return true;
}

// The PDF form serves years from 2023 on. PrintPotvrdenie also needs bCreatePDF, so an earlier
// year goes to the report even when a PDF was asked for.
bool TREP_MZDPotPredForm::FCreateFDF() { return Rok() >= 2023; }

// The telephone is joined to the name as "name, telephone"; without a telephone the comma is left
// out too.
QString TREP_MZDPotPredForm::Vypracoval() const {
  const QString sTelefon = edtTelefon->text().trimmed();
  return sTelefon.isEmpty() ? edtVypracoval->text() : edtVypracoval->text() + S(", ") + sTelefon;
}

bool TREP_MZDPotPredForm::FRun() {
  if (!TREP_MZDParamForm::FRun())
    return false;
  // An edit still open in tblParam is posted before the run, so that its values are stored in the
  // row and not left pending.
  if (tblParam.Editing())
    tblParam.Post();
  PrintPotvrdenie();
  return true;
}

// Catches whatever the steps throw and hands it to SYS_Error as a failure. The result is true even
// then, so a caller learns of the failure from SYS_Error and not from the return value.
bool TREP_MZDPotPredForm::PrintPotvrdenie() {
  const TSYS_WaitCursor kurzor;
  try {
    // The optional lets the progress display end before printing starts, by the reset below. If
    // Zber or Revizia throws, it is destroyed on leaving the try block, before the failure is set.
    std::optional<TSYS_Teplomer> teplomer(std::in_place, S("Zostava ..."));
    Zber();
    Revizia();
    teplomer.reset();
    if (bCreatePDF && FCreateFDF())
      TlacPdf();
    else
      TlacZostavy();
  } catch (...) {
    SYS_Error->SetFail(FailText(S("Chyba pri vytváraní zostavy !"), ExceptionText(std::current_exception())));
  }
  return true;
}

void TREP_MZDPotPredForm::Zber() {
  // Counts the queries of this run: 1 when nobody is selected, otherwise 5 however many employees
  // there are, because none of them runs inside a loop over employees.
  nPrikazov = 0;
  if (tblPot.Active())
    tblPot.Close();
  if (tblDeti.Active())
    tblDeti.Close();
  tblPot.CreateDataSet();
  tblDeti.CreateDataSet();
  const int nRok = Rok();
  // One row per employee: the unit of the main contract line with the lowest
  // contract number, the pay place of the wage-data header.
  const TPodmienky podm =
      Podmienky({S("e.pracovnik"), S("hl.utvar"), S("mh.vypl_miesto"), S("e.pracovnik")});
  TSYS_Params params = podm.params;
  params.Set(S("rok"), nRok);
  // The employee's number closes both orders, so people with the same name and reference keep a
  // stable sequence between runs.
  const QString sPoradie = rbtPAS_Priez->isChecked() ? S("p.nazov, p.refer, e.pracovnik") : S("p.refer, p.nazov, e.pracovnik");
  // The innermost select takes whoever has a computed pay in the year. Left joins keep a person
  // whose personal data, country or contract is absent, and LIMIT 1 in the lateral selects keeps
  // him to one row for many contracts or pay headers. The closing WHERE true lets the conditions
  // of podm be appended, even when there are none.
  auto qZam = Otvor(
      S("SELECT e.pracovnik, p.refer, p.nazov, z.priezvisko, z.meno, z.titul, z.ulica, z.cislo, z.obec, "
        "z.rodne_cislo, z.datum_nar, z.psc, st.nazov AS stat, mh.vypl_miesto, hl.utvar "
        "FROM (SELECT DISTINCT v.pracovnik FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = "
        "v.cislo_subjektu WHERE s.rok = :rok) e "
        "LEFT JOIN ksz.subjekty p ON p.cislo_subjektu = e.pracovnik "
        "LEFT JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = e.pracovnik "
        "LEFT JOIN ksz.subjekty st ON st.cislo_subjektu = z.stat "
        "LEFT JOIN LATERAL (SELECT m.vypl_miesto FROM ksz.mzd_mzdove_udaje_hlavicka m WHERE m.pracovnik = "
        "e.pracovnik ORDER BY m.cislo_subjektu LIMIT 1) mh ON true "
        "LEFT JOIN LATERAL (SELECT zp.utvar FROM ksz.mzd_zmluvy_hlavicka zh JOIN ksz.mzd_zmluvy_polozka zp ON "
        "zp.cislo_subjektu = zh.cislo_subjektu AND zp.hlavna = 'A' WHERE zh.pracovnik = e.pracovnik "
        "ORDER BY zp.zmluva, zp.riadok LIMIT 1) hl ON true WHERE true") +
          podm.sSql + S(" ORDER BY ") + sPoradie,
      params);
  ++nPrikazov;
  QList<int> aZam;
  for (qZam->First(); !qZam->Eof(); qZam->Next())
    aZam << qZam->FieldByName(S("pracovnik")).AsInteger();
  // With nobody selected both tables exist but stay empty, and the remaining queries are not run.
  if (aZam.isEmpty())
    return;
  QStringList aId;
  for (int n : aZam)
    aId << QString::number(n);
  TSYS_Params p;
  p.Set(S("rok"), nRok);
  // The selected employees are passed as one array, which the four queries below cast to
  // integer[]. They therefore cover exactly the people of the first query without repeating its
  // conditions.
  p.Set(S("zam"), ArrayLiteral(aId));
  QHash<int, TSumy> sumy;
  // The months of all rows; the yearly sums of the rows without an irregular income
  // apportioned to its months (brutto_zs).
  static const char* const aStlpce[] = {"brutto_d", "fond_doc_pod", "fond_nem", "fond_sta", "fond_inv", "fond_nez",
                                        "fond_zdr", "fondy_d", "fond_doc", "dan", "odpoc", "rzzp"};
  QStringList aSumy;
  for (const char* s : aStlpce)
    aSumy << S("sum(coalesce(v.%1, 0)) FILTER (WHERE coalesce(v.brutto_zs, 0) = 0) AS %1").arg(QLatin1String(s));
  // Each month sets one bit, January the lowest, and bit_or joins several rows of an employee:
  // income in January and March gives 1 + 4 = 5. The two masks take in rows with a nonzero
  // brutto_zs as well, which the filtered sums leave out, so such a month is marked though its
  // amounts are not added here.
  auto qMes = Otvor(S("SELECT v.pracovnik, bit_or(CASE WHEN coalesce(v.brutto_d, 0) <> 0 OR coalesce(v.dan, 0) <> 0 "
                      "THEN 1 << (v.mesiac - 1) ELSE 0 END) AS prijem, bit_or(CASE WHEN coalesce(v.odpoc, 0) <> 0 "
                      "THEN 1 << (v.mesiac - 1) ELSE 0 END) AS nezd, ") +
                        aSumy.join(S(", ")) +
                        S(" FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
                          "WHERE s.rok = :rok AND v.pracovnik = ANY(CAST(:zam AS integer[])) AND v.mesiac BETWEEN 1 AND 12 "
                          "GROUP BY v.pracovnik"),
                    p);
  ++nPrikazov;
  {
    const TSYS_Field &fPracovnik = qMes->FieldByName(S("pracovnik")), &fPrijem = qMes->FieldByName(S("prijem")),
                     &fNezd = qMes->FieldByName(S("nezd"));
    // The fields are looked up once before the loop, in the order of aStlpce.
    std::array<const TSYS_Field*, 12> aPolia{};
    for (int i = 0; i < 12; ++i)
      aPolia[i] = &qMes->FieldByName(QLatin1String(aStlpce[i]));
    for (qMes->First(); !qMes->Eof(); qMes->Next()) {
      TSumy& u = sumy[fPracovnik.AsInteger()];
      const int nPrijem = fPrijem.AsInteger(), nNezd = fNezd.AsInteger();
      for (int m = 0; m < 12; ++m) {
        u.aPrijem[m] = (nPrijem >> m) & 1;
        u.aOdpoc[m] = (nNezd >> m) & 1;
      }
      // The targets must stand in the same order as aStlpce, since the two arrays are matched by
      // index alone. A column added or moved in one has to be added or moved in the other, and the
      // size 12 changed with it.
      Currency* aCiele[] = {&u.brutto, &u.doc_pod, &u.nem, &u.sta, &u.inv, &u.nez,
                            &u.zdr,    &u.fondy_d, &u.doc, &u.dan, &u.odpoc, &u.rzzp};
      for (int i = 0; i < 12; ++i)
        *aCiele[i] = aPolia[i]->AsCurrency();
    }
  }
  // Income lines of the year: those of agreements (kinds of employment 003 to 005)
  // and those of wage types of special type 3.
  auto qPrijem = Otvor(
      S("SELECT ph.pracovnik, sum(coalesce(pp.suma, 0)) FILTER (WHERE ph.zmluva IN (SELECT zp.zmluva FROM "
        "ksz.mzd_zmluvy_hlavicka zh JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu JOIN "
        "ksz.subjekty d ON d.cislo_subjektu = zp.druh_ppv WHERE zh.pracovnik = ph.pracovnik AND trim(d.refer) IN "
        "('003', '004', '005'))) AS dohody, sum(coalesce(pp.suma, 0)) FILTER (WHERE dm.typ_spec = '3') AS spec "
        "FROM ksz.mzd_prijem_polozka pp JOIN ksz.mzd_prijem_hlavicka ph ON ph.cislo_subjektu = pp.cislo_subjektu "
        "JOIN ksz.subjekty s ON s.cislo_subjektu = ph.cislo_subjektu LEFT JOIN ksz.mzd_druh_mzdy dm ON "
        "dm.cislo_subjektu = pp.dm WHERE s.rok = :rok AND ph.pracovnik = ANY(CAST(:zam AS integer[])) "
        "GROUP BY ph.pracovnik"),
      p);
  ++nPrikazov;
  // The two sums are independent: a line of an agreement whose wage type is also of special type 3
  // counts in both. Employees without income lines get no row here and keep zeros.
  for (qPrijem->First(); !qPrijem->Eof(); qPrijem->Next()) {
    TSumy& u = sumy[qPrijem->FieldByName(S("pracovnik")).AsInteger()];
    u.dohody = qPrijem->FieldByName(S("dohody")).AsCurrency();
    u.spec = qPrijem->FieldByName(S("spec")).AsCurrency();
  }
  // Corrections of the contributions: deductions of wage types 494 to 497.
  auto qOprava = Otvor(S("SELECT zh.pracovnik, sum(coalesce(zp.suma, 0)) AS oprava FROM ksz.mzd_zrazky_polozka zp "
                         "JOIN ksz.mzd_zrazky_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu JOIN ksz.subjekty s "
                         "ON s.cislo_subjektu = zh.cislo_subjektu JOIN ksz.subjekty dm ON dm.cislo_subjektu = zp.dm "
                         "WHERE s.rok = :rok AND zh.pracovnik = ANY(CAST(:zam AS integer[])) AND trim(dm.refer) IN "
                         "('494', '495', '496', '497') GROUP BY zh.pracovnik"),
                       p);
  ++nPrikazov;
  for (qOprava->First(); !qOprava->Eof(); qOprava->Next())
    sumy[qOprava->FieldByName(S("pracovnik")).AsInteger()].oprava = qOprava->FieldByName(S("oprava")).AsCurrency();
  // The first four bonus rows of each employee by the child's name; a fifth is not read.
  QStringList aMes;
  for (int m = 1; m <= 12; ++m)
    aMes << S("b.m%1").arg(m);
  // The rank is computed in the inner select because a window function cannot be used in the WHERE
  // of its own level. The line number and record number after the name settle the order of
  // children with equal names.
  auto qDeti = Otvor(S("SELECT * FROM (SELECT b.pracovnik, b.riadok_deti, ") + aMes.join(S(", ")) +
                         S(", dp.meno, dp.dat_nar, dp.rc, dp.pohlavie, row_number() OVER (PARTITION BY b.pracovnik "
                           "ORDER BY dp.meno, b.riadok_deti, b.cislo_subjektu) AS poradie FROM ksz.mzd_danovy_bonus b "
                           "JOIN ksz.subjekty s ON s.cislo_subjektu = b.cislo_subjektu LEFT JOIN "
                           "ksz.mzd_deti_hlavicka dh ON dh.pracovnik = b.pracovnik LEFT JOIN ksz.mzd_deti_polozka dp "
                           "ON dp.cislo_subjektu = dh.cislo_subjektu AND dp.riadok = b.riadok_deti WHERE s.rok = :rok "
                           "AND b.pracovnik = ANY(CAST(:zam AS integer[]))) x WHERE poradie <= 4 "
                           "ORDER BY pracovnik, poradie"),
                     p);
  ++nPrikazov;
  for (qDeti->First(); !qDeti->Eof(); qDeti->Next()) {
    const int nPracovnik = qDeti->FieldByName(S("pracovnik")).AsInteger();
    TSumy& u = sumy[nPracovnik];
    std::array<bool, 12> aMesiace{};
    Currency nSpolu;
    for (int m = 1; m <= 12; ++m) {
      const Currency b = qDeti->FieldByName(S("m%1").arg(m)).AsCurrency();
      aMesiace[m - 1] = b != Currency();
      nSpolu += b;
      // The monthly bonus of the employee is added before the test below, so a child that is
      // skipped there still counts in his months.
      u.aBonus[m - 1] += b;
    }
    // A child whose bonus for the year is zero or negative is not listed. It takes no number
    // either, so the IDs of the listed children run from 1 without a gap, as the search by number
    // in the FDF output expects.
    if (nSpolu <= Currency() || u.aDeti.size() >= 4)
      continue;
    const QDate dNar = qDeti->FieldByName(S("dat_nar")).AsDate();
    // The first half of the birth number is rebuilt from the date: 14 March 2015 gives 20150314,
    // for a girl 5000 is added to raise the month by 50, giving 20155314, and the last six digits
    // are 155314.
    int nDatum = dNar.isValid() ? dNar.year() * 10000 + dNar.month() * 100 + dNar.day() : 0;
    if (qDeti->FieldByName(S("pohlavie")).AsString().trimmed() == QLatin1String("Z"))
      nDatum += 5000;
    const QString sRc1 = QString::number(nDatum).mid(2, 6);
    const QString sRc2 = qDeti->FieldByName(S("rc")).AsString().trimmed();
    const QString sMeno = qDeti->FieldByName(S("meno")).AsString().trimmed();
    // One text carries three parts divided by "~": the name with the birth number, the months, and
    // the amount for the year. Its place in the list becomes the number in DETI1 to DETI4.
    u.aDeti << sMeno + u'|' + sRc1 + u'/' + sRc2 + u'~' + GetMesiaceText(aMesiace) + u'~' +
                   FormatCurr(S("#,##0.00"), nSpolu);
    const bool bVsetky = std::all_of(aMesiace.begin(), aMesiace.end(), [](bool b) { return b; });
    tblDeti.Append();
    tblDeti.FieldByName(S("PRACOVNIK")).SetAsInteger(nPracovnik);
    // The size is read after the text was appended, so the first child gets 1.
    tblDeti.FieldByName(S("ID")).SetAsInteger(int(u.aDeti.size()));
    tblDeti.FieldByName(S("MENO")).SetAsString(sMeno);
    tblDeti.FieldByName(S("RC1")).SetAsString(sRc1);
    tblDeti.FieldByName(S("RC2")).SetAsString(sRc2);
    tblDeti.FieldByName(S("BONUS0")).SetAsString(TREP_FdfPolia::Znak(bVsetky));
    // The months are marked only when the whole-year mark is not: bonus in twelve months sets
    // BONUS0 alone, in eleven months it sets eleven single marks.
    for (int m = 1; m <= 12; ++m)
      tblDeti.FieldByName(S("BONUS%1").arg(m)).SetAsString(TREP_FdfPolia::Znak(!bVsetky && aMesiace[m - 1]));
    tblDeti.Post();
  }
  const bool bOd2022 = nRok >= 2022;
  // The fields looked up once: a thousand certificates of ninety fields each.
  QHash<QString, TSYS_Field*> polia;
  // Finds a field by name on first use and then keeps its pointer. The pointers are valid for this
  // filling only, which is why the hash is local and created after CreateDataSet.
  const auto pole = [&](const QString& sPole) -> TSYS_Field& {
    TSYS_Field*& p = polia[sPole];
    if (!p)
      p = &tblPot.FieldByName(sPole);
    return *p;
  };
  QHash<QString, const TSYS_Field*> zdroj;
  const auto zPola = [&](const char* s) -> const TSYS_Field& {
    const TSYS_Field*& p = zdroj[QLatin1String(s)];
    if (!p)
      p = &qZam->FieldByName(QLatin1String(s));
    return *p;
  };
  static const QString aZuctovane[] = {S("ZUCTOVANE0"), S("ZUCTOVANE1"), S("ZUCTOVANE2"), S("ZUCTOVANE3"),
                                       S("ZUCTOVANE4"), S("ZUCTOVANE5"), S("ZUCTOVANE6"), S("ZUCTOVANE7"),
                                       S("ZUCTOVANE8"), S("ZUCTOVANE9"), S("ZUCTOVANE10"), S("ZUCTOVANE11"),
                                       S("ZUCTOVANE12")};
  int i = 0;
  for (qZam->First(); !qZam->Eof(); qZam->Next()) {
    TSYS_Teplomer::Pozicia(0, 100, ++i, int(aZam.size()));
    const int nPracovnik = zPola("pracovnik").AsInteger();
    // An employee missing from the hash gets a default TSumy, so his certificate comes out with
    // zeros, no months and no children. Using value also avoids adding an entry for him.
    const TSumy u = sumy.value(nPracovnik);
    const auto text = [&](const char* s) { return zPola(s).AsString().trimmed(); };
    tblPot.Append();
    const auto set = [&](const char* s, const QString& v) { pole(QLatin1String(s)).SetAsString(v); };
    const auto suma = [&](const char* s, const Currency& c) { pole(QLatin1String(s)).SetAsCurrency(c); };
    pole(S("ID")).SetAsInteger(nPracovnik);
    pole(S("UTVAR")).SetAsInteger(zPola("utvar").AsInteger());
    pole(S("VYPL_MIESTO")).SetAsInteger(zPola("vypl_miesto").AsInteger());
    set("REFER", text("refer"));
    set("NAZOV", text("nazov"));
    set("ADRESA", text("obec") + S(", ") + text("ulica") + u' ' + text("cislo"));
    set("RC", text("rodne_cislo"));
    set("PSC", text("psc"));
    // Without a valid date the field is left unset, so that the outputs see no date rather than a
    // made-up one.
    if (zPola("datum_nar").AsDate().isValid())
      pole(S("DATUM_NAR")).SetAsDate(zPola("datum_nar").AsDate());
    set("PRIEZVISKO", text("priezvisko"));
    set("MENO", text("meno"));
    set("TITUL", text("titul"));
    set("ULICA", text("ulica"));
    set("CISLO", text("cislo"));
    set("OBEC", text("obec"));
    set("STAT", text("stat"));
    suma("R01", u.brutto + u.doc_pod);
    suma("R01a", u.dohody);
    const Currency nFondy = u.zdr + u.nem + u.sta + u.inv + u.nez;
    // A negative or zero rzzp is ignored here; only a positive one raises the contributions.
    const Currency nSRzzp = u.rzzp > Currency() ? nFondy + u.rzzp : nFondy;
    // The contributions are capped by fondy_d and the correction is added after the cap. With
    // funds of 134, rzzp 10 and fondy_d 140, the smaller of 144 and 140 is 140, and a correction
    // of 3 makes 143. R02a and R02b below are taken without the cap and the correction, so they
    // need not add up to R02.
    suma("R02", std::min(nSRzzp, u.fondy_d) + u.oprava);
    suma("R02a", u.nem + u.sta + u.inv + u.nez);
    suma("R02b", u.zdr);
    suma("R04", u.dan);
    // From 2022 the rows are shifted by one: R09 takes the income of special type 3, the
    // deductions move from R09 to R10 and doc from R10 to R11. For earlier years R11 is not filled
    // here.
    suma("R09", bOd2022 ? u.spec : u.odpoc);
    suma("R10", bOd2022 ? u.odpoc : u.doc);
    if (bOd2022)
      suma("R11", u.doc);
    // The differences and the rows that are not computed start at zero, so a certificate that does
    // not go through the review prints the computed amounts unchanged.
    for (const char* s : {"R01_ROZ", "R01a_ROZ", "R01b", "R01c", "R02_ROZ", "R02a_ROZ", "R02b_ROZ", "R02c", "R04_ROZ",
                          "R05", "R06", "R10_ROZ", "R11_ROZ"})
      suma(s, Currency());
    const bool bVsetky = std::all_of(u.aPrijem.begin(), u.aPrijem.end(), [](bool b) { return b; });
    set("MESIACE", GetMesiaceText(u.aPrijem));
    set("MESIACZ", GetMesiaceText(u.aOdpoc));
    pole(aZuctovane[0]).SetAsString(TREP_FdfPolia::Znak(bVsetky));
    Currency nPrvy, nDruhy;
    // Months 1 to 6 go to the first half-year and 7 to 12 to the second, so the two sums together
    // equal the twelve monthly amounts.
    for (int m = 1; m <= 12; ++m) {
      pole(aZuctovane[m]).SetAsString(TREP_FdfPolia::Znak(!bVsetky && u.aPrijem[m - 1]));
      pole(S("BONUS_MES_%1").arg(m)).SetAsCurrency(u.aBonus[m - 1]);
      (m <= 6 ? nPrvy : nDruhy) += u.aBonus[m - 1];
    }
    suma("BONUS1POLROK", nPrvy);
    suma("BONUS2POLROK", nDruhy);
    // A missing child gets "~~", three empty parts with both dividers, so the text can be split in
    // the same way as that of a real child.
    for (int n = 1; n <= 4; ++n)
      pole(S("DETI%1").arg(n)).SetAsString(u.aDeti.value(n - 1, S("~~")));
    tblPot.Post();
  }
  // Goes back to the first row, because Revizia and the printing work from the current one.
  tblPot.First();
}

// Offers the certificate for correction when exactly one employee was selected; a larger selection
// is printed as computed. A failure in the dialog is shown to the user and does not stop the
// printing.
void TREP_MZDPotPredForm::Revizia() {
  if (tblPot.RecordCount() != 1)
    return;
  try {
    std::unique_ptr<TMZD_PotUpravaForm> f;
    if (Rok() >= 2022)
      f = std::make_unique<TMZD_PotUpravaNovaForm>(tblPot, this);
    else
      f = std::make_unique<TMZD_PotUpravaForm>(tblPot, this);
    f->Zobraz();
    // The dialog edits the row of tblPot directly, so a change still open when it closes has to be
    // posted to reach the print.
    if (tblPot.Editing())
      tblPot.Post();
  } catch (...) {
    SYS_Prompter().Message(TMsgKind::Fail, ExceptionText(std::current_exception()));
  }
  tblPot.First();
}

void TREP_MZDPotPredForm::TlacPdf() {
  const int n = tblPot.RecordCount();
  // Division rounded up: 40 employees give (40 + 19) / 20 = 2 files, 41 give 3.
  const int nSuborov = (n + TREP_MZDPotPredFdf::nNaSubor - 1) / TREP_MZDPotPredFdf::nNaSubor;
  // The question comes up only when more than one file would be opened. An answer other than Yes
  // ends the print before old files are removed or new ones written.
  if (n > TREP_MZDPotPredFdf::nNaSubor &&
      SYS_Prompter().WarningQuestion(
          S("Aplikácia otvorí %1x Acrobat Reader s PDF súborom potvrdenia pre zvolených zamestnancov (max. 20 "
            "zamestnancov / PDF), skutočne chcete pokračovať ?")
              .arg(nSuborov),
          TAnswer::No) != TAnswer::Yes)
    return;
  const QString sFormular = SYS_Global->sExePath + S("PDF/") + QLatin1String(TREP_MZDPotPredFdf::sFormular) + S(".pdf");
  if (!QFileInfo(sFormular).isFile())
    throw EKolmar(S("Súbor \"%1\" neexistuje !").arg(sFormular));
  const QString sFdf = SYS_Global->sExePath + S("FDF");
  // Files of earlier runs that cannot be removed lead to a warning only; the new files have names
  // of their own and do not collide with them.
  const QStringList aZostali = TREP_MZDPotPredFdf::Vycisti(sFdf);
  if (!aZostali.isEmpty())
    SYS_Error->SetWarning(S("Súbory sa nepodarilo vymazať: %1").arg(aZostali.join(S(", "))));
  // The employer's data are read from the firm's settings again, because the form needs them in
  // separate fields; the joined texts of edtZam1 to edtZam3 go to the report alone.
  const auto firma = [](const char* s) { return SYS_Global->GetUdajFirmy(S(s)).trimmed(); };
  TREP_MZDPotPredFdf::THlavicka h;
  h.nRok = Rok();
  h.bOpravne = chkOpravne->isChecked();
  h.sDic = firma("DIC");
  h.sPriezvisko = firma("FO_PRIEZVISKO");
  h.sMeno = firma("FO_MENO");
  h.sTitul = firma("FO_TITUL");
  h.sNazov = firma("FIRMA_NAZOV");
  h.sUlica = firma("ULICA");
  h.sCislo = firma("CISLO");
  h.sPsc = firma("PSC");
  h.sObec = firma("OBEC");
  h.sVypracoval = Vypracoval();
  h.dDna = edtDna->date();
  // The ID is read once from the blank form, since the copies made below are copies of that same
  // file.
  const QString sId = TSYS_FdfSubor::IdFormulara(sFormular);
  QList<TFdf> aFdf;
  tblPot.First();
  while (!tblPot.Eof()) {
    // A new name is made for each file, and the PDF copy and its FDF data share it apart from the
    // extension.
    const QString sMeno = QDir(sFdf).filePath(TREP_MZDPotPredFdf::Meno());
    const QString sKopia = sMeno + S(".pdf");
    QDir().mkpath(sFdf);
    // QFile::copy does not overwrite an existing file and fails if the folder is missing, hence
    // the fresh name and the mkpath before it.
    if (!QFile::copy(sFormular, sKopia))
      throw EKolmar(S("Súbor \"%1\" sa nepodarilo vytvoriť !").arg(sKopia));
    // The files already in the list were full, so the rest is n less 20 for each: 45 employees are
    // divided into 20, 20 and 5. Subor moves tblPot past the rows it wrote, and this is what
    // brings the loop to its end.
    const int nPocet = std::min(TREP_MZDPotPredFdf::nNaSubor, n - int(aFdf.size()) * TREP_MZDPotPredFdf::nNaSubor);
    aFdf.append({sMeno + S(".fdf"), TREP_MZDPotPredFdf::Subor(tblPot, tblDeti, nPocet, h, sKopia, sId), sFormular});
  }
  tblPot.First();
  TSYS_FormularStrana strana;
  strana.sNazov = windowTitle();
  strana.aHlavicka = {h.sNazov, S("DIČ: %1").arg(h.sDic), S("Rok: %1").arg(h.nRok)};
  TlacFormulara(aFdf, strana);
}

void TREP_MZDPotPredForm::TlacZostavy() {
  // The same year chooses both the background picture and the template. They belong together, as
  // the template's fields are printed over the picture.
  const bool bNove = Rok() >= 2022;
  const QString sObrazok = SYS_Global->sExePath + S("images/") +
                           (bNove ? S("mz_potvrdenie_o_prijme_nove.jpg") : S("mz_potvrdenie_o_prijme.jpg"));
  if (!QFileInfo(sObrazok).isFile())
    throw EKolmar(S("Súbor \"%1\" neexistuje !").arg(sObrazok));
  // Both this and the missing picture are reported by an exception, which PrintPotvrdenie turns
  // into a failure message.
  if (!SYS_ReportForm)
    throw EKolmar(S("Objekt nie je implementovaný !"));
  ZobrazZostavuDat(bNove ? S("mzd_potpred_nove") : S("mzd_potpred"), [&](TSYS_Report& report) {
    if (report.Pages().empty())
      throw EKolmar(S("Šablóna potvrdenia nemá žiadnu stranu !"));
    // The picture is set on the first page of the template, so the check above must come first;
    // front() on an empty list is undefined.
    report.Pages().front()->Background = sObrazok;
    // The report is given a pointer to the member table itself, so corrections made in Revizia are
    // in what it reads.
    report.SetDataSet(S("QPot"), &tblPot);
    report.SetVariable(S("OBDOBIE"), QString::number(Rok()));
    report.SetVariable(S("OPRAVNE"), chkOpravne->isChecked() ? S("X") : QString());
    report.SetVariable(S("V"), edtV->text());
    report.SetVariable(S("VYPRACOVAL"), edtVypracoval->text());
    report.SetVariable(S("DNA"), edtDna->date());
    report.SetVariable(S("TELEFON"), edtTelefon->text());
    report.SetVariable(S("ZAM1"), edtZam1->text());
    report.SetVariable(S("ZAM2"), edtZam2->text());
    report.SetVariable(S("ZAM3"), edtZam3->text());
  });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDPotPredForm);
