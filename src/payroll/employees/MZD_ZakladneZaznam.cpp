/*
 * Describes, checks and saves an employee, and gives a new one the starting records of the other
 * payroll classes. On a save FKontrola joins the two halves of the birth number and tests the
 * required fields, while FBeforeUpdate creates the associated records for an insert and marks the
 * pay as not computed. The table of associated records, the columns of the existence query and the
 * vector of record objects are tied together by position, so a change to one has to be carried
 * into the others. Failures are reported through SYS_Error and a false result.
 */
#include "payroll/employees/MZD_ZakladneZaznam.h"

#include "payroll/employees/MZD_PridruzenyZaznam.h"
#include "payroll/employees/MZD_VyradeniePracovnikov.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The codes "Z" and "M" are compared literally in Rodne1 and in the marital status filter of
// PopisTriedy, so they cannot be changed here alone.
const TSYS_ComboColumn& Pohlavia() {
  static const TSYS_ComboColumn volby{{{S("Z"), S("Žena")}, {S("M"), S("Muž")}}};
  return volby;
}

// A record every employee has of class nTrieda: the fields it starts with besides
// pracovnik (bMesiac: mesiac the payroll month) and the message when it cannot be
// saved. nHladanie is the flag of the existence query that stands for it.
struct TPridruzeny {
  int nTrieda;
  QList<QPair<const char*, QVariant>> aPolia;
  bool bMesiac;
  // Zero-based column in the single row sHladanie returns; a test inserted in the middle of that
  // query shifts the numbers of those after it.
  int nHladanie;
  const char* sChyba;
};

// In the order they are created; the two deductions' records are looked for once.
const QList<TPridruzeny>& Pridruzene() {
  // Built on the first call and then kept. VytvorPridruzene uses a row's position here as the
  // index into aPridruzene too.
  static const QList<TPridruzeny> a = {
      {924, {{"neukoncene", 0}, {"hlavna", 0}}, false, 0,
       "Chyba pri uložení záznamu do triedy pracovných zaradení !"},
      {922, {{"pobera_dochodok", S("N")}, {"narok_dochodok", S("N")}}, false, 1,
       "Chyba pri uložení záznamu do triedy mzdových údajov !"},
      {904, {{"pocet", 0}, {"bonus", 0}}, false, 2, "Chyba pri uložení záznamu do triedy detí !"},
      {909, {{"typ", 1}, {"tarif_n", 0}, {"tarif_v", 0}}, true, 3,
       "Chyba pri uložení záznamu do triedy náhrad pri DPN !"},
      {933, {{"stale", S("N")}}, true, 4, "Chyba pri uložení záznamu do triedy mesačných zrážok !"},
      {934, {{"stale", S("A")}}, true, 4, "Chyba pri uložení záznamu do triedy pravidelných zrážok !"},
      {929, {}, false, 5, "Chyba pri uložení záznamu do triedy bankových účtov !"},
      {927, {}, false, 6, "Chyba pri uložení záznamu do triedy ročného zúčtovania dane !"},
  };
  return a;
}

// Which of the records the employee has already, in one statement: any contracts,
// wage data, children, bank accounts and tax settlement record; the sick leave and
// deductions of the working year's payroll month.
const QString sHladanie = QStringLiteral(
    "SELECT EXISTS (SELECT 1 FROM ksz.mzd_zmluvy_hlavicka WHERE pracovnik = :p), "
    "EXISTS (SELECT 1 FROM ksz.mzd_mzdove_udaje_hlavicka WHERE pracovnik = :p), "
    "EXISTS (SELECT 1 FROM ksz.mzd_deti_hlavicka WHERE pracovnik = :p), "
    "EXISTS (SELECT 1 FROM ksz.mzd_dnp_hlavicka h JOIN ksz.subjekty s USING (cislo_subjektu) "
    "WHERE h.pracovnik = :p AND s.rok = :rok AND h.mesiac = :mesiac), "
    "EXISTS (SELECT 1 FROM ksz.mzd_zrazky_hlavicka h JOIN ksz.subjekty s USING (cislo_subjektu) "
    "WHERE h.pracovnik = :p AND s.rok = :rok AND h.mesiac = :mesiac), "
    "EXISTS (SELECT 1 FROM ksz.mzd_ucty_hlavicka WHERE pracovnik = :p), "
    "EXISTS (SELECT 1 FROM ksz.mzd_rocne_zuctovanie WHERE pracovnik = :p)");

// Blank or non-numeric text gives 0. A value above 12 is how FKontrola recognises a closed year.
int MesiacMiezd() { return SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac).trimmed().toInt(); }

} // namespace

TSYS_ZaznamPopis TMZD_ZakladneZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(S("ksz.mzd_zakladne_udaje"));
  p.Pole(S("refer")).Popis(S("Osobné číslo")).Pole(S("nazov")).Popis(S("Zamestnanec"));
  // The birth number is stored without a slash and read back in two halves: 8553071234 gives
  // rodne1 "855307" and rodne2 "1234", and a nine-digit number leaves three digits in rodne2. Both
  // halves are expressions, not columns, so an edit of them reaches the table only through the
  // join in FKontrola. The removal year and mz_vyp are not copied, so an employee made as a copy
  // of another starts as not removed and not computed.
  p.Stlpec(S("meno")).Popis(S("Meno"))
      .Stlpec(S("priezvisko")).Popis(S("Priezvisko"))
      .Stlpec(S("povodne")).Popis(S("... pôvodné"))
      .Stlpec(S("titul")).Popis(S("Titul"))
      .Stlpec(S("pohlavie")).Popis(S("Pohlavie")).Volby(Pohlavia())
      .Stlpec(S("datum_nar")).Popis(S("Dátum narod.")).Format(S("dd.mm.yyyy"))
      .Stlpec(S("rodne_cislo")).Popis(S("Rodné číslo"))
      .Vyraz(S("rodne1"), S("substr(ksz.mzd_zakladne_udaje.rodne_cislo, 1, 6)"))
      .Vyraz(S("rodne2"), S("substr(ksz.mzd_zakladne_udaje.rodne_cislo, 7, 4)"))
      .Stlpec(S("miesto_nar")).Popis(S("Miesto narodenia"))
      // Only the marital statuses of the employee's sex; none before it is chosen.
      .Odkaz(S("rod_stav"))
      .Filter(S(" AND EXISTS (SELECT 1 FROM ksz.mzd_rodinny_stav r WHERE r.cislo_subjektu = subjekty.cislo_subjektu "
                "AND r.pohlavie = CASE :pohlavie WHEN 'M' THEN 'M' WHEN 'Z' THEN 'Z' ELSE 'X' END)"),
              {}, {S("pohlavie")})
      .Pole(S("rod_stav_refer")).Popis(S("Rodinný stav"))
      .Stlpec(S("ulica")).Popis(S("Ulica"))
      .Stlpec(S("cislo")).Popis(S("Číslo"))
      .Stlpec(S("psc")).Popis(S("PSČ"))
      .Stlpec(S("obec")).Popis(S("Obec"))
      .Odkaz(S("stat")).Pole(S("stat_refer")).Popis(S("Štát"))
      .Stlpec(S("cislo_op")).Popis(S("Číslo OP"))
      .Stlpec(S("cislo_vod")).Popis(S("Vodičský preukaz"))
      .Stlpec(S("cislo_pas")).Popis(S("Číslo pasu"))
      .Stlpec(S("pas_platny")).Popis(S("Pas platný do"))
      .Stlpec(S("telefon")).Popis(S("Telefón"))
      .Stlpec(S("email")).Popis(S("E-mail"))
      .Stlpec(S("mobil")).Popis(S("Mobil"))
      .Stlpec(S("tin")).Popis(S("TIN pre EÚ"))
      .Stlpec(S("rc_sp")).Popis(S("RČ pre SP"))
      .Stlpec(S("rc_zp")).Popis(S("RČ pre ZP"))
      .Stlpec(S("dat_zac_oop")).Popis(S("Dátum ozn. upl."))
      .Stlpec(S("dat_kon_oop")).Popis(S("Dátum ozn. ukončenia upl."))
      .Stlpec(S("rok_vymaz")).Predvolena(0).Nekopirovat()
      .Stlpec(S("mz_vyp")).Predvolena(S("N")).Nekopirovat();
  return p.Zoznam(S("refer"), S("Číslo"), 60)
      .Zoznam(S("nazov"), S("Názov pracovníka"), 200)
      .Zoznam(S("ulica"), S("Ulica"), 150)
      .Zoznam(S("cislo"), S("Číslo"), 50)
      .Zoznam(S("obec"), S("Obec"), 120)
      .Zoznam(S("psc"), S("PSČ"), 50)
      .Zoznam(S("stat_nazov"), S("Stát"), 100)
      .Zoznam(S("pohlavie"), S("Pohl."), 40)
      .Zoznam(S("datum_nar"), S("Dátum nar."), 70)
      .Zoznam(S("rodne_cislo"), S("Rodné číslo"), 80)
      .Zoznam(S("miesto_nar"), S("Miesto nar."), 100)
      .Zoznam(S("rod_stav_nazov"), S("Rodinný stav"), 100)
      .Zoznam(S("telefon"), S("Telefón"), 90)
      .Zoznam(S("mobil"), S("Mobil"), 90)
      .Zoznam(S("email"), S("E-Mail"), 120)
      .Zoznam(S("cislo_op"), S("Číslo OP"), 80)
      .Zoznam(S("cislo_vod"), S("Číslo vod."), 80)
      .Zoznam(S("cislo_pas"), S("Číslo pasu"), 80)
      .Zoznam(S("cislo_subjektu"), {}, 60).Skryty();
}

TMZD_ZakladneZaznam::TMZD_ZakladneZaznam() {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
}

QString TMZD_ZakladneZaznam::Nazov(const QString& sPriezvisko, const QString& sMeno, const QString& sTitul) {
  // Surname "A", first name "B" and title "Ing." give "A B, Ing."; without a title the result is
  // "A B". The space is put in even when one of the names is empty.
  QString s = sPriezvisko + QLatin1Char(' ') + sMeno;
  if (!sTitul.isEmpty())
    s += QStringLiteral(", ") + sTitul;
  return s;
}

QString TMZD_ZakladneZaznam::Rodne1(const QDate& dNarodenie, const QString& sPohlavie) {
  // The date is handled as the number yyyymmdd, in which adding 5000 raises the month by 50. A
  // woman born on 7 March 1985 goes from 19850307 to 19855307, and dropping the two century digits
  // leaves "855307"; for a man it is "850307". The date has to be valid, because an empty one
  // turns into 0 and yields no usable digits; OdvodRodne1 tests for that first.
  int n = dNarodenie.toString(QStringLiteral("yyyyMMdd")).toInt();
  if (sPohlavie == QLatin1String("Z"))
    n += 5000;
  return QString::number(n).mid(2, 6);
}

void TMZD_ZakladneZaznam::SkladajNazov() {
  Pole("nazov").SetAsString(Nazov(Pole("priezvisko").AsString(), Pole("meno").AsString(), Pole("titul").AsString()));
}

void TMZD_ZakladneZaznam::OdvodRodne1() {
  // Without a date of birth rodne1 keeps what it holds and is not cleared.
  if (!Pole("datum_nar").IsNull())
    Pole("rodne1").SetAsString(Rodne1(Pole("datum_nar").AsDate(), Pole("pohlavie").AsString()));
}

bool TMZD_ZakladneZaznam::FKontrola() {
  bool bOk = true;
  // Only an insert is refused; employees already recorded can still be saved in a closed year. The
  // method does not return here, so a missing required field is reported as well.
  if (sMode == QLatin1String("I") && MesiacMiezd() > 12) {
    SYS_Error->SetFail(S("Rok je uzavretý, nahrávanie nových pracovníkov nie je povolené !"));
    bOk = false;
  }
  // The join has to come before the loop below, which tests rodne_cislo and not its halves.
  Pole("rodne_cislo").SetAsString(Pole("rodne1").AsString() + Pole("rodne2").AsString());
  struct TPovinny {
    const char *sPole, *sOdmietnute, *sSprava;
  };
  // The first name is the field tested, the second the one passed to Odmietni with the message.
  // They differ for the birth number alone, which is tested joined but refused at its second half.
  static const TPovinny aPovinne[] = {
      {"meno", "meno", "Meno je povinný údaj !"},
      {"priezvisko", "priezvisko", "Priezvisko je povinný údaj !"},
      {"pohlavie", "pohlavie", "Pohlavie je povinný údaj !"},
      {"datum_nar", "datum_nar", "Dátum narodenia je povinný údaj !"},
      {"rodne_cislo", "rodne2", "Rodné číslo je povinný údaj - pre zahraničných zamestnancov uveďte 000000/0000 !"},
  };
  // The first field that is null or only spaces ends the check, so the order of the table decides
  // which message the clerk sees.
  for (const TPovinny& p : aPovinne) {
    const TSYS_Field& f = Pole(p.sPole);
    if (f.IsNull() || f.AsString().trimmed().isEmpty())
      return Odmietni(S(p.sSprava), S(p.sOdmietnute));
  }
  // A doubtful number does not stop the save, and the warning is left out when the save is already
  // refused for the closed year.
  if (bOk && !IsPlatneRodneCislo(Pole("rodne_cislo").AsString()))
    SYS_Error->SetWarning(S("Pravdepodobne nesprávne rodné číslo !"));
  return bOk;
}

bool TMZD_ZakladneZaznam::FBeforeUpdate() {
  if (sMode == QLatin1String("I") && !VytvorPridruzene())
    return false;
  // Set on every save and not just for a new employee, since changed personal data may alter a pay
  // that was already computed.
  Pole("mz_vyp").SetAsString(S("N"));
  return true;
}

bool TMZD_ZakladneZaznam::VytvorPridruzene() {
  // The employee's own number must be assigned by now, because every associated record refers to
  // him through it.
  const int nPracovnik = nCislo_subjektu;
  const QString sRok = SYS_Global->sRok;
  try {
    // Every class's record is made before the first is looked for, once for all the
    // employees this record saves: each new record starts anew (FReset).
    if (aPridruzene.empty())
      for (const TPridruzeny& p : Pridruzene())
        aPridruzene.push_back(TMZD_PridruzenyZaznam::Vytvor(p.nTrieda));
    const int nMesiac = MesiacMiezd();
    // All the answers are read before anything is created. Classes 933 and 934 share column 4, so
    // the 933 record saved in this run does not keep the 934 one from being created.
    const TSYS_Result najdene = Hlavicka.Connection()->Exec(
        sHladanie, {{S("p"), nPracovnik}, {S("rok"), sRok.toInt()}, {S("mesiac"), nMesiac}});
    for (qsizetype i = 0; i < Pridruzene().size(); ++i) {
      const TPridruzeny& p = Pridruzene()[i];
      if (najdene.Value(0, p.nHladanie).toBool())
        continue;
      // The object stays owned by aPridruzene and is used again for the next new employee.
      TSYS_Zaznam& z = *aPridruzene[size_t(i)];
      // Nobody sees its code before it is saved: the save numbers it.
      z.bCisloPriUlozeni = true;
      z.bBezVerzie = true;
      if (!z.FReset(p.nTrieda, sRok))
        throw EKolmar(Hlavicka.Connection()->ChybaZapisu(S(p.sChyba)));
      // The fields are filled only after FReset, which starts the record anew and would otherwise
      // discard them.
      z.Pole("pracovnik").SetAsInteger(nPracovnik);
      for (const auto& [sPole, vHodnota] : p.aPolia)
        z.Pole(sPole).SetValue(vHodnota);
      // Uses the same month the existence query looked for, so that a later search finds this
      // record.
      if (p.bMesiac)
        z.Pole("mesiac").SetAsInteger(nMesiac);
      TMZD_PridruzenyZaznam::UlozZKodu(z, S(p.sChyba), sRok);
    }
    return true;
  } catch (...) {
    // No exception leaves this method: its text becomes the reported failure, and false makes
    // FBeforeUpdate refuse the employee's save.
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

KOLMAR_REGISTER_ZAZNAM(TMZD_ZakladneForm, TMZD_ZakladneZaznam);

// The result of Vymaz decides whether the deletion goes on.
bool TMZD_ZakladneZaznam::FBeforeDeleteInTrans(int nCislo) { return TMZD_VyradeniePracovnikov::Vymaz(nCislo); }
