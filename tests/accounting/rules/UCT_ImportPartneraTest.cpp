/*
 * Runs ImportPartner against a client session and checks the partner it picks, the columns it
 * writes and the messages it leaves. Partner() builds the input elements, and TPartneri opens the
 * session and stores two partners to match against. ImportPartner is passed just the elements, so
 * the tests construct TPartneri before calling it. It returns the number of the partner written,
 * or 0 when the import is refused. The outcome is then read back with SQL through s.owner, and the
 * messages through the session's prompter.
 */
#include "accounting/rules/UCT_ImportPartnera.h"

#include "support/ClientSession.h"
#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

// An element has to carry these names even when it has no value for them: RefusedImports shows
// that leaving out ICO alone refuses the import.
const char* const aElementy[] = {"REFER",       "NAZOV",        "SKRATENY_NAZOV",  "NAZOV_DOD",    "ADRESA",
                                 "OBEC",        "PSC",          "DLHY_NAZOV",      "ICO",          "DIC",
                                 "ICDPH",       "IBAN",         "SIDLO_BANKY",     "TELEFON",      "MOBIL",
                                 "EMAIL",       "ZASTUPCA",     "POZNAMKA",        "POSTA_NAZOV",  "POSTA_NAZOV_DOD",
                                 "POSTA_ADRESA", "POSTA_OBEC",  "POSTA_PSC"};

// A PARTNER element with every child element, empty but for the values given.
TPartnerElement Partner(const QList<std::pair<const char*, const char*>>& aHodnoty) {
  // The names go in first with null values and the given values then replace them, so a test
  // states just what matters to it. Values are read as UTF-8 because they hold Slovak letters; the
  // names are plain ASCII.
  TPartnerElement p;
  for (const char* s : aElementy)
    p.insert(QString::fromLatin1(s), QString());
  for (const auto& [sElement, sHodnota] : aHodnoty)
    p.insert(QString::fromLatin1(sElement), QString::fromUtf8(sHodnota));
  return p;
}

// The two partners differ in external ID, IČO, IČ DPH and DIČ, so any one of these tells which of
// them was matched. The tests that compare the partner count with a fixed 2 or 3 rely on the
// session starting with no other partners.
struct TPartneri {
  TPartneri() {
    nPrvy = Novy("EXT-1", "12345678", "SK2020000001", "2020000001");
    nDruhy = Novy("EXT-2", "87654321", "SK2020000002", "2020000002");
  }
  int Novy(const char* sExterne, const char* sIco, const char* sIcdph, const char* sDic) {
    const int n = s.NovyZaznam(11, 11,
                               {{QStringLiteral("nazov"), QStringLiteral("Partner ") + QString::fromLatin1(sExterne)},
                                {QStringLiteral("sknazov"), QString::fromLatin1(sExterne)},
                                {QStringLiteral("externe_id"), QString::fromLatin1(sExterne)},
                                {QStringLiteral("ico"), QString::fromLatin1(sIco)},
                                {QStringLiteral("icdph"), QString::fromLatin1(sIcdph)},
                                {QStringLiteral("dic"), QString::fromLatin1(sDic)}});
    // EXPECT is needed here because a GoogleTest ASSERT returns without a value and does not
    // compile in a function returning int. After a failure the test therefore goes on with the
    // number returned.
    EXPECT_GT(n, 0) << s.Messages().toStdString();
    return n;
  }
  // Joins the listed columns with '|'. concat_ws skips NULL arguments together with their
  // separator, so a column that may be NULL has to be wrapped in coalesce(..., '') to keep its
  // place, as in "Partner EXT-1|" for an empty town. The column list becomes part of the SQL text;
  // the partner number is bound.
  QString Text(const QString& sStlpce, int nPartner) {
    return s.owner
        .Value(QStringLiteral("SELECT concat_ws('|', %1) FROM ksz.obchodni_partneri o "
                              "JOIN ksz.subjekty s ON s.cislo_subjektu = o.cislo_subjektu WHERE o.cislo_subjektu = :p")
                   .arg(sStlpce),
               {{QStringLiteral("p"), nPartner}})
        .toString();
  }
  int Pocet() { return s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.obchodni_partneri")).toInt(); }

  TClientSession s;
  int nPrvy = 0, nDruhy = 0;
};

} // namespace

// The partner is matched by its external ID, then ICO, IČ DPH and DIČ, each only
// while none was found and only when given; the match gets the element's values.
TEST(UCT_ImportPartnera, MatchesByExternalIdThenIcoIcDphDic) {
  // The identifiers in a row point at different partners to prove the order. In the second row the
  // IČO is the second partner's and the IČ DPH the first's, so the result 2 shows that IČO is
  // tried earlier. The blank IČO in the fifth row counts as not given and is stored empty.
  const struct {
    const char *sPopis, *sRefer, *sIco, *sIcdph, *sDic;
    int nKto; // 1, 2: the partner updated; 0: a new one
  } aCases[] = {
      {"the external ID wins over another partner's ICO", "EXT-1", "87654321", "", "", 1},
      {"an unknown ID and a known ICO", "EXT-9", "87654321", "SK2020000001", "", 2},
      {"no ICO: IČ DPH", "EXT-9", "", "SK2020000002", "2020000001", 2},
      {"no ICO nor IČ DPH: DIČ", "EXT-9", "", "", "2020000001", 1},
      {"an empty ID is looked up like any other", "", "  ", "", "", 0},
      {"nothing known", "EXT-9", "11111111", "SK1111111111", "1111111111", 0},
  };
  for (const auto& c : aCases) {
    // A new fixture for each row, because an import overwrites the identifiers that the next row
    // matches on.
    TPartneri t;
    const int nPred = t.Pocet();
    // The second element names EXT-2, an existing partner, yet the expected number, count and name
    // all come from the first element: further elements are ignored.
    const int n = ImportPartner({Partner({{"REFER", c.sRefer},
                                          {"NAZOV", "Dovezený partner"},
                                          {"SKRATENY_NAZOV", "Dovezený"},
                                          {"ICO", c.sIco},
                                          {"ICDPH", c.sIcdph},
                                          {"DIC", c.sDic},
                                          {"OBEC", "Žilina"}}),
                                 Partner({{"REFER", "EXT-2"}, {"NAZOV", "Druhý prvok"}})});
    ASSERT_GT(n, 0) << c.sPopis << ": " << t.s.Messages().toStdString();
    // Turns the returned number into the table's 1, 2 or 0, as the real numbers are known only at
    // run time.
    EXPECT_EQ(n == t.nPrvy ? 1 : n == t.nDruhy ? 2 : 0, c.nKto) << c.sPopis;
    EXPECT_EQ(t.Pocet(), nPred + (c.nKto ? 0 : 1)) << c.sPopis;
    // Every column takes the element's value, the external ID too.
    EXPECT_EQ(t.Text(QStringLiteral("coalesce(o.externe_id, ''), s.nazov, o.sknazov, o.obec, coalesce(o.ico, ''), "
                                    "coalesce(o.icdph, ''), coalesce(o.dic, ''), s.zlozka"),
                     n),
              QStringLiteral("%1|Dovezený partner|Dovezený|Žilina|%2|%3|%4|11")
                  .arg(QString::fromLatin1(c.sRefer), QString::fromLatin1(c.sIco).trimmed(),
                       QString::fromLatin1(c.sIcdph), QString::fromLatin1(c.sDic)))
        << c.sPopis;
    EXPECT_TRUE(t.s.prompter.aMessages.isEmpty()) << c.sPopis << ": " << t.s.Messages().toStdString();
  }
}

// Values longer than their columns are cut to the column's width, then trimmed.
TEST(UCT_ImportPartnera, ValuesAreCutToTheirColumns) {
  TPartneri t;
  // The long values have a space where the expected text ends, so a cut that falls just behind it
  // leaves a trailing space for the trim to remove: "0102 345" becomes "0102", and the address
  // loses the spaces before its last word.
  const int n = ImportPartner({Partner({{"REFER", " EXT-3 "},
                                        {"NAZOV", "Firma"},
                                        {"SKRATENY_NAZOV", "Firma"},
                                        {"PSC", "0102 345"},
                                        {"ICO", "123456789 12"},
                                        {"ADRESA", "Dlhá ulica, ktorej názov sa do stĺpca   nezmestí"}})});
  ASSERT_GT(n, 0) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("o.externe_id, o.psc, o.ico, o.adresa"), n),
            QStringLiteral("EXT-3|0102|123456789|Dlhá ulica, ktorej názov sa do stĺpca"));
}

// A refused import names its cause and writes nothing.
TEST(UCT_ImportPartnera, RefusedImports) {
  TPartnerElement bezIco = Partner({{"REFER", "EXT-4"}, {"NAZOV", "Firma"}, {"SKRATENY_NAZOV", "Firma"}});
  // Removing the key differs from leaving it empty: an element with an empty ICO is imported, one
  // without the key is refused.
  bezIco.remove(QStringLiteral("ICO"));
  // The long external ID has 32 characters against the 30 allowed. It is refused, not cut like the
  // postcode or IČO in the test above.
  const struct {
    const char* sPopis;
    QList<TPartnerElement> aPartner;
    const char* sSprava;
  } aCases[] = {
      {"no PARTNER element", {}, "Chyba pri importe partnera, chybové hlásenie: doklad neobsahuje prvok PARTNER !"},
      {"a child element missing", {bezIco},
       "Chyba pri importe partnera, chybové hlásenie: prvok PARTNER neobsahuje prvok ICO !"},
      {"an external ID longer than its column",
       {Partner({{"REFER", "EXT-0123456789012345678901234567"}, {"NAZOV", "Firma"}, {"SKRATENY_NAZOV", "Firma"}})},
       "Chyba pri importe partnera, chybové hlásenie: Externé ID \"EXT-0123456789012345678901234567\" je dlhšie ako "
       "30 znakov !"},
  };
  for (const auto& c : aCases) {
    TPartneri t;
    const int nPred = t.Pocet();
    EXPECT_EQ(ImportPartner(c.aPartner), 0) << c.sPopis;
    EXPECT_EQ(t.s.Messages(), QString::fromUtf8(c.sSprava)) << c.sPopis;
    EXPECT_EQ(t.Pocet(), nPred) << c.sPopis;
  }
  // The partner's checks refuse a partner without its short name; the import says so
  // after the form's own message.
  TPartneri t;
  // SKRATENY_NAZOV is present but empty here, so the element passes the import's own check for
  // missing children and fails later, at the save.
  EXPECT_EQ(ImportPartner({Partner({{"REFER", "EXT-5"}, {"NAZOV", "Firma"}})}), 0);
  // Must stop the test on a wrong count, since the second message is read by index next.
  ASSERT_EQ(t.s.prompter.aMessages.size(), 2) << t.s.Messages().toStdString();
  EXPECT_EQ(t.s.prompter.aMessages[1].sText,
            QStringLiteral("Chyba pri importe partnera, chybové hlásenie: Chyba pri uložení partnera !"));
  EXPECT_EQ(t.Pocet(), 2);
}

// The partner is written through its record: no widget is built, and a save the
// record's check refuses writes nothing and is told by the record first.
TEST(UCT_ImportPartnera, WritesThroughTheRecord) {
  TPartneri t;
  // Without this check a count of 0 below could also mean that the counter sees no widgets at all.
  ASSERT_GT(TCreatedWidgets::RecordForm(11), 0) << "the count sees a record form's widgets";
  const TSYS_Params bezBanky{{QStringLiteral("ucet"), QStringLiteral("19-2000145399")}};
  TPartnerElement prvok = Partner({{"REFER", "EXT-6"}, {"NAZOV", "Nová firma"}, {"SKRATENY_NAZOV", "Nová"}});
  {
    const TCreatedWidgets created;
    EXPECT_GT(ImportPartner({prvok}), 0) << t.s.Messages().toStdString();
    EXPECT_EQ(created.Count(), 0);
  }
  // The two partners of the fixture and the new EXT-6.
  EXPECT_EQ(t.Pocet(), 3);
  // An account number without its bank: the record refuses the partner.
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.obchodni_partneri SET ucet = :ucet WHERE externe_id = 'EXT-1'"), bezBanky);
  // The same element now matches the first partner, whose stored account number has no bank. The
  // element gives no bank either, so the record's check fails on data that was there before the
  // import.
  prvok.insert(QStringLiteral("REFER"), QStringLiteral("EXT-1"));
  prvok.insert(QStringLiteral("OBEC"), QStringLiteral("Nitra"));
  {
    const TCreatedWidgets created;
    EXPECT_EQ(ImportPartner({prvok}), 0);
    EXPECT_EQ(created.Count(), 0);
  }
  EXPECT_EQ(t.s.MessageTexts(),
            (QStringList{QStringLiteral("Kód banky je povinný údaj !"),
                         QStringLiteral("Chyba pri importe partnera, chybové hlásenie: Chyba pri uložení partnera !")}));
  // The name is kept in subjekty and the town in obchodni_partneri, so this shows that neither
  // table took "Nová firma" or "Nitra".
  EXPECT_EQ(t.Text(QStringLiteral("s.nazov, coalesce(o.obec, '')"), t.nPrvy), QStringLiteral("Partner EXT-1|"));
  EXPECT_EQ(t.Pocet(), 3);
}

// Of two partners with the file's IČO the one first by its code is updated, whatever
// order they were created in, so that every import takes the same one.
TEST(UCT_ImportPartnera, OfTwoMatchesTheFirstByCodeIsTaken) {
  TPartneri t;
  // Both updates below bind the same two numbers, :a for the partner created first and :b for the
  // second.
  const TSYS_Params dvaja{{QStringLiteral("a"), t.nPrvy}, {QStringLiteral("b"), t.nDruhy}};
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.obchodni_partneri SET ico = '11111111' WHERE cislo_subjektu IN (:a, :b)"),
                 dvaja);
  // The codes run against the order of creation: the first partner gets Z9999 and the second
  // A0001. Taking the match created first would return nPrvy and fail the test.
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.subjekty SET refer = CASE cislo_subjektu WHEN :a THEN 'Z9999' ELSE 'A0001' "
                                "END WHERE cislo_subjektu IN (:a, :b)"),
                 dvaja);
  // NOVY is no partner's external ID, so the search goes on to the IČO that both share.
  EXPECT_EQ(ImportPartner({Partner({{"REFER", "NOVY"}, {"NAZOV", "Nový"}, {"SKRATENY_NAZOV", "Nový"},
                                    {"ICO", "11111111"}})}),
            t.nDruhy)
      << t.s.Messages().toStdString();
  // The chosen partner takes over the file's external ID, while the other match keeps its own.
  EXPECT_EQ(t.Text(QStringLiteral("o.externe_id"), t.nDruhy), QStringLiteral("NOVY"));
  EXPECT_EQ(t.Text(QStringLiteral("o.externe_id"), t.nPrvy), QStringLiteral("EXT-1"));
}
