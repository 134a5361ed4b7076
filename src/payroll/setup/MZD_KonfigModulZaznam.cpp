/*
 * Describes the yearly configuration row, supplies the arithmetic of the maximum bases and checks
 * the row before a save. The lists of groups and rows are the common source of column names:
 * PopisTriedy describes the columns from them and the card builds its grids from the same lists,
 * so an entry changed here changes both. They are function statics handed out by reference and
 * live for the whole run.
 */
#include "payroll/setup/MZD_KonfigModulZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

#include <algorithm>

namespace {

// The pick of a posting account offers the analytic accounts whose number begins
// with digit sPrva.
QString UcetNa(const char* sPrva) {
  // The text starts with AND because it is appended to conditions already there. With "3" the
  // account 321100 is offered, while 521100 fails the first condition and the synthetic "321..."
  // the second.
  return QStringLiteral(" AND (SUBSTRING(subjekty.refer, 1, 1) = '%1') AND (SUBSTRING(subjekty.refer, 4, 3) <> '...')")
      .arg(QLatin1String(sPrva));
}

} // namespace

bool TMZD_KonfigModulZaznam::TRiadok::Ma(const char* sFond) const {
  // An empty aFondy means that the row applies to every group. The names are compared by content,
  // since equal literals need not share an address.
  return aFondy.isEmpty() ||
         std::any_of(aFondy.begin(), aFondy.end(), [sFond](const char* s) { return qstrcmp(s, sFond) == 0; });
}

// A prefix is the beginning of column names, so "zdrav" with "_zl1" gives zdrav_zl1; only the
// second text is a caption. The card lays these out with Mriezka<8>, which relies on eight
// entries.
const QList<TMZD_KonfigModulZaznam::TSkupina>& TMZD_KonfigModulZaznam::Fondy() {
  static const QList<TSkupina> a = {{"zdrav", "Zdrav."}, {"nemoc", "Nemoc."}, {"garan", "Garan."},
                                    {"staro", "Staro."}, {"inval", "Inval."}, {"zames", "Zames."},
                                    {"rezer", "Rezer."}, {"urazo", "Úrazo."}};
  return a;
}

// The card's Mriezka<4> relies on four entries, and its own list of groups under "Správca" repeats
// "np", "sp" and "up".
const QList<TMZD_KonfigModulZaznam::TSkupina>& TMZD_KonfigModulZaznam::Zaklady() {
  static const QList<TSkupina> a = {
      {"zd", "Zdravotné"}, {"np", "Nemocenské, garančné"}, {"sp", "Sociálne"}, {"up", "Úrazové"}};
  return a;
}

// The same eight funds in the same order as in Fondy, but under shorter prefixes: zdr_min_dpn
// stands beside zdrav_min in one row. The two sets of prefixes cannot be exchanged.
const QList<TMZD_KonfigModulZaznam::TSkupina>& TMZD_KonfigModulZaznam::Upravy() {
  static const QList<TSkupina> a = {{"zdr", "Zdr."}, {"nem", "Nem."}, {"gar", "Gar."}, {"sta", "Sta."},
                                    {"inv", "Inv."}, {"zam", "Zam."}, {"rez", "Rez."}, {"ura", "Úra."}};
  return a;
}

// The card shows the employer's rates of every fund, the second rates of health
// only and the employee's rates of the funds the employee pays into; the other rate
// columns are kept and shown nowhere.
const QList<TMZD_KonfigModulZaznam::TRiadok>& TMZD_KonfigModulZaznam::RiadkySadzieb() {
  // The last braces name the groups whose editor the card shows, by the prefixes of Fondy; empty
  // braces mean all of them.
  static const QList<TRiadok> a = {
      {"_zl1", "Zamestnávateľ (1)", TDruh::Suma, {}},
      {"_zl2", "Zamestnávateľ (2)", TDruh::Suma, {"zdrav"}},
      {"_zc1", "Zamestnanec (1)", TDruh::Suma, {"zdrav", "nemoc", "staro", "inval", "zames"}},
      {"_zc2", "Zamestnanec (2)", TDruh::Suma, {"zdrav"}},
      {"_min", "Limit MIN základ", TDruh::Prepinac, {}},
      {"_max", "... MAX základ", TDruh::Prepinac, {}},
      {"_uvazok", "... podľa úväzku", TDruh::Prepinac, {}},
  };
  return a;
}

// The bases of reduced working capacity are kept, but no computation reads them.
const QList<TMZD_KonfigModulZaznam::TRiadok>& TMZD_KonfigModulZaznam::RiadkyZakladov() {
  static const QList<TRiadok> a = {{"_minzak", "MIN vymeriavací základ", TDruh::Suma, {}},
                                   {"_maxzak", "MAX vymeriavací základ", TDruh::Suma, {}},
                                   {"_min40", "MIN VZ ZPS nad 40%", TDruh::Skryty, {}},
                                   {"_min70", "MIN VZ ZPS nad 70%", TDruh::Skryty, {}}};
  return a;
}

const QList<TMZD_KonfigModulZaznam::TRiadok>& TMZD_KonfigModulZaznam::RiadkyUprav() {
  // The last two rows apply to these funds alone. The names have to be prefixes from Upravy, as Ma
  // compares them literally.
  static const QList<const char*> aPlatitelia = {"zdr", "nem", "sta", "inv", "zam"};
  static const QList<TRiadok> a = {
      {"_min_dpn", "Krátiť MIN VZP pri DPN", TDruh::Prepinac, {}},
      {"_max_dpn", "Krátiť MAX VZP pri DPN", TDruh::Prepinac, {}},
      {"_min_npv", "Krátiť MIN VZP pri NPV", TDruh::Prepinac, {}},
      {"_kratit_vzp", "Krátiť VZP podľa pracovných dní", TDruh::Prepinac, {}},
      {"_min_vzp", "Nelim. MIN VZP pri kratšom úväzku", TDruh::Prepinac, {}},
      {"_max_vzp", "Nelim. MAX VZP pri kratšom úväzku", TDruh::Prepinac, {}},
      {"_dochod_neplat", "Dôchodca neplatí poistné", TDruh::Prepinac, aPlatitelia},
      {"_invalid_zps", "Invalid so ZPS nad 70% neplatí", TDruh::Prepinac, aPlatitelia},
  };
  return a;
}

// Each entry yields two account links, the debit side _md and the credit side _dal. The last two
// entries go beyond the insurance funds, and the prefix of the last one is also tested by name in
// PopisTriedy.
const QList<TMZD_KonfigModulZaznam::TSkupina>& TMZD_KonfigModulZaznam::UctyUctovania() {
  static const QList<TSkupina> a = {{"zdr", "Zdravotné poistenie"},
                                    {"nem", "Nemocenské poistenie"},
                                    {"sta", "Starobné poistenie"},
                                    {"inv", "Invalidné poistenie"},
                                    {"nez", "Poistenie v nezamestnanosti"},
                                    {"rez", "Poistné do rezervného fondu"},
                                    {"gar", "Garančné poistenie"},
                                    {"ura", "Úrazové poistenie"},
                                    {"doc", "Dôchodkové sporenie"},
                                    {"tvorba_soc_fondu", "Tvorba sociálneho fondu"}};
  return a;
}

TSYS_ZaznamPopis TMZD_KonfigModulZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Rocny(QStringLiteral("ksz.mzd_konfig_modul"));
  const auto stlpec = [&p](const QString& sStlpec, const char* sPopis) { p.Stlpec(sStlpec).Popis(QString::fromUtf8(sPopis)); };
  stlpec(QStringLiteral("tyz_uvazok"), "Týždenný pracovný úväzok");
  stlpec(QStringLiteral("min_mzda"), "Minimálna mesačná mzda");
  stlpec(QStringLiteral("min_hod_mzda"), "Minimálna hodinová mzda");
  // Format acts on the column described last, so this line has to stay right behind min_hod_mzda.
  p.Format(QStringLiteral(",0.0000"));
  stlpec(QStringLiteral("vym_zaklad"), "Všeobecný vym. základ §11");
  stlpec(QStringLiteral("ziv_minimum"), "Životné minimum k 1.1.");
  stlpec(QStringLiteral("pravna_forma"), "Právna forma pre ZP, SP");
  stlpec(QStringLiteral("pravna_forma_du"), "Právna forma pre DÚ");
  stlpec(QStringLiteral("spravca"), "Správca");
  stlpec(QStringLiteral("uctovat"), "Účtovať");
  stlpec(QStringLiteral("odp_zakl"), "Zo základu dane na daňovníka základná ( mesačne )");
  stlpec(QStringLiteral("odp_zakl_rocne"), "Zo základu dane na daňovníka základná ( ročne )");
  stlpec(QStringLiteral("odp_dieta"), "Z vypočítanej dane daňový bonus na dieťa");
  // A column of the funds' grids is labelled by its fund and its row.
  const auto mriezka = [&p](const QList<TSkupina>& aSkupiny, const QList<TRiadok>& aRiadky) {
    // Every pair gets its column without asking Ma, so garan_zl2 is part of the row although the
    // card hides it. The adjustments further down do ask, so gar_dochod_neplat is not described.
    for (const TSkupina& g : aSkupiny)
      for (const TRiadok& r : aRiadky)
        p.Stlpec(QLatin1String(g.sPrefix) + QLatin1String(r.sPripona))
            .Popis(QString::fromUtf8(g.sNadpis) + QLatin1Char(' ') + QString::fromUtf8(r.sPopis));
  };
  mriezka(Fondy(), RiadkySadzieb());
  mriezka(Zaklady(), RiadkyZakladov());
  for (const TSkupina& u : Upravy())
    for (const TRiadok& r : RiadkyUprav())
      if (r.Ma(u.sPrefix))
        stlpec(QLatin1String(u.sPrefix) + QLatin1String(r.sPripona), r.sPopis);
  stlpec(QStringLiteral("zdr_vzp_ddp"), "Prísp. zamestnávateľa na DDP do VZP");
  // The column cesta is described with the others but has no editor on the card.
  for (const auto& [sStlpec, sPopis] : std::initializer_list<std::pair<const char*, const char*>>{
           {"icz", "IČZ"}, {"rc", "RČ"}, {"ulica2", "Ulica"}, {"cislo21", "Číslo"}, {"cislo22", "/"},
           {"stat", "Kód štátu"}, {"fax", "Fax"}, {"ucet", "Účet"}, {"iban", "IBAN"}, {"pobocka", "Pobočka"},
           {"denvyp", "Deň"}, {"denvys", "výplaty / vystavenia výkazu"}, {"fo_priezvisko", "Priezvisko"},
           {"fo_meno", "Meno"}, {"fo_tel", "Telefón"}, {"fo_mail", "Email"}, {"cesta", "Cesta"}})
    stlpec(QLatin1String(sStlpec), sPopis);
  p.Odkaz(QStringLiteral("banka")).Popis(QStringLiteral("Banka"));
  p.Odkaz(QStringLiteral("mzd_zav")).Popis(QStringLiteral("Účet záväzkov voči zamestnancom")).Filter(UcetNa("3"));
  p.Odkaz(QStringLiteral("okruh_dpn")).Popis(QStringLiteral("Okruh činnosti pre náhrady pri DPN"));
  for (const TSkupina& u : UctyUctovania()) {
    const QString sPrefix = QLatin1String(u.sPrefix);
    // Debit accounts are picked from those beginning with 5 and credit accounts from those
    // beginning with 3; the social fund's credit account begins with 4.
    p.Odkaz(sPrefix + QStringLiteral("_md")).Popis(QString::fromUtf8(u.sNadpis) + QStringLiteral(" MD")).Filter(UcetNa("5"));
    p.Odkaz(sPrefix + QStringLiteral("_dal"))
        .Popis(QString::fromUtf8(u.sNadpis) + QStringLiteral(" DAL"))
        .Filter(UcetNa(sPrefix == QLatin1String("tvorba_soc_fondu") ? "4" : "3"));
  }
  // The company's name and contacts of the same year, shown beside the statement data.
  p.Spojenie(QStringLiteral("  LEFT OUTER JOIN ksz.firma firma ON firma.rok = ksz.mzd_konfig_modul.rok"));
  // Every joined column ends up with a firma_ name: psc is read from firma.psc as firma_psc, while
  // firma_nazov has the prefix already and keeps its name.
  for (const char* s : {"firma_nazov", "psc", "obec", "telefon", "email"})
    p.Vyraz(QLatin1String(s).startsWith(QLatin1String("firma_")) ? QString::fromLatin1(s)
                                                                 : QStringLiteral("firma_") + QLatin1String(s),
            QStringLiteral("firma.") + QLatin1String(s));
  return p;
}

TMZD_KonfigModulZaznam::TMZD_KonfigModulZaznam() { Popis = PopisTriedy(); }

// The general base times the factor, divided by twelve and rounded half up to two places: 1430
// with factor 7 gives 10010 / 12, which is 834.17. The quotient is rounded once, at the end.
Currency TMZD_KonfigModulZaznam::MaxZaklad(const Currency& vymZaklad, const Currency& nKoef) {
  return Currency::MultiplyDivide(vymZaklad, nKoef, Currency(12), 2, Currency::TRound::HalfUp);
}

// The boundary years belong to the lower factor: 2016 gives 5, 2017 and 2024 give 7, 2025 gives
// 11. A new factor needs its own boundary here, so that earlier years keep theirs.
Currency TMZD_KonfigModulZaznam::Koeficient(int nRok) { return nRok <= 2016 ? 5 : nRok <= 2024 ? 7 : 11; }

// The reset of the computed pay runs at once, before the save's transaction, and
// stays when the save then fails: the pay is computed again either way. A read-only
// session, which may write nothing, is left to the save's own refusal.
bool TMZD_KonfigModulZaznam::FKontrola() {
  // An exception from either call becomes a failure with its text, so the caller gets a plain
  // false.
  try {
    // Checked first, so that a refused account resets no pay.
    if (!KontrolaUctovKonfiguracie(*this, {{"ucet", "iban", "banka_refer"}}))
      return false;
    // In a read-only session the condition is true before SetMzVypVsetkym is reached, and the
    // check passes without writing.
    return SYS_Global->bReadOnly || SetMzVypVsetkym(QStringLiteral("Zmena konfigurácie"));
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}
