/*
 * Lays out the pay slips of a month as a table and prints it through the "mzd_paska" template.
 * Each employee gets a block of as many records as the slip has rows, and each record carries a
 * left and a right half, so a slip has twice that many positions. Napln reads the employees first,
 * then their contracts, incomes, deductions and accounts in one statement each, and writes the
 * lines through AddRiadok, which turns a running position into a record and a half. FRun calls
 * Napln inside the report callback, before the table and the variables are handed over.
 */
#include "reports/payroll/REP_MZDVypPaskaForm.h"

#include "reports/payroll/REP_MZDSablona.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/runtime/SYS_Priebeh.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportBand.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMultiHash>
#include <QSpinBox>

namespace {

const TREP_MZDParamForm::TPopis popisPaska{"TREP_MZDVypPaskaForm", "Výplatné pásky", TREP_MZDParamForm::TObdobie::Mesiac,
                                           true, true, true, true, false};

// The computed pay's columns the slip prints, read with the employees.
const char* const aVypocet[] = {
    "mzda_p", "nepenaz", "d_pk",   "s_p",     "d_pnk",   "d_ok",    "s_o",     "d_onk",   "d_m_1k",  "s_m_1",
    "d_m_2k", "s_m_2",   "d_vol_nk", "d_abs_nk", "d_str_nk", "deti_bonus", "bondan", "spolu", "odpoc", "dan",
    "zvldan", "brutto_d", "brutto_zs", "fondy_d", "zakfond_zdr", "fond_zdr", "zakfond_nem", "fond_nem", "zakfond_sta",
    "fond_sta", "zakfond_inv", "fond_inv", "zakfond_nez", "fond_nez", "fond_doc_pod", "fond_doc", "zaloha",
    "zaloha_p", "pozic", "poist", "sporen", "noh", "najom", "strava", "preplat", "fond_zdr_pod", "fond_nem_pod",
    "fond_sta_pod", "fond_inv_pod", "fond_nez_pod", "fond_pfp_pod", "fond_ura_pod", "fond_gar_pod", "fond_rez_pod",
    "plat", "ucet"};

// Groups of four characters separated by blanks, as the IBAN prints.
QString IbanVSkupinach(const QString& sIban) {
  // Blanks already stored are removed first, so the grouping starts from the bare characters: 24
  // of them give six groups, and a length not divisible by four leaves a shorter last group.
  const QString s = QString(sIban).remove(u' ');
  QStringList a;
  for (int i = 0; i < s.size(); i += 4)
    a << s.mid(i, 4);
  return a.join(u' ').trimmed();
}

// Rounds before formatting and prints a decimal comma: 12.345 with nDesat 2 gives "12,35".
QString Cislo(const Currency& c, int nDesat) {
  return CurrToStrDot(c.RoundHalfUp(nDesat), nDesat).replace(u'.', u',');
}

} // namespace

// These names have to match the fields the constructor adds to tblHlavicka, because the contract
// registered for the template at the end of the file is built from this list.
const QStringList& TREP_MZDVypPaskaForm::Polia() {
  static const QStringList a{"MENO",  "CISLO", "OBDOBIE", "UVAZOK", "DOVOLENKA", "TARIFA_Z", "TARIFA", "HODPR",
                             "RIADOK", "ZLOZKA1", "DNI1", "HOD1", "SK1", "ZLOZKA2", "DNI2", "HOD2", "SK2",
                             "UTVAR_REFER", "UTVAR_NAZOV", "VYPL_MIESTO_REFER", "VYPL_MIESTO_NAZOV",
                             "HOD_DESAT1", "HOD_DESAT2", "RIAD1_BOLD", "RIAD2_BOLD", "SUMA_VZDY1",
                             "SUMA_VZDY2"};
  return a;
}

TREP_MZDVypPaskaForm::TREP_MZDVypPaskaForm() : TREP_MZDParamForm(popisPaska) {
  edtRiadky = new QSpinBox(PanelClient);
  edtRiadky->setObjectName(QStringLiteral("edtRiadky"));
  edtRiadky->setRange(1, 999);
  // 16 rows give 32 positions on a slip: 1 to 16 in the left half, 17 to 32 in the right one.
  edtRiadky->setValue(16);
  auto* pLabel = new QLabel(QStringLiteral("Počet riadkov"), PanelClient);
  pLabel->setBuddy(edtRiadky);
  pVlastne->addWidget(pLabel, 0, 0);
  pVlastne->addWidget(edtRiadky, 0, 1);
  chkPodnik = Zaskrtnutie("chkPodnik", QStringLiteral("tlačiť odvody za podnik"), true);
  chkVsetky = Zaskrtnutie("chkVsetky", QStringLiteral("tlačiť aj zamestnancov s prázdnou výplatnou páskou"), false);

  const auto pole = [this](const char* s, TFieldType n, int nDlzka = 0) { tblHlavicka.AddField(QLatin1String(s), n, nDlzka); };
  pole("MENO", TFieldType::String, 100);
  // As long as the personal number itself, so that a slip's rows are found by it.
  pole("CISLO", TFieldType::String, 30);
  pole("OBDOBIE", TFieldType::String, 50);
  pole("UVAZOK", TFieldType::String, 20);
  pole("DOVOLENKA", TFieldType::String, 20);
  // Three characters hold the longest mark Napln builds, "M/H".
  pole("TARIFA_Z", TFieldType::String, 3);
  pole("TARIFA", TFieldType::String, 50);
  pole("HODPR", TFieldType::String, 50);
  pole("RIADOK", TFieldType::Integer);
  // The two halves of a row differ only in the digit at the end of the name; AddRiadok puts the
  // names together in the same way, so a renamed field must change in both places.
  for (const char* s : {"1", "2"}) {
    pole(qPrintable(QStringLiteral("ZLOZKA") + QLatin1String(s)), TFieldType::String, 50);
    pole(qPrintable(QStringLiteral("DNI") + QLatin1String(s)), TFieldType::Float);
    pole(qPrintable(QStringLiteral("HOD") + QLatin1String(s)), TFieldType::Float);
    pole(qPrintable(QStringLiteral("SK") + QLatin1String(s)), TFieldType::Currency);
  }
  pole("UTVAR_REFER", TFieldType::String, 30);
  pole("UTVAR_NAZOV", TFieldType::String, 50);
  pole("VYPL_MIESTO_REFER", TFieldType::String, 30);
  pole("VYPL_MIESTO_NAZOV", TFieldType::String, 50);
  for (const char* s : {"HOD_DESAT1", "HOD_DESAT2", "RIAD1_BOLD", "RIAD2_BOLD", "SUMA_VZDY1", "SUMA_VZDY2"})
    pole(s, TFieldType::Integer);
}

// The slip replaces both margins the base form gives and leaves nbFixOkraj as the base form set
// it.
bool TREP_MZDVypPaskaForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  if (!TREP_MZDParamForm::FMargins(npHore, npVlavo, nbFixOkraj))
    return false;
  npHore = Currency(5);
  npVlavo = Currency(10);
  return true;
}

int TREP_MZDVypPaskaForm::Riadky() const { return edtRiadky->value(); }

void TREP_MZDVypPaskaForm::AddRiadok(int& nPozicia, const QString& sCislo, const QString& sText, const Currency& nDni,
                                     const Currency& nHod, const Currency& nSuma, bool bBold, bool bVzdy, int nDesat) {
  // A line with nothing in its three numbers is dropped and takes no position, so the next line
  // moves up into its place. Napln can thus offer every possible line and leave the choice to this
  // test. bVzdy keeps a line that must stand even with zeros.
  if (nDni == Currency() && nHod == Currency() && nSuma == Currency() && !bVzdy)
    return;
  const int n = Riadky();
  const bool bPrvy = nPozicia <= n;
  // With 16 rows, position 20 is past the left half and lands in row 4 of the right one; position
  // 16 is still the last row of the left half.
  const int nRiadok = bPrvy ? nPozicia : nPozicia - n;
  const QString s = bPrvy ? QStringLiteral("1") : QStringLiteral("2");
  const auto it = aPrvyRiadok.constFind(sCislo);
  // A position below 1 or above twice the row count writes nothing, so lines that don't fit are
  // left off the slip. The closing lines can get such a position too: with one row, the total
  // labour cost falls on position 0.
  if (it != aPrvyRiadok.cend() && nRiadok >= 1 && nRiadok <= n) {
    // The map holds the record number of the slip's first row, hence the -1: a slip that starts at
    // record 33 has its row 4 at record 36.
    tblHlavicka.SetRecNo(*it + nRiadok - 1);
    tblHlavicka.Edit();
    // All fields of the half row are written, zeros and flags included, so a later call for the
    // same position fully replaces the earlier line. Napln relies on this for its closing lines.
    tblHlavicka.FieldByName(QStringLiteral("ZLOZKA") + s).SetAsString(sText);
    tblHlavicka.FieldByName(QStringLiteral("DNI") + s).SetAsFloat(nDni.ToDouble());
    tblHlavicka.FieldByName(QStringLiteral("HOD") + s).SetAsFloat(nHod.ToDouble());
    tblHlavicka.FieldByName(QStringLiteral("SK") + s).SetAsCurrency(nSuma);
    tblHlavicka.FieldByName(QStringLiteral("RIAD") + s + QStringLiteral("_BOLD")).SetAsInteger(bBold ? 1 : 0);
    tblHlavicka.FieldByName(QStringLiteral("HOD_DESAT") + s).SetAsInteger(nDesat);
    tblHlavicka.FieldByName(QStringLiteral("SUMA_VZDY") + s).SetAsInteger(bVzdy ? 1 : 0);
    tblHlavicka.Post();
  }
  // Counted on even when the position was outside the slip, so that the caller's position still
  // tells how many lines it has placed.
  ++nPozicia;
}

namespace {

// The rows of a statement by the employee (its first column), in the statement's order.
QMultiHash<int, int> PodlaPracovnika(TSYS_DataSet& q) {
  // Keeps record numbers, not values, so the dataset must stay open and in the same order for as
  // long as the index is used.
  QMultiHash<int, int> a;
  for (q.First(); !q.Eof(); q.Next())
    a.insert(q.Field(0).AsInteger(), q.RecNo());
  return a;
}

// The rows of one employee in the statement's order.
QList<int> Zaznamy(const QMultiHash<int, int>& a, int nPracovnik) {
  // QMultiHash returns the values of a key with the latest inserted first; sorting the record
  // numbers restores the order of the statement.
  QList<int> r = a.values(nPracovnik);
  std::sort(r.begin(), r.end());
  return r;
}

} // namespace

void TREP_MZDVypPaskaForm::Napln(int& nPosun, QString& sPrepocet) {
  // The results, the row map and the table are all reset first, so a second run starts empty and,
  // with no employee found, nPosun stays 0 and sPrepocet empty.
  nPosun = 0;
  sPrepocet.clear();
  aPrvyRiadok.clear();
  tblHlavicka.Close();
  tblHlavicka.CreateDataSet();
  const int nRok = SYS_Global->sRok.toInt(), nMesiac = Mesiac(), n = Riadky();

  // The chosen employees with the computed pay of the month.
  TPodmienky p = Podmienky({QStringLiteral("vypoc.pracovnik"), QStringLiteral("uvaz.utvar"),
                            QStringLiteral("vypoc.vypl_miesto"), QStringLiteral("vypoc.pracovnik")});
  // Each computed column is read as zero when null, for example coalesce(vypoc.plat, 0) AS plat,
  // so the sums and the tests for zero below need no null handling.
  QStringList aStlpce;
  for (const char* s : aVypocet)
    aStlpce << QStringLiteral("coalesce(vypoc.%1, 0) AS %1").arg(QLatin1String(s));
  // The month is a column of the payroll tables, but the year stands in their register rows, so
  // both the computation (s) and the contract (su) are held to the year; without su, the same
  // month of another year would match as well. The condition on su.rok also leaves out an employee
  // without a main contract row in that month. The average hourly wage comes from the month's
  // contract and, where that is null, from the wage data of the same contract.
  QString sSql = QStringLiteral(
      "SELECT vypoc.pracovnik, rtrim(zakl.refer) AS refer, zakl.nazov, uvaz.uvazok, uvaz.d_dov, uvaz.z_dov, "
      "uvaz.mesacna_mzda, uvaz.hodinova_mzda, uvaz.bez_uvazku, uvaz.utvar, "
      "coalesce(uvaz.priem_hod_mzda, mp.priem_hod_mzda) AS priem_hod_mzda, vypoc.vypl_miesto, "
      "rtrim(subutv.refer) AS utvar_refer, subutv.nazov AS utvar_nazov, rtrim(subvypl.refer) AS vypl_miesto_refer, "
      "subvypl.nazov AS vypl_miesto_nazov, subzp.nazov AS zdr_poist_nazov, coalesce(vypoc.dochod_poist, 0) AS dochod_poist, "
      "subddp.nazov AS dochod_poist_nazov, rtrim(subsposob.refer) AS sposob_refer, ") +
                 aStlpce.join(QStringLiteral(", ")) +
                 QStringLiteral(
                     " FROM ksz.mzd_vypocet vypoc "
                     "LEFT JOIN ksz.subjekty zakl ON zakl.cislo_subjektu = vypoc.pracovnik "
                     "LEFT JOIN ksz.mzd_uvazok uvaz ON uvaz.mesiac = vypoc.mesiac AND uvaz.pracovnik = vypoc.pracovnik "
                     "AND uvaz.hlavna = 'A' "
                     "LEFT JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.pracovnik = vypoc.pracovnik "
                     "LEFT JOIN ksz.mzd_mzdove_udaje_polozka mp ON mp.cislo_subjektu = mh.cislo_subjektu "
                     "AND mp.zmluva = uvaz.zmluva "
                     "LEFT JOIN ksz.subjekty subutv ON subutv.cislo_subjektu = uvaz.utvar "
                     "LEFT JOIN ksz.subjekty subvypl ON subvypl.cislo_subjektu = vypoc.vypl_miesto "
                     "LEFT JOIN ksz.subjekty subzp ON subzp.cislo_subjektu = vypoc.zdr_poist "
                     "LEFT JOIN ksz.subjekty subddp ON subddp.cislo_subjektu = vypoc.dochod_poist "
                     "LEFT JOIN ksz.subjekty subsposob ON subsposob.cislo_subjektu = vypoc.sposob_vypl "
                     "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = vypoc.cislo_subjektu "
                     "LEFT JOIN ksz.subjekty su ON su.cislo_subjektu = uvaz.cislo_subjektu "
                     "WHERE s.rok = :rok AND su.rok = s.rok AND vypoc.mesiac = :mesiac");
  // Unless the box is ticked, an employee needs at least one nonzero amount among these columns to
  // get a slip.
  if (!chkVsetky->isChecked())
    sSql += QStringLiteral(" AND (coalesce(vypoc.plat, 0) <> 0 OR coalesce(vypoc.ucet, 0) <> 0 OR "
                           "coalesce(vypoc.preplat, 0) <> 0 OR coalesce(vypoc.zaloha, 0) <> 0 OR "
                           "coalesce(vypoc.zaloha_p, 0) <> 0 OR coalesce(vypoc.spolu, 0) <> 0 OR "
                           "coalesce(vypoc.d_kal, 0) <> 0)");
  // The year and the month join the parameters Podmienky has already put in, because the
  // conditions it returned are appended to this same statement.
  p.params.Set(QStringLiteral("rok"), nRok);
  p.params.Set(QStringLiteral("mesiac"), nMesiac);
  auto qZam = Otvor(sSql + p.sSql + Triedenie(QStringLiteral("zakl.refer"), QStringLiteral("zakl.nazov"),
                                              QStringLiteral("vypoc.cislo_subjektu")),
                    p.params);
  QStringList aId;
  for (qZam->First(); !qZam->Eof(); qZam->Next())
    aId << QString::number(qZam->FieldByName("pracovnik").AsInteger());
  // The employee numbers travel as one array literal, such as {12,15}, so each of the following
  // statements runs once for the whole run and not once per employee. With no employees the
  // literal is {} and matches no row.
  TSYS_Params ids{{QStringLiteral("rok"), nRok},
                  {QStringLiteral("mesiac"), nMesiac},
                  {QStringLiteral("ids"), u'{' + aId.join(u',') + u'}'}};

  // The worked time of every contract, the main one first.
  auto qUvazok = Otvor(QStringLiteral("SELECT uvaz.pracovnik, coalesce(uvaz.d_odp, 0) AS d_odp, "
                                      "coalesce(uvaz.h_odp, 0) AS h_odp FROM ksz.mzd_uvazok uvaz "
                                      "JOIN ksz.subjekty s ON s.cislo_subjektu = uvaz.cislo_subjektu AND s.rok = :rok "
                                      "WHERE uvaz.mesiac = :mesiac AND uvaz.pracovnik = ANY(CAST(:ids AS integer[])) "
                                      "ORDER BY uvaz.pracovnik, uvaz.hlavna, uvaz.zmluva, uvaz.cislo_subjektu"),
                       ids);
  // The income lines of wage types 1xx and 2xx, by contract and wage type.
  auto qPrijem = Otvor(QStringLiteral("SELECT ph.pracovnik, subdm.nazov, rtrim(subdm.refer) AS dm_refer, druhm.typ_spec, "
                                      "coalesce(pp.dni, 0) AS dni, coalesce(pp.hodiny, 0) AS hodiny, "
                                      "coalesce(pp.suma, 0) AS suma FROM ksz.mzd_prijem_hlavicka ph "
                                      "JOIN ksz.subjekty s ON s.cislo_subjektu = ph.cislo_subjektu AND s.rok = :rok "
                                      "JOIN ksz.mzd_prijem_polozka pp ON pp.cislo_subjektu = ph.cislo_subjektu "
                                      "JOIN ksz.subjekty subdm ON subdm.cislo_subjektu = pp.dm "
                                      "LEFT JOIN ksz.mzd_druh_mzdy druhm ON druhm.cislo_subjektu = pp.dm "
                                      "WHERE ph.mesiac = :mesiac AND ph.pracovnik = ANY(CAST(:ids AS integer[])) "
                                      "AND left(ltrim(subdm.refer), 1) IN ('1', '2') "
                                      "ORDER BY ph.pracovnik, ph.zmluva, subdm.refer, pp.riadok, pp.cislo_objektu"),
                       ids);
  // The deduction lines of the types 403 to 480, 484 and 485, by type.
  auto qZrazky = Otvor(QStringLiteral("SELECT zh.pracovnik, subdm.nazov, coalesce(zp.mnozstvo, 0) AS mnozstvo, "
                                      "coalesce(zp.suma, 0) AS suma FROM ksz.mzd_zrazky_hlavicka zh "
                                      "JOIN ksz.subjekty s ON s.cislo_subjektu = zh.cislo_subjektu AND s.rok = :rok "
                                      "JOIN ksz.mzd_zrazky_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu "
                                      "LEFT JOIN ksz.subjekty subdm ON subdm.cislo_subjektu = zp.dm "
                                      "CROSS JOIN LATERAL (SELECT CASE WHEN rtrim(subdm.refer) ~ '^[0-9]{1,9}$' "
                                      "THEN CAST(rtrim(subdm.refer) AS integer) ELSE 0 END AS kod) k "
                                      "WHERE zh.mesiac = :mesiac AND zh.pracovnik = ANY(CAST(:ids AS integer[])) "
                                      "AND (k.kod BETWEEN 403 AND 480 OR k.kod IN (484, 485)) "
                                      "ORDER BY zh.pracovnik, k.kod, zh.cislo_subjektu, zp.riadok, zp.cislo_objektu"),
                       ids);
  // The net-pay account (kind M1) of each employee.
  auto qUcet = Otvor(QStringLiteral("SELECT uh.pracovnik, rtrim(coalesce(up.iban, '')) AS iban, "
                                    "rtrim(coalesce(up.cislo_uctu, '')) AS cislo_uctu, rtrim(subbanka.refer) AS banka "
                                    "FROM ksz.mzd_ucty_hlavicka uh "
                                    "JOIN ksz.mzd_ucty_polozka up ON up.cislo_subjektu = uh.cislo_subjektu AND up.kod = 'M1' "
                                    "LEFT JOIN ksz.subjekty subbanka ON subbanka.cislo_subjektu = up.kod_banky "
                                    "WHERE uh.pracovnik = ANY(CAST(:ids AS integer[])) ORDER BY uh.pracovnik, up.riadok"),
                     {{QStringLiteral("ids"), ids.Value(QStringLiteral("ids"))}});
  // From here on the detail rows are reached by employee through these indexes and SetRecNo,
  // without further statements.
  const QMultiHash<int, int> aUvazok = PodlaPracovnika(*qUvazok), aPrijem = PodlaPracovnika(*qPrijem),
                             aZrazkyZam = PodlaPracovnika(*qZrazky), aUcet = PodlaPracovnika(*qUcet);

  // The first day of the month is the date for both the rate line and the converted amount, so
  // that the two follow the same day.
  const QDate dPrvy(nRok, nMesiac, 1);
  const QString sMena = SYS_Global->GetHlavnaMena(), sKurz = GetDualKurz(dPrvy, sMena);
  const TSYS_Priebeh priebeh;
  const QString sObdobie = GetNazovMesiaca(nMesiac) + u' ' + SYS_Global->sRok;
  const int nPocet = qZam->RecordCount();
  int i = 0;
  for (qZam->First(); !qZam->Eof(); qZam->Next()) {
    TSYS_DataSet& z = *qZam;
    const auto c = [&z](const char* s) { return z.FieldByName(QLatin1String(s)).AsCurrency(); };
    const int nPracovnik = z.FieldByName("pracovnik").AsInteger();
    const QString sCislo = z.FieldByName("refer").AsString();
    TSYS_Priebeh::Pozicia(++i, nPocet);

    // The n rows with the slip's header.
    QString sTarifaZ, sTarifa;
    // An employee with both wages gets them joined in one field: 1500 a month and 8.6207 an hour
    // give the mark "M/H" and the text "1500,00/8,6207". With neither, both texts stay empty.
    if (c("mesacna_mzda") != Currency()) {
      sTarifaZ = QStringLiteral("M");
      sTarifa = Cislo(c("mesacna_mzda"), 2);
    }
    if (c("hodinova_mzda") != Currency()) {
      if (!sTarifaZ.isEmpty()) {
        sTarifaZ += u'/';
        sTarifa += u'/';
      }
      sTarifaZ += u'H';
      sTarifa += Cislo(c("hodinova_mzda"), 4);
    }
    // Taken before the rows are appended, so it is the number the first of them will get: with 16
    // rows a slip, the third employee starts at record 33. AddRiadok needs this entry, as it
    // writes nothing for a number it can't find.
    aPrvyRiadok.insert(sCislo, tblHlavicka.RecordCount() + 1);
    // The full number of rows is appended for each employee, however few lines follow, because
    // AddRiadok only edits existing records. The header values are repeated in every row.
    for (int r = 1; r <= n; ++r) {
      tblHlavicka.Append();
      const auto t = [this](const char* s, const QString& v) { tblHlavicka.FieldByName(QLatin1String(s)).SetAsString(v); };
      t("MENO", z.FieldByName("nazov").AsString());
      t("CISLO", sCislo);
      t("OBDOBIE", sObdobie);
      // A contract marked 'A' in bez_uvazku prints a plain "0", whatever uvazok holds.
      t("UVAZOK", z.FieldByName("bez_uvazku").AsString() == QLatin1String("A") ? QStringLiteral("0")
                                                                               : Cislo(c("uvazok"), 2));
      t("DOVOLENKA", Cislo(c("d_dov"), 1) + u'/' + Cislo(c("z_dov"), 1));
      t("TARIFA_Z", sTarifaZ);
      t("TARIFA", sTarifa);
      t("HODPR", Cislo(c("priem_hod_mzda"), 4));
      t("UTVAR_REFER", z.FieldByName("utvar_refer").AsString());
      t("UTVAR_NAZOV", z.FieldByName("utvar_nazov").AsString());
      t("VYPL_MIESTO_REFER", z.FieldByName("vypl_miesto_refer").AsString());
      t("VYPL_MIESTO_NAZOV", z.FieldByName("vypl_miesto_nazov").AsString());
      tblHlavicka.FieldByName("RIADOK").SetAsInteger(r);
      // The cells no line fills later keep these zeros and are not null.
      for (const char* s : {"DNI1", "HOD1", "DNI2", "HOD2"})
        tblHlavicka.FieldByName(s).SetAsFloat(0);
      for (const char* s : {"SK1", "SK2"})
        tblHlavicka.FieldByName(s).SetAsCurrency(Currency());
      for (const char* s : {"HOD_DESAT1", "HOD_DESAT2", "RIAD1_BOLD", "RIAD2_BOLD", "SUMA_VZDY1", "SUMA_VZDY2"})
        tblHlavicka.FieldByName(s).SetAsInteger(0);
      tblHlavicka.Post();
    }

    // The position runs through the left half and on into the right one. The lambda below holds it
    // by reference, so the lines follow one another in the order of the calls.
    int nPoz = 1;
    const auto riadok = [&](const QString& sText, const Currency& nDni, const Currency& nHod, const Currency& nSuma,
                            bool bBold, bool bVzdy, int nDesat) {
      AddRiadok(nPoz, sCislo, sText, nDni, nHod, nSuma, bBold, bVzdy, nDesat);
    };
    const auto s = [](const char* sText) { return QString::fromUtf8(sText); };
    // An employee with several contracts gets one line for each that has worked days or hours.
    for (const int r : Zaznamy(aUvazok, nPracovnik)) {
      qUvazok->SetRecNo(r);
      riadok(s("Odpracované dni, hodiny"), qUvazok->FieldByName("d_odp").AsCurrency(),
             qUvazok->FieldByName("h_odp").AsCurrency(), Currency(), true, false, 1);
    }
    for (const int r : Zaznamy(aPrijem, nPracovnik)) {
      qPrijem->SetRecNo(r);
      TSYS_DataSet& q = *qPrijem;
      // Wage types starting with 1 show no days unless typ_spec is "4": type 101 with 20 days and
      // 160 hours prints the hours and the amount only, while type 201 keeps its days. The days
      // are cleared before AddRiadok tests for zeros, so a line that had nothing but days
      // disappears.
      const bool bBezDni = q.FieldByName("dm_refer").AsString().startsWith(u'1') &&
                           q.FieldByName("typ_spec").AsString().trimmed() != QLatin1String("4");
      riadok(q.FieldByName("nazov").AsString(), bBezDni ? Currency() : q.FieldByName("dni").AsCurrency(),
             q.FieldByName("hodiny").AsCurrency(), q.FieldByName("suma").AsCurrency(), false, false, 1);
    }

    // Stops the two tax bases and the net pay at zero. With brutto_zs and fond_doc_pod 0 and
    // fondy_d 201, the second base would be -201; as 0, and with zvldan also 0, its line is left
    // out.
    const auto nezaporny = [](const Currency& v) { return v < Currency() ? Currency() : v; };
    // Only this base is lowered by odpoc: 1500 + 30 - 201 - 400 gives 929.
    const Currency nZakladA = nezaporny(c("brutto_d") + c("fond_doc_pod") - c("fondy_d") - c("odpoc"));
    const Currency nZakladB = nezaporny(c("brutto_zs") + c("fond_doc_pod") - c("fondy_d"));
    // The bonus is added and the taxes and the employee's contributions are taken off: 1500 - 150
    // + 50 - 201 gives 1199 when the contributions come to 201 and zvldan is 0.
    const Currency nCista = nezaporny(c("mzda_p") - c("dan") + c("bondan") - c("zvldan") - c("fond_zdr") - c("fond_nem") -
                                      c("fond_sta") - c("fond_inv") - c("fond_nez") - c("fond_doc"));
    // A zero that fills the columns a line does not use.
    const Currency o;
    riadok(s("Hrubá mzda"), o, o, c("mzda_p"), true, false, 2);
    riadok(s("Nepeňažný príjem"), o, o, c("nepenaz"), true, false, 2);
    riadok(s("Náhrada príjmu pri DPN"), c("d_pk"), o, c("s_p"), false, false, 2);
    riadok(s("Ostatné dni nemoci"), c("d_pnk"), o, o, false, false, 2);
    riadok(s("Ošetrovné"), c("d_ok"), o, c("s_o"), false, false, 2);
    riadok(s("Ošetrovné neplatené"), c("d_onk"), o, o, false, false, 2);
    riadok(s("Materská/otcovská"), c("d_m_1k"), o, c("s_m_1"), false, false, 2);
    riadok(s("Rodičovský príspevok"), c("d_m_2k"), o, c("s_m_2"), false, false, 2);
    riadok(s("Neplatené voľno"), c("d_vol_nk"), o, o, false, false, 2);
    riadok(s("Absencia"), c("d_abs_nk"), o, o, false, false, 2);
    riadok(s("Štrajk"), c("d_str_nk"), o, o, false, false, 2);
    // deti_bonus goes into the days column, where a nonzero value alone would be enough to keep
    // the line; the test ties the line to the amount.
    if (c("bondan") > Currency())
      riadok(s("Daňový bonus na dieťa"), c("deti_bonus"), o, c("bondan"), false, false, 2);
    riadok(s("Príjem spolu"), o, o, c("spolu"), true, true, 2);
    riadok(s("Odpočítateľné základné"), o, o, c("odpoc"), false, false, 2);
    // The base stands in the hours column, which is why these lines ask for two decimals and not
    // the one used for hours, and the tax is shown as a negative amount.
    riadok(s("Základ dane - daň"), o, nZakladA, -c("dan"), false, false, 2);
    riadok(s("Základ zrážkovej dane - daň"), o, nZakladB, -c("zvldan"), false, false, 2);
    // Here the contribution decides, because a base in the hours column would keep the line even
    // when nothing was deducted.
    if (c("fond_zdr") != Currency())
      riadok(z.FieldByName("zdr_poist_nazov").AsString(), o, c("zakfond_zdr"), -c("fond_zdr"), false, false, 2);
    const struct {
      const char* sText;
      const char* sZaklad;
      const char* sFond;
    } aFondy[] = {{"Nemocenské poistenie", "zakfond_nem", "fond_nem"},
                  {"Starobné poistenie", "zakfond_sta", "fond_sta"},
                  {"Invalidné poistenie", "zakfond_inv", "fond_inv"},
                  {"Poistenie v nezamestnanosti", "zakfond_nez", "fond_nez"}};
    for (const auto& f : aFondy)
      if (c(f.sFond) != Currency())
        riadok(s(f.sText), o, c(f.sZaklad), -c(f.sFond), false, false, 2);
    // This line depends on an insurer being set, not on the employee's amount, so it also appears
    // when only fond_doc_pod is nonzero.
    if (z.FieldByName("dochod_poist").AsInteger() != 0)
      riadok(z.FieldByName("dochod_poist_nazov").AsString(), o, c("fond_doc_pod"), -c("fond_doc"), false, false, 2);
    riadok(s("Čistá mzda"), o, o, nCista, true, true, 2);
    const std::pair<const char*, const char*> aZrazky[] = {
        {"Záloha", "zaloha"},   {"Záloha cez pokladňu", "zaloha_p"}, {"Pôžičky", "pozic"}, {"Poistky", "poist"},
        {"Sporenie", "sporen"}, {"Známka NOH", "noh"},               {"Nájomné", "najom"}, {"Stravné", "strava"}};
    for (const auto& [sText, sStlpec] : aZrazky)
      riadok(s(sText), o, o, -c(sStlpec), false, false, 2);
    // The quantity of a deduction takes the days column, and its amount is turned negative like
    // the fixed deductions above.
    for (const int r : Zaznamy(aZrazkyZam, nPracovnik)) {
      qZrazky->SetRecNo(r);
      riadok(qZrazky->FieldByName("nazov").AsString(), qZrazky->FieldByName("mnozstvo").AsCurrency(), o,
             -qZrazky->FieldByName("suma").AsCurrency(), false, false, 2);
    }
    riadok(s("Preplatok"), o, o, c("preplat"), false, false, 2);
    // This list serves three purposes: the lines of the block, the place where the block starts,
    // through its size, and the total labour cost. A new fund added here takes effect in all of
    // them.
    const std::pair<const char*, const char*> aPodnik[] = {
        {"Zdravotné poistenie", "fond_zdr_pod"},      {"Nemocenské poistenie", "fond_nem_pod"},
        {"Starobné poistenie", "fond_sta_pod"},       {"Invalidné poistenie", "fond_inv_pod"},
        {"Poistenie v nezamestnanosti", "fond_nez_pod"}, {"Poistenie na kurzarbeit", "fond_pfp_pod"},
        {"Úrazové poistenie", "fond_ura_pod"},        {"Garančné poistenie", "fond_gar_pod"},
        {"Rezervný fond", "fond_rez_pod"}};
    // The payment by its method.
    QString sPlatba = s("PLAT POŠTOU");
    // The amount is plat unless the method is "002", which takes ucet; "001" changes only the
    // caption, and other or empty methods keep the caption set here.
    Currency nPlatba = c("plat");
    const QString sSposob = z.FieldByName("sposob_refer").AsString();
    if (sSposob == QLatin1String("001")) {
      sPlatba = s("ČIASTKA K VÝPLATE");
    } else if (sSposob == QLatin1String("002")) {
      nPlatba = c("ucet");
      sPlatba = s("NA ÚČET");
      const QList<int> aUcty = Zaznamy(aUcet, nPracovnik);
      // The account rows are ordered by riadok, so the first one is used when there are several.
      // The IBAN goes before the account number with its bank, and with neither the caption stays
      // without brackets.
      if (!aUcty.isEmpty()) {
        qUcet->SetRecNo(aUcty.first());
        const QString sIban = qUcet->FieldByName("iban").AsString();
        const QString sUcet = qUcet->FieldByName("cislo_uctu").AsString();
        if (!sIban.isEmpty())
          sPlatba += QStringLiteral(" (") + IbanVSkupinach(sIban) + u')';
        else if (!sUcet.isEmpty())
          sPlatba += QStringLiteral(" (") + sUcet + u'/' + qUcet->FieldByName("banka").AsString() + u')';
      }
    }
    // The note of an amount follows the same settings as the month's rate line: without
    // the rate line there is none to ask for.
    const QString sNote = sKurz.isEmpty() ? QString() : GetDualSuma(dPrvy, nPlatba, sMena);
    sPrepocet = sKurz;
    // A note takes the last position of the slip, so the payment and the lines placed above it
    // move up by one.
    nPosun = sNote.isEmpty() ? 0 : 1;

    // The employer's contributions, every one of them on every slip with its amount,
    // 0,00 where there is none, as a block that ends just above the total labour
    // cost: so each contribution stands in the same place on every slip of the run.
    // A slip whose own lines reach that far has the block right after them, behind
    // an empty row.
    if (chkPodnik->isChecked()) {
      // The 1 is the block's heading and the size its nine lines. With 16 rows and no note, 32 - 0
      // - 2 - 1 - 9 gives 20: the heading at 20, the contributions at 21 to 29 and the total
      // labour cost at 30. With a note, each of them stands one position higher up.
      const int nZaciatok = 2 * n - nPosun - 2 - 1 - int(std::size(aPodnik));
      // At position 19 or lower in that example the block jumps to 20 and the positions between
      // stay blank; at 20 or more the empty row is written first.
      if (nPoz < nZaciatok)
        nPoz = nZaciatok;
      else
        riadok(QString(), o, o, o, true, true, 2);
      // The heading has no numbers, so only the bVzdy flag gets it past the test for zeros in
      // AddRiadok.
      riadok(s("Poistné platené firmou"), o, o, o, true, true, 2);
      for (const auto& [sText, sStlpec] : aPodnik)
        riadok(s(sText), o, o, c(sStlpec), false, true, 2);
    }

    // The gross wage plus all the employer's contributions, counted whether or not the block with
    // them is printed.
    Currency nCena = c("mzda_p");
    for (const auto& [sText, sStlpec] : aPodnik)
      nCena += c(sStlpec);
    // The closing lines at their fixed positions, over what the lines above put there.
    nPoz = 2 * n - nPosun - 2;
    // AddRiadok moves the position on after each line, so it is set anew before each closing line.
    // With 16 rows the total goes to 30 and the payment to 32, or to 29 and 31 when a note takes
    // 32.
    AddRiadok(nPoz, sCislo, s("Celková cena práce"), o, o, nCena, true, true, 2);
    nPoz = 2 * n - nPosun;
    AddRiadok(nPoz, sCislo, sPlatba, o, o, nPlatba, true, true, 2);
    if (!sNote.isEmpty()) {
      nPoz = 2 * n;
      AddRiadok(nPoz, sCislo, sNote, o, o, o, true, true, 2);
    }
  }
  // Puts the table back on its first record, since the writing above leaves it on the last line
  // edited.
  tblHlavicka.First();
}

bool TREP_MZDVypPaskaForm::FRun() {
  if (!TREP_MZDParamForm::FRun())
    return false;
  ZobrazZostavuDat(QStringLiteral("mzd_paska"), [this](TSYS_Report& report) {
    int nPosun = 0;
    QString sPrepocet;
    // Has to run before the variables are set, as it fills in both nPosun and sPrepocet.
    Napln(nPosun, sPrepocet);
    report.SetDataSet(QStringLiteral("Paska"), &tblHlavicka);
    TSYS_ReportBand& band = report.Band(QStringLiteral("GroupHeader"));
    const int s = Struktura();
    // Structure 1 groups the slips by unit and 2 by pay point; for other values the condition is
    // the constant 1, which never changes and so keeps the whole run in one group.
    band.Condition = s == 1 ? QStringLiteral("Paska.\"UTVAR_REFER\"")
                            : s == 2 ? QStringLiteral("Paska.\"VYPL_MIESTO_REFER\"") : QStringLiteral("1");
    // Without a structure there is just the one group, so the new page setting is not applied.
    band.StartNewPage = s > 0 && NovaStrana();
    report.SetVariable(QStringLiteral("MAXRIAD"), Riadky());
    report.SetVariable(QStringLiteral("POSUN"), nPosun);
    report.SetVariable(QStringLiteral("PREPOCET"), sPrepocet);
  });
  // Closed only after ZobrazZostavuDat has returned, because the report reads this very table
  // through a pointer.
  tblHlavicka.Close();
  return true;
}

// The initialiser of this constant registers the form under its class name at program start, with
// a function that creates a new form on each call.
static const bool bRegistered_TREP_MZDVypPaskaForm = TREP_ParamRegistry::Instance().Register(
    QStringLiteral("TREP_MZDVypPaskaForm"), [] { return std::unique_ptr<TREP_ParamForm>(new TREP_MZDVypPaskaForm); });

// Paska, MAXRIAD, POSUN, PREPOCET and GroupHeader are the names FRun uses, so renaming one there
// means changing it here and in the template too.
static const bool bZmluva_TREP_MZDVypPaskaForm = TREP_MZDSablona::Registruj(
    {QStringLiteral("mzd_paska"),
     {{QStringLiteral("Paska"), TREP_MZDVypPaskaForm::Polia()}},
     {QStringLiteral("MAXRIAD"), QStringLiteral("POSUN"), QStringLiteral("PREPOCET"), QStringLiteral("FIRMA"),
      QStringLiteral("COPYRIGHT"), QStringLiteral("SPRACOVAL")},
     {QStringLiteral("GroupHeader")}});
