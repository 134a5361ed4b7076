/*
 * Describes the header and lines of a payment order to the base record, fills in a new order's
 * payer, checks and completes the accounts and recomputes the total before a save. Both account
 * checks work the same way: clean the IBAN, derive it from account number and bank if it is empty,
 * then test it. Functions add lines through PridajRiadok, which saves at once, or PripravRiadok,
 * which leaves the save to the caller. DataExportu is independent of a loaded record: it reads the
 * order from the database by number, so the bank files get what was stored.
 */
#include "money/orders/SLU_PrikazyZaznam.h"

#include "accounting/rules/UCT_Predvolby.h"
#include "money/orders/SLU_PrikazData.h"
#include "money/orders/SLU_RiadokPrikazu.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/iban/SYS_IBANRoutines.h"
#include "system/data/session/SYS_BankRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

namespace {

// The direct queries of this record all go through this one connection.
TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// An IBAN as it is kept: capitals, no blanks.
QString BezMedzier(const QString& s) { return QString(s).remove(QLatin1Char(' ')).toUpper(); }

} // namespace

// The calls after a field describe that field, so their order in the chain matters: the default
// "N" belongs to ihned and the "A" to podciarknut. A reference added by Odkaz is also reached
// through companion fields, such as mena_refer and mena_nazov beside mena. The overview builds its
// list on this same description.
TSYS_ZaznamPopis TSLU_PrikazyZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.prikazy_hlavicka"));
  p.Pole(QStringLiteral("refer"))
      .Popis(QStringLiteral("Číslo príkazu"))
      .Pole(QStringLiteral("nazov"))
      .Popis(QStringLiteral("Názov príkazu"))
      .Stlpec(QStringLiteral("d_splatnosti"))
      .Popis(QStringLiteral("Dátum splatnosti"))
      .Stlpec(QStringLiteral("ihned"))
      .Popis(QStringLiteral("ihneď"))
      .Predvolena(QStringLiteral("N"))
      .Odkaz(QStringLiteral("ucet_banky"))
      .Stlpec(QStringLiteral("cislo_uctu"))
      .Popis(QStringLiteral("Číslo účtu platiteľa"))
      .Odkaz(QStringLiteral("kod_banky"))
      .Stlpec(QStringLiteral("sidlo"))
      .Popis(QStringLiteral("Sídlo pobočky"))
      .Odkaz(QStringLiteral("mena"))
      .Stlpec(QStringLiteral("d_vystavenia"))
      .Popis(QStringLiteral("Dátum vystavenia"))
      .PredvolenyDnes()
      .Stlpec(QStringLiteral("podciarknut"))
      .Popis(QStringLiteral("podčiarknuť príkaz"))
      .Predvolena(QStringLiteral("A"))
      .Stlpec(QStringLiteral("suma_celkom"))
      .Popis(QStringLiteral("Suma príkazu"))
      .Suma()
      .Predvolena(QVariant::fromValue(Currency()))
      .Stlpec(QStringLiteral("dorucitel"))
      .Popis(QStringLiteral("Doručiteľ"))
      .Stlpec(QStringLiteral("iban"))
      .Popis(QStringLiteral("IBAN"))
      .Odkaz(QStringLiteral("poznamka"))
      .Stlpce({QStringLiteral("poznamka_text"), QStringLiteral("udaje_banky"), QStringLiteral("udaje_prikazcu")});
  for (const char* s : {"d_splatnosti", "d_vystavenia"})
    p.Pole(QString::fromLatin1(s)).Format(QStringLiteral("dd.mm.yyyy"));
  return p;
}

TSYS_ZaznamPopis TSLU_PrikazyZaznam::PopisRiadkov() {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  // The first part names the stored columns and references, the Zoznam part the columns shown in
  // the list with caption and width. The list shows a reference by its code or name, as with
  // konsym_refer and pracovnik_nazov.
  return TSYS_ZaznamPopis::Riadky(S("ksz.prikazy_polozka"))
      .Stlpce({S("nazov_prijemcu"), S("ucet_prijemcu"), S("iban_prijemcu")})
      .Odkaz(S("kod_banky_prijemcu"))
      .Stlpec(S("suma_r"))
      .Suma()
      .Stlpec(S("varsym"))
      .Odkaz(S("konsym"))
      .Stlpec(S("specsym"))
      .Odkaz(S("faktura"))
      .Odkaz(S("pracovnik"))
      .Stlpce({S("popis"), S("druh")})
      .Zoznam(S("riadok"), S("R."), 40)
      .Zoznam(S("nazov_prijemcu"), S("Názov príjemcu"), 180)
      .Zoznam(S("ucet_prijemcu"), S("Účet príjemcu"), 110)
      .Zoznam(S("kod_banky_prijemcu_refer"), S("Kód b."), 50)
      .Zoznam(S("iban_prijemcu"), S("IBAN príjemcu"), 215)
      .Zoznam(S("suma_r"), S("Suma"), 90)
      .Zoznam(S("varsym"), S("Variabilný symbol"), 90)
      .Zoznam(S("konsym_refer"), S("Konšt."), 50)
      .Zoznam(S("specsym"), S("Špecifický symbol"), 90)
      .Zoznam(S("faktura_refer"), S("Faktúra"), 90)
      .Zoznam(S("pracovnik_nazov"), S("Pracovník"), 140)
      .Zoznam(S("popis"), S("Popis"), 200);
}

TSLU_PrikazyZaznam::TSLU_PrikazyZaznam() {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

// ---- header

bool TSLU_PrikazyZaznam::FAfterReset() {
  // Fills the defaults of a new order. An exception on the way becomes a reported failure and a
  // false result, so it does not leave this method.
  try {
    // Due today by the computer's clock, whatever working date the session is on.
    Pole("D_SPLATNOSTI").SetAsDate(QDate::currentDate());
    // Set before the payer, because picking an account replaces the currency with the account's
    // own. Where no account is filled in, the main currency stands.
    SetOdkaz(Hlavicka, QStringLiteral("MENA"), SYS_Global->GetHlavnaMenaID());
    // In the payroll folder the payer comes from the payroll settings alone; the default account
    // is not tried even if there are none for the year.
    if (nCislo_zlozky == nZlozkaMzdy)
      PlatitelMzdy();
    else if (const int nUcet = GetPredvolenyUcet(SYS_Global->GetHlavnaMenaID()); nUcet > 0) {
      // VyberUcetBanky fills the fields that depend on the account but not the reference itself,
      // so both calls are needed. Without a default account the payer stays blank.
      SetOdkaz(Hlavicka, QStringLiteral("UCET_BANKY"), nUcet);
      VyberUcetBanky(nUcet);
    }
    return true;
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri pridaní nového záznamu, chybové hlásenie: \r\r") +
                       ExceptionText(std::current_exception()));
    return false;
  }
}

void TSLU_PrikazyZaznam::PlatitelMzdy() {
  // Looks for the settings of the session's year. Errors are not caught here but in FAfterReset,
  // which reports them and refuses the new order.
  const TSYS_Result r = Work().Exec(QStringLiteral("SELECT ucet_banky, banka, pobocka, ucet, iban FROM "
                                                   "ksz.mzd_konfig_prikaz WHERE rok = :rok"),
                                    {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}});
  // No settings for the year is not an error: the payer stays blank for the user to enter.
  if (r.RowCount() == 0)
    return;
  SetOdkaz(Hlavicka, QStringLiteral("UCET_BANKY"), int(r.AsInteger(0, 0)));
  SetOdkaz(Hlavicka, QStringLiteral("KOD_BANKY"), int(r.AsInteger(0, 1)));
  Pole("SIDLO").SetAsString(r.AsString(0, 2).trimmed());
  Pole("CISLO_UCTU").SetAsString(r.AsString(0, 3).trimmed());
  Pole("IBAN").SetAsString(BezMedzier(r.AsString(0, 4)));
}

void TSLU_PrikazyZaznam::VyberUcetBanky(int nUcet) {
  try {
    // The left joins keep the account's row when it has no bank or currency. The numbers used
    // below are positions in this select list, so a column put in the middle shifts those after
    // it.
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT u.cislo_uctu, u.iban, u.kod_banky, b.refer, b.nazov, u.sidlo_pobocky, u.mena, m.refer, "
                       "m.nazov, u.dorucitel FROM ksz.bankove_ucty u LEFT JOIN ksz.subjekty b ON b.cislo_subjektu = "
                       "u.kod_banky LEFT JOIN ksz.subjekty m ON m.cislo_subjektu = u.mena WHERE u.cislo_subjektu = :u"),
        {{QStringLiteral("u"), nUcet}});
    // An unknown account leaves the header as it is.
    if (r.RowCount() == 0)
      return;
    // Copies one column into a header field and clears the field on NULL, so that the bank or
    // currency of an account picked earlier does not stay behind.
    const auto nastav = [&](const char* sPole, int nStlpec) {
      TSYS_Field& f = Pole(sPole);
      if (r.IsNull(0, nStlpec))
        f.Clear();
      else
        f.SetValue(r.Value(0, nStlpec));
    };
    Pole("CISLO_UCTU").SetAsString(r.AsString(0, 0).trimmed());
    Pole("IBAN").SetAsString(BezMedzier(r.AsString(0, 1)));
    // Number, code and name are set together; setting the number alone would leave the previous
    // bank's code and name beside it. The currency below follows the same rule.
    nastav("KOD_BANKY", 2);
    nastav("KOD_BANKY_REFER", 3);
    nastav("KOD_BANKY_NAZOV", 4);
    Pole("SIDLO").SetAsString(r.AsString(0, 5).trimmed());
    nastav("MENA", 6);
    nastav("MENA_REFER", 7);
    nastav("MENA_NAZOV", 8);
    Pole("DORUCITEL").SetAsString(r.AsString(0, 9).trimmed());
  } catch (...) {
    // What could not be read stays as it was.
  }
}

void TSLU_PrikazyZaznam::VyberPoznamku(int nText) {
  try {
    // The text is copied into the order. The user can change it there without touching the stored
    // note, and a later change of the note does not reach this order by itself.
    const TSYS_Result r = Work().Exec(QStringLiteral("SELECT riadky FROM ksz.text_faktur WHERE cislo_subjektu = :t"),
                                      {{QStringLiteral("t"), nText}});
    if (r.RowCount() > 0)
      Pole("POZNAMKA_TEXT").SetAsString(r.AsString(0, 0));
  } catch (...) {
    // What could not be read stays as it was.
  }
}

// Stops at the first refusal, which names the field concerned. The account goes first because its
// check may also complete the IBAN.
bool TSLU_PrikazyZaznam::FKontrola() {
  if (!KontrolaUctuPlatitela())
    return false;
  if (Pole("SIDLO").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Sídlo pobočky je povinný údaj !"), QStringLiteral("sidlo"));
  if (Pole("MENA").AsInteger() <= 0)
    return Odmietni(QStringLiteral("Mena príkazu je povinný údaj !"), QStringLiteral("mena_refer"));
  if (Pole("D_VYSTAVENIA").IsNull())
    return Odmietni(QStringLiteral("Dátum vystavenia príkazu je povinný údaj !"), QStringLiteral("d_vystavenia"));
  return true;
}

// A given IBAN is enough here: account number and bank are required only when it is empty, and
// they are not compared with it. An empty one is worked out from the two and stored in the header.
bool TSLU_PrikazyZaznam::KontrolaUctuPlatitela() {
  TSYS_Field& iban = Pole("IBAN");
  // The check completes the header also when only a line is being saved.
  const auto zapis = [this, &iban](const QString& s) {
    if (!Hlavicka.Editing())
      Hlavicka.Edit();
    iban.SetAsString(s);
  };
  // The comparison keeps an IBAN that is already clean from putting the header into editing. "sk31
  // 1200" becomes "SK311200".
  if (BezMedzier(iban.AsString()) != iban.AsString())
    zapis(BezMedzier(iban.AsString()));
  const QString sUcet = Pole("CISLO_UCTU").AsString().trimmed();
  const int nBanka = int(Pole("KOD_BANKY").AsInteger());
  if (iban.AsString().isEmpty()) {
    if (sUcet.isEmpty())
      return Odmietni(QStringLiteral("Číslo účtu platiteľa je povinný údaj !"), QStringLiteral("cislo_uctu"));
    if (nBanka <= 0)
      return Odmietni(QStringLiteral("Kód banky je povinný údaj !"), QStringLiteral("kod_banky_refer"));
    if (!KontrolaCislaUctu(sUcet)) {
      // pPohlad is tested because the record also works without a form, as in the functions of the
      // overview.
      if (pPohlad)
        pPohlad->FOdmietnutePole(QStringLiteral("cislo_uctu"));
      return false;
    }
    // Kept in the header so that it is saved with the order and found there by the export. It
    // still has to pass the same test below as a typed one.
    zapis(GetIBANUctu(sUcet, KodBanky(nBanka)));
  }
  if (!KontrolaIBAN(iban.AsString())) {
    if (pPohlad)
      pPohlad->FOdmietnutePole(QStringLiteral("iban"));
    return false;
  }
  return true;
}

// Runs ahead of the save so that the header is written with the total of its present lines; a
// false result refuses the save.
bool TSLU_PrikazyZaznam::FBeforeUpdate() { return PrepocetHlavicky(); }

bool TSLU_PrikazyZaznam::PrepocetHlavicky() {
  try {
    Currency nSuma;
    // Lines that are not open count as none, and the total becomes zero.
    if (Polozka.Active()) {
      const int nPole = Polozka.FieldByName(QStringLiteral("SUMA_R")).Index();
      // A NULL amount converts to zero: lines of 10.50, NULL and 4.25 give 14.75.
      for (int i = 0; i < Polozka.RecordCount(); ++i)
        nSuma += Polozka.RowValue(i, nPole).value<Currency>(); // a numeric column: an amount or NULL
    }
    // Replaces the total outright instead of adjusting it, so the method can run any number of
    // times, after a deletion as well as before a save.
    Pole("SUMA_CELKOM").SetAsCurrency(nSuma);
    return true;
  } catch (...) {
    return false;
  }
}

// ---- lines

bool TSLU_PrikazyZaznam::FAfterResetPolozka() {
  // The zero amount is a starting value that FKontrolaPolozka refuses, so a real one has to be
  // entered. A zero in FAKTURA means no document, which Doklad relies on.
  Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency());
  for (const char* s : {"FAKTURA", "PRACOVNIK"})
    Polozka.FieldByName(s).SetAsInteger(0);
  return true;
}

// An ending for messages that names the line's document: a refer of 2024015 gives " (doklad:
// 2024015)". Without a document it is empty, so callers can append it without a test.
QString TSLU_PrikazyZaznam::Doklad() {
  const int nFaktura = int(Polozka.FieldByName(QStringLiteral("FAKTURA")).AsInteger());
  if (nFaktura <= 0)
    return {};
  return QStringLiteral(" (doklad: ") + GetReferSubjektu(nFaktura).trimmed() + QLatin1Char(')');
}

// Remembers the codes already read, so an order with many lines to one bank asks for its code
// once.
QString TSLU_PrikazyZaznam::KodBanky(int nBanka) {
  if (nBanka <= 0)
    return {};
  if (const auto it = aKodyBank.constFind(nBanka); it != aKodyBank.constEnd())
    return *it;
  const QString sKod = GetReferSubjektu(nBanka).trimmed();
  // An empty code is not remembered, so the next call asks again instead of repeating a failed
  // lookup.
  if (!sKod.isEmpty())
    aKodyBank.insert(nBanka, sKod);
  return sKod;
}

// The payee's counterpart of KontrolaUctuPlatitela, working on the current line. It writes to the
// line without calling Edit, so the line must already be in editing. The messages for missing data
// end with Doklad(), which tells the user which of many appended liabilities was refused.
bool TSLU_PrikazyZaznam::KontrolaUctuPrijemcu() {
  TSYS_Field& iban = Polozka.FieldByName(QStringLiteral("IBAN_PRIJEMCU"));
  if (BezMedzier(iban.AsString()) != iban.AsString())
    iban.SetAsString(BezMedzier(iban.AsString()));
  const QString sUcet = Polozka.FieldByName(QStringLiteral("UCET_PRIJEMCU")).AsString().trimmed();
  const int nBanka = int(Polozka.FieldByName(QStringLiteral("KOD_BANKY_PRIJEMCU")).AsInteger());
  if (iban.AsString().isEmpty()) {
    if (sUcet.isEmpty())
      return OdmietniPolozku(QStringLiteral("IBAN alebo číslo účtu príjemcu je povinný údaj !") + Doklad(),
                             QStringLiteral("ucet_prijemcu"));
    if (nBanka <= 0)
      return OdmietniPolozku(QStringLiteral("Kód banky je povinný údaj !") + Doklad(),
                             QStringLiteral("kod_banky_prijemcu_refer"));
    if (!KontrolaCislaUctu(sUcet)) {
      if (pPohladDokladu)
        pPohladDokladu->FOdmietnutaPolozka(QStringLiteral("ucet_prijemcu"));
      return false;
    }
    // From here on the line carries an IBAN, whether typed or worked out; FKontrolaPolozka relies
    // on this when it compares the bank.
    iban.SetAsString(GetIBANUctu(sUcet, KodBanky(nBanka)));
  }
  if (!KontrolaIBAN(iban.AsString())) {
    if (pPohladDokladu)
      pPohladDokladu->FOdmietnutaPolozka(QStringLiteral("iban_prijemcu"));
    return false;
  }
  return true;
}

bool TSLU_PrikazyZaznam::FKontrolaPolozka() {
  TSYS_Field& nazov = Polozka.FieldByName(QStringLiteral("NAZOV_PRIJEMCU"));
  // A missing payee name is filled in, not refused.
  if (nazov.AsString().trimmed().isEmpty())
    nazov.SetAsString(QStringLiteral("nezadaný"));
  // Has to come before the bank comparison below, which needs the IBAN present, in capitals and
  // without blanks.
  if (!KontrolaUctuPrijemcu())
    return false;
  const int nBanka = int(Polozka.FieldByName(QStringLiteral("KOD_BANKY_PRIJEMCU")).AsInteger());
  // Required even beside a complete IBAN, because DataExportu finds the payee bank's BIC through
  // this reference.
  if (nBanka <= 0)
    return OdmietniPolozku(QStringLiteral("Kód banky (kvôli SWIFT/BIC kódu) je povinný údaj !"),
                           QStringLiteral("kod_banky_prijemcu_refer"));
  if (Polozka.FieldByName(QStringLiteral("SUMA_R")).AsCurrency() == Currency())
    return OdmietniPolozku(QStringLiteral("Suma je povinný údaj !"), QStringLiteral("suma_r"));
  if (Polozka.FieldByName(QStringLiteral("VARSYM")).AsString().trimmed().isEmpty())
    return OdmietniPolozku(QStringLiteral("Variabilný symbol je povinný údaj !") + Doklad(), QStringLiteral("varsym"));
  const QString sIBAN = Polozka.FieldByName(QStringLiteral("IBAN_PRIJEMCU")).AsString();
  // The chosen bank's code is passed on only for a Slovak IBAN, which holds it in the four digits
  // after the check digits: one starting SK31 1200 belongs to bank 1200. For other countries an
  // empty code goes in.
  if (!KontrolaKoduBankyIBAN(sIBAN, sIBAN.startsWith(QLatin1String("SK")) ? KodBanky(nBanka) : QString()))
    return OdmietniPolozku(QStringLiteral("Chyba pri uložení riadku č. \"%1\" - pre príjemcu \"%2\" prevodného príkazu !")
                               .arg(Polozka.FieldByName(QStringLiteral("RIADOK")).AsInteger())
                               .arg(nazov.AsString().trimmed()),
                           QStringLiteral("iban_prijemcu"));
  return true;
}

// Brings the total in the header into line with the remaining lines at once, without waiting for
// the next save.
bool TSLU_PrikazyZaznam::FAfterDeletePolozka() { return PrepocetHlavicky(); }

// Starts a new line and copies the given values into it, leaving it unposted. The caller must post
// or cancel it; PridajRiadok and PripravRiadok do so in their own ways.
bool TSLU_PrikazyZaznam::NovyRiadok(const TSLU_RiadokPrikazu& r) {
  if (!FResetPolozka())
    return false;
  Polozka.FieldByName("NAZOV_PRIJEMCU").SetAsString(r.sNazovPrijemcu);
  Polozka.FieldByName("UCET_PRIJEMCU").SetAsString(r.sUcetPrijemcu);
  Polozka.FieldByName("KOD_BANKY_PRIJEMCU").SetAsInteger(r.nKodBankyPrijemcu);
  Polozka.FieldByName("IBAN_PRIJEMCU").SetAsString(r.sIBANPrijemcu);
  Polozka.FieldByName("SUMA_R").SetAsCurrency(r.nSuma);
  Polozka.FieldByName("VARSYM").SetAsString(r.sVarsym);
  Polozka.FieldByName("KONSYM").SetAsInteger(r.nKonsym);
  Polozka.FieldByName("SPECSYM").SetAsString(r.sSpecsym);
  Polozka.FieldByName("PRACOVNIK").SetAsInteger(r.nPracovnik);
  Polozka.FieldByName("POPIS").SetAsString(r.sPopis);
  Polozka.FieldByName("DRUH").SetAsString(r.sDruh);
  Polozka.FieldByName("FAKTURA").SetAsInteger(r.nFaktura);
  return true;
}

// Adds one line and saves the whole order with it. For many lines PripravRiadok followed by one
// FUpdate spares the repeated saves.
bool TSLU_PrikazyZaznam::PridajRiadok(const TSLU_RiadokPrikazu& r) {
  if (!NovyRiadok(r))
    return false;
  if (FUpdate(true, SYS_Global->sRok))
    return true;
  // The save can fail before or after the line was posted, so there is something to cancel only
  // while the line is still being edited.
  if (Polozka.Editing())
    Polozka.Cancel();
  return false;
}

// Adds a checked line to the line set only. Until the caller runs FUpdate nothing of it is in the
// database.
bool TSLU_PrikazyZaznam::PripravRiadok(const TSLU_RiadokPrikazu& r) {
  if (!NovyRiadok(r))
    return false;
  if (PostPolozka())
    return true;
  // Drops the refused line; lines prepared earlier stay in the set.
  Polozka.Cancel();
  return false;
}

// ---- the order for the bank files

TSLU_PrikazData TSLU_PrikazyZaznam::DataExportu(int nPrikaz) {
  const TSYS_Params prikaz{{QStringLiteral("p"), nPrikaz}};
  // The left joins let an order without a bank, BIC or currency through with those texts empty, so
  // a writer has to expect that. The firm's name is taken for the order's own year, not the
  // session's.
  const TSYS_Result h = Work().Exec(
      QStringLiteral("SELECT s.refer, h.cislo_uctu, b.refer, pu.swift, h.iban, m.refer, h.d_vystavenia, "
                     "h.d_splatnosti, h.suma_celkom, (SELECT f.firma_nazov FROM ksz.firma f WHERE f.rok = s.rok) "
                     "FROM ksz.prikazy_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                     "LEFT JOIN ksz.subjekty b ON b.cislo_subjektu = h.kod_banky "
                     "LEFT JOIN ksz.penazne_ustavy pu ON pu.cislo_subjektu = h.kod_banky "
                     "LEFT JOIN ksz.subjekty m ON m.cislo_subjektu = h.mena WHERE h.cislo_subjektu = :p"),
      prikaz);
  // Throws instead of returning empty data, so no file is begun for an order that is not there;
  // RunFunkcia reports the text.
  if (h.RowCount() == 0)
    throw EKolmar(QStringLiteral("Platobný príkaz č. %1 neexistuje !").arg(nPrikaz));
  const auto text = [](const TSYS_Result& r, int i, int j) { return r.AsString(i, j).trimmed(); };
  TSLU_PrikazData d;
  d.nCisloSubjektu = nPrikaz;
  d.sRefer = text(h, 0, 0);
  d.sCisloUctu = text(h, 0, 1);
  d.sKodBanky = text(h, 0, 2);
  d.sSwift = text(h, 0, 3);
  d.sIBAN = BezMedzier(h.AsString(0, 4));
  d.sMena = text(h, 0, 5);
  d.dVystavenia = h.AsDate(0, 6);
  d.dSplatnosti = h.AsDate(0, 7);
  // The total as last saved; it is not added up again from the lines read below.
  d.nSumaCelkom = h.AsCurrency(0, 8);
  d.sFirmaNazov = text(h, 0, 9);
  // Sorted by riadok, which gives the lines in the files a fixed order. Here too a line stays in
  // when its bank, constant symbol or employee is missing.
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT p.riadok, p.ucet_prijemcu, b.refer, pu.swift, p.iban_prijemcu, p.nazov_prijemcu, "
                     "p.suma_r, p.varsym, k.refer, p.specsym, z.nazov, p.popis FROM ksz.prikazy_polozka p "
                     "LEFT JOIN ksz.subjekty b ON b.cislo_subjektu = p.kod_banky_prijemcu "
                     "LEFT JOIN ksz.penazne_ustavy pu ON pu.cislo_subjektu = p.kod_banky_prijemcu "
                     "LEFT JOIN ksz.subjekty k ON k.cislo_subjektu = p.konsym "
                     "LEFT JOIN ksz.subjekty z ON z.cislo_subjektu = p.pracovnik "
                     "WHERE p.cislo_subjektu = :p ORDER BY p.riadok"),
      prikaz);
  // An order without lines gives an empty list and no exception.
  for (int i = 0; i < r.RowCount(); ++i) {
    TSLU_PrikazRiadok p;
    p.nRiadok = int(r.AsInteger(i, 0));
    p.sUcetPrijemcu = text(r, i, 1);
    p.sKodBankyPrijemcu = text(r, i, 2);
    p.sSwiftPrijemcu = text(r, i, 3);
    p.sIBANPrijemcu = BezMedzier(r.AsString(i, 4));
    p.sNazovPrijemcu = text(r, i, 5);
    p.nSuma = r.AsCurrency(i, 6);
    p.sVarsym = text(r, i, 7);
    p.sKonsym = text(r, i, 8);
    p.sSpecsym = text(r, i, 9);
    p.sPracovnikNazov = text(r, i, 10);
    p.sPopis = text(r, i, 11);
    d.aRiadky.append(p);
  }
  return d;
}

// ---- one row appended by a function

bool UlozRiadokPrikazu(TSLU_PrikazyZaznam& zaznam, const TSLU_RiadokPrikazu& r) {
  // True here means nothing went wrong, not that a row was added: amounts of 0.00 and -5.00 are
  // passed over, while 12.30 goes on to PridajRiadok.
  if (r.nSuma <= Currency())
    return true;
  if (zaznam.PridajRiadok(r))
    return true;
  // Besides the false result the failure is set in SYS_Error, so within RunFunkcia the run is
  // rolled back even if the caller carries on.
  SYS_Error->SetFail(QStringLiteral("Chyba pri uložení riadku príkazu !"));
  return false;
}
KOLMAR_REGISTER_ZAZNAM(TSLU_PrikazyForm, TSLU_PrikazyZaznam);
