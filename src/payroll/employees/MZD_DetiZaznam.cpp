/*
 * Keeps an employee's children with the header counts that depend on them, and works out the
 * monthly bonus amount. Saving and deleting a line both go through PrepocetHlavicky and then
 * SetMzVyp, so the counts and the request to compute the pay again go together. Before a line is
 * deleted, the tax-bonus records are searched for its number. Birth numbers are assembled from
 * three fields for a check that only warns.
 */
#include "payroll/employees/MZD_DetiZaznam.h"

#include "payroll/employees/MZD_ZakladneZaznam.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

#include <algorithm>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The codes are what is stored; "Z" is also what the birth number's month depends on.
const TSYS_ComboColumn& Pohlavia() {
  static const TSYS_ComboColumn volby{{{S("M"), S("Muž")}, {S("Z"), S("Žena")}}};
  return volby;
}

// "A" is also written out in the SQL of this file and in the count of PrepocetHlavicky, so a
// changed code has to be changed there too.
const TSYS_ComboColumn& Bonus() {
  static const TSYS_ComboColumn volby{{{S("A"), S("Ano")}, {S("N"), S("Nie")}}};
  return volby;
}

// The children of the record with the bonus claimed, by age on day :d: under six,
// six to fifteen, older.
const QString sVeky = QStringLiteral(
    "SELECT count(*) FILTER (WHERE dat_nar + interval '6 years' >= :d), "
    "count(*) FILTER (WHERE dat_nar + interval '6 years' < :d AND dat_nar + interval '15 years' >= :d), "
    "count(*) FILTER (WHERE dat_nar + interval '15 years' < :d) "
    "FROM ksz.mzd_deti_polozka WHERE cislo_subjektu = :cs AND bonus = 'A'");

} // namespace

TSYS_ZaznamPopis TMZD_DetiZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(S("ksz.mzd_deti_hlavicka"))
      .Odkaz(S("pracovnik"))
      .Pole(S("pracovnik_refer")).Popis(S("Osobné číslo"))
      .Pole(S("pracovnik_nazov")).Popis(S("Zamestnanec"))
      .Stlpec(S("pocet")).Popis(S("Počet detí")).Format(S("0"))
      .Stlpec(S("bonus")).Popis(S("Daňový bonus")).Format(S("0"))
      .Stlpec(S("sp_datum_od")).Popis(S("Stará sa o dieťa - od"))
      .Stlpec(S("sp_datum_do")).Popis(S("Stará sa o dieťa - do"))
      .Zoznam(S("pracovnik_refer"), S("Číslo"), 80)
      .Zoznam(S("pracovnik_nazov"), S("Pracovník"), 250)
      .Zoznam(S("pocet"), S("Počet detí"), 80)
      .Zoznam(S("bonus"), S("Daňový bonus"), 90)
      .Zoznam(S("sp_datum_od"), S("Stará sa o dieťa - od"), 130)
      .Zoznam(S("sp_datum_do"), S("Stará sa o dieťa - do"), 130)
      .Zoznam(S("cislo_subjektu"), {}, 60).Skryty();
}

TSYS_ZaznamPopis TMZD_DetiZaznam::PopisRiadkov() {
  // The required fields in the order they are checked.
  return TSYS_ZaznamPopis::Riadky(S("ksz.mzd_deti_polozka"))
      .Stlpec(S("meno")).Popis(S("Priezvisko a meno")).Povinny(S("Meno je povinný údaj !"), true)
      .Stlpec(S("pohlavie")).Popis(S("Pohlavie")).Povinny(S("Pohlavie je povinný údaj !"), true).Volby(Pohlavia())
      .Stlpec(S("dat_nar")).Popis(S("Dátum narodenia")).Povinny(S("Dátum narodenia je povinný údaj !"))
      .Stlpec(S("rc")).Popis(S("RČ")).Povinny(S("Rodné číslo je povinný údaj !"), true)
      .Stlpec(S("bonus")).Popis(S("Bonus")).Volby(Bonus())
      .Zoznam(S("riadok"), S("R."), 40)
      .Zoznam(S("meno"), S("Priezvisko a meno"), 220)
      .Zoznam(S("pohlavie"), S("Pohl."), 50)
      .Zoznam(S("dat_nar"), S("Dátum nar."), 80)
      .Zoznam(S("rc"), S("RČ"), 50)
      .Zoznam(S("bonus"), S("Bonus"), 50);
}

TMZD_DetiZaznam::TMZD_DetiZaznam() {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

// A girl born on 5 March 2015 with "1234" typed gives "155305" + "1234" = "1553051234".
QString TMZD_DetiZaznam::RodneCislo(const QDate& dNarodenie, const QString& sPohlavie, const QString& sKoniec) {
  return TMZD_ZakladneZaznam::Rodne1(dNarodenie, sPohlavie) + sKoniec.trimmed();
}

bool TMZD_DetiZaznam::ZobrazitCiastku(int nRok, int nMesiac) { return nRok < 2022 || (nRok == 2022 && nMesiac < 7); }

// Ages are taken on the first of the month, and a birthday on that very day still counts in the
// younger group: a child born on 1 May 2013 is under six for May 2019 and in the next group for
// June. At 20 per child, one child under six and two older ones give 60 in March 2019 and 40 + 2 *
// 20 = 80 in May 2019.
Currency TMZD_DetiZaznam::MesacnaCiastka(int nRok, int nMesiac, const Currency& nOdpDieta) {
  const TSYS_Result r =
      Hlavicka.Connection()->Exec(sVeky, {{S("d"), QDate(nRok, nMesiac, 1)}, {S("cs"), Pole("cislo_subjektu").AsInteger()}});
  const qint64 nDo6 = r.AsInteger(0, 0), nDo15 = r.AsInteger(0, 1), nStarsie = r.AsInteger(0, 2);
  // Both younger groups start at the basic rate, which stays where no branch below applies;
  // children over fifteen get it in every period.
  Currency nDo6Suma = nOdpDieta, nDo15Suma = nOdpDieta;
  // The later period must be tested first, since its months also meet the condition of the second
  // branch.
  if (nRok > 2021 || (nRok == 2021 && nMesiac >= 7)) {
    nDo6Suma = nOdpDieta + nOdpDieta;
    const Currency nNasobok = nRok >= 2022 ? Currency::FromRaw(18500) : Currency::FromRaw(17000);
    // The product is cut to three decimals and then rounded half up to two, so 42.957 gives 42.96.
    // The rounding is per child, before multiplying by the number of children.
    nDo15Suma = Currency::Multiply(nOdpDieta, nNasobok, 3, Currency::TRound::Down).RoundHalfUp(2);
  } else if (nRok > 2019 || (nRok == 2019 && nMesiac >= 4)) {
    nDo6Suma = nOdpDieta + nOdpDieta;
  }
  return nDo6Suma * Currency(nDo6) + nDo15Suma * Currency(nDo15) + nOdpDieta * Currency(nStarsie);
}

// Lines with bonus "A", "N" and "A" give pocet 3 and bonus 2. The counts are only set in the
// header's fields here; nothing is written to the database.
bool TMZD_DetiZaznam::PrepocetHlavicky() {
  try {
    int nPocet = 0, nBonus = 0;
    // The lines of a new record are not in the table yet during its save, so a query would count
    // none; the values about to be written are counted instead.
    if (sMode == QLatin1String("I") && Ukladanie()) {
      // A new record has the lines this save writes, no others.
      const QVariantList aBonus = UkladaneHodnoty(S("bonus"));
      nPocet = int(aBonus.size());
      nBonus = int(std::count_if(aBonus.cbegin(), aBonus.cend(), [](const QVariant& v) { return v.toString() == QLatin1String("A"); }));
    } else {
      // Asked on the record's own connection, so changes made earlier in its open transaction are
      // counted too.
      const TSYS_Result r = Hlavicka.Connection()->Exec(
          S("SELECT count(*), count(*) FILTER (WHERE bonus = 'A') FROM ksz.mzd_deti_polozka WHERE cislo_subjektu = :cs"),
          {{S("cs"), nCislo_subjektu}});
      nPocet = int(r.AsInteger(0, 0));
      nBonus = int(r.AsInteger(0, 1));
    }
    // The header may be merely browsed, as after a line's deletion, and has to be in edit state
    // before its fields are set.
    if (Hlavicka.State() == TDataSetState::Browse)
      Hlavicka.Edit();
    Pole("pocet").SetAsInteger(nPocet);
    Pole("bonus").SetAsInteger(nBonus);
    return true;
  } catch (...) {
    SYS_Error->SetFail(S("Chyba pri prepočte hlavičky !\r\rChybové hlásenie:\r") + ExceptionText(std::current_exception()));
    return false;
  }
}

bool TMZD_DetiZaznam::FBeforeUpdate() {
  // The counts come first; if they fail, the pay is not marked and the save is refused.
  return PrepocetHlavicky() && SetMzVyp(Pole("pracovnik").AsInteger(), false);
}

bool TMZD_DetiZaznam::FAfterDeletePolozka() {
  return PrepocetHlavicky() && SetMzVyp(Pole("pracovnik").AsInteger(), false);
}

bool TMZD_DetiZaznam::FAfterResetPolozka() {
  // A new line starts without the bonus, so it has to be claimed deliberately.
  PoleRiadku("bonus").SetAsString(S("N"));
  return true;
}

bool TMZD_DetiZaznam::FKontrolaPolozka() {
  const QString sRodne =
      RodneCislo(PoleRiadku("dat_nar").AsDate(), PoleRiadku("pohlavie").AsString(), PoleRiadku("rc").AsString());
  // A doubtful number only warns and the line is still accepted.
  if (!IsPlatneRodneCislo(sRodne))
    SYS_Error->SetWarning(S("Pravdepodobne nesprávne rodné číslo !"));
  return true;
}

bool TMZD_DetiZaznam::FBeforeDeletePolozkaInTrans() {
  try {
    // FOR UPDATE locks the bonus records found until the transaction ends. It stands in a subquery
    // because PostgreSQL does not allow it together with an aggregate.
    const qint64 nBonusy =
        Hlavicka.Connection()
            ->Value(S("SELECT count(*) FROM (SELECT 1 FROM ksz.mzd_danovy_bonus WHERE pracovnik = :p "
                      "AND riadok_deti = :r FOR UPDATE) b"),
                    {{S("p"), Pole("pracovnik").AsInteger()}, {S("r"), PoleRiadku("riadok").AsInteger()}})
            .toLongLong();
    // Only a line without any bonus record may go; a found record and a failed query both end in
    // false below.
    if (nBonusy == 0)
      return true;
    SYS_Error->SetFail(S("Na dieťa už bol vypočítaný daňový bonus, vymazanie nie je povolené !"));
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
  }
  return false;
}

KOLMAR_REGISTER_ZAZNAM(TMZD_DetiForm, TMZD_DetiZaznam);
