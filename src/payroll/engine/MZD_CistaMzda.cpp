/*
 * Turns the month's totals into the amount paid out, working on the shared state of TMZD_Vypocet
 * and keeping none of its own. PredZrazkami has to run before Zrazky, because the deductions are
 * compared with the mnPlat it leaves. Zrazky then saves a changed insurance scope, logs ending
 * contracts and splits the pay, in that order. Most problems only add a line to the log; a failed
 * save or an unreadable payment code throws EKolmar.
 */
#include "payroll/engine/MZD_CistaMzda.h"

#include "payroll/employees/MZD_PridruzenyZaznam.h"
#include "payroll/engine/MZD_Vypocet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/records/SYS_Zaznam.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

} // namespace

void TMZD_CistaMzda::PredZrazkami() {
  v.mnPlat = v.mnSpolu - v.mnDan - v.mnZvldan;
  v.mnZaloha = v.ZmluvaSuma("stala_zaloha");
  v.mnPlat -= v.mnZaloha;
  const Currency nFondy =
      v.mnFond_Zdr + v.mnFond_Nem + v.mnFond_Sta + v.mnFond_Inv + v.mnFond_Nez + v.mnFond_Pfp + v.mnFond_Doc;
  // The test comes before the contributions are taken off, but they are taken off in full anyway.
  // With 100 left and contributions of 134, 134 is logged and mnPlat becomes -34, which Vyplata
  // turns into an overpayment of 34.
  if (v.mnPlat - nFondy < Currency())
    v.ZapisChybu(S("Fondy"), S("preplatok"), nFondy, {}, v.mnPracovnik);
  if (!v.bMaPrijmy && !v.bMaDNP)
    v.ZapisChybu(S("Mzdy"), S("nie je nahratá ani DNP ani hrubá mzda"), {}, {}, v.mnPracovnik);
  v.mnPlat -= nFondy;
}

void TMZD_CistaMzda::Zrazky(const QList<TMZD_DanZamestnanca::TZrazka>& aZrazky, TSYS_Zaznam& uvazok) {
  for (const TMZD_DanZamestnanca::TZrazka& z : aZrazky)
    Zrazka(z);
  RozsahHlavnej(uvazok);
  DobaUrcita();
  Vyplata();
  // Has to follow Vyplata, which sets three of these amounts. The five codes set bPridaj even when
  // every amount is zero.
  v.bPridaj = v.mnSpolu != Currency() || v.mnZaloha != Currency() || v.mnZaloha_p != Currency() ||
              v.mnPreplat != Currency() || v.mnUcet != Currency() || v.mnPlat != Currency() ||
              QStringList{S("001"), S("002"), S("003"), S("004"), S("005")}.contains(v.msDruh_ppv);
}

void TMZD_CistaMzda::Zrazka(const TMZD_DanZamestnanca::TZrazka& z) {
  const QString sUzVykonana = S("zrážka sa už nevykoná, treba vymazať z pravidelných zrážok");
  // A standing deduction made as many times as it was to be is no longer made.
  if (z.Skoncena()) {
    v.ZapisChybu(z.sNazov, sUzVykonana, {}, z.nSuma, v.mnPracovnik);
    return;
  }
  // Logged only: the whole amount still goes to ZrazkaDoSkupiny below.
  if (v.mnPlat < z.nSuma)
    v.ZapisChybu(z.sNazov, S("preplatok"), z.nSuma, {}, v.mnPracovnik);
  if (z.bVynechat)
    v.ZapisChybu(z.sNazov, S("zrážka nebude zahrnutá do prevodného príkazu miezd (vynechať = ANO)"), z.nSuma, {},
                 v.mnPracovnik);
  // A negative nVykonat logs neither of these messages.
  if (z.nVykonat == 1)
    v.ZapisChybu(z.sNazov, S("posledná zrážka, zrážku treba vymazať z pravidelných zrážok"), z.nSuma, {},
                 v.mnPracovnik);
  else if (z.nVykonat >= 0 && z.nVykonat < 1)
    v.ZapisChybu(z.sNazov, sUzVykonana, z.nSuma, {}, v.mnPracovnik);
  v.ZrazkaDoSkupiny(z.nSuma, z.sDM);
  // Insurance paid by deduction: the fund's place in the scope.
  const QStringList aPoistne{S("494"), S("495"), S("496"), S("497")};
  // The position in the list is the position in the scope: "496" has index 2 and sets the third
  // character to '2'. Other wage types give -1 and change nothing, and neither does a scope too
  // short to have that character.
  const int nZnak = int(aPoistne.indexOf(z.sDM));
  if (nZnak >= 0 && v.msRozsahSP.size() > nZnak)
    v.msRozsahSP[nZnak] = u'2';
}

void TMZD_CistaMzda::RozsahHlavnej(TSYS_Zaznam& uvazok) {
  // Nothing is saved without a main contract's result or when the deductions left the scope as it
  // was.
  if (v.nHlavnyZaznam == 0 || v.sHlavnyRozsahSP == v.msRozsahSP)
    return;
  const QString sChyba = S("Chyba pri uložení záznamu do triedy miezd podľa úväzkov (rozsahSP) !");
  if (!uvazok.FRetrieve(v.nHlavnyZaznam))
    throw EKolmar(sChyba);
  uvazok.Hlavicka.Edit();
  uvazok.Pole("rozsahsp").SetAsString(v.msRozsahSP);
  TMZD_PridruzenyZaznam::UlozZKodu(uvazok, sChyba, v.sRok);
  // Remembers the saved scope, so that the comparison above holds again.
  v.sHlavnyRozsahSP = v.msRozsahSP;
}

void TMZD_CistaMzda::DobaUrcita() {
  // From the main contract's row of the list to its end, as the list is ordered.
  for (int i = v.nSelM; i < v.QSelM.RowCount(); ++i) {
    const int nStlpec = v.QSelM.Column(S("doba_do"));
    const QDate dDo = v.QSelM.AsDate(i, nStlpec);
    // A contract without a valid end date is passed over, and so is one ending exactly on dDatumZ.
    if (dDo.isValid() && dDo < v.dDatumZ)
      v.ZapisChybu(S("Zmluva ") + v.QSelM.AsString(i, v.QSelM.Column(S("zmluva"))).trimmed(),
                   S("doba určitá do ") + dDo.toString(S("dd.MM.yyyy")), {}, {}, v.mnPracovnik);
  }
}

void TMZD_CistaMzda::Vyplata() {
  // An overpayment returns before the payment code is read, so a code that is not a number throws
  // only when the pay is zero or more.
  if (v.mnPlat < Currency()) {
    v.mnPreplat = -v.mnPlat;
    v.mnPlat = {};
    v.mnUcet = {};
    return;
  }
  const QString sKod = v.Zmluva("sposob_vypl_refer");
  bool bCislo = false;
  const int nKod = sKod.toInt(&bCislo);
  if (!bCislo)
    throw EKolmar(S("\"%1\" nie je platné celé číslo").arg(sKod));
  v.mnPreplat = {};
  v.mnUcet = {};
  // Code 2 moves the whole pay to mnUcet; any other number leaves it in mnPlat.
  if (nKod == 2) {
    v.mnUcet = v.mnPlat;
    v.mnPlat = {};
  }
}
