/*
 * Fills a test database with one firm's payroll and runs the payment order function on it. Most
 * helpers insert a register row through Zaznam, then store the number it returns as cislo_subjektu
 * in a payroll table through Vloz. An employee has to exist first, because accounts, deductions,
 * computed pay and advances refer to the number Zamestnanec returns. Spusti then opens the
 * overview, copies the choices into its dialog, runs the function and returns the lines Riadky
 * reads back. The overview in pPrehlad stays open after a run until the next one or the
 * destructor.
 */
#include "MzdPrikazClient.h"

#include "money/orders/FNC_MzdPrikazForm.h"
#include "money/orders/SLU_PrikazyPrehlad.h"
#include "money/orders/SLU_PrikazyZaznam.h"
#include "support/VlozRiadok.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Params.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {
// Register folders. nZlozkaBank and nZlozkaKonsym are only searched by code with GetCisloSubjektu,
// while Zaznam writes new rows into the others.
constexpr int nZlozkaBank = 10, nZlozkaKonsym = 6, nZlozkaZamestnancov = 902, nZlozkaDruhov = 908,
              nZlozkaTypov = 928, nZlozkaUctov = 929, nZlozkaUvazkov = 930, nZlozkaVypoctov = 931,
              nZlozkaZrazok = 934, nZlozkaMzdUdajov = 922, nZlozkaZmluv = 924;
} // namespace

// Leaves the firm ready for a May run seen from 10 June 2026. The year and the payroll month come
// first, then codes are turned into record numbers, and last come the rows that store those
// numbers. Employees and insurers are left to the tests.
TMzdPrikazClient::TMzdPrikazClient() {
  SYS_Global->SetCurDate(QDate(2026, 6, 10));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N')"));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2026, :m)"),
               {{QStringLiteral("m"), QStringLiteral("5")}});
  // Banks are stored by record number, so both codes are looked up before a row uses them. nBanka
  // is the bank of the firm's side, nBankaZam the one Ucet gives to every employee account.
  nBanka = GetCisloSubjektu(QStringLiteral("0900"), nZlozkaBank);
  nBankaZam = GetCisloSubjektu(QStringLiteral("1100"), nZlozkaBank);
  // A constant symbol is also stored as the record number of its code; Riadky joins the register
  // again to show the code itself.
  const auto konsym = [](const char* s) { return GetCisloSubjektu(QLatin1String(s), nZlozkaKonsym); };
  Vloz("mzd_konfig_prikaz", {{QStringLiteral("rok"), 2026},
                             {QStringLiteral("banka"), nBanka},
                             {QStringLiteral("pobocka"), QStringLiteral("Bratislava")},
                             {QStringLiteral("ucet"), QStringLiteral("7000123459")},
                             {QStringLiteral("dorucil"), QStringLiteral("Mzdová učtáreň")},
                             {QStringLiteral("zrsocf"), CurrVar(Currency(QStringLiteral("1.5")))},
                             {QStringLiteral("odpoc_zraz_dan"), QStringLiteral("N")},
                             {QStringLiteral("dan_ucet"), QStringLiteral("7000123467")},
                             {QStringLiteral("dan_bank"), nBanka},
                             {QStringLiteral("dan_varsym"), QStringLiteral("1700\\m26")},
                             {QStringLiteral("dan_konsym"), konsym("1148")},
                             {QStringLiteral("soc_ucet"), QStringLiteral("7000169")},
                             {QStringLiteral("soc_bank"), nBanka},
                             {QStringLiteral("soc_varsym"), QStringLiteral("12345")},
                             {QStringLiteral("soc_konsym"), konsym("3118")},
                             {QStringLiteral("zsfo_ucet"), QStringLiteral("27-5004")},
                             {QStringLiteral("zsfo_varsym"), QStringLiteral("\\R\\m")},
                             {QStringLiteral("zsfo_bank"), nBanka},
                             {QStringLiteral("zsfo_konsym"), konsym("0558")},
                             {QStringLiteral("danzvl_bank"), nBanka},
                             {QStringLiteral("danzvl_varsym"), QStringLiteral("2200\\m26")},
                             {QStringLiteral("danzvl_konsym"), konsym("1148")}});
  // Type P exists from the start because DruhZrazky takes nTypP for the mark P instead of
  // inserting a type.
  nTypP = Zaznam(nZlozkaTypov, QStringLiteral("1"), QStringLiteral("Pôžička"));
  Vloz("mzd_typ_zrazky", {{QStringLiteral("cislo_subjektu"), nTypP}, {QStringLiteral("oznac"), QStringLiteral("P")}});
}

// RETURNING hands back the number the database gave the new row. Payroll tables point to this row
// by cislo_subjektu, so Zaznam has to run before the matching Vloz. An empty sNazov falls back to
// the code: refer "U15" without a name is stored as both refer and nazov.
int TMzdPrikazClient::Zaznam(int nZlozka, const QString& sRefer, const QString& sNazov) {
  return s.owner
      .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, "
                            "zmenil) VALUES (:zlozka, 2026, :refer, :nazov, localtimestamp, localtimestamp, 0, 0) "
                            "RETURNING cislo_subjektu"),
             {{QStringLiteral("zlozka"), nZlozka},
              {QStringLiteral("refer"), sRefer},
              {QStringLiteral("nazov"), sNazov.isEmpty() ? sRefer : sNazov}})
      .toInt();
}

void TMzdPrikazClient::Vloz(const char* sTabulka, const TSYS_Params& hodnoty) {
  VlozRiadok(s.owner, QLatin1String(sTabulka), hodnoty);
}

// Column names go into the statement text and only the values are bound, so each name must be a
// real column. Values named ucet and banka give "ucet = :ucet, banka = :banka" in the order Items
// yields them. At least one value is needed, since SQL rejects a SET without an assignment.
// Columns that aren't named keep what the constructor or an earlier call wrote.
void TMzdPrikazClient::Konfig(const TSYS_Params& hodnoty) {
  QStringList a;
  for (const auto& [sMeno, v] : hodnoty.Items())
    a << sMeno + QStringLiteral(" = :") + sMeno;
  s.owner.Exec(QStringLiteral("UPDATE ksz.mzd_konfig_prikaz SET %1 WHERE rok = 2026").arg(a.join(QStringLiteral(", "))),
               hodnoty);
}

// The returned number is the nPracovnik that the account, deduction, pay and advance helpers
// expect.
int TMzdPrikazClient::Zamestnanec(const QString& sRefer, const QString& sNazov) {
  const int n = Zaznam(nZlozkaZamestnancov, sRefer, sNazov);
  Vloz("mzd_zakladne_udaje", {{QStringLiteral("cislo_subjektu"), n}, {QStringLiteral("mz_vyp"), QStringLiteral("A")}});
  return n;
}

// Puts the account under the employee's single account header, creating that header when needed.
// sVarsym may hold a month mark: the upgrade test stores \m2026 and expects 052026 on the order
// for May.
void TMzdPrikazClient::Ucet(int nPracovnik, const QString& sKod, const QString& sCislo, const QString& sVarsym,
                            const QString& sSpecsym, const QString& sIBAN) {
  // An employee without a header yields no value, which toInt turns into 0, so 0 stands for "none
  // yet".
  int nHlavicka = s.owner
                      .Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.mzd_ucty_hlavicka WHERE pracovnik = :p"),
                             {{QStringLiteral("p"), nPracovnik}})
                      .toInt();
  if (nHlavicka == 0) {
    nHlavicka = Zaznam(nZlozkaUctov, QStringLiteral("U%1").arg(nPracovnik));
    Vloz("mzd_ucty_hlavicka", {{QStringLiteral("cislo_subjektu"), nHlavicka}, {QStringLiteral("pracovnik"), nPracovnik}});
  }
  Vloz("mzd_ucty_polozka", {{QStringLiteral("cislo_subjektu"), nHlavicka},
                            {QStringLiteral("riadok"), 1},
                            {QStringLiteral("kod"), sKod},
                            {QStringLiteral("cislo_uctu"), sCislo},
                            {QStringLiteral("kod_banky"), nBankaZam},
                            {QStringLiteral("varsym"), sVarsym},
                            {QStringLiteral("specsym"), sSpecsym},
                            {QStringLiteral("iban"), sIBAN}});
}

// Returns the number to pass to Zrazka as nDM. The type has to be settled before the wage type's
// own row, which stores it in typ_zraz.
int TMzdPrikazClient::DruhZrazky(const QString& sRefer, const QString& sNazov, const QString& sOznac,
                                 const QString& sTyp) {
  // Stays 0 for an empty sOznac, and that 0 is what typ_zraz then holds.
  int nTyp = 0;
  if (sOznac == QLatin1String("P"))
    nTyp = nTypP;
  else if (!sOznac.isEmpty()) {
    // Each call with a mark other than P inserts a type of its own, so two wage types made with
    // the same mark point to two different type rows.
    nTyp = Zaznam(nZlozkaTypov, sOznac, sTyp);
    Vloz("mzd_typ_zrazky", {{QStringLiteral("cislo_subjektu"), nTyp}, {QStringLiteral("oznac"), sOznac}});
  }
  const int n = Zaznam(nZlozkaDruhov, sRefer, sNazov);
  Vloz("mzd_druh_mzdy", {{QStringLiteral("cislo_subjektu"), n},
                         {QStringLiteral("typ"), QStringLiteral("Z")},
                         {QStringLiteral("typ_zraz"), nTyp}});
  return n;
}

// Each call makes a separate deduction record with its own header and one line, so several
// deductions of one employee are several records. sSuma is decimal text such as "50.25", which
// Currency parses without a detour through a double.
void TMzdPrikazClient::Zrazka(int nPracovnik, int nMesiac, int nDM, const char* sSuma, int nPc, const char* sVynechat) {
  const int n = Zaznam(nZlozkaZrazok, QStringLiteral("Z%1").arg(nPracovnik));
  Vloz("mzd_zrazky_hlavicka", {{QStringLiteral("cislo_subjektu"), n},
                               {QStringLiteral("pracovnik"), nPracovnik},
                               {QStringLiteral("mesiac"), nMesiac},
                               {QStringLiteral("stale"), QStringLiteral("A")}});
  // nPc 0 is stored as NULL, not as the number zero.
  Vloz("mzd_zrazky_polozka", {{QStringLiteral("cislo_subjektu"), n},
                              {QStringLiteral("riadok"), 1},
                              {QStringLiteral("dm"), nDM},
                              {QStringLiteral("suma"), CurrVar(Currency(QString::fromLatin1(sSuma)))},
                              {QStringLiteral("pc"), nPc ? QVariant(nPc) : QVariant()},
                              {QStringLiteral("vynechat_z_prikazu"), QLatin1String(sVynechat)}});
}

// Adds the keys to a copy, so the caller's hodnoty stay unchanged and need to name only the
// amounts. With month 5 and ucet 812.34, one mzd_vypocet row gets the two values, the employee and
// a new record number, and one mzd_uvazok row follows for the same month.
void TMzdPrikazClient::Vypocet(int nPracovnik, int nMesiac, const TSYS_Params& hodnoty, int nUtvar) {
  TSYS_Params p = hodnoty;
  p.Set(QStringLiteral("cislo_subjektu"), Zaznam(nZlozkaVypoctov, QStringLiteral("V%1").arg(nPracovnik)));
  p.Set(QStringLiteral("pracovnik"), nPracovnik);
  p.Set(QStringLiteral("mesiac"), nMesiac);
  Vloz("mzd_vypocet", p);
  // The main contract's row is written here already, so a direct call of Uvazok is for a further
  // row or for one without computed pay.
  Uvazok(nPracovnik, nMesiac, "A", nUtvar);
}

// Each call inserts a new record, always for contract 1; sHlavna is stored as given, "A" marking
// the main one.
void TMzdPrikazClient::Uvazok(int nPracovnik, int nMesiac, const char* sHlavna, int nUtvar, const char* sZakNah1) {
  Vloz("mzd_uvazok", {{QStringLiteral("cislo_subjektu"), Zaznam(nZlozkaUvazkov, QStringLiteral("W%1").arg(nPracovnik))},
                      {QStringLiteral("pracovnik"), nPracovnik},
                      {QStringLiteral("mesiac"), nMesiac},
                      {QStringLiteral("zmluva"), 1},
                      {QStringLiteral("hlavna"), QLatin1String(sHlavna)},
                      {QStringLiteral("utvar"), nUtvar},
                      {QStringLiteral("zak_nah_1"), CurrVar(Currency(QString::fromLatin1(sZakNah1)))}});
}

// Writes two records, the contract and the wage data. They have different record numbers and
// belong together through the same pracovnik and zmluva 1, so a change of the contract number has
// to be made in both lines.
void TMzdPrikazClient::StalaZaloha(int nPracovnik, const char* sSuma, bool bHlavna) {
  const int nZmluvy = Zaznam(nZlozkaZmluv, QStringLiteral("C%1").arg(nPracovnik));
  Vloz("mzd_zmluvy_hlavicka", {{QStringLiteral("cislo_subjektu"), nZmluvy}, {QStringLiteral("pracovnik"), nPracovnik}});
  Vloz("mzd_zmluvy_polozka", {{QStringLiteral("cislo_subjektu"), nZmluvy},
                              {QStringLiteral("riadok"), 1},
                              {QStringLiteral("zmluva"), 1},
                              {QStringLiteral("hlavna"), bHlavna ? QStringLiteral("A") : QStringLiteral("N")}});
  const int nUdaje = Zaznam(nZlozkaMzdUdajov, QStringLiteral("M%1").arg(nPracovnik));
  Vloz("mzd_mzdove_udaje_hlavicka", {{QStringLiteral("cislo_subjektu"), nUdaje}, {QStringLiteral("pracovnik"), nPracovnik}});
  Vloz("mzd_mzdove_udaje_polozka", {{QStringLiteral("cislo_subjektu"), nUdaje},
                                    {QStringLiteral("riadok"), 1},
                                    {QStringLiteral("zmluva"), 1},
                                    {QStringLiteral("pocitat_mzdu"), QStringLiteral("A")},
                                    {QStringLiteral("stala_zaloha"), CurrVar(Currency(QString::fromLatin1(sSuma)))}});
}

// The table name also picks the folder: mzd_zp goes to 918 and every other name to 921. The
// parameter nBanka hides the member of the same name, so the account gets the bank the caller
// passes.
int TMzdPrikazClient::Poistovna(const char* sTabulka, const QString& sRefer, const QString& sUcet, int nBanka,
                                const QString& sIBAN) {
  const int n = Zaznam(QLatin1String(sTabulka) == QLatin1String("mzd_zp") ? 918 : 921, sRefer,
                       QStringLiteral("Poisťovňa ") + sRefer);
  Vloz(sTabulka, {{QStringLiteral("cislo_subjektu"), n},
                  {QStringLiteral("ucet"), sUcet},
                  {QStringLiteral("banka"), nBanka},
                  {QStringLiteral("iban"), sIBAN},
                  {QStringLiteral("varsym"), QStringLiteral("\\R\\m")},
                  {QStringLiteral("konsym"), GetCisloSubjektu(QStringLiteral("3558"), nZlozkaKonsym)}});
  return n;
}

// Everything but the advances is switched on; bZalohy, the replacement text and the workplace and
// department filters keep the defaults of TVolby. Tests change the copy they get before passing it
// to Spusti.
TSLU_MzdPrikaz::TVolby TMzdPrikazClient::Volby(int nMesiac) const {
  TSLU_MzdPrikaz::TVolby v;
  v.nMesiac = nMesiac;
  v.bZrazky = v.bVyplaty = v.bOstatne = true;
  v.dSplatnost = QDate(2026, 6, 11);
  v.dVystavenie = QDate(2026, 6, 10);
  return v;
}

// Sets every choice on the dialog itself, so the run takes the same way as a user's. A single "-"
// means that the overview or its dialog couldn't be opened; a real line contains separators, so
// the two can't be confused.
QStringList TMzdPrikazClient::Spusti(const TSLU_MzdPrikaz::TVolby& v) {
  FreeFunkcia(pPrehlad);
  if (!CreateFunkcia(TSLU_PrikazyZaznam::nTrieda, TSLU_PrikazyPrehlad::nFunkciaMzdPrikaz, pPrehlad,
                     TSLU_PrikazyZaznam::nZlozkaMzdy) ||
      !pPrehlad->frmParam->FInit({}))
    return {QStringLiteral("-")};
  TFNC_MzdPrikazForm& f = Dialog();
  // The list counts from 0 and months from 1, so May, 5, is index 4.
  f.cmbMesiac->setCurrentIndex(v.nMesiac - 1);
  f.chkZrazky->setChecked(v.bZrazky);
  f.chkVyplaty->setChecked(v.bVyplaty);
  f.chkZaloha->setChecked(v.bZalohy);
  f.chkOstatne->setChecked(v.bOstatne);
  f.tblParams.FieldByName(QStringLiteral("D_SPLATNOSTI")).SetAsDate(v.dSplatnost);
  f.tblParams.FieldByName(QStringLiteral("D_VYSTAVENIA")).SetAsDate(v.dVystavenie);
  f.chkNahrada->setChecked(!v.sNahrada.isEmpty());
  if (!v.sNahrada.isEmpty())
    f.edtNahrada->setText(v.sNahrada);
  SetOdkaz(f.tblParams, QStringLiteral("VYPL"), v.nVyplMiesto);
  SetOdkaz(f.tblParams, QStringLiteral("UTV"), v.nUtvar);
  // Messages and errors from opening and filling the dialog are dropped here, so what a test finds
  // afterwards comes from the run.
  s.prompter.aMessages.clear();
  SYS_Error->Reset();
  SYS_Error->ResetRun();
  // Riadky reads the newest order whether or not this run made one, so after a refused run it can
  // return an earlier order's lines; bUspech tells the cases apart.
  bUspech = pPrehlad->FOstatne();
  return Riadky();
}

// Needs an overview opened by Spusti. The cast to a reference throws std::bad_cast if the dialog
// is of another class, and the reference is good only until the next Spusti replaces the overview.
TFNC_MzdPrikazForm& TMzdPrikazClient::Dialog() { return dynamic_cast<TFNC_MzdPrikazForm&>(*pPrehlad->frmParam); }

// concat_ws skips NULL, which would shift the later fields, so missing texts are turned into empty
// strings first. A line without a specific symbol thus reads "...|052026|0138||E1|..." with its
// place kept. An order without lines, or no order at all, gives an empty list.
QStringList TMzdPrikazClient::Riadky() {
  return s.owner
      .Value(QStringLiteral(
          "SELECT coalesce(string_agg(concat_ws('|', coalesce(p.nazov_prijemcu, ''), coalesce(p.ucet_prijemcu, ''), "
          "coalesce(b.refer, ''), p.suma_r::numeric(19,2), coalesce(p.varsym, ''), coalesce(k.refer, ''), "
          "coalesce(p.specsym, ''), coalesce(z.refer, ''), coalesce(p.popis, ''), coalesce(p.druh, '')), '\n' "
          "ORDER BY p.riadok), '') FROM ksz.prikazy_polozka p "
          "LEFT JOIN ksz.subjekty b ON b.cislo_subjektu = p.kod_banky_prijemcu "
          "LEFT JOIN ksz.subjekty k ON k.cislo_subjektu = p.konsym "
          "LEFT JOIN ksz.subjekty z ON z.cislo_subjektu = p.pracovnik "
          "WHERE p.cislo_subjektu = (SELECT max(cislo_subjektu) FROM ksz.prikazy_hlavicka)"))
      .toString()
      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The body runs before the members are destroyed, so the overview is released while session s
// still exists.
TMzdPrikazClient::~TMzdPrikazClient() { FreeFunkcia(pPrehlad); }
