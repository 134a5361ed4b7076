#include "accounting/posting/UCT_JUDruhyPVZaznam.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// sText trimmed, left-padded with "0" to two characters.
QString DveCislice(const QString& sText) { return sText.trimmed().rightJustified(2, QLatin1Char('0')); }

} // namespace

TSYS_ZaznamPopis TUCT_JUDruhyPVZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(S("ksz.ju_druhpv"));
  p.Pole(S("refer")).Popis(S("Číslo"))
      .Pole(S("nazov")).Popis(S("Názov"))
      .Stlpec(S("dph")).Popis(S("Druh DPH")).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DruhPV))
      .Stlpec(S("danzakl")).Popis(S("Ovplyvňuje daň"))
      .Stlpec(S("riadvyk")).Popis(S("Riadok výkazu"))
      .Stlpec(S("paragraf")).Popis(S("Paragraf"))
      .Stlpec(S("typ")).Popis(S("Typ"))
      .Stlpec(S("platnost_od")).Popis(S("Platnosť od"))
      .Stlpec(S("platnost_do")).Popis(S("Platnosť do"))
      .Stlpec(S("dp_typ")).Popis(S("Typ P/V")).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::TypDPPV));
  return p.Zoznam(S("refer"), S("Číslo"), 60)
      .Zoznam(S("nazov"), S("Text položky"), 250)
      .Zoznam(S("dph"), S("Druh DPH"), 80)
      .Zoznam(S("danzakl"), S("Ovp. daň"), 60)
      .Zoznam(S("riadvyk"), S("Riad. výkazu"), 80)
      .Zoznam(S("paragraf"), S("Paragraf"), 60)
      .Zoznam(S("platnost_od"), S("Platnosť od"), 80)
      .Zoznam(S("platnost_do"), S("Platnosť do"), 80)
      .Zoznam(S("dp_typ"), S("Typ P/V"), 110);
}

TUCT_JUDruhyPVZaznam::TUCT_JUDruhyPVZaznam() {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
}

bool TUCT_JUDruhyPVZaznam::FAfterReset() {
  Pole("riadvyk").SetAsString(S("00"));
  Pole("dph").SetAsString(S("X"));
  Pole("danzakl").SetAsString(S("A"));
  Pole("platnost_od").SetAsInteger(SYS_Global->sRok.toInt());
  Pole("platnost_do").SetAsInteger(0);
  Pole("typ").SetAsString(nCislo_zlozky == nZlozkaPrijmov ? S("P") : S("V"));
  return true;
}

bool TUCT_JUDruhyPVZaznam::FKontrola() {
  const auto prazdne = [this](const char* s) { return Pole(s).AsString().trimmed().isEmpty(); };
  bool bOk = true;
  if (prazdne("refer"))
    bOk = Odmietni(S("Číslo je povinný údaj !"), S("refer"));
  else if (prazdne("nazov"))
    bOk = Odmietni(S("Názov je povinný údaj !"), S("nazov"));
  else if (prazdne("dph"))
    bOk = Odmietni(S("Treba uviesť, či daný druh príjmov alebo výdavkov slúži na účtovanie DPH !"), S("dph"));
  // The line is stored with two digits whatever the checks before it found.
  Pole("riadvyk").SetAsString(DveCislice(Pole("riadvyk").AsString()));
  return bOk && KontrolaRiadku() && KontrolaParagrafu();
}

bool TUCT_JUDruhyPVZaznam::KontrolaRiadku() {
  bool bCislo = false;
  const int n = Pole("riadvyk").AsString().toInt(&bCislo);
  if (!bCislo)
    return Odmietni(S("Nepovolený formát riadku výkazu ÚČ FO 1-01 !"), S("riadvyk"));
  if (n == 0)
    return true;
  if (nCislo_zlozky == nZlozkaPrijmov && (n < 1 || n > 3))
    return Odmietni(S("Treba uviesť číslo riadku medzi 01 a 03 vo výkaze ÚČ FO 1-01 !"), S("riadvyk"));
  if (nCislo_zlozky != nZlozkaPrijmov && (n < 5 || n > 10))
    return Odmietni(S("Treba uviesť číslo riadku medzi 05 a 10 vo výkaze ÚČ FO 1-01 !"), S("riadvyk"));
  return true;
}

// A section that is no number is out of the range too.
bool TUCT_JUDruhyPVZaznam::KontrolaParagrafu() {
  if (Pole("danzakl").AsString() != QLatin1String("A"))
    return true;
  const QString sParagraf = Pole("paragraf").AsString().trimmed();
  if (sParagraf.isEmpty())
    return Odmietni(S("Treba uviesť číslo paragrafu pre výpočet dane !"), S("paragraf"));
  bool bCislo = false;
  const int n = sParagraf.toInt(&bCislo);
  if (!bCislo || n < 6 || n > 8)
    return Odmietni(S("Treba uviesť číslo paragrafu v intervale 06-08 !"), S("paragraf"));
  Pole("paragraf").SetAsString(DveCislice(sParagraf));
  return true;
}

bool TUCT_JUDruhyPVZaznam::FBeforeUpdate() {
  try {
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    // Two saves of one code count one after the other.
    c.AdvisoryLock(TLockKind::YearJob, nTrieda * 10000);
    const TSYS_Result r = c.Exec(
        S("SELECT count(*) FROM ksz.ju_druhpv d JOIN ksz.subjekty s USING (cislo_subjektu) "
          "WHERE lower(rtrim(s.refer)) = lower(rtrim(:refer)) AND d.typ = :typ AND coalesce(d.platnost_od, 0) = :od "
          "AND coalesce(d.platnost_do, 0) = :do AND d.cislo_subjektu <> :kind"),
        {{S("refer"), Pole("refer").AsString()},
         {S("kind"), nCislo_subjektu},
         {S("typ"), Pole("typ").AsString()},
         {S("od"), Pole("platnost_od").AsInteger()},
         {S("do"), Pole("platnost_do").AsInteger()}});
    if (r.AsInteger(0, 0) > 0) {
      SYS_Error->SetFail(S("Druh príjmu alebo výdavku pre uvedené obdobie už existuje!"));
      return false;
    }
    return true;
  } catch (...) {
    SYS_Error->SetFail(S("Chyba pri kontrole jednoznačnosti, chybové hlásenie: \r\r") +
                       ExceptionText(std::current_exception()));
    return false;
  }
}
