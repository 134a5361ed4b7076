/*
 * Posts sample money documents through the bulk function and compares the resulting journal rows,
 * document state and log text with what each case expects. A fixture builds one client's accounts,
 * VAT codes, invoices and templates in the database; a chained line description is turned by
 * Doklad into document, VAT and payment rows. Uctuj then posts the documents by code, and Riadky
 * reads the journal back as readable text. Documents must be stored, and any changes to them made,
 * before Uctuj runs. Two further tests call the template check and the operation-code predicates
 * directly, without posting.
 */
#include "accounting/posting/PostingFixture.h"
#include "accounting/rules/SMP_PenaznyDokladPrehlad.h"
#include "accounting/rules/UCT_Operacia.h"
#include "accounting/rules/UCT_UctovanieRiadku.h"

#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/connection/SYS_Params.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using TPrehlad = TSMP_PenaznyDokladPrehlad;

// The paired document of a payment line.
enum class TParovy { Ziadny, FakturaOdberatela, ZalohaOdberatela, FakturaDodavatela, ZalohaDodavatela };

// One line of a sample money document: an operation and its amount, with what the
// line's case needs set by name.
struct TLinka {
  // The operation text is kept as a bare pointer, so it has to outlive the line; the tests pass
  // string literals. The setters that follow return the line itself, which lets a case chain only
  // what it needs and leave the rest at its default.
  TLinka(const char* sOp, Currency suma) : sOperacia(sOp), nSuma(suma) {}
  TLinka& Kont(int n) { nKontacia = n; return *this; }
  TLinka& Ucet(int nU, int nUt, int nO) { nUcet = nU; nUtvar = nUt; nOkruh = nO; return *this; }
  TLinka& Par(TParovy p) { parovy = p; return *this; }
  // Amount at which the refunded advance was booked, compared with the line's amount. For
  // operation T with amount 100 and 98 here, account 324000 is debited 100 and credited the
  // missing 2 against the loss account; with 102 it is debited 2 more against the gain account.
  // Either way the advance ends at zero.
  TLinka& Zal(Currency n) { nZalSuma = n; return *this; }
  TLinka& Dph(Currency nZaklad, Currency nDph) { dph = std::pair(nZaklad, nDph); return *this; }
  // The sign is read by the direction of the money: on a customer receipt 2 is a gain and -3 a
  // loss, on a supplier payment 3 is a loss and -4 a gain. The journal amount itself is positive
  // in each case, the sides carry the direction.
  TLinka& Kurz(Currency n) { nKurzRoz = n; return *this; }

  const char* sOperacia;
  Currency nSuma;
  // Zero stands for "not given" in the template, account, unit and area, and is stored as zero in
  // the line's row rather than as NULL.
  int nKontacia = 0;
  int nUcet = 0, nUtvar = 0, nOkruh = 0;
  TParovy parovy = TParovy::Ziadny;
  Currency nZalSuma;
  std::optional<std::pair<Currency, Currency>> dph; // VAT record: base and VAT
  std::optional<Currency> nKurzRoz;                   // payment record's exchange difference
};

// Takes whole currency units, so the 120 in a case means 120.00. Amounts with decimals in these
// tests go through Currency::FromRaw instead.
TLinka L(const char* sOperacia, int nSuma) { return TLinka(sOperacia, Currency(nSuma)); }

// A client with cash account 211000 and the accounts a money line reaches, each
// requiring the dimensions it is shown with; the shared accounts of 2026; a VAT
// code whose account changed at the new year; the sample money documents.
struct TRiadkyFixture : TPostingFixture {
  // Record numbers in ksz.subjekty, not account codes: the digits in a name are the start of the
  // code it was created with. Rows refer to accounts by these numbers, and Riadky translates them
  // back to codes.
  int n211, n343, n343Stary, n311, n315, n321, n314, n324, n261, n663, n563, n512, n518, n501, n602, n604;
  int nU01, nUK, nO01, nOK, nS01, nS02, nP01;
  int nSadzba, nSadzba2025;
  int nFakturaOdb, nZalohaOdb, nFakturaDod, nZalohaDod, nFakturaVlastnyUcet;
  // Templates by what they exercise: two special ones that add up to whole amounts, one with a
  // fraction above a thousand, an ordinary one, and one without lines.
  int nSpecialna, nSpecialnaZla, nSpecialnaTisic, nObycajna, nBezRiadkov;

  TRiadkyFixture() {
    TPrehlad::Install(session.owner);
    prehlad = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TSMP_PenaznyDokladPrehlad"));
    prehlad->nTriedaG = TPrehlad::nTrieda;
    prehlad->nZlozkaG = TPrehlad::nZlozka;
    // Three sets of required dimensions. The set named for exchange differences also serves 512000
    // and 602000, because those cases give a unit and an area but no machine; the third set adds
    // the machine, which reaches the journal only from a template line.
    const QStringList aPartner{QStringLiteral("p_partner"), QStringLiteral("p_parznak")};
    const QStringList aKurz{QStringLiteral("p_utvar"), QStringLiteral("p_okruh")};
    const QStringList aNaklad{QStringLiteral("p_utvar"), QStringLiteral("p_okruh"), QStringLiteral("p_stroj")};
    n211 = Ucet(QStringLiteral("211000"));
    n343 = Ucet(QStringLiteral("343020"));
    n343Stary = Ucet(QStringLiteral("343010"));
    n311 = Ucet(QStringLiteral("311000"), aPartner);
    n315 = Ucet(QStringLiteral("315000"), aPartner);
    n321 = Ucet(QStringLiteral("321000"), aPartner);
    n314 = Ucet(QStringLiteral("314000"), aPartner);
    n324 = Ucet(QStringLiteral("324000"), aPartner);
    n261 = Ucet(QStringLiteral("261000"));
    n663 = Ucet(QStringLiteral("663000"), aKurz);
    n563 = Ucet(QStringLiteral("563000"), aKurz);
    n512 = Ucet(QStringLiteral("512000"), aKurz);
    n518 = Ucet(QStringLiteral("518000"), aNaklad);
    n501 = Ucet(QStringLiteral("501000"), aNaklad);
    n602 = Ucet(QStringLiteral("602000"), aKurz);
    n604 = Ucet(QStringLiteral("604000"), aNaklad);
    // The first argument is the folder the record goes to, so units, areas, machines and partners
    // are kept apart. UK and OK are used only for exchange differences, which makes them
    // distinguishable in the journal from the U01 and O01 of ordinary lines.
    nU01 = Zaznam(3, QStringLiteral("U01"));
    nUK = Zaznam(3, QStringLiteral("UK"));
    nO01 = Zaznam(4, QStringLiteral("O01"));
    nOK = Zaznam(4, QStringLiteral("OK"));
    nS01 = Zaznam(19, QStringLiteral("S01"));
    nS02 = Zaznam(19, QStringLiteral("S02"));
    nP01 = Zaznam(11, QStringLiteral("P01"));
    // The fixture's own shared accounts in place of the delivered ones.
    session.owner.Exec(QStringLiteral("DELETE FROM ksz.spolocne_ucty"));
    // One row for 2026, the year of the documents' date. Every shared account gets a different
    // number, so a rule that picks the wrong one shows up as a different code in the expected
    // text.
    session.owner.Exec(
        QStringLiteral("INSERT INTO ksz.spolocne_ucty (rok, ucet_odb, ucet_dod, ucet_pospred, ucet_pripred, ucet_ces, "
                       "ucet_kurz_zisky, ucet_kurz_straty, utvar_kurz, okruh_kurz) "
                       "VALUES (2026, :odb, :dod, :pos, :pri, :ces, :zis, :str, :utv, :okr)"),
        {{QStringLiteral("odb"), n311}, {QStringLiteral("dod"), n321}, {QStringLiteral("pos"), n314},
         {QStringLiteral("pri"), n324}, {QStringLiteral("ces"), n261}, {QStringLiteral("zis"), n663},
         {QStringLiteral("str"), n563}, {QStringLiteral("utv"), nUK}, {QStringLiteral("okr"), nOK}});
    // Two validity rows for the same code: 343010 up to 31 December 2025 and 343020 from 1 January
    // 2026 with no end. A document of 10 March 2026 must therefore get 343020; finding 343010
    // would mean the date was ignored.
    nSadzba = Zaznam(26, QStringLiteral("20"));
    SadzbaDPH(nSadzba, 1, QDate(2025, 1, 1), QDate(2025, 12, 31), n343Stary);
    SadzbaDPH(nSadzba, 2, QDate(2026, 1, 1), QDate(), n343);
    // Valid in 2025 only, so on 10 March 2026 no row applies. EmptyAccountsAreRefusedInBulk relies
    // on that gap.
    nSadzba2025 = Zaznam(26, QStringLiteral("19"));
    SadzbaDPH(nSadzba2025, 1, QDate(2025, 1, 1), QDate(2025, 12, 31), n343Stary);
    // Type F marks an ordinary invoice and Z an advance invoice, which is what sends a payment to
    // the advance accounts instead. Only OF0003 carries an account of its own; the others store 0
    // and fall back to the shared account.
    nFakturaOdb = Faktura(TPrehlad::nZlozkaOdberatel, QStringLiteral("OF0001"), "F");
    nZalohaOdb = Faktura(TPrehlad::nZlozkaOdberatel, QStringLiteral("OF0002"), "Z");
    nFakturaVlastnyUcet = Faktura(TPrehlad::nZlozkaOdberatel, QStringLiteral("OF0003"), "F", n315);
    nFakturaDod = Faktura(TPrehlad::nZlozkaDodavatel, QStringLiteral("DF0001"), "F");
    nZalohaDod = Faktura(TPrehlad::nZlozkaDodavatel, QStringLiteral("DF0002"), "Z");
    // Adds up to 300 + 200 = 500, the base that the direct expense case and the passing template
    // check use.
    nSpecialna = Kontacia(QStringLiteral("K01"), true,
                          {{Currency(300), n518, nU01, nO01, nS01}, {Currency(200), n501, nU01, nO01, nS02}});
    // Adds up to 300 + 100 = 400, so a line of 500 has to be refused.
    nSpecialnaZla = Kontacia(QStringLiteral("K02"), true,
                             {{Currency(300), n518, nU01, nO01, nS01}, {Currency(100), n501, nU01, nO01, nS02}});
    // Raw values count ten-thousandths, so 2345000 is 234.50 and the template gives 1234.50. The
    // fraction tests the exact comparison, the size tests the thousands grouping in the message.
    nSpecialnaTisic = Kontacia(QStringLiteral("K03"), true,
                               {{Currency(1000), n518, nU01, nO01, nS01},
                                {Currency::FromRaw(2345000), n501, nU01, nO01, nS02}});
    // Neither line's amount matches a base used in the tests, and the second line has a different
    // account. A posting of 250.00 to 604000 thus proves that the first line supplies the account
    // and dimensions while the amount comes from the document.
    nObycajna = Kontacia(QStringLiteral("K04"), false,
                         {{Currency(0), n604, nU01, nO01, nS01}, {Currency(50), n518, nU01, nO01, nS02}});
    nBezRiadkov = Kontacia(QStringLiteral("K05"), false, {});
  }

  // An invalid end date is stored as NULL, an open-ended row. The rate is the same 20 in each row
  // because the tests set the VAT amounts themselves and look only at which account is chosen.
  void SadzbaDPH(int nKod, int nRiadok, const QDate& dOd, const QDate& dDo, int nUcetDph) {
    session.owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, "
                                      "platnost_do, sadzba, ucet) VALUES (:k, :r, :od, :do, 20, :u)"),
                       {{QStringLiteral("k"), nKod}, {QStringLiteral("r"), nRiadok}, {QStringLiteral("od"), dOd},
                        {QStringLiteral("do"), dDo.isValid() ? QVariant(dDo) : QVariant()},
                        {QStringLiteral("u"), nUcetDph}});
  }
  // The general record comes first because the invoice row shares its number. An account of 0
  // means the invoice has none of its own.
  int Faktura(int nZl, const QString& sRefer, const char* sTyp, int nUcetFaktury = 0) {
    const int n = Zaznam(nZl, sRefer);
    session.owner.Exec(QStringLiteral("INSERT INTO ksz.smp_faktura (cislo_subjektu, ucet_faktury, typ) VALUES (:c, :u, :t)"),
                       {{QStringLiteral("c"), n}, {QStringLiteral("u"), nUcetFaktury},
                        {QStringLiteral("t"), QString::fromLatin1(sTyp)}});
    return n;
  }
  struct TKontLinka {
    Currency nSuma;
    int nUcet, nUtvar, nOkruh, nStroj;
  };
  // The special flag is stored as A or N. Lines keep the order of the list and are numbered from
  // 1, which matters for ordinary templates, where the first line is the one used.
  int Kontacia(const QString& sRefer, bool bSpecialna, const QList<TKontLinka>& aLinky) {
    const int n = Zaznam(18, sRefer);
    session.owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu, specialna) VALUES (:c, :s)"),
                       {{QStringLiteral("c"), n}, {QStringLiteral("s"), bSpecialna ? QStringLiteral("A") : QStringLiteral("N")}});
    for (int i = 0; i < aLinky.size(); ++i) {
      const TKontLinka& l = aLinky[i];
      session.owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_polozka (cislo_subjektu, riadok, suma, ucet, utvar, "
                                        "okruh, stroj) VALUES (:c, :r, :s, :u, :ut, :o, :st)"),
                         {{QStringLiteral("c"), n}, {QStringLiteral("r"), i + 1}, {QStringLiteral("s"), CurrVar(l.nSuma)},
                          {QStringLiteral("u"), l.nUcet}, {QStringLiteral("ut"), l.nUtvar},
                          {QStringLiteral("o"), l.nOkruh}, {QStringLiteral("st"), l.nStroj}});
    }
    return n;
  }
  // OF0003, the invoice with its own account, has no value here; a test passes its number to
  // Doklad directly. Ziadny gives 0, the stored form of no paired document.
  int Parovy(TParovy p) const {
    switch (p) {
    case TParovy::FakturaOdberatela: return nFakturaOdb;
    case TParovy::ZalohaOdberatela: return nZalohaOdb;
    case TParovy::FakturaDodavatela: return nFakturaDod;
    case TParovy::ZalohaDodavatela: return nZalohaDod;
    case TParovy::Ziadny: break;
    }
    return 0;
  }
  // A money document of 10 March 2026 on the cash account; every line booked with
  // partner P01 and pairing symbol VS1, and with its VAT and payment records.
  int Doklad(const QString& sRefer, const QList<TLinka>& aLinky, int nParovy = -1) {
    // The record number joins everything the document owns: its header, its lines, and the
    // source-document column of the VAT and payment records. A nParovy of zero or more replaces
    // the paired document of every line; the default -1 leaves each line its own.
    const int n = Zaznam(TPrehlad::nZlozka, sRefer);
    session.owner.Exec(QStringLiteral("INSERT INTO ksz.smp_pen_doklad (cislo_subjektu, datum, ucet) VALUES (:c, :d, :u)"),
                       {{QStringLiteral("c"), n}, {QStringLiteral("d"), QDate(2026, 3, 10)}, {QStringLiteral("u"), n211}});
    for (int i = 0; i < aLinky.size(); ++i) {
      const TLinka& l = aLinky[i];
      // Lines are numbered from 1, and the error messages expected by the tests name them by this
      // number: the second item of the list is reported as "r. 2".
      const int nRiadok = i + 1;
      session.owner.Exec(
          QStringLiteral("INSERT INTO ksz.smp_pen_polozka (cislo_subjektu, riadok, operacia, kontacia, partner, parznak, "
                         "sadzba, suma, parovy, zal_suma, ucet, utvar, okruh) "
                         "VALUES (:c, :r, :op, :k, :p, 'VS1', :s, :suma, :par, :zal, :u, :ut, :o)"),
          {{QStringLiteral("c"), n}, {QStringLiteral("r"), nRiadok},
           {QStringLiteral("op"), QString::fromLatin1(l.sOperacia)}, {QStringLiteral("k"), l.nKontacia},
           {QStringLiteral("p"), nP01}, {QStringLiteral("s"), nSadzba}, {QStringLiteral("suma"), CurrVar(l.nSuma)},
           {QStringLiteral("par"), nParovy >= 0 ? nParovy : Parovy(l.parovy)},
           {QStringLiteral("zal"), CurrVar(l.nZalSuma)}, {QStringLiteral("u"), l.nUcet},
           {QStringLiteral("ut"), l.nUtvar}, {QStringLiteral("o"), l.nOkruh}});
      // Document and line number together tie a VAT or payment record to its money line. Each
      // branch below copies this pair and adds its own values, so neither sees the other's
      // parameters.
      const TSYS_Params pRiadok{{QStringLiteral("d"), n}, {QStringLiteral("r"), nRiadok}};
      // No VAT record is written unless the case asks for one. The line's amount then stays whole:
      // without a record 120 is posted as 120.00, with 100 and 20 it splits into 100.00 and 20.00.
      if (l.dph) {
        TSYS_Params p = pRiadok;
        p.Set(QStringLiteral("c"), Zaznam(25, sRefer + QStringLiteral("-DPH") + QString::number(nRiadok)));
        p.Set(QStringLiteral("z"), CurrVar(l.dph->first));
        p.Set(QStringLiteral("v"), CurrVar(l.dph->second));
        session.owner.Exec(QStringLiteral("INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, zaklad, dph) "
                                          "VALUES (:c, :d, :r, :z, :v)"),
                           p);
      }
      // Tests for presence, not for a nonzero value, so a record with a difference of 0 could be
      // stored as well. The suffix -U keeps its code apart from the VAT record's.
      if (l.nKurzRoz) {
        TSYS_Params p = pRiadok;
        p.Set(QStringLiteral("c"), Zaznam(32, sRefer + QStringLiteral("-U") + QString::number(nRiadok)));
        p.Set(QStringLiteral("k"), CurrVar(*l.nKurzRoz));
        session.owner.Exec(QStringLiteral("INSERT INTO ksz.uhrady (cislo_subjektu, prv_doklad, prv_riadok, kurz_roz) "
                                          "VALUES (:c, :d, :r, :k)"),
                           p);
      }
    }
    return n;
  }
  // Several codes in one call are posted in a single run, which is how the tests see that one
  // failing document does not stop the rest. The returned text is the run's overall outcome;
  // details of single documents are in the log.
  QString Uctuj(const QStringList& aRefers) {
    return Spusti(TPrehlad::nHromadne, aRefers, QStringLiteral("Hromadné rozúčtovanie"));
  }
  // "debit > credit amount" of each journal line of document n in the order they
  // were written; a side is its account's code with the codes of its unit, area,
  // machine and partner and its pairing symbol, where present, in brackets.
  QStringList Riadky(int n) {
    // Builds the SQL text of one side, s being the column prefix md or dal. concat_ws skips NULLs
    // and nullif turns an empty list into NULL, so the brackets vanish with it: an account without
    // dimensions reads 211000, one with partner and symbol 311000[P01,VS1].
    const auto Strana = [](const char* s) {
      return QStringLiteral("%1.refer || coalesce('[' || nullif(concat_ws(',', %1u.refer, %1o.refer, %1m.refer, "
                            "%1p.refer, nullif(d.%1_parznak, '')), '') || ']', '')")
          .arg(QString::fromLatin1(s));
    };
    QString sJoin;
    // Both sides join the same table, so the aliases are derived from the prefix: md for the debit
    // account, mdu for its unit, dalp for the credit side's partner. A stored 0 becomes NULL
    // through nullif and finds no record. Left joins keep the journal row even when a dimension is
    // absent.
    for (const char* s : {"md", "dal"}) {
      const QString sS = QString::fromLatin1(s);
      sJoin += QStringLiteral(" LEFT JOIN ksz.subjekty %1 ON %1.cislo_subjektu = d.%1_ucet"
                              " LEFT JOIN ksz.subjekty %1u ON %1u.cislo_subjektu = nullif(d.%1_utvar, 0)"
                              " LEFT JOIN ksz.subjekty %1o ON %1o.cislo_subjektu = nullif(d.%1_okruh, 0)"
                              " LEFT JOIN ksz.subjekty %1m ON %1m.cislo_subjektu = nullif(d.%1_stroj, 0)"
                              " LEFT JOIN ksz.subjekty %1p ON %1p.cislo_subjektu = nullif(d.%1_partner, 0)")
                   .arg(sS);
    }
    // Journal rows have record numbers of their own, so sorting by them gives the order of
    // writing. That order is part of what the tests compare.
    const TSYS_Result r = session.owner.Exec(
        QStringLiteral("SELECT %1, %2, d.suma FROM ksz.dennik d").arg(Strana("md"), Strana("dal")) + sJoin +
            QStringLiteral(" WHERE d.prv_doklad = :d ORDER BY d.cislo_subjektu"),
        {{QStringLiteral("d"), n}});
    QStringList a;
    // Amounts are formatted with a dot and two decimals, independent of the grouping and comma
    // used in the user messages.
    for (int i = 0; i < r.RowCount(); ++i)
      a << r.AsString(i, 0) + QStringLiteral(" > ") + r.AsString(i, 1) + QLatin1Char(' ') +
               CurrToStrDot(r.AsCurrency(i, 2), 2);
    return a;
  }
  // The tests expect R after a successful posting and Z for a document that was refused.
  QString StavDokladu(int n) {
    return session.owner.Value(QStringLiteral("SELECT stav FROM ksz.smp_pen_doklad WHERE cislo_subjektu = :c"),
                               {{QStringLiteral("c"), n}})
        .toString();
  }
};

// The two complete outcome texts of a run. A single failed document is enough for the second one,
// even when others in the run were posted.
const QString sUspech = QStringLiteral("Funkcia bola úspešne dokončená !");
const QString sChyby = QStringLiteral("Funkcia bola ukončená s chybami !");

} // namespace

// Each kind of money line as the journal lines of its document: the VAT line first,
// then the payment's exchange difference, then the template lines, the main line or
// the refund with its exchange difference; every side with the dimensions the rules
// give it (the accounts require all of them, so none is dropped).
TEST(UCT_UctovanieRiadku, EachKindOfLineBecomesItsJournalLines) {
  // Created before the case table, because the cases take template and account numbers from it.
  // All cases share this one client.
  TRiadkyFixture t;
  struct TCase {
    const char* sNazov;
    TLinka linka;
    QStringList aRiadky;
  };
  // In the first case 120 received splits into VAT 20 credited to 343020 and base 100 credited to
  // 311000, so cash is debited 120 in total. Where no VAT record is set, the main line carries the
  // full amount. Expected rows are listed in written order, so a swapped or additional row fails
  // the case.
  const TCase aCases[] = {
      {"cash receipt of an invoice with VAT, the code's account of the date",
       L("I", 120).Par(TParovy::FakturaOdberatela).Dph(100, 20),
       {"211000 > 343020 20.00", "211000 > 311000[P01,VS1] 100.00"}},
      {"the same with an exchange loss",
       L("I", 120).Par(TParovy::FakturaOdberatela).Dph(100, 20).Kurz(-3),
       {"211000 > 343020 20.00", "563000[UK,OK] > 311000[P01,VS1] 3.00", "211000 > 311000[P01,VS1] 100.00"}},
      {"receipt with an exchange gain",
       L("I", 50).Par(TParovy::FakturaOdberatela).Kurz(2),
       {"311000[P01,VS1] > 663000[UK,OK] 2.00", "211000 > 311000[P01,VS1] 50.00"}},
      {"payment of a supplier invoice with an exchange loss",
       L("U", 50).Par(TParovy::FakturaDodavatela).Kurz(3),
       {"563000[UK,OK] > 321000[P01,VS1] 3.00", "321000[P01,VS1] > 211000 50.00"}},
      {"payment of a supplier invoice with an exchange gain",
       L("U", 50).Par(TParovy::FakturaDodavatela).Kurz(-4),
       {"321000[P01,VS1] > 663000[UK,OK] 4.00", "321000[P01,VS1] > 211000 50.00"}},
      {"payment of a supplier's advance invoice is a given advance, its exchange difference unread",
       L("U", 80).Par(TParovy::ZalohaDodavatela).Kurz(5),
       {"314000[P01,VS1] > 211000 80.00"}},
      {"receipt of a customer's advance invoice is a received advance",
       L("I", 80).Par(TParovy::ZalohaOdberatela).Kurz(5),
       {"211000 > 324000[P01,VS1] 80.00"}},
      {"receipt without a paired document goes to the customers' account",
       L("I", 70), {"211000 > 311000[P01,VS1] 70.00"}},
      {"money in transit received", L("P", 40), {"211000 > 261000 40.00"}},
      {"money in transit paid", L("V", 40), {"261000 > 211000 40.00"}},
      {"advance given", L("Z", 60), {"314000[P01,VS1] > 211000 60.00"}},
      {"advance received", L("R", 60), {"211000 > 324000[P01,VS1] 60.00"}},
      {"direct expense with a special template",
       L("-", 500).Kont(t.nSpecialna),
       {"518000[U01,O01,S01] > 211000 300.00", "501000[U01,O01,S02] > 211000 200.00"}},
      {"direct revenue with an ordinary template takes its first line for the whole base",
       L("+", 250).Kont(t.nObycajna), {"211000 > 604000[U01,O01,S01] 250.00"}},
      {"direct revenue on the line's own account",
       L("+", 90).Ucet(t.n602, t.nU01, t.nO01), {"211000 > 602000[U01,O01] 90.00"}},
      {"the line's own account wins over its template",
       L("+", 90).Kont(t.nObycajna).Ucet(t.n602, t.nU01, t.nO01), {"211000 > 602000[U01,O01] 90.00"}},
      {"direct expense with VAT",
       L("-", 120).Ucet(t.n512, t.nU01, t.nO01).Dph(100, 20),
       {"343020 > 211000 20.00", "512000[U01,O01] > 211000 100.00"}},
      {"refund of a received advance booked lower: a loss",
       L("T", 100).Zal(98),
       {"324000[P01,VS1] > 211000 100.00", "563000[UK,OK] > 324000[P01,VS1] 2.00"}},
      {"refund of a received advance booked higher: a gain",
       L("T", 100).Zal(102),
       {"324000[P01,VS1] > 211000 100.00", "324000[P01,VS1] > 663000[UK,OK] 2.00"}},
      {"refund of a received advance at its amount",
       L("T", 100).Zal(100), {"324000[P01,VS1] > 211000 100.00"}},
      {"refund of a given advance booked lower: a gain",
       L("S", 100).Zal(98),
       {"211000 > 314000[P01,VS1] 100.00", "314000[P01,VS1] > 663000[UK,OK] 2.00"}},
      {"refund of a given advance booked higher: a loss",
       L("S", 100).Zal(102),
       {"211000 > 314000[P01,VS1] 100.00", "563000[UK,OK] > 314000[P01,VS1] 2.00"}},
  };
  // Since the cases share a database, each document needs its own code: the counter gives PD0001,
  // PD0002 and so on, padded to four digits. Journal rows are read by document number, so earlier
  // cases do not mix in.
  int nCislo = 0;
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    const QString sRefer = QStringLiteral("PD%1").arg(++nCislo, 4, 10, QLatin1Char('0'));
    const int nDoklad = t.Doklad(sRefer, {c.linka});
    EXPECT_EQ(t.Uctuj({sRefer}), sUspech) << t.Log().join('\n').toStdString();
    EXPECT_EQ(t.Riadky(nDoklad), c.aRiadky);
    EXPECT_EQ(t.StavDokladu(nDoklad), QStringLiteral("R"));
  }
}

// An invoice's own receivable account wins over the shared one, for the payment and
// its exchange difference alike; the document side's partner and pairing symbol go
// with the document's account.
TEST(UCT_UctovanieRiadku, InvoiceAccountAndDocumentPartner) {
  TRiadkyFixture t;
  // The line names no paired document; the number in the last argument supplies it, because the
  // enum cannot express this invoice.
  const int nDoklad = t.Doklad(QStringLiteral("PD0001"),
                               {L("I", 50).Kurz(-1)},
                               t.nFakturaVlastnyUcet);
  // Doklad books on 211000, which takes no partner, so the header is changed before posting.
  // Account 311000 requires partner and symbol, and VS9 differs from the line's VS1, so the result
  // shows which side each symbol came from.
  t.session.owner.Exec(QStringLiteral("UPDATE ksz.smp_pen_doklad SET ucet = :u, partner = :p, parznak = 'VS9' "
                                      "WHERE cislo_subjektu = :c"),
                       {{QStringLiteral("u"), t.n311}, {QStringLiteral("p"), t.nP01}, {QStringLiteral("c"), nDoklad}});
  EXPECT_EQ(t.Uctuj({QStringLiteral("PD0001")}), sUspech) << t.Log().join('\n').toStdString();
  // The difference of -1 on a receipt is a loss, debited to 563000. Both rows credit 315000 from
  // the invoice; had the shared account been used, 311000 would stand there.
  EXPECT_EQ(t.Riadky(nDoklad), (QStringList{QStringLiteral("563000[UK,OK] > 315000[P01,VS1] 1.00"),
                                            QStringLiteral("311000[P01,VS9] > 315000[P01,VS1] 50.00")}));
}

// A line the rules refuse fails its whole document with the rules' message: nothing of
// it is posted, its earlier good line neither, and the run posts the other documents.
TEST(UCT_UctovanieRiadku, ARefusedLineFailsItsDocument) {
  TRiadkyFixture t;
  // A line that posts on its own, used both ahead of each bad line and as the only line of the
  // second document. It shows that a refusal is due to the bad line alone.
  const TLinka dobra = L("+", 90).Ucet(t.n602, t.nU01, t.nO01);
  struct TCase {
    const char* sNazov;
    TLinka zla;
    QStringList aSpravy; // in the log; %1 the document's code
  };
  // The template totals behind the messages are 400 for K02 and 1234.50 for K03. In the last case
  // K01 gives 500, equal to the line's amount, yet it is refused because the VAT record lowers the
  // base to 400.
  const TCase aCases[] = {
      {"neither template nor account", L("+", 10),
       {"Doklad \"%1\" r. 2 nemá vyplnenú ani kontáciu, ani účet !"}},
      {"special template not adding up", L("-", 500).Kont(t.nSpecialnaZla),
       {"Doklad \"%1 r. 2\" - Rozpísaná suma 400,00 na kontácií sa nerovná sume 500,00 na riadku !",
        "Zaúčtovanie dokladu \"%1\" bolo prerušené !"}},
      {"special template with thousands", L("-", 1500).Kont(t.nSpecialnaTisic),
       {"Doklad \"%1 r. 2\" - Rozpísaná suma 1 234,50 na kontácií sa nerovná sume 1 500,00 na riadku !",
        "Zaúčtovanie dokladu \"%1\" bolo prerušené !"}},
      {"the special template checks the VAT base, not the line's amount",
       L("-", 500).Kont(t.nSpecialna).Dph(400, 100),
       {"Doklad \"%1 r. 2\" - Rozpísaná suma 500,00 na kontácií sa nerovná sume 400,00 na riadku !"}},
  };
  int nCislo = 0;
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    const QString sZla = QStringLiteral("PD%1").arg(++nCislo, 4, 10, QLatin1Char('0'));
    const QString sDobra = QStringLiteral("PD%1").arg(++nCislo, 4, 10, QLatin1Char('0'));
    // The good line stands first, so it has already been accepted when the second is refused; an
    // empty journal afterwards shows that the document is posted as a whole or not at all.
    const int nZla = t.Doklad(sZla, {dobra, c.zla});
    const int nDobra = t.Doklad(sDobra, {dobra});
    // The failing document is listed first, so the other one can only be posted if the run
    // continues past the failure.
    EXPECT_EQ(t.Uctuj({sZla, sDobra}), sChyby);
    const QString sLog = t.Log().join('\n');
    // Each message is looked for as a part of the joined log, so other log entries do not disturb
    // the check. The document's code replaces %1 first.
    for (const QString& s : c.aSpravy)
      EXPECT_TRUE(sLog.contains(s.arg(sZla))) << s.toStdString() << "\n" << sLog.toStdString();
    EXPECT_EQ(t.Riadky(nZla), QStringList());
    EXPECT_EQ(t.StavDokladu(nZla), QStringLiteral("Z"));
    EXPECT_EQ(t.Riadky(nDobra), QStringList{QStringLiteral("211000 > 602000[U01,O01] 90.00")});
  }
}

// A VAT code without a row valid at the posting date, a year without shared
// accounts and a template without lines leave the account empty, which a bulk
// posting refuses.
TEST(UCT_UctovanieRiadku, EmptyAccountsAreRefusedInBulk) {
  TRiadkyFixture t;
  // Doklad gives every line the code valid in 2026, so the line is switched afterwards to the one
  // that ended in 2025. The VAT row of an expense debits the VAT account, which is why the debit
  // side (MD) is reported as empty.
  const int nDph = t.Doklad(QStringLiteral("PD0001"), {L("-", 120).Ucet(t.n512, t.nU01, t.nO01).Dph(100, 20)});
  t.session.owner.Exec(QStringLiteral("UPDATE ksz.smp_pen_polozka SET sadzba = :s WHERE cislo_subjektu = :c"),
                       {{QStringLiteral("s"), t.nSadzba2025}, {QStringLiteral("c"), nDph}});
  // The transit account is removed after the fixture has filled it. Money received from transit
  // credits that account, so here the credit side (DAL) is the empty one.
  t.session.owner.Exec(QStringLiteral("UPDATE ksz.spolocne_ucty SET ucet_ces = NULL WHERE rok = 2026"));
  const int nCes = t.Doklad(QStringLiteral("PD0002"), {L("P", 40)});
  // With no first line to take an account from, the template leaves the revenue side empty, which
  // is again the credit side.
  const int nKont = t.Doklad(QStringLiteral("PD0003"), {L("+", 30).Kont(t.nBezRiadkov)});
  EXPECT_EQ(t.Uctuj({QStringLiteral("PD0001"), QStringLiteral("PD0002"), QStringLiteral("PD0003")}), sChyby);
  const QString sLog = t.Log().join('\n');
  for (const char* s : {"Doklad \"PD0001 r. 1\" - strana MD nemá vyplnený účet !",
                        "Doklad \"PD0002 r. 1\" - strana DAL nemá vyplnený účet !",
                        "Doklad \"PD0003 r. 1\" - strana DAL nemá vyplnený účet !"})
    EXPECT_TRUE(sLog.contains(QString::fromUtf8(s))) << s << "\n" << sLog.toStdString();
  // PD0001 also has a main row whose accounts are both filled, 512000 against 211000. It must not
  // be posted either, since the VAT row of the same document was refused.
  for (const int n : {nDph, nCes, nKont})
    EXPECT_EQ(t.Riadky(n), QStringList());
}

// The template check: a special template's lines must give the base, an ordinary one
// and a number that is no template pass and are not special.
TEST(UCT_UctovanieRiadku, KontrolaKontacie) {
  TRiadkyFixture t;
  const int nDoklad = t.Doklad(QStringLiteral("PD0001"), {});
  struct TCase {
    const char* sNazov;
    int nKontacia;
    Currency nZaklad;
    bool bVysledok, bSpec;
  };
  // The raw 12345000 is 1234.50, exactly 1000 plus 234.50 from the template. A difference of one
  // unit, 501 against 500, is refused but the template is still reported as special. The last case
  // passes the number of an account, a record that exists but is not a template.
  const TCase aCases[] = {
      {"special, adding up", t.nSpecialna, Currency(500), true, true},
      {"special, not adding up", t.nSpecialna, Currency(501), false, true},
      {"special, to the ten-thousandth", t.nSpecialnaTisic, Currency::FromRaw(12345000), true, true},
      {"ordinary, any base", t.nObycajna, Currency(7), true, false},
      {"no template", t.n211, Currency(7), true, false},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    // The error state is shared by the whole program, so it is cleared for each case; otherwise
    // the failure of the second case would still be seen in the third.
    SYS_Error->Reset();
    // Starts as the opposite of the expected value, so the check passes only if the function
    // really writes its output parameter, on refusal too.
    bool bSpec = !c.bSpec;
    EXPECT_EQ(TUCT_UctovanieRiadku::KontrolaKontacie(nDoklad, 3, c.nZaklad, c.nKontacia, bSpec), c.bVysledok);
    EXPECT_EQ(bSpec, c.bSpec);
    // Result and error state must agree: an error is set exactly when the check returns false.
    EXPECT_EQ(SYS_Error->Failed(), !c.bVysledok);
  }
}

// The groups of the money lines' codes: each of the ten codes in its direction and
// groups; anything else, a lower-case letter or a blank included, in none.
TEST(UCT_Operacia, CodeGroups) {
  const struct {
    const char* s;
    bool bPrijem, bVydavok, bNepriama, bZalohy, bUhrady;
  } aKody[] = {
      {"I", true, false, true, true, true},    {"+", true, false, false, false, false},
      {"P", true, false, true, false, false},  {"R", true, false, true, true, false},
      {"S", true, false, true, false, false},  {"U", false, true, true, true, true},
      {"-", false, true, false, false, false}, {"V", false, true, true, false, false},
      {"Z", false, true, true, true, false},   {"T", false, true, true, false, false},
      {"", false, false, false, false, false}, {"i", false, false, false, false, false},
      {"X", false, false, false, false, false}, {"IU", false, false, false, false, false},
      {" I", false, false, false, false, false}, {"z", false, false, false, false, false},
  };
  for (const auto& k : aKody) {
    // All five predicates are asked for every code, so a code that slips into an additional group
    // is noticed as well as one missing from its own.
    const QString s = QString::fromLatin1(k.s);
    EXPECT_EQ(JePrijem(s), k.bPrijem) << k.s;
    EXPECT_EQ(JeVydavok(s), k.bVydavok) << k.s;
    EXPECT_EQ(JeNepriamaOperacia(s), k.bNepriama) << k.s;
    EXPECT_EQ(JeOperaciaZalohy(s), k.bZalohy) << k.s;
    EXPECT_EQ(JeOperaciaUhrady(s), k.bUhrady) << k.s;
  }
}
