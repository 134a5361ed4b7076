/*
 * Keeps a bank statement with its lines: describes the fields of both, gives new ones their
 * defaults, checks them and carries a saved line's effects further. A new statement takes its
 * account and currency from its folder, and a new line takes its date and currency from the
 * statement. A checked line first settles its amounts, then the advance it creates or draws. The
 * header's four sums of receipts and withdrawals, in the main and in the statement's currency,
 * follow the lines and are never typed here. Failures are reported through SYS_Error or the form's
 * refusal, and the method then returns false to stop the step.
 */
#include "money/bank/UCT_BankaZaznam.h"

#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "accounting/documents/UCT_Kurz.h"
#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_Operacia.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Prepocet.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <array>

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

const QString sPolozka = QStringLiteral("ksz.bankove_vypisy_polozka");

} // namespace

// The statement list and the posting rule both build on this description, so a field renamed or
// dropped here must be changed there too.
TSYS_ZaznamPopis TUCT_BankaZaznam::PopisTriedy() {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(S("ksz.bankove_vypisy_hlavicka"));
  p.Pole(S("refer")).Popis(S("Doklad"))
      .Pole(S("nazov")).Popis(S("Text"))
      .Stlpec(S("stav")).Popis(S("Stav dokladu")).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu))
      .Stlpec(S("datum")).Popis(S("Dátum")).Format(S("dd.mm.yyyy")).PredvolenyDnes()
      .Stlpec(S("vydaj")).Popis(S("Suma výdavkov v TM")).Suma()
      .Stlpec(S("prijem")).Popis(S("Suma príjmov v TM")).Suma()
      .Stlpec(S("vydaj_cm")).Popis(S("Suma výdavkov v CM")).Suma()
      .Stlpec(S("prijem_cm")).Popis(S("Suma príjmov v CM")).Suma()
      .Odkaz(S("ucet"))
      .Stlpec(S("datum_kurzu")).Popis(S("Dátum kurzu")).Format(S("dd.mm.yyyy"))
      .Stlpec(S("kurz")).Popis(S("Kurz")).Format(S(",0.0000"))
      .Stlpec(S("pocet_meny")).Popis(S("Počet meny")).Format(S(",0"))
      .Odkaz(S("mena"));
  // A copy is a new statement: entered, its sums made again by its lines.
  for (const char* s : {"stav", "vydaj", "prijem", "vydaj_cm", "prijem_cm"})
    p.Pole(S(s)).Nekopirovat();
  return p;
}

// The posting rule reads the lines through this description as well. The partner's short name and
// the two VAT amounts are expressions computed by the query, not columns of the line, so code that
// changes a partner has to refresh the name itself, as NastavPartnera does.
TSYS_ZaznamPopis TUCT_BankaZaznam::PopisRiadkov() {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Riadky(sPolozka);
  p.Pole(S("riadok")).Popis(S("Č.r."))
      .Stlpec(S("datum_o")).Popis(S("Dátum obratu")).Format(S("dd.mm.yyyy"))
      .Stlpec(S("text_r")).Popis(S("Text riadku"))
      .Stlpec(S("operacia")).Popis(S("Op."))
      .Stlpec(S("parznak")).Popis(S("Var. symbol"))
      .Odkaz(S("partner"))
      .Vyraz(S("partner_skrateny"), S("(SELECT o.sknazov FROM ksz.obchodni_partneri o "
                                      "WHERE o.cislo_subjektu = ksz.bankove_vypisy_polozka.partner)"))
      .Popis(S("Skrátený názov partnera"))
      .Stlpec(S("suma_r")).Popis(S("Suma riadku")).Suma()
      .Stlpec(S("suma_r_cm")).Popis(S("Suma riadku v CM")).Suma()
      .Odkaz(S("sadzba"))
      .Odkaz(S("kontacia"))
      .Odkaz(S("parovy"))
      .Odkaz(S("zaloha"))
      .Stlpec(S("zal_suma")).Suma()
      .Odkaz(S("mena_r"))
      .Stlpec(S("suma_paruj")).Suma()
      .Odkaz(S("ucet"))
      .Odkaz(S("utvar"))
      .Odkaz(S("okruh"))
      .Stlpec(S("datum_kurzu_o")).Popis(S("Dátum kurzu o.")).Format(S("dd.mm.yyyy"))
      .Stlpec(S("kod_kv")).Popis(S("Kód KV"))
      .Stlpec(S("typ_transakcie")).Popis(S("Typ transakcie"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::TypTransakcie))
      .Vyraz(S("dph"), DPHRiadku(sPolozka, S("dph"))).Popis(S("DPH")).Suma()
      .Vyraz(S("dph_cm"), DPHRiadku(sPolozka, S("dph_cm"))).Popis(S("DPH v CM")).Suma();
  // A copied line pays, draws and keeps nothing of its original.
  for (const char* s : {"parovy", "parovy_refer", "parovy_nazov", "zaloha", "zaloha_refer", "zaloha_nazov", "zal_suma",
                        "suma_paruj", "dph", "dph_cm"})
    p.Pole(S(s)).Nekopirovat();
  return p;
}

// A statement's line keeps its own date, partner and rate date; its amount is gross
// of VAT.
TUCT_BankaZaznam::TUCT_BankaZaznam()
    : TUCT_PenaznyZaznam({.bNaRiadku = true, .sDatum = "DATUM_O", .sPartner = "PARTNER",
                          .sDatumKurzu = "DATUM_KURZU_O", .bSDPH = true, .bZnamienkoSmeru = false}) {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
  sChybaVymazu = QStringLiteral("Chyba pri vymazaní výpisu č. %1 !");
  sChybaPoloziekVymazu = QStringLiteral("Vymazanie položiek výpisu č. %1 nebolo úspešné !");
}

// ---- header

bool TUCT_BankaZaznam::FAfterReset() {
  // The account is found by the folder the statement is created in. Should several accounts name
  // the same folder, the order and the limit make the lowest number win each time. The left join
  // keeps an account whose currency has no row in the currency register.
  try {
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT b.cislo_subjektu, b.mena, m.mnozstvo FROM ksz.bankove_ucty b "
                       "LEFT JOIN ksz.cudzie_meny m ON m.cislo_subjektu = b.mena "
                       "WHERE b.zlozka_bv = :zlozka ORDER BY b.cislo_subjektu LIMIT 1"),
        {{QStringLiteral("zlozka"), nCislo_zlozky}});
    // A folder without an account gives a statement without account and currency.
    const bool bUcet = r.RowCount() > 0;
    // The currency goes in before Cudzia() is asked below, so that the answer is about this
    // account's currency and not about what the record held before.
    SetOdkaz(Hlavicka, QStringLiteral("MENA"), bUcet ? int(r.AsInteger(0, 1)) : 0);
    SetOdkaz(Hlavicka, QStringLiteral("UCET"), bUcet ? int(r.AsInteger(0, 0)) : 0);
    Pole("POCET_MENY").SetAsCurrency(bUcet ? r.AsCurrency(0, 2) : Currency());
    // A main-currency statement counts one unit at rate 1. A foreign one keeps the quantity from
    // the currency register and gets no rate here.
    if (!Cudzia()) {
      Pole("POCET_MENY").SetAsCurrency(Currency(1));
      Pole("KURZ").SetAsCurrency(Currency(1));
    }
    for (const char* s : {"PRIJEM", "VYDAJ", "PRIJEM_CM", "VYDAJ_CM"})
      Pole(s).SetAsCurrency(Currency());
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní parametrov bankového účtu !"),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

// Only the presence of the date is asked here. Whether it falls into the accounting year is
// checked when a line is begun, in FBeforeResetPolozka.
bool TUCT_BankaZaznam::FKontrola() {
  if (Pole("DATUM").IsNull())
    return Odmietni(QStringLiteral("Evidenčný dátum je povinný údaj !"), QStringLiteral("datum"));
  return true;
}

bool TUCT_BankaZaznam::FBeforeUpdate() {
  // The line being saved is written already and counts.
  return PripocitajRiadky();
}

namespace {

const QString sChybaHlavicky = QStringLiteral("Chyba pri prepočte hlavičky bankového výpisu !");

} // namespace

// The stored sums moved by each line the save writes, changes or deletes: what the
// sums over the stored lines come to, without reading the lines that stay as they were.
bool TUCT_BankaZaznam::PripocitajRiadky() {
  // The sums sit in two pairs: indexes 0 and 1 are the receipts, 2 and 3 the withdrawals, the main
  // currency first in each pair. An exception becomes a reported failure and false.
  try {
    const std::array<const char*, 4> aPolia = {"PRIJEM", "PRIJEM_CM", "VYDAJ", "VYDAJ_CM"};
    std::array<Currency, 4> aSumy;
    // The start is the stored value, not the one now in the field, so running this again over the
    // same pending changes gives the same sums and counts no line twice.
    for (size_t i = 0; i < aPolia.size(); ++i)
      aSumy[i] = SumaPola(Pole(aPolia[i]).OldValue());
    // The list holds the operation, the main amount and the foreign amount, in the order asked of
    // PendingChanges below. An empty list means the line has no such side, as an added line has no
    // stored values.
    const auto pripocitaj = [&aSumy](const QVariantList& aRiadok, int nZnamienko) {
      if (aRiadok.isEmpty())
        return;
      const QString sOperacia = aRiadok[0].toString().trimmed();
      // A line whose operation is neither a receipt nor a withdrawal moves no sum, just as the
      // filters in PrepocitajHlavicku leave it out.
      if (!JePrijem(sOperacia) && !JeVydavok(sOperacia))
        return;
      const size_t nOd = JePrijem(sOperacia) ? 0 : 2;
      for (size_t i = 0; i < 2; ++i) {
        const Currency n = SumaPola(aRiadok[qsizetype(i + 1)]);
        aSumy[nOd + i] = nZnamienko > 0 ? aSumy[nOd + i] + n : aSumy[nOd + i] - n;
      }
    };
    if (Polozka.Active())
      for (const TSYS_DataSet::TPendingChange& z :
           Polozka.PendingChanges({QStringLiteral("OPERACIA"), QStringLiteral("SUMA_R"), QStringLiteral("SUMA_R_CM")})) {
        // The old values leave under the old operation and the new ones enter under the new, so a
        // changed operation moves money between the pairs. With stored receipts of 500, a line "I"
        // raised from 100 to 130 gives 500 - 100 + 130 = 530; turned into "U" with 100, it gives
        // receipts of 400 and withdrawals higher by 100.
        pripocitaj(z.aStored, -1);
        pripocitaj(z.aPosted, 1);
      }
    for (size_t i = 0; i < aPolia.size(); ++i)
      Pole(aPolia[i]).SetAsCurrency(aSumy[i]);
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(sChybaHlavicky, ExceptionText(std::current_exception())));
    return false;
  }
}

// Makes the same four sums from the stored lines instead of from the changes. The operation
// letters are spelled out in the query, so a new operation has to be added here as well as to
// JePrijem or JeVydavok, or the two ways of counting part.
bool TUCT_BankaZaznam::PrepocitajHlavicku() {
  try {
    // An aggregate without grouping returns one row even for a statement without lines, and
    // coalesce turns its nulls into zeros, so reading row 0 needs no check.
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT coalesce(sum(suma_r) FILTER (WHERE operacia IN ('I', '+', 'P', 'R', 'S')), 0), "
                       "coalesce(sum(suma_r_cm) FILTER (WHERE operacia IN ('I', '+', 'P', 'R', 'S')), 0), "
                       "coalesce(sum(suma_r) FILTER (WHERE operacia IN ('U', '-', 'V', 'Z', 'T')), 0), "
                       "coalesce(sum(suma_r_cm) FILTER (WHERE operacia IN ('U', '-', 'V', 'Z', 'T')), 0) "
                       "FROM ksz.bankove_vypisy_polozka WHERE cislo_subjektu = :vypis"),
        {{QStringLiteral("vypis"), nCislo_subjektu}});
    Pole("PRIJEM").SetAsCurrency(r.AsCurrency(0, 0));
    Pole("PRIJEM_CM").SetAsCurrency(r.AsCurrency(0, 1));
    Pole("VYDAJ").SetAsCurrency(r.AsCurrency(0, 2));
    Pole("VYDAJ_CM").SetAsCurrency(r.AsCurrency(0, 3));
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(sChybaHlavicky, ExceptionText(std::current_exception())));
    return false;
  }
}

// ---- lines

bool TUCT_BankaZaznam::FBeforeResetPolozka() {
  // The header's date is checked before a line starts because FAfterResetPolozka copies it into
  // the line, and the rate is checked for that same date.
  const TSYS_Field& datum = Pole("DATUM");
  if (datum.IsNull())
    return Odmietni(QStringLiteral("Evidenčný dátum je povinný údaj !"), QStringLiteral("datum"));
  if (JeMimoRoka(datum.AsDate()))
    return Odmietni(QStringLiteral("Evidenčný dátum je mimo účtovného roka !"), QStringLiteral("datum"));
  return KontrolaKurzu(datum.AsDate());
}

bool TUCT_BankaZaznam::FAfterResetPolozka() {
  const QDate dDatum = Pole("DATUM").AsDate();
  PoleRiadku("DATUM_O").SetAsDate(dDatum);
  SetOdkaz(Polozka, QStringLiteral("MENA_R"), Pole("MENA").AsInteger());
  // On a foreign statement the rate date stays empty, and FKontrolaPolozka refuses the line until
  // it is filled.
  if (!Cudzia())
    PoleRiadku("DATUM_KURZU_O").SetAsDate(dDatum);
  PoleRiadku("KOD_KV").SetAsString(GetKodKV(QStringLiteral("BV")));
  for (const char* s : {"SUMA_R", "SUMA_R_CM", "ZAL_SUMA", "SUMA_PARUJ"})
    PoleRiadku(s).SetAsCurrency(Currency());
  return true;
}

// A turnover may fall on the statement's date but not after it: a statement of 31 March takes a
// turnover of 31 March and refuses one of 1 April.
bool TUCT_BankaZaznam::KontrolaDatumuRiadku() {
  const QString sPole = QStringLiteral("datum_o");
  const TSYS_Field& datum = PoleRiadku("DATUM_O");
  if (datum.IsNull())
    return OdmietniPolozku(QStringLiteral("Dátum obratu je povinný údaj !"), sPole);
  if (JeMimoRoka(datum.AsDate()))
    return OdmietniPolozku(QStringLiteral("Uvedený dátum je mimo účtovného roka !"), sPole);
  if (datum.AsDate() > Pole("DATUM").AsDate())
    return OdmietniPolozku(QStringLiteral("Dátum obratu nemôže byť väčší ako dátum evidencie! "), sPole);
  return true;
}

// The amount required is the one in the statement's currency: SUMA_R_CM on a foreign statement,
// SUMA_R otherwise. A zero foreign amount passes only for an exchange difference, for example a
// "+" line with 0 in the foreign currency and 12.50 in the main one.
bool TUCT_BankaZaznam::KontrolaSumyRiadku(const QString& sOperacia) {
  const bool bCudzia = Cudzia();
  const char* sSuma = bCudzia ? "SUMA_R_CM" : "SUMA_R";
  if (PoleRiadku(sSuma).AsCurrency() != Currency())
    return true;
  // An exchange difference: a direct line without VAT code of a foreign statement
  // moves only main-currency money, which its posting books against the exchange
  // gains or losses.
  const bool bKurzovyRozdiel =
      bCudzia && !JeNepriamaOperacia(sOperacia) && PoleRiadku("SADZBA").AsInteger() <= 0;
  if (!bKurzovyRozdiel)
    return OdmietniPolozku(QStringLiteral("Suma riadku je povinný údaj !"), QString::fromLatin1(sSuma).toLower());
  // The posting recognises an exchange difference by its missing template and account, and takes
  // unit and region from the year's shared settings. Values left here would send the line through
  // the ordinary line rule instead.
  for (const char* s : {"KONTACIA", "UCET", "UTVAR", "OKRUH"})
    SetOdkaz(Polozka, QString::fromLatin1(s), 0);
  return true;
}

// The checks run in a fixed order and the first refusal ends them, naming the field to return to.
// The operation is validated early because the later checks branch on its direction.
bool TUCT_BankaZaznam::FKontrolaPolozka() {
  if (!KontrolaDatumuRiadku())
    return false;
  const QString sOperacia = Operacia();
  const bool bPrijem = JePrijem(sOperacia);
  if (!bPrijem && !JeVydavok(sOperacia))
    return OdmietniPolozku(QStringLiteral("Neplatný kód operácie !"), QStringLiteral("operacia"));
  if (JeOperaciaUhrady(sOperacia) && PoleRiadku("PARZNAK").AsString().trimmed().isEmpty())
    return OdmietniPolozku(QStringLiteral("Variabilný symbol je povinný údaj !"), QStringLiteral("parznak"));
  if (!KontrolaSumyRiadku(sOperacia) || !KontrolaPartnera(sOperacia))
    return false;
  // The question has said why; the user goes back to the date.
  if (PoleRiadku("SADZBA").AsInteger() > 0 &&
      !KontrolaObdobiaDPH(PoleRiadku("DATUM_O").AsDate(), bPrijem ? QStringLiteral("VYS") : QStringLiteral("VST"))) {
    // A line can be saved by code with no form attached, so the view is tested first; the line is
    // refused either way.
    if (pPohladDokladu)
      pPohladDokladu->FOdmietnutaPolozka(QStringLiteral("datum_o"));
    return false;
  }
  // In single-entry books UCET holds the kind of income or expense. Transfers through money in
  // transit, "P" and "V", only move money and need no kind.
  if (SYS_Global->IsJU() && sOperacia != QLatin1String("P") && sOperacia != QLatin1String("V") &&
      PoleRiadku("UCET").AsInteger() <= 0)
    return OdmietniPolozku(QStringLiteral("Druh príjmov a výdavkov je povinný údaj !"), QStringLiteral("ucet_refer"));
  if (PoleRiadku("DATUM_KURZU_O").IsNull()) {
    if (Cudzia())
      return OdmietniPolozku(QStringLiteral("Dátum kurzu obratu je povinný údaj !"), QStringLiteral("datum_kurzu_o"));
    PoleRiadku("DATUM_KURZU_O").SetAsDate(PoleRiadku("DATUM_O").AsDate());
  }
  // A transaction type belongs only to money going out.
  const Currency nSumaCM = PoleRiadku("SUMA_R_CM").AsCurrency();
  // The sign can turn the direction round: a withdrawal of -50 brings money in and loses its type,
  // while a receipt of -50 sends money out and keeps it. A zero receipt loses it too, a zero
  // withdrawal does not.
  if ((!bPrijem && nSumaCM < Currency()) || (bPrijem && nSumaCM >= Currency()))
    PoleRiadku("TYP_TRANSAKCIE").Clear();
  return true;
}

// ---- registers

bool TUCT_BankaZaznam::FBeforeUpdatePolozka() {
  // The order matters: UlozSumyRiadku settles the amounts and finds the paid document, SumaZalohy
  // then sets the paired amount and may change the line's own amount, and only after both are the
  // fields read for UpdateZalohaRiadku.
  const QString sOperacia = Operacia();
  const int nRiadok = PoleRiadku("RIADOK").AsInteger();
  std::optional<TPlatenyDoklad> parovy;
  if (!UlozSumyRiadku(sOperacia, parovy))
    return false;
  const int nParovy = PoleRiadku("PAROVY").AsInteger();
  // Both stay at their default unless SumaZalohy runs, which happens for "R", for "Z" and for a
  // line paying an advance invoice.
  Currency nKurz, nPocet;
  const bool bZalohovaFaktura = parovy && parovy->Zalohovy();
  if ((sOperacia == QLatin1String("R") || sOperacia == QLatin1String("Z") || bZalohovaFaktura) &&
      !SumaZalohy(nKurz, nPocet))
    return false;
  const int nMenaR = PoleRiadku("MENA_R").AsInteger();
  if (!UpdateZalohaRiadku(nCislo_subjektu, nRiadok, PoleRiadku("PARTNER").AsInteger(), PoleRiadku("PARZNAK").AsString(),
                          PoleRiadku("DATUM_O").AsDate(), sOperacia, PoleRiadku("SUMA_R").AsCurrency(),
                          PoleRiadku("SUMA_PARUJ").AsCurrency(), nMenaR, HlavnaMena(nMenaR),
                          PoleRiadku("DATUM_KURZU_O").AsDate(), nKurz, nPocet, nParovy, bZalohovaFaktura))
    return false;
  return CerpajZalohu();
}

// Sets SUMA_PARUJ, the line's amount in the currency of its advance, and returns the rate and
// quantity behind it. The cases are split first by the statement's currency, then by the
// advance's; false stops the line's save.
bool TUCT_BankaZaznam::SumaZalohy(Currency& nKurz, Currency& nPocet) {
  const int nMenaR = PoleRiadku("MENA_R").AsInteger();
  const bool bHlavnaR = HlavnaMena(nMenaR);
  const Currency nSuma = PoleRiadku("SUMA_R").AsCurrency(), nSumaCM = PoleRiadku("SUMA_R_CM").AsCurrency();
  TSYS_Field& paruj = PoleRiadku("SUMA_PARUJ");
  if (Cudzia()) {
    if (bHlavnaR) {
      paruj.SetAsCurrency(nSuma);
      nKurz = nPocet = Currency(1);
    } else if (nMenaR == Pole("MENA").AsInteger()) {
      // The advance's rate is what the line's two amounts make of it.
      if (nSuma == Currency()) {
        // The main-currency amount is the divisor of the rate below, so zero has to be refused
        // before it.
        SYS_Error->SetFail(
            QStringLiteral("Suma riadku v tuzemskej mene je nulová, kurz zálohy nie je možné určiť !"));
        return false;
      }
      paruj.SetAsCurrency(nSumaCM);
      nPocet = Pole("POCET_MENY").AsCurrency().RoundHalfUp(0);
      // The rate is foreign money per main unit, times the quantity, to four places: 110 foreign
      // against 100 main gives 1.1000 with quantity 1 and 110.0000 with quantity 100.
      nKurz = Currency::MultiplyDivide(nSumaCM, nPocet, nSuma, 4, Currency::TRound::HalfUp);
    } else {
      paruj.SetAsCurrency(Currency());
      SYS_Error->SetFail(QStringLiteral("Čerpanie v inej cudzej mene ako mena dokladu nie možné !"));
      return false;
    }
    return true;
  }
  if (bHlavnaR) {
    paruj.SetAsCurrency(nSuma);
    // With both sides in the main currency the rate and quantity go out as zero, while a foreign
    // statement with a main-currency advance passes 1 and 1.
    nKurz = nPocet = Currency();
    return true;
  }
  // An advance of a main-currency line kept in a foreign currency: the user confirms
  // its amount at the day's rate; code sets it itself.
  if (!bVizualny || !pPohladUct)
    return true;
  if (!GetKurz(nMenaR, PoleRiadku("DATUM_KURZU_O").AsDate(), nKurz, nPocet, false))
    return false;
  Currency nCM = PrepocetZHlavnejMeny(nSuma, nKurz, nPocet), nTM = nSuma;
  if (!pPohladUct->FPrepocet(KodMeny(nMenaR), nCM, nKurz, nPocet, nTM, 0, true))
    return false;
  // The line takes back the amounts as they stand after the dialog. Both fields get the same value
  // because the statement itself is in the main currency; only the paired amount is foreign.
  PoleRiadku("SUMA_R").SetAsCurrency(nTM);
  PoleRiadku("SUMA_R_CM").SetAsCurrency(nTM);
  paruj.SetAsCurrency(nCM);
  return true;
}

bool TUCT_BankaZaznam::FAfterUpdate() {
  // Only the current line is looked at. With no lines open, none present, or a current line of
  // another statement, there is no payment date to carry over, and that counts as success.
  if (!Polozka.Active() || Polozka.IsEmpty() || PoleRiadku("CISLO_SUBJEKTU").AsInteger() != nCislo_subjektu)
    return true;
  // A line the save adds has no payment record whose date could differ from its own.
  if (NovyRiadokBezUhrady())
    return true;
  return UpdateDatumUhrady(nCislo_subjektu, PoleRiadku("DATUM_O").AsDate(), PoleRiadku("RIADOK").AsInteger());
}

// The short name is an expression of the lines' query, so the line in memory would go on showing
// the previous partner unless it is set here. A partner of zero or less empties it.
void TUCT_BankaZaznam::NastavPartnera(int nPartner) {
  SetOdkaz(Polozka, QStringLiteral("PARTNER"), nPartner);
  PoleRiadku("PARTNER_SKRATENY").SetAsString(nPartner > 0 ? GetTriedaVarS(11, nPartner, QStringLiteral("sknazov"))
                                                          : QString());
}

KOLMAR_REGISTER_ZAZNAM(TUCT_BankaForm, TUCT_BankaZaznam);
