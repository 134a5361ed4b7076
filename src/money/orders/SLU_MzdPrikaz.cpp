/*
 * Turns one payroll month into the rows of a payment order. Vykonaj calls Priprav, which fills
 * konfig and bOdpocZrazDan and returns the header, then saves that header and hands the order to
 * Sekcie. Sekcie keeps the order in pPrikaz and runs the chosen sections, which query the
 * database, build TSLU_RiadokPrikazu records and pass them to Uloz or UlozOstatne. The sections
 * take constant symbols, payees and the tax rule from what Priprav loaded, so Priprav has to run
 * before them.
 */
#include "money/orders/SLU_MzdPrikaz.h"

#include "money/orders/FNC_MzdPrikazForm.h"
#include "money/orders/SLU_PrikazyZaznam.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// Passed along with a code to GetCisloSubjektu: 10 when the code is a bank's, 6 when it is a
// constant symbol.
constexpr int nZlozkaBank = 10, nZlozkaKonsym = 6;

using K = TSLU_KonfigPrikazu;

Currency Max0(const Currency& n) { return n > Currency() ? n : Currency(); }

// The position of record i (from 1) of n on a bar of 100, halves away from zero.
int Pozicia(int i, int n) { return n > 0 ? (200 * i + n) / (2 * n) : 100; }

// The employee's account with code sKod (an SQL expression), the first by line
// number: u.je is true when there is one.
QString UcetZamestnanca(const QString& sPracovnik, const QString& sKod) {
  // LIMIT 1 keeps the join from multiplying rows: an employee with two accounts under the same
  // code is still paid once. LATERAL lets both arguments name columns of the tables joined before
  // it, as Zrazky does with tz.oznac and zp.pc.
  return QStringLiteral(
             "LEFT JOIN LATERAL (SELECT true AS je, up.cislo_uctu, up.kod_banky, up.varsym, up.specsym, up.iban "
             "FROM ksz.mzd_ucty_hlavicka uh JOIN ksz.mzd_ucty_polozka up ON up.cislo_subjektu = uh.cislo_subjektu "
             "WHERE uh.pracovnik = %1 AND up.kod = %2 ORDER BY uh.cislo_subjektu, up.riadok LIMIT 1) u ON true ")
      .arg(sPracovnik, sKod);
}

// Closes a select list, with no comma after it. The query around it must provide the aliases ps
// (the employee's register row) and u (the join of UcetZamestnanca); RiadokZamestnanca reads these
// columns by name.
const QString sStlpceZamestnanca = QStringLiteral(
    "ps.refer AS prac_refer, ps.nazov AS prac_nazov, coalesce(u.je, false) AS je, u.cislo_uctu, u.kod_banky, "
    "u.varsym, u.specsym, u.iban ");

// The computed pay of the month and year, with the employee's register row.
const QString sVypocetMesiaca = QStringLiteral(
    "FROM ksz.mzd_vypocet v JOIN ksz.subjekty vs ON vs.cislo_subjektu = v.cislo_subjektu "
    "LEFT JOIN ksz.subjekty ps ON ps.cislo_subjektu = v.pracovnik ");
// A query that includes this condition has to bind :rok and :mesiac and use the aliases vs and v
// of sVypocetMesiaca.
const QString sPodmienkaVypoctu = QStringLiteral("vs.rok = :rok AND v.mesiac = :mesiac ");

// The information and the progress caption of one section, for its time.
class TSekcia {
public:
  // Keep the object in a named variable of the section: a temporary would be destroyed at the end
  // of its statement, and the progress caption with it.
  TSekcia(const QString& sInfo, const QString& sCaption) : teplomer(sCaption) { SYS_Error->SetInfo(sInfo); }

private:
  TSYS_Teplomer teplomer;
};

// The bar full after a section's place and the window repainted for a moment.
void KoniecSekcie() {
  // User input stays excluded while events are processed, so a click or key press cannot start
  // something else in the middle of the run.
  TSYS_Teplomer::Pozicia(100);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 100);
}

} // namespace

TSLU_MzdPrikaz::TSLU_MzdPrikaz(const TVolby& volby) : volby(volby) {}

// The replacement name counts only while its box is ticked; text left in the field with the box
// cleared is ignored, and the rows then carry the employees' own names.
TSLU_MzdPrikaz::TVolby TSLU_MzdPrikaz::Volby(const TFNC_MzdPrikazForm& f) {
  TVolby v;
  v.nMesiac = f.Mesiac();
  v.bZrazky = f.chkZrazky->isChecked();
  v.bVyplaty = f.chkVyplaty->isChecked();
  v.bZalohy = f.chkZaloha->isChecked();
  v.bOstatne = f.chkOstatne->isChecked();
  v.dSplatnost = f.Splatnost();
  v.dVystavenie = f.Vystavenie();
  if (f.chkNahrada->isChecked())
    v.sNahrada = f.edtNahrada->text();
  v.nVyplMiesto = int(f.tblParams.FieldByName(QStringLiteral("VYPL")).AsInteger());
  v.nUtvar = int(f.tblParams.FieldByName(QStringLiteral("UTV")).AsInteger());
  return v;
}

// Priprav comes first, so an exception while the configuration is read leaves before FReset has
// begun a new order. The header is saved by FUpdate before Sekcie appends the first row, and a
// refusal at either step stops the run.
void TSLU_MzdPrikaz::Vykonaj(TSLU_PrikazyZaznam& prikaz, int nZlozka) {
  const THlavicka h = Priprav();
  if (!prikaz.FReset(nZlozka))
    throw EKolmar(QStringLiteral("Chyba pri uložení príkazu !"));
  prikaz.Pole("NAZOV").SetAsString(h.sNazov);
  prikaz.Pole("D_SPLATNOSTI").SetAsDate(h.dSplatnosti);
  prikaz.Pole("D_VYSTAVENIA").SetAsDate(h.dVystavenia);
  prikaz.Pole("CISLO_UCTU").SetAsString(h.sCisloUctu);
  SetOdkaz(prikaz.Hlavicka, QStringLiteral("KOD_BANKY"), h.nKodBanky);
  prikaz.Pole("IBAN").SetAsString(h.sIBAN);
  prikaz.Pole("SIDLO").SetAsString(h.sSidlo);
  prikaz.Pole("DORUCITEL").SetAsString(h.sDorucitel);
  if (!prikaz.FUpdate(true, SYS_Global->sRok))
    throw EKolmar(QStringLiteral("Chyba pri uložení príkazu !"));
  Sekcie(prikaz);
}

// Fills only columns that are null or 0, so a symbol already chosen for the year stays. When the
// lookup of a code gives 0, the condition on :konsym makes the update touch nothing. The column
// name is put in as text because SQL cannot bind an identifier; it comes from the fixed table
// here.
void TSLU_MzdPrikaz::PredvoleneSymboly(int nRok) {
  const struct {
    const char *sStlpec, *sKonsym;
  } aSymboly[] = {{"pois_kons", "3558"}, {"osta_kons", "0138"}};
  for (const auto& a : aSymboly)
    Work().Exec(QStringLiteral("UPDATE ksz.mzd_konfig_prikaz SET %1 = :konsym WHERE rok = :rok AND "
                               "coalesce(%1, 0) = 0 AND :konsym <> 0")
                    .arg(QLatin1String(a.sStlpec)),
                {{QStringLiteral("konsym"), GetCisloSubjektu(QLatin1String(a.sKonsym), nZlozkaKonsym)},
                 {QStringLiteral("rok"), nRok}});
}

TSLU_MzdPrikaz::THlavicka TSLU_MzdPrikaz::Priprav() {
  const int nRok = SYS_Global->sRok.toInt();
  // Must precede the load below: a default written now is then read into aData and reaches the
  // employee rows through Konsym in the same run.
  PredvoleneSymboly(nRok);
  konfig.NacitajPoistovne();
  konfig.Vycisti();
  // A failed load is reported there, and the run's end rolls the order back.
  konfig.NacitajKonfigPrikazu();
  // Judges the groups by the loaded texts and the fund's rate, so it has to follow the load; the
  // statutory sections ask Kompletna, which reads its result.
  konfig.OverSkupinyPrikazu();
  const TSYS_Result r = Work().Exec(QStringLiteral("SELECT banka, pobocka, ucet, dorucil, odpoc_zraz_dan, iban "
                                                   "FROM ksz.mzd_konfig_prikaz WHERE rok = :rok"),
                                    {{QStringLiteral("rok"), nRok}});
  const bool bRiadok = r.RowCount() > 0;
  // The numbers are positions in the select list above, so a column added or moved there shifts
  // them. Without a row for the year each text is empty, the bank is 0 and the bonus flag stays
  // false.
  const auto text = [&](int n) { return bRiadok ? r.AsString(0, n).trimmed() : QString(); };
  bOdpocZrazDan = text(4) == QLatin1String("A");
  THlavicka h;
  h.sNazov = QStringLiteral("Mzdy - ") + DateToStr(volby.dVystavenie);
  h.dSplatnosti = volby.dSplatnost;
  h.dVystavenia = volby.dVystavenie;
  h.sCisloUctu = text(2);
  h.nKodBanky = bRiadok ? int(r.AsInteger(0, 0)) : 0;
  h.sIBAN = text(5);
  h.sSidlo = text(1);
  h.sDorucitel = text(3);
  return h;
}

void TSLU_MzdPrikaz::Sekcie(TSLU_PrikazyZaznam& prikaz) {
  // Uloz and UlozOstatne write through this pointer, so it is set before any section starts. It
  // does not own the order, which must outlive the sections.
  pPrikaz = &prikaz;
  if (volby.bZrazky)
    Zrazky();
  // Runs after a section that was not chosen as well, so the bar moves on in the same steps
  // whatever was ticked.
  KoniecSekcie();
  if (volby.bVyplaty)
    Vyplaty();
  KoniecSekcie();
  if (volby.bZalohy)
    Zalohy();
  KoniecSekcie();
  if (volby.bOstatne)
    Ostatne();
}

// Masks are expanded for the due date and the payroll month of this run, so the same stored mask
// can give another symbol next month.
QString TSLU_MzdPrikaz::Maska(const QString& s) const { return ExpandMaska(volby.dSplatnost, volby.nMesiac, s); }

// Turns the configured code into the record number that a row stores; an empty code gives 0
// without a lookup.
int TSLU_MzdPrikaz::Konsym(int nRiadok) const {
  const QString& s = konfig.aData[nRiadok][K::stKonsym];
  return s.isEmpty() ? 0 : GetCisloSubjektu(s, nZlozkaKonsym);
}

void TSLU_MzdPrikaz::Uloz(const TSLU_RiadokPrikazu& r) const {
  if (!UlozRiadokPrikazu(*pPrikaz, r))
    throw EKolmar(QStringLiteral("Uloženie riadku príkazu nebolo úspešné !"));
}

void TSLU_MzdPrikaz::UlozOstatne(const TSLU_RiadokPrikazu& r) const { UlozRiadokPrikazu(*pPrikaz, r); }

// Columns are found by name, so the sections may order their select lists freely, but each must
// supply pracovnik and the columns of sStlpceZamestnanca. The amount is passed in because the
// sections have already read and tested it.
TSLU_RiadokPrikazu TSLU_MzdPrikaz::RiadokZamestnanca(const TSYS_Result& r, int i, const Currency& nSuma, int nKonsym,
                                                     const QString& sPopis, const QString& sDruh) const {
  const auto text = [&](const char* s) { return r.AsString(i, r.Column(QLatin1String(s))).trimmed(); };
  TSLU_RiadokPrikazu riadok;
  riadok.sNazovPrijemcu = volby.sNahrada.isEmpty() ? text("prac_nazov") : volby.sNahrada;
  riadok.sUcetPrijemcu = text("cislo_uctu");
  riadok.nKodBankyPrijemcu = int(r.AsInteger(i, r.Column(QStringLiteral("kod_banky"))));
  riadok.nSuma = nSuma;
  riadok.sVarsym = Maska(text("varsym"));
  riadok.nKonsym = nKonsym;
  const QString sSpecsym = text("specsym");
  // A specific symbol with a hyphen is left out of the row altogether: 12-34 gives an empty text,
  // while 1234 goes through Maska.
  riadok.sSpecsym = sSpecsym.contains(QLatin1Char('-')) ? QString() : Maska(sSpecsym);
  riadok.nPracovnik = int(r.AsInteger(i, r.Column(QStringLiteral("pracovnik"))));
  riadok.sPopis = sPopis;
  riadok.sDruh = sDruh;
  riadok.sIBANPrijemcu = text("iban");
  return riadok;
}

// The account code is put together from the deduction type's mark and the line's pc: mark X with
// pc 2 looks for account X2, and the row's kind becomes BX. Deductions are not added up, so an
// employee with three payable lines gets three rows.
void TSLU_MzdPrikaz::Zrazky() {
  const TSekcia sekcia(QStringLiteral("Položky zrážok ..."), QStringLiteral("Zrážky ..."));
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT zh.pracovnik, zp.dm, dms.nazov AS dm_nazov, zp.suma, zp.pc, zp.vynechat_z_prikazu, "
                     "tzs.nazov AS typ_nazov, tz.oznac, ") +
          sStlpceZamestnanca +
          QStringLiteral("FROM ksz.mzd_zrazky_polozka zp "
                         "JOIN ksz.mzd_zrazky_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu "
                         "JOIN ksz.subjekty hs ON hs.cislo_subjektu = zh.cislo_subjektu "
                         "LEFT JOIN ksz.subjekty ps ON ps.cislo_subjektu = zh.pracovnik "
                         "LEFT JOIN ksz.subjekty dms ON dms.cislo_subjektu = zp.dm "
                         "LEFT JOIN ksz.mzd_druh_mzdy dm ON dm.cislo_subjektu = zp.dm "
                         "LEFT JOIN ksz.mzd_typ_zrazky tz ON tz.cislo_subjektu = dm.typ_zraz "
                         "LEFT JOIN ksz.subjekty tzs ON tzs.cislo_subjektu = dm.typ_zraz ") +
          UcetZamestnanca(QStringLiteral("zh.pracovnik"),
                          QStringLiteral("rtrim(coalesce(tz.oznac, '')) || coalesce(zp.pc::text, '')")) +
          QStringLiteral("WHERE hs.rok = :rok AND zh.mesiac = :mesiac ORDER BY ps.refer, zh.cislo_subjektu, zp.riadok"),
      {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}, {QStringLiteral("mesiac"), volby.nMesiac}});
  const int nKonsym = Konsym(K::riPoistenie);
  for (int i = 0; i < r.RowCount(); ++i) {
    TSYS_Teplomer::Pozicia(Pozicia(i + 1, r.RowCount()));
    const Currency nSuma = r.AsCurrency(i, r.Column(QStringLiteral("suma")));
    // This test stands before the one for excluded deductions, so the warning below appears only
    // for a deduction that would otherwise have been paid. A deduction without an account under
    // its code is passed over with no message.
    if (nSuma <= Currency() || !r.AsBoolean(i, r.Column(QStringLiteral("je"))))
      continue;
    const auto text = [&](const char* s) { return r.AsString(i, r.Column(QLatin1String(s))).trimmed(); };
    if (text("vynechat_z_prikazu") == QLatin1String("A")) {
      SYS_Error->SetWarning(QStringLiteral("Zamestnanec ") + text("prac_refer") + QStringLiteral(" - ") +
                            text("prac_nazov") + QStringLiteral(", zrážka \"") + text("dm_nazov") +
                            QStringLiteral("\" na sumu ") + CurrToStrDot(nSuma, 2) +
                            QStringLiteral(" EUR nebude zahrnutá v prevodnom príkaze (vynechať = ANO) !"));
      continue;
    }
    Uloz(RiadokZamestnanca(r, i, nSuma, nKonsym, text("typ_nazov"), QStringLiteral("B") + text("oznac")));
  }
}

// The main employment is tested with EXISTS rather than joined, so several matching employments do
// not repeat the payment. The test also holds when nUtvar is 0: the unit is then free, but an
// employee with no main employment in that month is still left out. The bank's register row is
// joined only to sort the rows by bank.
void TSLU_MzdPrikaz::Vyplaty() {
  const TSekcia sekcia(QStringLiteral("Položky výplat ..."), QStringLiteral("Výplaty ..."));
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT v.pracovnik, v.ucet AS suma, ") + sStlpceZamestnanca + sVypocetMesiaca +
          UcetZamestnanca(QStringLiteral("v.pracovnik"), QStringLiteral("'M1'")) +
          QStringLiteral("LEFT JOIN ksz.subjekty bs ON bs.cislo_subjektu = u.kod_banky WHERE ") + sPodmienkaVypoctu +
          QStringLiteral("AND EXISTS (SELECT 1 FROM ksz.mzd_uvazok z JOIN ksz.subjekty zs ON zs.cislo_subjektu = "
                         "z.cislo_subjektu WHERE z.pracovnik = v.pracovnik AND z.mesiac = v.mesiac AND zs.rok = :rok "
                         "AND z.hlavna = 'A' AND (:utvar <= 0 OR z.utvar = :utvar)) "
                         "AND (:vypl <= 0 OR v.vypl_miesto = :vypl) ORDER BY bs.refer, ps.nazov, v.pracovnik"),
      {{QStringLiteral("rok"), SYS_Global->sRok.toInt()},
       {QStringLiteral("mesiac"), volby.nMesiac},
       {QStringLiteral("utvar"), volby.nUtvar},
       {QStringLiteral("vypl"), volby.nVyplMiesto}});
  const int nKonsym = Konsym(K::riOstatne);
  for (int i = 0; i < r.RowCount(); ++i) {
    TSYS_Teplomer::Pozicia(Pozicia(i + 1, r.RowCount()));
    const Currency nSuma = r.AsCurrency(i, r.Column(QStringLiteral("suma")));
    // An account record alone is not enough here: the account number or the IBAN must hold text.
    // The deductions and advances go by the flag je instead, which says only that a record exists.
    const bool bUcet = !r.AsString(i, r.Column(QStringLiteral("cislo_uctu"))).trimmed().isEmpty() ||
                       !r.AsString(i, r.Column(QStringLiteral("iban"))).trimmed().isEmpty();
    if (nSuma > Currency() && bUcet)
      Uloz(RiadokZamestnanca(r, i, nSuma, nKonsym, QStringLiteral("výplata"), QStringLiteral("BM")));
  }
}

// Both queries deliver pracovnik and suma from a subquery named x, so one account join and one
// writer, ZapisZalohy, serve them. The standing advances are filtered by neither year nor month,
// hence no parameters there; each matching pay line gives its own row, so an employee can have
// more than one.
void TSLU_MzdPrikaz::Zalohy() {
  const TSekcia sekcia(QStringLiteral("Položky záloh ..."), QStringLiteral("Zálohy ..."));
  const TSYS_Params params{{QStringLiteral("rok"), SYS_Global->sRok.toInt()}, {QStringLiteral("mesiac"), volby.nMesiac}};
  const QString sUcet = UcetZamestnanca(QStringLiteral("x.pracovnik"), QStringLiteral("'M1'"));
  // The month being processed pays the standing advances of the main contracts;
  // a month computed already pays what its computation advanced.
  if (volby.nMesiac == SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac).toInt())
    ZapisZalohy(Work().Exec(
        QStringLiteral("SELECT x.pracovnik, x.suma, ") + sStlpceZamestnanca +
            QStringLiteral("FROM (SELECT mh.pracovnik, mp.stala_zaloha AS suma, mp.riadok "
                           "FROM ksz.mzd_mzdove_udaje_polozka mp "
                           "JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.cislo_subjektu = mp.cislo_subjektu "
                           "WHERE mp.pocitat_mzdu = 'A' AND coalesce(mp.stala_zaloha, 0) <> 0 AND EXISTS ("
                           "SELECT 1 FROM ksz.mzd_zmluvy_hlavicka zh JOIN ksz.mzd_zmluvy_polozka zp ON "
                           "zp.cislo_subjektu = zh.cislo_subjektu WHERE zh.pracovnik = mh.pracovnik AND "
                           "zp.zmluva = mp.zmluva AND zp.hlavna = 'A')) x "
                           "LEFT JOIN ksz.subjekty ps ON ps.cislo_subjektu = x.pracovnik ") +
            sUcet + QStringLiteral("ORDER BY ps.refer, x.pracovnik, x.riadok")));
  else
    ZapisZalohy(Work().Exec(QStringLiteral("SELECT x.pracovnik, x.suma, ") + sStlpceZamestnanca +
                                QStringLiteral("FROM (SELECT v.pracovnik, v.zaloha AS suma ") + sVypocetMesiaca +
                                QStringLiteral("WHERE ") + sPodmienkaVypoctu +
                                QStringLiteral(") x LEFT JOIN ksz.subjekty ps ON ps.cislo_subjektu = x.pracovnik ") +
                                sUcet + QStringLiteral("ORDER BY ps.refer, x.pracovnik"),
                            params));
}

// The computed month's query returns zero advances too; they are dropped here, together with
// employees who have no M1 account.
void TSLU_MzdPrikaz::ZapisZalohy(const TSYS_Result& r) {
  const int nKonsym = Konsym(K::riOstatne);
  for (int i = 0; i < r.RowCount(); ++i) {
    TSYS_Teplomer::Pozicia(Pozicia(i + 1, r.RowCount()));
    const Currency nSuma = r.AsCurrency(i, r.Column(QStringLiteral("suma")));
    if (nSuma > Currency() && r.AsBoolean(i, r.Column(QStringLiteral("je"))))
      Uloz(RiadokZamestnanca(r, i, nSuma, nKonsym, QStringLiteral("záloha"), QStringLiteral("BM")));
  }
}

// The totals are read once and shared by the tax, social insurance and social fund rows, so these
// three rest on the same figures. The insurers' sections run their own grouped queries, and only
// when konfig found an insurer of that kind that can be paid.
void TSLU_MzdPrikaz::Ostatne() {
  SYS_Error->SetInfo(QStringLiteral("Položky sociálneho poistenia ..."));
  const TSYS_Teplomer teplomer(QStringLiteral("Ostatné ..."));
  TSYS_Teplomer::Pozicia(10);
  const TSumy s = CitajSumy();
  TSYS_Teplomer::Pozicia(25);
  SYS_Error->SetInfo(QStringLiteral("  daň preddavková a zrážková ..."));
  ZapisDane(s);
  TSYS_Teplomer::Pozicia(50);
  ZapisSocialne(s);
  TSYS_Teplomer::Pozicia(60);
  ZapisSocFond(s);
  TSYS_Teplomer::Pozicia(80);
  if (konfig.bDocP)
    ZapisDoplnkove();
  TSYS_Teplomer::Pozicia(100);
  if (konfig.bZdrP)
    ZapisZdravotne();
}

TSLU_MzdPrikaz::TSumy TSLU_MzdPrikaz::CitajSumy() const {
  const int nRok = SYS_Global->sRok.toInt();
  const TSYS_Params params{{QStringLiteral("rok"), nRok}, {QStringLiteral("mesiac"), volby.nMesiac}};
  TSumy s;
  // Each part has its own coalesce because in SQL a null plus a number is null: without it, a line
  // with only one of the two bases filled would drop out of the sum.
  s.F = Currency(Work()
                     .Exec(QStringLiteral("SELECT coalesce(sum(coalesce(z.zak_nah_1, 0) + coalesce(z.zak_nah_2, 0)), 0) "
                                          "FROM ksz.mzd_uvazok z JOIN ksz.subjekty zs ON zs.cislo_subjektu = "
                                          "z.cislo_subjektu WHERE zs.rok = :rok AND z.mesiac = :mesiac"),
                           params)
                     .AsCurrency(0, 0));
  // Pensioners' employer old-age contributions are left out when the year's
  // payroll does not pay them.
  const bool bBezDochodcov = GetMzdyVarS(QStringLiteral("STA_DOCHOD_NEPLAT")) == QLatin1String("A");
  // With :bez false the condition holds for every row. With :bez true only rows marked N count, so
  // a row where pobera_dochodok is null is left out like a pensioner's.
  s.Sp = Work()
             .Exec(QStringLiteral("SELECT coalesce(sum(v.fond_sta_pod), 0) ") + sVypocetMesiaca + QStringLiteral("WHERE ") +
                       sPodmienkaVypoctu + QStringLiteral("AND (NOT :bez OR v.pobera_dochodok = 'N')"),
                   {{QStringLiteral("rok"), nRok}, {QStringLiteral("mesiac"), volby.nMesiac},
                    {QStringLiteral("bez"), bBezDochodcov}})
             .AsCurrency(0, 0);
  // An aggregate without GROUP BY returns one row even when the month has no computed pay, so row
  // 0 can be read without a check and the sums are then zero.
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT coalesce(sum(v.dan), 0), coalesce(sum(v.zvldan), 0), coalesce(sum(v.bondan), 0), "
                     "coalesce(sum(coalesce(v.fond_nez_pod, 0) + coalesce(v.fond_nez, 0) + coalesce(v.fond_pfp_pod, 0) "
                     "+ coalesce(v.fond_pfp, 0)), 0), "
                     "coalesce(sum(coalesce(v.fond_nem, 0) + coalesce(v.fond_sta, 0) + coalesce(v.fond_inv, 0)), 0), "
                     "coalesce(sum(v.fond_nem_pod), 0), coalesce(sum(v.fond_inv_pod), 0), "
                     "coalesce(sum(v.fond_rez_pod), 0), coalesce(sum(v.fond_ura_pod), 0), "
                     "coalesce(sum(v.fond_gar_pod), 0) ") +
          sVypocetMesiaca + QStringLiteral("WHERE ") + sPodmienkaVypoctu,
      params);
  // The order has to match the ten sums of the query above, column for column: swapping two
  // entries would still compile and would pay one contribution as another.
  Currency* aSumy[] = {&s.D, &s.Z, &s.B, &s.U, &s.E, &s.Nn, &s.In, &s.Rz, &s.Ur, &s.G};
  for (int n = 0; n < int(std::size(aSumy)); ++n)
    *aSumy[n] = r.AsCurrency(0, n);
  // A wage type that is not configured is 0 and is skipped; when all four are 0, R keeps its
  // starting value of zero.
  for (int nDM : {konfig.nDMRocZuc, konfig.nDMPremia, konfig.nDMBonus, konfig.nDMUroky})
    if (nDM != 0)
      s.R += Work()
                 .Exec(QStringLiteral("SELECT coalesce(sum(zp.suma), 0) FROM ksz.mzd_zrazky_polozka zp "
                                      "JOIN ksz.mzd_zrazky_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu "
                                      "JOIN ksz.subjekty hs ON hs.cislo_subjektu = zh.cislo_subjektu "
                                      "WHERE hs.rok = :rok AND zh.mesiac = :mesiac AND zp.dm = :dm"),
                       {{QStringLiteral("rok"), nRok}, {QStringLiteral("mesiac"), volby.nMesiac},
                        {QStringLiteral("dm"), nDM}})
                 .AsCurrency(0, 0);
  return s;
}

// Meant for rows 3 to 6 of aData, which hold a payee; callers ask Kompletna first. The
// configuration stores the bank as a code, which is looked up to get its record number. No
// employee is set on such a row.
TSLU_RiadokPrikazu TSLU_MzdPrikaz::RiadokKonfiguracie(int nRiadok, const QString& sNazov, const Currency& nSuma,
                                                      const QString& sPopis, const QString& sDruh) const {
  const auto& a = konfig.aData[nRiadok];
  TSLU_RiadokPrikazu r;
  r.sNazovPrijemcu = sNazov;
  r.sUcetPrijemcu = a[K::stUcet];
  r.nKodBankyPrijemcu = a[K::stBanka].isEmpty() ? 0 : GetCisloSubjektu(a[K::stBanka], nZlozkaBank);
  r.nSuma = nSuma;
  r.sVarsym = Maska(a[K::stVarsym]);
  r.nKonsym = Konsym(nRiadok);
  r.sSpecsym = Maska(a[K::stSpecsym]);
  r.sPopis = sPopis;
  r.sDruh = sDruh;
  r.sIBANPrijemcu = a[K::stIBAN];
  return r;
}

// Take D 100, R 0, Z 20 and B 110. With both groups complete the advance tax row is max(100 - 110,
// 0) = 0. The withholding row is 20 - 10 = 10 when bOdpocZrazDan is set, as the unused 10 of the
// bonus is taken off it, and 20 when it is not.
void TSLU_MzdPrikaz::ZapisDane(const TSumy& s) {
  const QString sUrad = QStringLiteral("Daňový úrad"), sDruh = QStringLiteral("01");
  if (!konfig.Kompletna(K::riZrazkovaDan)) {
    // Without a complete withholding group one row to the advance tax payee covers both taxes. For
    // D 100, R 0, Z 20 and B 110 it is 10 when the bonus may reduce the withholding tax, else 0 +
    // 20 = 20. The first form has no floor, so a larger bonus gives a negative amount, for which
    // no row is written.
    const Currency T = bOdpocZrazDan ? s.D + s.R + s.Z - s.B : Max0(s.D + s.R - s.B) + s.Z;
    if (konfig.Kompletna(K::riDan) && s.D + s.Z + s.R != Currency())
      UlozOstatne(RiadokKonfiguracie(K::riDan, sUrad, T, QStringLiteral("daň"), sDruh));
    return;
  }
  const Currency P = s.D + s.R;
  if (konfig.Kompletna(K::riDan) && P != Currency())
    UlozOstatne(RiadokKonfiguracie(K::riDan, sUrad, Max0(P - s.B), QStringLiteral("daň preddavková"), sDruh));
  const Currency W = bOdpocZrazDan ? Max0(s.Z - Max0(s.B - P)) : Max0(s.Z);
  if (s.Z != Currency())
    UlozOstatne(RiadokKonfiguracie(K::riZrazkovaDan, sUrad, W, QStringLiteral("daň zrážková"), sDruh));
}

// E holds the employees' sickness, old-age and disability columns together and U both sides of two
// further funds, so adding Nn, Sp, In, Rz, G and Ur counts no column twice. Sp is already without
// pensioners when the year's payroll is set so.
void TSLU_MzdPrikaz::ZapisSocialne(const TSumy& s) {
  const Currency S = s.E + s.Nn + s.Sp + s.In + s.Rz + s.U + s.G + s.Ur;
  if (konfig.Kompletna(K::riSocialna) && S != Currency())
    UlozOstatne(RiadokKonfiguracie(K::riSocialna, QStringLiteral("Sociálna poisťovňa"), S,
                              QStringLiteral("sociálne poistenie"), QStringLiteral("03")));
}

// Multiplies before dividing and rounds once, at the end: a base of 101.00 at 0.5 percent gives
// 0.505, which becomes 0.51.
Currency TSLU_MzdPrikaz::SocFond(const Currency& nZaklad, const Currency& nSadzba) {
  return Currency::MultiplyDivide(nZaklad, nSadzba, Currency(100), 2, Currency::TRound::HalfUp);
}

// A zero allocation gives no progress message but is still handed on, and the row writer then
// writes nothing. The base F is printed in the row's text, so the amount can be checked against
// it.
void TSLU_MzdPrikaz::ZapisSocFond(const TSumy& s) {
  if (!konfig.Kompletna(K::riSocFond))
    return;
  const Currency nSuma = SocFond(s.F, konfig.nZrSocF);
  if (nSuma != Currency())
    SYS_Error->SetInfo(QStringLiteral("  tvorba soc. fondu ..."));
  UlozOstatne(RiadokKonfiguracie(K::riSocFond, QStringLiteral("Soc. fond"), nSuma,
                            QStringLiteral("tvorba soc. fondu (") + FormatCurr(QStringLiteral("0.00"), s.F) +
                                QStringLiteral(")"),
                            QStringLiteral("08")));
}

// The kind is the section's base plus the insurer's place in the result: base 70 gives 71, 72 and
// so on, base 10 gives 11, 12. The place counts all rows returned, so an insurer whose sum writes
// no row still uses up its number. Bank and constant symbol are already record numbers here and
// need no lookup.
void TSLU_MzdPrikaz::ZapisPoistovne(const TSYS_Result& r, const QString& sPopis, int nDruh) {
  for (int i = 0; i < r.RowCount(); ++i) {
    const auto text = [&](const char* s) { return r.AsString(i, r.Column(QLatin1String(s))).trimmed(); };
    TSLU_RiadokPrikazu riadok;
    riadok.sNazovPrijemcu = text("nazov");
    riadok.sUcetPrijemcu = text("ucet");
    riadok.nKodBankyPrijemcu = int(r.AsInteger(i, r.Column(QStringLiteral("banka"))));
    riadok.nSuma = r.AsCurrency(i, r.Column(QStringLiteral("suma")));
    riadok.sVarsym = Maska(text("varsym"));
    riadok.nKonsym = int(r.AsInteger(i, r.Column(QStringLiteral("konsym"))));
    riadok.sSpecsym = Maska(text("specsym"));
    riadok.sPopis = sPopis + text("refer");
    riadok.sDruh = QString::number(nDruh + i + 1);
    riadok.sIBANPrijemcu = text("iban");
    UlozOstatne(riadok);
  }
}

namespace {
// Per insurer of the computed pay (sStlpec), the sum sSuma of the month, with the
// insurer's payment data; only insurers with an account and a bank.
QString SumyPoistovni(const QString& sTabulka, const QString& sStlpec, const QString& sSuma, const QString& sHaving) {
  // Each literal has its own arg call, so %1 stands for the sum, then the table, then the HAVING
  // clause. Grouping by p.cislo_subjektu while selecting other columns of p works only as long as
  // it is that table's primary key.
  return QStringLiteral("SELECT p.cislo_subjektu, s.refer, s.nazov, p.ucet, p.banka, p.varsym, p.konsym, p.specsym, "
                        "p.iban, sum(%1) AS suma ")
             .arg(sSuma) +
         sVypocetMesiaca +
         QStringLiteral("JOIN ksz.%1 p ON p.cislo_subjektu = v.%2 JOIN ksz.subjekty s ON s.cislo_subjektu = "
                        "p.cislo_subjektu WHERE ")
             .arg(sTabulka, sStlpec) +
         sPodmienkaVypoctu +
         QStringLiteral("AND trim(coalesce(p.ucet, '')) <> '' AND coalesce(p.banka, 0) <> 0 "
                        "GROUP BY p.cislo_subjektu, s.refer, s.nazov %1 ORDER BY s.refer, p.cislo_subjektu")
             .arg(sHaving);
}
} // namespace

// The sum is repeated in HAVING because PostgreSQL does not accept the alias suma there. Insurers
// with a zero total drop out before the kinds are numbered.
void TSLU_MzdPrikaz::ZapisDoplnkove() {
  SYS_Error->SetInfo(QStringLiteral("  doplnkové poisťovne ..."));
  const QString sSuma = QStringLiteral("coalesce(v.fond_doc, 0) + coalesce(v.fond_doc_pod, 0)");
  ZapisPoistovne(Work().Exec(SumyPoistovni(QStringLiteral("mzd_ddp"), QStringLiteral("dochod_poist"), sSuma,
                                           QStringLiteral("HAVING sum(") + sSuma + QStringLiteral(") <> 0")),
                             {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}, {QStringLiteral("mesiac"), volby.nMesiac}}),
                 QStringLiteral("DP číslo: "), 70);
}

// An empty HAVING text leaves insurers with a zero total in the result, so they still count in the
// numbering of the kinds, unlike in ZapisDoplnkove.
void TSLU_MzdPrikaz::ZapisZdravotne() {
  SYS_Error->SetInfo(QStringLiteral("  zdravotné poisťovne ..."));
  ZapisPoistovne(Work().Exec(SumyPoistovni(QStringLiteral("mzd_zp"), QStringLiteral("zdr_poist"),
                                           QStringLiteral("coalesce(v.fond_zdr, 0) + coalesce(v.fond_zdr_pod, 0)"),
                                           QString()),
                             {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}, {QStringLiteral("mesiac"), volby.nMesiac}}),
                 QStringLiteral("ZP číslo: "), 10);
}
