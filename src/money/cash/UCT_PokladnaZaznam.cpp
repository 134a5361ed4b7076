/*
 * Describes, checks and saves a cash document, and keeps its totals and registers in step with its
 * lines. A line is prepared by the reset hooks, checked by FKontrolaPolozka and enters its VAT,
 * payment and advance records in FBeforeUpdatePolozka. The header's FBeforeUpdate then works from
 * what the lines have written: it moves the VAT records to a changed date, counts the totals and
 * rounds a receipt. The flag bZmenilDatum carries the changed date over to FAfterUpdate. A hook
 * that returns false stops the step.
 */
#include "money/cash/UCT_PokladnaZaznam.h"

#include "accounting/documents/UCT_Kurz.h"
#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_Operacia.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/numbers_dates/SYS_Prepocet.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <utility>

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

const QString sPolozka = QStringLiteral("ksz.pokladnicne_doklady_polozka");

} // namespace

// The overview and the posting rule build their own descriptions on this one by adding
// expressions, so a column changed here changes there too.
TSYS_ZaznamPopis TUCT_PokladnaZaznam::PopisTriedy() {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(S("ksz.pokladnicne_doklady_hlavicka"));
  p.Pole(S("refer")).Popis(S("Doklad"))
      .Pole(S("nazov")).Popis(S("Text"))
      .Stlpec(S("stav")).Popis(S("Stav dokladu")).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu))
      .Stlpec(S("datum")).Popis(S("Dátum")).Format(S("dd.mm.yyyy")).PredvolenyDnes()
      .Odkaz(S("pokladna"))
      .Stlpec(S("datum_kurzu")).Popis(S("Dátum kurzu")).Format(S("dd.mm.yyyy"))
      .Stlpec(S("kurz")).Popis(S("Kurz")).Format(S(",0.0000"))
      .Stlpec(S("pocet_meny")).Popis(S("Počet meny")).Format(S(",0"))
      .Odkaz(S("mena"))
      .Odkaz(S("partner"))
      .Stlpec(S("p_nazov")).Popis(S("Názov"))
      .Stlpec(S("p_ico")).Popis(S("IČO"))
      .Stlpec(S("p_dic")).Popis(S("DIČ/IČ"))
      .Stlpec(S("p_icdph")).Popis(S("IČ DPH"))
      .Stlpec(S("suma_dokl")).Popis(S("Suma dokladu")).Suma()
      .Stlpec(S("suma_dokl_cm")).Popis(S("Suma dokladu v CM")).Suma()
      .Stlpec(S("typ")).Popis(S("Typ dokladu"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::TypPoklDokladu))
      .Stlpec(S("kod_kv")).Popis(S("Kód KV"))
      .Stlpec(S("datum_kv")).Popis(S("Dátum pre nápočet")).Format(S("dd.mm.yyyy"))
      .Stlpec(S("dodatocne_kv")).Popis(S("Dodatočné KV"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DodatocneKV))
      .Stlpec(S("por_cislo_dokladu")).Popis(S("Por. číslo dokl."))
      .Stlpec(S("por_cislo_pov_dokladu")).Popis(S("Pôvodný dokl."));
  // A copy is a new document: entered, its sums made again by its lines.
  for (const char* s : {"stav", "suma_dokl", "suma_dokl_cm"})
    p.Pole(S(s)).Nekopirovat();
  return p;
}

// A link such as sadzba brings the companion fields sadzba_refer and sadzba_nazov, which is why
// the list at the end names all three: a copy must not show the code of a link it has not got. The
// fields dph and dph_cm are expressions, not columns stored with the line.
TSYS_ZaznamPopis TUCT_PokladnaZaznam::PopisRiadkov() {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Riadky(sPolozka);
  p.Pole(S("riadok")).Popis(S("Č.r."))
      .Stlpec(S("text_r")).Popis(S("Text riadku"))
      .Stlpec(S("operacia")).Popis(S("Op."))
      .Stlpec(S("parznak")).Popis(S("Var. symbol"))
      .Odkaz(S("sadzba"))
      .Stlpec(S("odsek")).Popis(S("Ods."))
      .Stlpec(S("suma_r")).Popis(S("Suma riadku")).Suma()
      .Stlpec(S("suma_r_cm")).Popis(S("Suma riadku v CM")).Suma()
      .Odkaz(S("kontacia"))
      .Odkaz(S("parovy"))
      .Odkaz(S("zaloha"))
      .Stlpec(S("zal_suma")).Suma()
      .Odkaz(S("ucet"))
      .Odkaz(S("utvar"))
      .Odkaz(S("okruh"))
      .Vyraz(S("dph"), DPHRiadku(sPolozka, S("dph"))).Popis(S("DPH")).Suma()
      .Vyraz(S("dph_cm"), DPHRiadku(sPolozka, S("dph_cm"))).Popis(S("DPH v CM")).Suma();
  // A copied line pays, draws and keeps no VAT of its original.
  for (const char* s : {"sadzba", "sadzba_refer", "sadzba_nazov", "odsek", "parovy", "parovy_refer", "parovy_nazov",
                        "zaloha", "zaloha_refer", "zaloha_nazov", "zal_suma", "dph", "dph_cm"})
    p.Pole(S(s)).Nekopirovat();
  return p;
}

// A cash document's lines are dated, paired and converted by its header; a line's
// amount is the tax base, its VAT comes on top.
TUCT_PokladnaZaznam::TUCT_PokladnaZaznam()
    : TUCT_PenaznyZaznam({.bNaRiadku = false, .sDatum = "DATUM", .sPartner = "PARTNER", .sDatumKurzu = "DATUM_KURZU",
                          .bSDPH = false, .bZnamienkoSmeru = true}) {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
  sChybaVymazu = QStringLiteral("Chyba pri vymazaní pokladničného dokladu č. %1 !");
  sChybaPoloziekVymazu = QStringLiteral("Vymazanie položiek pokladničného dokladu č. %1 nebolo úspešné !");
}

// Only the answer A switches the control statement on. The form shows its block by this, and
// FBeforeUpdatePolozka leaves KOD_KV alone without it.
bool TUCT_PokladnaZaznam::PouzivaKV() { return GetKodKV(QStringLiteral("ANONIE")) == QLatin1String("A"); }

// Returns the code without blanks if the type allows it, otherwise the type's own default. C2
// stays C2 on an expenditure but becomes D2 on a receipt; D1 on an expenditure becomes B3. An
// empty code gets the default as well, so the result is never empty. XX is allowed for both types.
QString TUCT_PokladnaZaznam::KodKVTypu(const QString& sKod, bool bPrijmovy) {
  const QStringList aKody = bPrijmovy ? QStringList{QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("XX")}
                                      : QStringList{QStringLiteral("B3"), QStringLiteral("C2"), QStringLiteral("XX")};
  if (aKody.contains(sKod.trimmed()))
    return sKod.trimmed();
  return bPrijmovy ? QStringLiteral("D2") : QStringLiteral("B3");
}

// ---- header

bool TUCT_PokladnaZaznam::FAfterReset() {
  try {
    // The desk is found through the folder, the one with the lowest number if there are more. The
    // left join keeps a desk whose currency has no row in the currency table.
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT p.cislo_subjektu, p.mena, m.mnozstvo FROM ksz.pokladne p "
                       "LEFT JOIN ksz.cudzie_meny m ON m.cislo_subjektu = p.mena "
                       "WHERE p.zlozka_pk = :zlozka ORDER BY p.cislo_subjektu LIMIT 1"),
        {{QStringLiteral("zlozka"), nCislo_zlozky}});
    // A folder without a desk gives a document without desk and currency.
    const bool bPokladna = r.RowCount() > 0;
    // The currency has to be set before Cudzia() is asked below.
    SetOdkaz(Hlavicka, QStringLiteral("MENA"), bPokladna ? int(r.AsInteger(0, 1)) : 0);
    SetOdkaz(Hlavicka, QStringLiteral("POKLADNA"), bPokladna ? int(r.AsInteger(0, 0)) : 0);
    Pole("POCET_MENY").SetAsCurrency(bPokladna ? r.AsCurrency(0, 2) : Currency());
    // In the main currency the rate is 1 for 1 unit, so a conversion leaves the amount as it is.
    // In another currency only the unit count is known here; the rate is checked by KontrolaKurzu
    // before a line is started.
    if (!Cudzia()) {
      Pole("POCET_MENY").SetAsCurrency(Currency(1));
      Pole("KURZ").SetAsCurrency(Currency(1));
    }
    Pole("SUMA_DOKL").SetAsCurrency(Currency());
    Pole("SUMA_DOKL_CM").SetAsCurrency(Currency());
    Pole("TYP").SetAsString(QStringLiteral("P"));
    // A new document is a receipt, and the POKL default is the code that DBTypChange gives
    // receipts too.
    Pole("KOD_KV").SetAsString(GetKodKV(QStringLiteral("POKL")));
    Pole("DODATOCNE_KV").SetAsString(QStringLiteral("N"));
    return true;
  } catch (...) {
    // The failure is reported here and becomes false, so no exception leaves the hook.
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní parametrov pokladne !"),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

// Asked when the header is saved and again before a line is started, because the lines have no
// date of their own. The null test comes first, as the test of the year needs a date.
bool TUCT_PokladnaZaznam::KontrolaDatumu() {
  const TSYS_Field& datum = Pole("DATUM");
  if (datum.IsNull())
    return Odmietni(QStringLiteral("Dátum vyhotovenia je povinný údaj !"), QStringLiteral("datum"));
  if (JeMimoRoka(datum.AsDate()))
    return Odmietni(QStringLiteral("Dátum vyhotovenia je mimo účtovného roka !"), QStringLiteral("datum"));
  return true;
}

bool TUCT_PokladnaZaznam::FKontrola() {
  if (!KontrolaDatumu())
    return false;
  if (Pole("NAZOV").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Text dokladu je povinný údaj !"), QStringLiteral("nazov"));
  if (Pole("TYP").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Typ dokladu je povinný údaj !"), QStringLiteral("typ"));
  const QString sKod = Pole("KOD_KV").AsString().trimmed();
  // A document with a statement code must have a date for the statement. A missing one is filled
  // in with the document's date, which KontrolaDatumu has already found present; with XX or no
  // code it stays empty.
  if (!sKod.isEmpty() && sKod != QLatin1String("XX") && Pole("DATUM_KV").IsNull())
    Pole("DATUM_KV").SetAsDate(Pole("DATUM").AsDate());
  return true;
}

bool TUCT_PokladnaZaznam::FBeforeUpdate() {
  // The VAT records follow a changed date; a new document's lines write them at its date.
  const TSYS_Field& datum = Pole("DATUM");
  // Only an edited document has an earlier date to compare with.
  bZmenilDatum = Hlavicka.State() == TDataSetState::Edit && datum.OldValue().toDate() != datum.AsDate();
  if (bZmenilDatum && !UpdateObdobieDPH(nCislo_subjektu, datum.AsDate(), JedinyNovyRiadok().has_value()))
    return false;
  // The totals must be counted before the rounding, which starts from SUMA_DOKL_CM.
  if (!PrepocitajHlavickuUlozenia())
    return false;
  // An expenditure is not rounded: the condition is true at once and ZaokruhliDoklad is not
  // called.
  return !Prijmovy() ||
         ZaokruhliDoklad(nCislo_subjektu, Pole("KURZ").AsCurrency(), Pole("POCET_MENY").AsCurrency());
}

// Counts both totals from the database. A line without a VAT code adds its amount, one with a code
// adds the base and the VAT of its record in suma_dph. With a plain line of 10.00 and a coded line
// of 100.00 with VAT of 20.00 the total is 10.00 + 120.00 = 130.00; without the condition on
// sadzba the 100.00 would count twice.
bool TUCT_PokladnaZaznam::PrepocitajHlavicku() {
  try {
    // The outer sum has no grouping, so one row comes back even when the document has no VAT
    // records, and coalesce turns the missing sums into 0.
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT coalesce((SELECT sum(suma_r) FROM ksz.pokladnicne_doklady_polozka "
                       "WHERE cislo_subjektu = :doklad AND coalesce(sadzba, 0) = 0), 0) + coalesce(sum(d.zaklad + "
                       "d.dph), 0), coalesce((SELECT sum(suma_r_cm) FROM ksz.pokladnicne_doklady_polozka "
                       "WHERE cislo_subjektu = :doklad AND coalesce(sadzba, 0) = 0), 0) + coalesce(sum(d.zaklad_cm + "
                       "d.dph_cm), 0) FROM ksz.suma_dph d WHERE d.prv_doklad = :doklad"),
        {{QStringLiteral("doklad"), nCislo_subjektu}});
    Pole("SUMA_DOKL").SetAsCurrency(r.AsCurrency(0, 0));
    Pole("SUMA_DOKL_CM").SetAsCurrency(r.AsCurrency(0, 1));
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri prepočte hlavičky pokladničného dokladu !"),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

// Spares the full count when the save brings just one new line: that line is added to the totals
// the header already has. In other cases JedinyNovyRiadok gives nothing and PrepocitajHlavicku
// counts all lines.
bool TUCT_PokladnaZaznam::PrepocitajHlavickuUlozenia() {
  const std::optional<QVariantList> riadok = JedinyNovyRiadok({QStringLiteral("SUMA_R"), QStringLiteral("SUMA_R_CM")});
  if (!riadok)
    return PrepocitajHlavicku();
  // The two amounts asked for stand at indexes 2 and 3, in the order of the request; index 1 holds
  // the VAT code.
  const QVariantList& a = *riadok;
  // A line without VAT code counts its amount, one with a code its record's base and VAT.
  const bool bSadzba = a[1].toInt() != 0;
  // Must agree with the full count. At a total of 130.00 a new coded line of 50.00 with VAT of
  // 10.00 gives 190.00. For such a line zapisaneDPH has to be filled by the line's save, since it
  // is read here without a test.
  PosunSumu(QStringLiteral("SUMA_DOKL"), bSadzba ? zapisaneDPH->nZaklad + zapisaneDPH->nDPH : SumaPola(a[2]));
  PosunSumu(QStringLiteral("SUMA_DOKL_CM"), bSadzba ? zapisaneDPH->nZakladCM + zapisaneDPH->nDPHCM : SumaPola(a[3]));
  return true;
}

// Keeps one line in a receipt that brings its total in the desk's currency to the rounding set for
// the year. It writes that line directly, then has the totals counted again. It returns false
// after a failure, which has been reported by then.
bool TUCT_PokladnaZaznam::ZaokruhliDoklad(int nDoklad, const Currency& nKurz, const Currency& nPocetMeny) {
  try {
    // Asked before the switch: no receipt is saved in a year without the template.
    const int nKontacia = GetSpolocnyUcet(SYS_Global->sRok, QStringLiteral("KONT_ZAOKR"));
    if (nKontacia <= 0)
      throw EKolmar(QStringLiteral("Nie je nastavená kontácia pre zaokrúhlovanie pokladničných dokladov !"));
    const QString sNastavenie = SYS_Global->GetLokalVar(SYS_Global->srZaokruhlenie);
    bool bZmena = false; // the rounding line was written: the totals are counted again
    // The first character of the setting switches the rounding line on; with another one no line
    // is written and the totals stand.
    if (sNastavenie.left(1) == QLatin1String("1")) {
      // The rounding line is read and written by statements of its own inside the header's
      // save: a line save would run the line hooks and count the totals again. It is
      // numbered after the last line under the document's line lock, as every line
      // number is, so that another user's line saved meanwhile cannot get the same
      // number; the save's check of its lines holds the lock mostly already.
      Work().AdvisoryLock(TLockKind::Riadky, nDoklad);
      // The line is recognised by its text together with the code +, the same pair that
      // FAcceptPolozka tests. A changed text would no longer find the lines already stored, and a
      // second one would be added.
      const TSYS_Result r = Work().Exec(
          QStringLiteral("SELECT cislo_objektu, coalesce(suma_r_cm, 0) FROM ksz.pokladnicne_doklady_polozka "
                         "WHERE cislo_subjektu = :doklad AND text_r = :text AND operacia = '+' "
                         "ORDER BY riadok LIMIT 1"),
          {{QStringLiteral("doklad"), nDoklad}, {QStringLiteral("text"), sZaokruhlenie}});
      // Zero means that the document has no rounding line yet; the choice between update and
      // insert rests on it.
      const int nRiadok = r.RowCount() > 0 ? int(r.AsInteger(0, 0)) : 0;
      // The old rounding is taken out before the new one is worked out, otherwise repeated saves
      // would build on each other. With a total of 12.35 that includes a rounding of 0.02, the sum
      // without it is 12.33; rounding to 0.05 gives 12.35 and the difference is 0.02 again.
      const Currency nBez = Pole("SUMA_DOKL_CM").AsCurrency() - (nRiadok > 0 ? r.AsCurrency(0, 1) : Currency());
      const Currency nRozdiel = RoundFaktura(nBez, sNastavenie) - nBez;
      // The difference arises in the desk's currency and is converted by the document's rate, so
      // both amounts of the line belong together.
      const Currency nRozdielTM = PrepocetNaHlavnuMenu(nRozdiel, nKurz, nPocetMeny);
      const TSYS_Params params{{QStringLiteral("doklad"), nDoklad},
                               {QStringLiteral("riadok"), nRiadok},
                               {QStringLiteral("text"), sZaokruhlenie},
                               {QStringLiteral("suma_cm"), CurrVar(nRozdiel.RoundHalfUp(2))},
                               {QStringLiteral("suma"), CurrVar(nRozdielTM.RoundHalfUp(2))},
                               {QStringLiteral("kontacia"), nKontacia}};
      // The line is kept at 0.00 once written, so that a later rounding finds it.
      if (nRiadok > 0) {
        Work().Exec(QStringLiteral("UPDATE ksz.pokladnicne_doklady_polozka SET suma_r_cm = :suma_cm, suma_r = :suma, "
                                   "kontacia = :kontacia WHERE cislo_objektu = :riadok"),
                    params);
        // The line was written past the data set, so the lines have to be read again.
        bRefreshPolozka = bZmena = true;
      } else if (nRozdiel != Currency()) {
        Work().Exec(QStringLiteral("INSERT INTO ksz.pokladnicne_doklady_polozka (cislo_subjektu, riadok, text_r, "
                                   "operacia, suma_r_cm, suma_r, kontacia) SELECT :doklad, coalesce(max(riadok), 0) + 1, "
                                   ":text, '+', :suma_cm, :suma, :kontacia FROM ksz.pokladnicne_doklady_polozka "
                                   "WHERE cislo_subjektu = :doklad"),
                    params);
        bRefreshPolozka = bZmena = true;
      }
    }
    // The totals of the save's first count stand unless the rounding line changed.
    if (bZmena && !PrepocitajHlavicku())
      throw EAbort();
    return true;
  } catch (const EAbort&) {
    // PrepocitajHlavicku has already reported its failure; EAbort only leads out of the block
    // without a second message. Other exceptions, the missing template among them, are reported
    // below.
    return false;
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri zaokrúhlovaní faktúry, chybové hlásenie: \r\r") +
                       ExceptionText(std::current_exception()));
    return false;
  }
}

bool TUCT_PokladnaZaznam::FAfterUpdate() {
  // A payment record written by this save has the document's date already.
  return !std::exchange(bZmenilDatum, false) || UpdateDatumUhrady(nCislo_subjektu, Pole("DATUM").AsDate(), 0);
}

// A cash document has one partner, kept in the header, so a partner found through a line is
// written there. The header may be in browse at that moment and must be switched to editing before
// its field can be set.
void TUCT_PokladnaZaznam::NastavPartnera(int nPartner) {
  if (Hlavicka.State() == TDataSetState::Browse)
    Hlavicka.Edit();
  SetOdkaz(Hlavicka, QStringLiteral("PARTNER"), nPartner);
}

// ---- lines

bool TUCT_PokladnaZaznam::FBeforeResetPolozka() {
  // A line takes its date, the set of its operation codes and its rate from the header, so these
  // must be in order before the line is begun. The rate is checked for the document's date.
  if (!KontrolaDatumu())
    return false;
  if (Pole("TYP").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Typ dokladu je povinný údaj !"), QStringLiteral("typ"));
  return KontrolaKurzu(Pole("DATUM").AsDate());
}

bool TUCT_PokladnaZaznam::FAfterResetPolozka() {
  // The header's text is only a starting value and can be changed on the line. The amounts start
  // at zero, which FKontrolaPolozka refuses until one is entered.
  PoleRiadku("TEXT_R").SetAsString(Pole("NAZOV").AsString());
  for (const char* s : {"SUMA_R", "SUMA_R_CM", "ZAL_SUMA"})
    PoleRiadku(s).SetAsCurrency(Currency());
  return true;
}

// Checks a line before it is saved. The tests of single fields come first and the VAT period,
// which may put a question to the user, comes after them, so no question is asked about a line
// that would be refused anyway.
bool TUCT_PokladnaZaznam::FKontrolaPolozka() {
  if (PoleRiadku("TEXT_R").AsString().trimmed().isEmpty())
    return OdmietniPolozku(QStringLiteral("Text riadku je povinný údaj !"), QStringLiteral("text_r"));
  const QString sOperacia = Operacia();
  const bool bPrijmovy = Prijmovy();
  // A code of the other document type is refused; this is why the form closes the type once a line
  // is started.
  if (bPrijmovy ? !JePrijem(sOperacia) : !JeVydavok(sOperacia))
    return OdmietniPolozku(QStringLiteral("Neplatný kód operácie !"), QStringLiteral("operacia"));
  const bool bDPH = PoleRiadku("SADZBA").AsInteger() > 0;
  const QString sOdsek = PoleRiadku("ODSEK").AsString().trimmed();
  // The deduction code is demanded only on an expenditure line with a VAT code, where it must be
  // 1, 2 or 3.
  if (!bPrijmovy && bDPH && sOdsek != QLatin1String("1") && sOdsek != QLatin1String("2") && sOdsek != QLatin1String("3"))
    return OdmietniPolozku(QStringLiteral("Neplatný kód podľa §20 !"), QStringLiteral("odsek"));
  if (JeOperaciaUhrady(sOperacia) && PoleRiadku("PARZNAK").AsString().trimmed().isEmpty())
    return OdmietniPolozku(QStringLiteral("Variabilný symbol je povinný údaj !"), QStringLiteral("parznak"));
  // The amount demanded is the one in the desk's own currency, and the message sends the user to
  // that field. Only zero is refused; a negative amount passes.
  const char* sSuma = Cudzia() ? "SUMA_R_CM" : "SUMA_R";
  if (PoleRiadku(sSuma).AsCurrency() == Currency())
    return OdmietniPolozku(QStringLiteral("Suma riadku je povinný údaj !"), QString::fromLatin1(sSuma).toLower());
  if (!KontrolaPartnera(sOperacia))
    return false;
  // Without a VAT code there is nothing to deduct, so a leftover deduction code is dropped
  // silently.
  if (!bPrijmovy && !bDPH)
    PoleRiadku("ODSEK").Clear();
  // The question has said why; the user goes to the account.
  if (bDPH && !KontrolaObdobiaDPH(Pole("DATUM").AsDate(), JeVydavok(sOperacia) ? QStringLiteral("VST")
                                                                               : QStringLiteral("VYS"))) {
    // The pointer may be null when no form shows the record; the line is refused all the same.
    if (pPohladDokladu)
      pPohladDokladu->FOdmietnutaPolozka(QStringLiteral("ucet_refer"));
    return false;
  }
  // In single-entry books the line's journal row needs a kind of income or expense. The transit
  // lines P and V are the exception.
  if (SYS_Global->IsJU() && sOperacia != QLatin1String("P") && sOperacia != QLatin1String("V") &&
      PoleRiadku("UCET").AsInteger() <= 0)
    return OdmietniPolozku(QStringLiteral("Druh príjmov a výdavkov je povinný údaj !"), QStringLiteral("ucet_refer"));
  return true;
}

// ---- registers

bool TUCT_PokladnaZaznam::FBeforeUpdatePolozka() {
  // Writes the line's registers in a fixed order: the amounts first, then the advance record made
  // from them, and the drawing of an advance last. A step that fails ends the save of the line.
  const QString sOperacia = Operacia();
  // One line other than a direct one is enough to set the code of the whole document to XX, even
  // if direct lines stand beside it. The header may be in browse while a line is saved, so it is
  // switched to editing first.
  if (sOperacia != QLatin1String("+") && sOperacia != QLatin1String("-") && PouzivaKV()) {
    if (Hlavicka.State() == TDataSetState::Browse)
      Hlavicka.Edit();
    Pole("KOD_KV").SetAsString(QStringLiteral("XX"));
  }
  std::optional<TPlatenyDoklad> parovy;
  // Comes before the advance record, which reads SUMA_R and SUMA_R_CM from the line. It also fills
  // parovy with the paid document, if there is one, and the call below asks whether that is an
  // advance invoice.
  if (!UlozSumyRiadku(sOperacia, parovy))
    return false;
  const int nParovy = PoleRiadku("PAROVY").AsInteger();
  const int nMena = Pole("MENA").AsInteger();
  // The partner, date, currency and rate are the header's, as a cash line has none of its own; the
  // line adds its number, symbol, amounts and paid document.
  if (!UpdateZalohaRiadku(nCislo_subjektu, PoleRiadku("RIADOK").AsInteger(), Pole("PARTNER").AsInteger(),
                          PoleRiadku("PARZNAK").AsString(), Pole("DATUM").AsDate(), sOperacia,
                          PoleRiadku("SUMA_R").AsCurrency(), PoleRiadku("SUMA_R_CM").AsCurrency(), nMena,
                          HlavnaMena(nMena), Pole("DATUM_KURZU").AsDate(), Pole("KURZ").AsCurrency(),
                          Pole("POCET_MENY").AsCurrency().RoundHalfUp(0), nParovy, parovy && parovy->Zalohovy()))
    return false;
  return CerpajZalohu();
}

KOLMAR_REGISTER_ZAZNAM(TUCT_PokladnaForm, TUCT_PokladnaZaznam);

// ---- the year's shared accounts asked in a new document's first trip

QList<TSYS_Connection::TRead> TUCT_PokladnaZaznam::CitaniaUlozenia() const {
  // The base class's reads stay first and the shared accounts are appended to them, so nothing the
  // base asks for is lost.
  return TUCT_PenaznyZaznam::CitaniaUlozenia() + LenNovehoDokladu(SpolocneUctyVopred());
}
